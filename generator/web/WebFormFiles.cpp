// The file set of the run's web form: its entries in the project and make files, its ids, its
// table order, grids, list, table and transfer blocks, its class files (by the body generator),
// and its include and command in the application. A web form has no resource script text.

#include "generator/CodeGenerator.h"

#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"

long CCodeGenerator::WriteWebFormFiles(long formId, long, long initialClean, CString baseName, CString name,
                                       CString showName, CString, CString*, long onMenu, long waitingFormId)
{
    const CString B = baseName;
    // 1. Project and make-file entries.
    AddSourceEntry(B + "WebForm", TRUE);
    AddSourceEntry(B + "WebForm", FALSE);
    ++m_nSourceFiles;

    // 2. Names and ids.
    const CString V = B + "WebForm";
    const CString F = KeepIdentifierChars(B + "WebForm");
    CString U = V;
    U.MakeUpper();
    const CString dialogId = "IDD_" + U + "_DIALOG";
    const CString templateId = "IDR_" + U + "_TMPL";
    const CString commandId = "ID_" + U + "_FORM";
    const CString controlId = "IDC_" + U + "_FORM";

    // 3, 4. The enter-key line and the form's tables.
    m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
    FormTables tables;
    CheckFormEqualToResetCycles(formId, &tables.nonTableCount, tables.nonTableIds, &tables.tableCount,
                                tables.tableIds, tables.tableFlags, tables.tableNames);

    // 5. The grids.
    ArrangeFormGrids(formId, B);

    // 6. The include text, with the web form's own sources.
    CString include = "\r\nsIncludeAddInOneFormWebFormFile(1)\r\n";
    include += "#include \"stdafx.h\";\r\n";
    include += "#include \"_convert.h\";\r\n";
    include += "#include \"_user_calculation.h\";\r\n";
    include += "#include \"_DatabaseRegister.h\";\r\n";
    include += "#include \"" + m_strProjectName + ".h\";\r\n";
    include += "#include \"" + B + "WebForm.h\";\r\n";
    include += "#include <direct.h>;\r\n";
    include += "#include \"_Web_array.h\";\r\n";
    include += "#include \"_Web_string.h\";\r\n";
    include += "#include \"_Web_Dict.h\";\r\n";
    include += "#include \"_Web_ParseHtm.h\";\r\n";

    // 7 to 11. The blocks under the web form's headings; the auto-key block comes before the
    // key-control block.
    FormFileBlocks blocks;
    blocks.nonTable = "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4,5,6)\r\n";
    blocks.parentClass = "\r\nFormListObjectParent_ClassName(ClassName)\r\n";
    blocks.listItems = "\r\nFormListObjectItem_Of_Load_Save(1,2, 3, 4, 5)\r\n";
    blocks.parentList = "\r\nParentLiseNameInFormWebFormCPPFile(1)\r\n";
    blocks.setList = "\r\nSet_List_Items_Of_Load_Save(1,2,3,4,5,6,7)\r\n";
    blocks.classNames = "ClassNames_Of_ParentMatterInFormWebForm(1, 2)\r\n";
    blocks.headerInclude = "IncludeAddInFormWebForm_HFile(1)\r\n";
    BuildFormFileBlocks(formId, B, waitingFormId, tables, include, blocks, TRUE);

    // 12 to 14. The body (its result is told by the error flag), the application's include and
    // command.
    GenerateWebFormBody(U, F, V, dialogId, controlId, name, showName, formId, initialClean, B, tables.tableIds,
                        tables.tableCount, tables.tableNames, blocks.keyControl, blocks.autoKey, blocks.filter,
                        blocks.extensionPage, blocks.setList, blocks.finalValue, blocks.presetValue, blocks.joined,
                        blocks.parentList, include, blocks.headerInclude, blocks.classNames, waitingFormId);
    AddWebFormAppInclude(templateId, formId, B);
    long width = 0, height = 0;
    if (CGenMatterRecord* form = FindObjectRecord(formId)) {
        width = ObjectXOf(*form);
        height = ObjectYOf(*form);
    }
    AddWebFormMenuCommand(formId, F, V, templateId, CString(), name, showName, commandId, width, height, (int)onMenu,
                          waitingFormId);
    return 1;
}

