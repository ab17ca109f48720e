// The file set of one form view or dialog form: its entries in the project and make files, its
// ids, its table order, grids, list, table and transfer blocks, its class files (by the body
// generator), its include and command in the application and its resources.

#include "generator/CodeGenerator.h"

#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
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
    // A web project is a CGI program without window parts: a form view or a dialog of the desktop
    // program has no place in it (its class needs the resource ids and the windows the web
    // program lacks), so none of its files, rows, includes or commands is written there.
    if (m_bWebProgram)
        return 1;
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

    // 7 to 11. The blocks under the headings of a view or a dialog.
    FormFileBlocks blocks;
    blocks.nonTable = bDialog ? "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4, 5,6)\r\n"
                              : "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4,5,6)\r\n";
    blocks.parentClass = bDialog ? "\r\nFormListObjectParent_ClassName(ClassName)\r\n"
                                 : "\r\nFormListObjectParent_ClassName(1)\r\n";
    blocks.listItems = "\r\nFormListObjectItem_Of_Load_Save(1,2, 3, 4, 5)\r\n";
    blocks.parentList = bDialog ? "\r\nParentLiseNameInFormDlgCPPFile(1)\r\n" : "\r\nParentLiseNameInFormViewCPPFile(1)\r\n";
    blocks.setList = "\r\nSet_List_Items_Of_Load_Save(1,2,3,4,5,6,7)\r\n";
    blocks.classNames = bDialog ? "ClassNames_Of_ParentMatterInFormDlg(1, 2)\r\n"
                                : "ClassNames_Of_ParentMatterInFormView(1, 2)\r\n";
    blocks.headerInclude = bDialog ? "IncludeAddInFormDlg_HFile(1)\r\n" : "IncludeAddInFormView_HFile(1)\r\n";
    BuildFormFileBlocks(formId, B, waitingFormId, tables, include, blocks, FALSE);

    // 12 to 15. The body, the application's include and command, the resources.
    if (bDialog) {
        GenerateDialogFormBody(U, F, V, dialogId, controlId, name, showName, formId, initialClean, B, tables.tableIds,
                               tables.tableCount, tables.tableNames, blocks.keyControl, blocks.autoKey, blocks.filter,
                               blocks.extensionPage, blocks.setList, blocks.finalValue, blocks.presetValue,
                               blocks.joined, blocks.parentList, include, blocks.headerInclude, blocks.classNames,
                               waitingFormId);
        AddDialogAppInclude(templateId, formId, B);
    } else {
        GenerateFormViewBody(U, F, V, dialogId, controlId, name, showName, formId, initialClean, B, tables.tableIds,
                             tables.tableCount, tables.tableNames, blocks.keyControl, blocks.autoKey, blocks.filter,
                             blocks.extensionPage, blocks.finalValue, blocks.presetValue, blocks.joined,
                             blocks.parentList, include, blocks.headerInclude, blocks.classNames, waitingFormId);
        AddFormViewAppInclude(templateId, formId, B);
    }
    long width = 0, height = 0;
    if (CGenMatterRecord* form = FindObjectRecord(formId)) {
        width = ObjectXOf(*form);
        height = ObjectYOf(*form);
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

void CCodeGenerator::BuildFormFileBlocks(long formId, const CString& B, long waitingFormId, FormTables& tables,
                                         CString& include, FormFileBlocks& b, BOOL autoKeyFirst)
{
    // The list blocks.
    BuildNonTableItemRows(formId, B, &tables.nonTableCount, tables.nonTableIds, &b.nonTable, &include);
    BuildListObjectItemRows(formId, B, tables.nonTableCount, tables.nonTableIds, &tables.tableCount, tables.tableIds,
                            &b.parentClass, &b.listItems, &include);
    BuildListObjectClassNames(formId, B, &tables.tableCount, tables.tableIds, &b.parentList, &include);
    BuildListItemInitialValues(formId, B, &tables.tableCount, tables.tableIds, &b.setList, &include);

    // The values set at the final and at the saving time.
    BuildFinalTimeValueRows(formId, &b.finalValue);
    BuildSavingTimeValueRows(formId, &b.presetValue);

    // A waiting form reads the message queue.
    if (waitingFormId > 0 && !m_strMessageTableSet.IsEmpty())
        AddIncludeLine(include, "#include \"" + m_strMessageTableSet + ".h\"");

    // The table blocks.
    BuildFormTableBlocks(formId, B, tables.tableCount, tables.tableIds, tables.tableFlags, tables.tableNames,
                         &b.keyControl, &b.autoKey, &b.filter, &b.deletion, &b.extensionPage, &include,
                         &b.headerInclude, &b.classNames, &b.waitingMessage);

    // The joined text.
    const CString* first = autoKeyFirst ? &b.autoKey : &b.keyControl;
    const CString* second = autoKeyFirst ? &b.keyControl : &b.autoKey;
    b.joined.Empty();
    const std::initializer_list<const CString*> order = {&b.nonTable, &b.parentClass, &b.listItems, &b.setList,
                                                         first, second, &b.filter, &b.extensionPage, &b.deletion,
                                                         &b.waitingMessage, &b.finalValue, &b.presetValue};
    for (const CString* block : order)
        b.joined += *block + "\r\n";
}
