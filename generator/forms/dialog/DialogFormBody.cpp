// The class of a dialog form: the header and source of one designed form of kind "Dialog". The
// call sets up its blocks, walks the form's items in passes that fill them, joins them into the
// parameter texts of the header, the reset function and the source, and writes the header, then
// the source with the reset function in it.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/NameTidy.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/PatternEngine.h"
#include "common/RepairTransaction.h"
#include "generator/forms/FormTexts.h"
#include "platform/ui/MessageBox.h"

#include <memory>

namespace {

const char kDialogFormBodyHeaderPattern[] = "\\DialogForm\\GeneralForm_Dlg_File\\GeneralFormDlgH";
const char kDialogFormBodySourcePattern[] = "\\DialogForm\\GeneralForm_Dlg_File\\GeneralFormDlgCPP";
const char kDialogFormBodyResetBodyPattern[] = "\\Data_Calcularion\\Reset_Form_Function_Body";

} // namespace

long CCodeGenerator::WriteDialogFormBody(DialogFormBody& body)
{
    SetUpDialogFormBody(body);
    RunDialogFirstItemPass(body);
    RunDialogTargetPass(body);
    RunDialogControlFunctionPass(body);
    RunDialogMainItemPass(body);

    // The header first; without it neither the reset function nor the source is made.
    if (!ExpandDialogPattern(kDialogFormBodyHeaderPattern, DialogHeaderText(body),
                             m_strOutputFolder + "\\" + body.baseName + "Dlg.h", nullptr)) {
        SetError(1);
        return 0;
    }
    // A reset function that cannot be made leaves the value empty; the run is not failed for it.
    CString reset;
    if (ExpandDialogPattern(kDialogFormBodyResetBodyPattern, DialogResetBodyText(body), CString(), &reset)) {
        reset.Replace("\\;", ";");
        reset.Replace(";", "\\;");
        RemoveInverseConversions(reset);
    } else {
        reset.Empty();
    }
    reset.Replace("\\&", "\\;");
    ReadDialogSourceSettings(body);
    if (!ExpandDialogPattern(kDialogFormBodySourcePattern, DialogSourceText(body, reset),
                             m_strOutputFolder + "\\" + body.baseName + "Dlg.cpp", nullptr)) {
        SetError(1);
        return 0;
    }
    return 1;
}

BOOL CCodeGenerator::ExpandDialogPattern(const CString& patternName, const CString& text, const CString& outputPath,
                                         CString* pResult)
{
    CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, patternName, 0);
    auto engine = std::make_unique<CPatternEngine>(patternName);
    CString result;
    if (!engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + patternName, text, outputPath,
                                     &result, builtIn)) {
        // The engine shows nothing of its own: the log says which pattern failed and why.
        theApp.WriteLog("The pattern '" + patternName + "' of the dialog form failed:\n" + engine->GetLastErrorText());
        return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

void CCodeGenerator::SetUpDialogFormBody(DialogFormBody& body)
{
    ReadFormReturnVariables(body.formId, body.refreshedReturnVariables, body.returnVariables);
    StartFormCommandBlocks();
    // A grid that fills all 30 columns is reported.
    AddFormGridTableRows(body.gridTableRows, TRUE);
    BuildDialogControlMemberDeclarations(body.formId, (int)body.tableIds.size(),
                                         body.tableIds.empty() ? nullptr : body.tableIds.data(), &body.controlBoxData,
                                         &body.includeLines);
}

CString CCodeGenerator::DialogHeaderText(const DialogFormBody& body) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    text += "FormDlgForm = " + body.dialogId + ";\r\n";
    text += "Has_ScrollDialog = " + body.scrollMark + ";\r\n";
    text += "Have_Form_Message_QueueSet = " + IntToText(m_bMessageTable) + ";\r\n";
    text += MessageCenterLine(m_strMessageTableSet);
    text += WaitingFormLine(body.waitingFormId);
    text += body.itemDeclarations + "\r\n";
    text += body.nonItemDeclarations + "\r\n";
    text += body.buttonClassNames + "\r\n";
    text += body.headerIncludes + "\r\n\r\n";
    text += body.parentClassNames + "\r\n";
    text += body.controlBoxData + "\r\n";
    for (const CString* block : {&m_strOnGridGroupIdBlock, &m_strOnGridGroupBlock, &m_strOnCommandBlock,
                                 &m_strOnCommand222Block, &m_strOnCommandGridBlock, &m_strGridTableBlock})
        text += *block + "\r\n";
    text += body.gridTableRows + "\r\n";
    for (const CString* block : {&body.keyControlBlock, &body.autoKeyBlock, &body.filterBlock, &body.extensionPageBlock})
        text += *block + "\r\n\r\n";
    text += body.matterShowNameId + "\r\n";
    text += body.itemValueDefinitions + "\r\n";
    text += body.treeDefinitions + "\r\n";
    text += body.finalValueBlock + "\r\n";
    text += body.presetValueBlock + "\r\n";
    for (const CString* block : {&body.resetAssignments, &body.takeValues, &body.checkSameData,
                                 &body.textBoxChangeFunctions})
        text += *block + "\r\n\r\n";
    text += body.resetCalculations + "\r\n";
    return text;
}