BOOL CCodeGenerator::AddWebFormAppInclude(CString templateId, long, CString baseName)
{
    CString text = "Dialog_Menu_Template = " + templateId + ";\r\n";
    text += "DialogFormName = " + baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    return AppendResourcePattern("\\WebForm\\AppFile_Include\\DialogFormWebForm_Include_InCPPFile", text,
                                 m_strIncludeAddInAppFile);
}

BOOL CCodeGenerator::AddWebFormMenuCommand(long formId, CString commandName, CString className, CString templateId,
                                           CString documentClass, CString formName, CString, CString commandId,
                                           long width, long height, int onMenu, long processOpenId)
{
    const CString folder = "\\WebForm\\GeneralForm_Call_The_Form_WebForm\\Form_WebForm_Command_In_App_";
    // The command is mapped only when the form is on the menu.
    CString section;
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "FormMatterWebFormCommand = " + commandName + ";\r\n";
    if (!AppendResourcePattern(folder + "HFile_MsgSection", text, section))
        return FALSE;
    if (onMenu != 0)
        m_strAppHFileOnCommandInMsgMap += section;
    CString map;
    text = "FormMatterWebFormCommand = " + commandName + ";\r\n";
    text += "FormWebFormCommand = " + commandId + ";\r\n";
    if (!AppendResourcePattern(folder + "CppFile_MsgMap", text, map))
        return FALSE;
    if (onMenu != 0)
        m_strAppFileOnCommandInMsgMap += map;

    // A web form has no row on the 'Table' menu.
    m_strAppFileFunctionDefinition_WebForm += FormFunctionRow(formId, commandName, className, templateId,
                                                              documentClass, formName, width, height, onMenu,
                                                              processOpenId) +
                                              ";\r\n";
    return TRUE;
}

BOOL CCodeGenerator::BuildControlMemberDeclarations(long formId, int tableCount, long* tableIds, CString* block,
                                                    CString*)
{
    // The rows of a web form each stand on a line of their own, after one blank.
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList)) {
        if (MemberLinkContainerIsTable(*link) == 0)
            continue;
        for (int i = 0; i < tableCount; ++i) {
            if (tableIds[i] != MemberLinkContainerIdOf(*link))
                continue;
            for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
                if (FormItemFormOf(*item) != formId || FormItemIdOf(*item) != MemberLinkMemberIdOf(*link))
                    continue;
                const CString& kind = FormItemKindOf(*item);
                CString control;
                if (kind.Left(8) == "ComboBox") {
                    if (FormItemOwnerTypeOf(*item).Left(14) != "Database Table")
                        continue;
                    control = "CComboBox; ";
                } else if (kind.Left(7) == "ListBox") {
                    control = "CListBox; ";
                } else if (kind == "Directory Tree") {
                    control = "CTreeCtrl; ";
                } else if (kind.Left(10) == "Grid Table") {
                    control = "CGridTable; ";
                } else if (kind.Left(7) == "EditBox" || kind == "Edit Window" || kind == "CheckBox" ||
                           kind == "Radio Button") {
                    control = "CObList; ";
                } else {
                    continue;
                }
                *block += "C" + MemberLinkContainerNameOf(*link) + "Set; " + control;
                if (CGenMatterRecord* member = FindObjectRecord(MemberLinkMemberIdOf(*link)))
                    *block += ObjectCodeTypeOf(*member) + "; ";
                *block += MemberLinkMemberNameOf(*link) + "; " + IntToText((int)MemberLinkMemberIdOf(*link)) + ";\r\n ";
            }
        }
    }
    return TRUE;
}
