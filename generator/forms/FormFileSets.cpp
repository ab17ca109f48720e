// The file set of one form view or dialog form: its entries in the project and make files, its
// ids, its table order, grids, list, table and transfer blocks, its class files (by the body
// generator), its include and command in the application and its resources.

#include "generator/CodeGenerator.h"

#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/GenMatterRecord.h"
#include "generator/forms/FormTexts.h"
#include "generator/forms/dialog/DialogFormBody.h"

#include <memory>

long CCodeGenerator::WriteFormViewFiles(long formId, long, long initialClean, CString baseName, CString name,
                                        CString showName, CString, CString*, long onMenu, long waitingFormId)
{
    return WriteFormFileSet(FALSE, formId, initialClean, baseName, name, showName, onMenu, waitingFormId);
}

long CCodeGenerator::WriteDialogFormFiles(long formId, long, long initialClean, CString baseName, CString name,
                                          CString showName, CString, CString*, long onMenu, long waitingFormId)
{
    return WriteFormFileSet(TRUE, formId, initialClean, baseName, name, showName, onMenu, waitingFormId);
}

long CCodeGenerator::WriteFormFileSet(BOOL bDialog, long formId, long initialClean, CString baseName, CString name,
                                      CString showName, long onMenu, long waitingFormId)
{
    const CString B = baseName;
    // 1. Project and make-file entries.
    if (bDialog) {
        AddSourceEntry(B + "Dlg", TRUE);
        AddSourceEntry(B + "Dlg", FALSE);
        ++m_nSourceFiles;
    } else {
        AddSourceEntry(B + "Doc", TRUE);
        AddSourceEntry(B + "Doc", FALSE);
        AddSourceEntry(B + "View", TRUE);
        AddSourceEntry(B + "View", FALSE);
        m_nSourceFiles += 2;
    }

    // 2. Names and ids.
    const CString V = B + (bDialog ? "Dlg" : "View");
    const CString D = bDialog ? CString() : B + "Doc";
    const CString F = KeepIdentifierChars(B + (bDialog ? "DlgForm" : "ViewForm"));
    CString U = V;
    U.MakeUpper();
    const CString dialogId = "IDD_" + U + (bDialog ? "_DIALOG" : "_FORM");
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

    // 6. The include text.
    CString include = bDialog ? "\r\nsIncludeAddInOneFormDlgFile(1)\r\n" : "\r\nsIncludeAddInOneFormViewFile(1)\r\n";
    include += "#include \"stdafx.h\";\r\n";
    include += "#include \"_convert.h\";\r\n";
    include += "#include \"_user_calculation.h\";\r\n";
    include += "#include \"_DatabaseRegister.h\";\r\n";
    include += "#include \"" + m_strProjectName + ".h\";\r\n";
    if (bDialog) {
        include += "#include \"" + B + "Dlg.h\";\r\n";
    } else {
        include += "#include \"" + B + "View.h\";\r\n";
        include += "#include \"" + B + "Doc.h\";\r\n";
    }

    // 7. The list blocks.
    CString nonTable = bDialog ? "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4, 5,6)\r\n"
                               : "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4,5,6)\r\n";
    BuildNonTableItemRows(formId, B, &tables.nonTableCount, tables.nonTableIds, &nonTable, &include);
    CString parentClass = bDialog ? "\r\nFormListObjectParent_ClassName(ClassName)\r\n"
                                  : "\r\nFormListObjectParent_ClassName(1)\r\n";
    CString listItems = "\r\nFormListObjectItem_Of_Load_Save(1,2, 3, 4, 5)\r\n";
    BuildListObjectItemRows(formId, B, tables.nonTableCount, tables.nonTableIds, &tables.tableCount, tables.tableIds,
                            &parentClass, &listItems, &include);
    CString parentList = bDialog ? "\r\nParentLiseNameInFormDlgCPPFile(1)\r\n" : "\r\nParentLiseNameInFormViewCPPFile(1)\r\n";
    BuildListObjectClassNames(formId, B, &tables.tableCount, tables.tableIds, &parentList, &include);
    CString setList = "\r\nSet_List_Items_Of_Load_Save(1,2,3,4,5,6,7)\r\n";
    BuildListItemInitialValues(formId, B, &tables.tableCount, tables.tableIds, &setList, &include);

    // 8. The other blocks.
    CString classNames = bDialog ? "ClassNames_Of_ParentMatterInFormDlg(1, 2)\r\n"
                                 : "ClassNames_Of_ParentMatterInFormView(1, 2)\r\n";
    CString headerInclude = bDialog ? "IncludeAddInFormDlg_HFile(1)\r\n" : "IncludeAddInFormView_HFile(1)\r\n";
    CString keyControl = "\r\nKeyControl_ChangeKillfocus(1,2,3,4,5,6)\r\n";
    CString autoKey = "\r\nSetName_Filter_Of_Load_Save_AutoKey_Name_ID(1,2)\r\n";
    CString filter = "\r\nSetName_Filter_Of_Load_Save(1,2,3,4,5,6,7)\r\n";
    CString deletion = "\r\nSet_Delete_Value_Of_Load_Save(1)\r\n";
    CString extensionPage = "\r\nSet_Extension_Page_Of_Load_Save(1,2,3)\r\n";
    CString waitingMessage = "\r\nFormWaitingMessage_NameValue(1, 2, 3)\r\n";
    CString finalValue = "\r\nSet_SomeObject_WithFinalValue_AtFinalTime(1,2,3,4,5,6,7,8,9,10,11)\r\n";
    BuildFinalTimeValueRows(formId, &finalValue);
    CString presetValue = "\r\nSet_SomeObject_WithPreSetValue_AtSavingTime(1,2,3,4,5,6,7,8,9,10,11)\r\n";
    BuildSavingTimeValueRows(formId, &presetValue);

    // 9. A waiting form reads the message queue.
    if (waitingFormId > 0 && !m_strMessageTableSet.IsEmpty())
        AddIncludeLine(include, "#include \"" + m_strMessageTableSet + ".h\"");

    // 10. The table blocks.
    BuildFormTableBlocks(formId, B, tables.tableCount, tables.tableIds, tables.tableFlags, tables.tableNames,
                         &keyControl, &autoKey, &filter, &deletion, &extensionPage, &include, &headerInclude,
                         &classNames, &waitingMessage);

    // 11. The joined text.
    CString joined;
    for (const CString* block : {&nonTable, &parentClass, &listItems, &setList, &keyControl, &autoKey, &filter,
                                 &extensionPage, &deletion, &waitingMessage, &finalValue, &presetValue})
        joined += *block + "\r\n";

    // 12 to 15. The body, the application's include and command, the resources.
    if (bDialog) {
        GenerateDialogFormBody(U, F, V, dialogId, controlId, name, showName, formId, initialClean, B, tables.tableIds,
                               tables.tableCount, tables.tableNames, keyControl, autoKey, filter, extensionPage,
                               setList, finalValue, presetValue, joined, parentList, include, headerInclude,
                               classNames, waitingFormId);
        AddDialogAppInclude(templateId, formId, B);
    } else {
        GenerateFormViewBody(U, F, V, dialogId, controlId, name, showName, formId, initialClean, B, tables.tableIds,
                             tables.tableCount, tables.tableNames, keyControl, autoKey, filter, extensionPage,
                             finalValue, presetValue, joined, parentList, include, headerInclude, classNames,
                             waitingFormId);
        AddFormViewAppInclude(templateId, formId, B);
    }
    long width = 0, height = 0;
    if (CGenMatterRecord* form = FindObjectRecord(formId)) {
        width = form->m_nNumber5;
        height = form->m_nNumber6;
    }
    if (bDialog)
        AddDialogMenuCommand(formId, F, V, templateId, D, name, showName, commandId, width, height, (int)onMenu,
                             waitingFormId);
    else
        AddFormViewMenuCommand(formId, F, V, templateId, D, name, showName, commandId, width, height, (int)onMenu,
                               waitingFormId);
    BOOL built = bDialog ? BuildDialogResources(U, dialogId, templateId, commandId, formId, B, name, showName)
                         : BuildFormViewResources(U, dialogId, templateId, commandId, formId, B, name, showName);
    if (!built) {
        SetError(1);
        return 0;
    }
    return 1;
}

