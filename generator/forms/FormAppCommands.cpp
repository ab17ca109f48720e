// What a form view or dialog form adds to the generated application: the include of its class
// header, the declaration and message-map entry of the command that opens it, its row in the
// application's form functions and, on the 'Table' menu, its menu row.

#include "generator/CodeGenerator.h"

#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/MatterRecords.h"

#include <cmath>

BOOL CCodeGenerator::AddFormViewAppInclude(CString templateId, long, CString baseName)
{
    return AddFormAppInclude("\\FormView\\AppFile_Include\\DialogFormDocView_Include_InCPPFile", templateId, baseName);
}

BOOL CCodeGenerator::AddDialogAppInclude(CString templateId, long, CString baseName)
{
    return AddFormAppInclude("\\DialogForm\\AppFile_Include\\DialogFormDlg_Include_InCPPFile", templateId, baseName);
}

BOOL CCodeGenerator::AddFormAppInclude(LPCTSTR patternPath, CString templateId, CString baseName)
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "Dialog_Menu_Template = " + templateId + ";\r\n";
    text += "DialogFormName = " + baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    return AppendResourcePattern(patternPath, text, m_strIncludeAddInAppFile);
}

BOOL CCodeGenerator::AddFormViewMenuCommand(long formId, CString commandName, CString className, CString templateId,
                                            CString documentClass, CString formName, CString showName,
                                            CString commandId, long width, long height, int onMenu,
                                            long processOpenId)
{
    return AddFormMenuCommand(FALSE, formId, commandName, className, templateId, documentClass, formName, showName,
                              commandId, width, height, onMenu, processOpenId);
}

BOOL CCodeGenerator::AddDialogMenuCommand(long formId, CString commandName, CString className, CString templateId,
                                          CString documentClass, CString formName, CString showName,
                                          CString commandId, long width, long height, int onMenu, long processOpenId)
{
    return AddFormMenuCommand(TRUE, formId, commandName, className, templateId, documentClass, formName, showName,
                              commandId, width, height, onMenu, processOpenId);
}

BOOL CCodeGenerator::AddFormMenuCommand(BOOL bDialog, long formId, CString commandName, CString className,
                                        CString templateId, CString documentClass, CString formName,
                                        CString showName, CString commandId, long width, long height, int onMenu,
                                        long processOpenId)
{
    const CString kind = bDialog ? "Dlg" : "View";
    const CString folder = bDialog ? "\\DialogForm\\GeneralForm_Call_The_Form_Dlg\\Form_Dlg_Command_In_App_"
                                   : "\\FormView\\GeneralForm_Call_The_Form_View\\Form_View_Command_In_App_";
    // A dialog's command is mapped only when the dialog is on the menu; a form view's always.
    const BOOL mapped = !bDialog || onMenu != 0;

    CString section;
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "FormMatter" + kind + "FormCommand = " + commandName + ";\r\n";
    if (!AppendResourcePattern(folder + "HFile_MsgSection", text, section))
        return FALSE;
    if (mapped)
        m_strAppHFileOnCommandInMsgMap += section;

    CString map;
    text = "FormMatter" + kind + "FormCommand = " + commandName + ";\r\n";
    text += "Form" + kind + "Command = " + commandId + ";\r\n";
    if (!AppendResourcePattern(folder + "CppFile_MsgMap", text, map))
        return FALSE;
    if (mapped)
        m_strAppFileOnCommandInMsgMap += map;

    const CString row = FormFunctionRow(formId, commandName, className, templateId, documentClass, formName, width,
                                         height, onMenu, processOpenId);
    if (bDialog) {
        m_strAppFileFunctionDefinition_DialogOnMenu += row + ";\r\n";
    } else {
        m_strAppFileFunctionDefinition_FormView += row + ";" + CppStringContent(showName) + ";\r\n";
    }
    if (onMenu != 0)
        m_strMenuFormCommandList += ResourceScriptString(showName) + ";" + commandId + ";\r\n";
    return TRUE;
}

CString CCodeGenerator::FormFunctionRow(long formId, const CString& commandName, const CString& className,
                                        const CString& templateId, const CString& documentClass,
                                        const CString& formName, long width, long height, int onMenu,
                                        long processOpenId)
{
    // The form's size in dialog units; a drawing scale not yet set counts as 1.
    double scaleX = theApp.m_dScaleX, scaleY = theApp.m_dScaleY;
    if (scaleX == 0 || scaleY == 0) {
        theApp.WriteLog("The drawing scale is 0; the size of the form (id = " + IntToText((int)formId) +
                        " ) is written at the scale 1.");
        if (scaleX == 0)
            scaleX = 1;
        if (scaleY == 0)
            scaleY = 1;
    }
    const long units = (long)std::trunc(width * 729.0 / (scaleX * 968.0));
    const long lines = (long)std::trunc(height * 4986.0 / (scaleY * 6910.0));

    CString usedBy;
    for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
        if (FormTransferFormOf(*transfer) == formId) {
            usedBy = FormTransferUsedByOf(*transfer);
            usedBy.Replace(";", "$");
            break;
        }
    CString loginClass, loginObject;
    SplitLoginUserDeclaration(loginClass, loginObject);

    return m_strProjectName + "; " + formName + "; " + IntToText((int)formId) + "; " + commandName + "; " +
           className + "; " + templateId + "; " + documentClass + "; " + IntToText((int)units) + "; " +
           IntToText((int)lines) + "; " + loginClass + "; " + loginObject + "; " + usedBy + ";" +
           (onMenu != 0 ? IntToText(onMenu) : CString()) + ";" +
           (processOpenId > 0 ? IntToText((int)processOpenId) : CString());
}