CString CCodeGenerator::DialogResetBodyText(const DialogFormBody& body)
{
    // The reset function assigns in the order of the references; the header and the source keep
    // the order of the item passes.
    CString sorted = body.resetAssignments;
    SortDefinitionsByReference(sorted);
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += sorted + "\r\n\r\n";
    text += "Has_ScrollDialog = " + body.scrollMark + ";\r\n";
    text += "DialogFormView_Class = C" + body.baseName + "Dlg;\r\n\r\n";
    text += "Is_A_Window_Form = 1; \r\n\r\n";
    for (const CString* block : {&body.resetNoListVar, &body.resetCalculations, &body.takeValues, &body.resetItems,
                                 &body.resetItemNames, &body.listResetSources})
        text += *block + "\r\n\r\n";
    return text;
}

void CCodeGenerator::ReadDialogSourceSettings(DialogFormBody& body)
{
    ReadFormSourceSettings(body.formId, body.comboEditText, body.totalHeadMark);

    if (!body.includeLines.IsEmpty() && !m_strLoginUserInclude.IsEmpty() &&
        body.includeLines.Find(m_strLoginUserInclude) < 0)
        body.includeLines += m_strLoginUserInclude + ";\r\n";
}

CString CCodeGenerator::DialogSourceText(const DialogFormBody& body, const CString& resetBody) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "GeneralApplication = " + m_strProjectName + ";\r\n";
    text += "FormPhalanx_Cols = " + IntToText(m_nPhalanxCols) + ";\r\n";
    text += "FormPhalanx_Rows = " + IntToText(m_nPhalanxRows) + ";\r\n";
    text += "DialogForm_Allow_ComboBox_Edit = " + body.comboEditText + ";\r\n";
    text += "DialogForm_NoTotalHead_Control = " + body.totalHeadMark + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    text += "DialogFormTypingName = " + body.name + ";\r\n";
    text += "DialogFormShowName = " + CppStringContent(body.showName) + ";\r\n";
    text += "DialogFormID = " + IntToText((int)body.formId) + ";\r\n";
    text += "Has_ScrollDialog = " + body.scrollMark + ";\r\n";
    text += "Message_Response_Queue = Message_Response_Queue;\r\n";
    text += "Login_User_Actor = " + m_strLoginUserVariable + ";\r\n";
    text += WaitingFormLine(body.waitingFormId);
    text += "GeneralFormControl = " + body.controlId + ";\r\n";
    text += "Reset_Form_Function_Body = " + resetBody + ";\r\n\r\n";
    text += "Initial_Form_Is_Clean = " + IntToText((int)body.initialClean) + ";\r\n";
    CString loginClass, loginObject;
    SplitLoginUserDeclaration(loginClass, loginObject);
    text += "Class_For_Login_User_Actors = " + loginClass + ";\r\n";
    text += "Object_For_Login_User_Actors = " + loginObject + ";\r\n";
    text += "HFile_For_Login_User_Actors = " + m_strLoginUserInclude + ";\r\n";
    text += "Have_Form_Message_QueueSet = " + IntToText(m_bMessageTable) + ";\r\n";
    text += MessageCenterLine(m_strMessageTableSet);
    text += body.includeLines + "\r\n";
    text += "CreateButtonNameID = " + body.createButtonNameId + ";\r\n";
    text += "CreateSetName = " + body.createSetName + ";\r\n";
    text += body.selectRules + "\r\n\r\n";
    CString buttonFunctions = body.buttonFunctions;
    buttonFunctions.Replace(";", "\\;");
    text += buttonFunctions + ";\r\n";
    text += body.textBoxChangeFunctions + "\r\n\r\n";
    text += body.controlFunctions + "\r\n";
    text += m_strButtonUsedBy_Get_Position_From_UserNameID + "\r\n";
    for (const CString* block : {&body.editBoxFunctions, &body.nonEditBoxFunctions, &body.radioGroups,
                                 &body.matterShowNameId, &body.itemValueDefinitions, &body.nonItemValueDefinitions,
                                 &body.constants, &body.constantNames, &body.databaseData, &body.resetAssignments,
                                 &body.takeValues, &body.checkSameData, &body.buttonClassNames})
        text += *block + "\r\n";
    text += body.fieldDecimals + "\r\n";
    text += body.parentClassNames + "\r\n";
    text += body.dataMapControls + "\r\n";
    for (const CString* block : {&m_strOnGridGroupIdBlock, &m_strOnGridGroupBlock, &m_strOnCommandBlock,
                                 &m_strOnCommand222Block, &m_strOnCommandGridBlock, &m_strGridTableBlock})
        text += *block + "\r\n";
    text += body.gridTableRows + "\r\n";
    text += body.treeDefinitions + "\r\n";
    text += body.treeSendValues + "\r\n";
    text += body.loadSaveBlocks + "\r\n";
    text += body.controlBoxData + "\r\n";
    text += m_strEnterKeyAddInOnOK + "\r\n";
    text += "Is_Client_Application = TRUE ;\r\n\r\n";
    text += body.listResetSources + "\r\n\r\n";
    return text;
}