long CCodeGenerator::GenerateDialogFormBody(CString stem, CString identifier, CString classBase, CString dialogId,
                                            CString controlId, CString name, CString showName, long formId,
                                            long initialClean, CString baseName, long* tableIds, long tableCount,
                                            CString* tableNames, CString keyControlBlock, CString autoKeyBlock,
                                            CString filterBlock, CString extensionPageBlock, CString setListBlock,
                                            CString finalValueBlock, CString presetValueBlock, CString joinedText,
                                            CString parentListBlock, CString includeText, CString headerIncludeBlock,
                                            CString classNamesBlock, long waitingFormId)
{
    // The file-set tests read the inputs the body was given.
    m_bodyGeneratorCalls.push_back(
        {"GenerateDialogFormBody",
         {stem, identifier, classBase, dialogId, controlId, name, showName, IntToText((int)formId),
          IntToText((int)initialClean), baseName, JoinFormTableIds(tableIds, tableCount), IntToText((int)tableCount),
          JoinFormTableNames(tableNames, tableCount), keyControlBlock, autoKeyBlock, filterBlock, extensionPageBlock,
          setListBlock, finalValueBlock, presetValueBlock, joinedText, parentListBlock, includeText,
          headerIncludeBlock, classNamesBlock, IntToText((int)waitingFormId)}});
    m_strWriterCalls += "GenerateDialogFormBody(" + baseName + ")\n";

    auto body = std::make_unique<DialogFormBody>();
    FillFormBodyInputs(*body, stem, identifier, classBase, dialogId, controlId, name, showName, formId, initialClean,
                       baseName, tableIds, tableCount, tableNames, keyControlBlock, autoKeyBlock, filterBlock,
                       extensionPageBlock, finalValueBlock, presetValueBlock, joinedText, includeText,
                       headerIncludeBlock, classNamesBlock, waitingFormId);
    body->setListBlock = setListBlock;
    body->parentListBlock = parentListBlock;
    return WriteDialogFormBody(*body);
}

void CCodeGenerator::ArrangeFormGrids(long formId, const CString& B)
{
    for (int g = 0; g < 10; ++g) {
        m_nGridWidth[g] = 0;
        m_nGridOwnerIds[g] = -1;
        m_strGridClasses[g].Empty();
        m_strGridAlignList[g].Empty();
        for (int j = 0; j < 30; ++j) {
            m_nGridColumnItems[g][j] = -1;
            m_strGridColumnNames[g][j].Empty();
            m_strGridColumnTexts[g][j].Empty();
            m_nGridColumnX[g][j] = 0;
            m_nGridColumnAlign[g][j] = 2;
        }
    }
    m_nGridCount = 0;
    ArrangeFormGridTables(formId, B, m_nGridColumnItems, m_nGridOwnerIds, &m_nGridCount);
}
