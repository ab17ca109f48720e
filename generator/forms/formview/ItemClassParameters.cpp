// The function of one form item in a form view's or dialog form's class: the parameter text that
// describes the item and its form, the pattern of the item's kind, and the expanded function text.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/MatterRecords.h"
#include "generator/PatternEngine.h"
#include "generator/PatternText.h"
#include "generator/forms/FormBodyBlocks.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "model/GenMatterRecord.h"
#include "platform/ui/MessageBox.h"

#include <memory>

namespace {

// The button kinds and the word their pattern names carry.
struct ButtonPattern
{
    const char* kind;
    const char* word;
};
const ButtonPattern kButtonPatterns[] = {
    {"Button OK", "OK"},
    {"Button Save", "Save"},
    {"Button Save New", "SaveNew"},
    {"Button Save Existed", "SaveExisted"},
    {"Button Login", "Login"},
    {"Button Load", "Load"},
    {"Button Search", "Load"},
    {"Button Select Deleting", "SelectDeleting"},
    {"Button Delete Record", "DeleteRecord"},
    {"Button Clean Database", "CleanDatabase"},
    {"Button Select", "Select"},
    {"Button Clean", "Clean"},
    {"Button Create", "Create"},
    {"Button Cancel", "Cancel"},
    {"Button Close", "Close"},
    {"Button Add", "Add"},
    {"Button Delete", "DeleteLine"},
    {"Button Change", "Change"},
    {"Button Transfer", "Transfer"},
    {"Button Transfer Self", "TransferSelf"},
    {"Button Input", "Input"},
    {"Button Output", "Output"},
    {"Button Open", "Open"},
    {"Button Display All", "Open"},
    {"Button Web", "Web"},
    {"Button Submit", "Submit"},
    {"Button Move", "Move"},
    {"Button Replace", "Replace"},
    {"Button Exit", "Exit"},
    {"Button ANYNEWBUTTON", "ANYNEWBUTTON"},
    {"Button Run", "Run"},
    {"Button Make Message", "Set"},
};

const char kMessageQueueInclude[] = "#include \"Form_Message_QueueSet.h\"";

} // namespace

CString CCodeGenerator::ItemFunctionPatternName(BOOL bDialog, const CString& itemKind, int textBoxMode,
                                                const CString& viewClassBase, const CString& targetClass)
{
    const CString folder = bDialog ? "\\DialogForm\\GeneralForm_Button\\" : "\\FormView\\GeneralForm_Button\\";
    const CString tail = bDialog ? "InFormDlgFile" : "InFormViewFile";
    for (const ButtonPattern& button : kButtonPatterns)
        if (itemKind == button.kind) {
            // The dialog family has no pattern of its own for the open-ended button kind: it
            // takes the form view's name under its own folder.
            const CString word = button.word;
            return folder + "ButtonFunction" + word + "Definition" +
                   (word == "ANYNEWBUTTON" ? CString("InFormViewFile") : tail);
        }
    if (textBoxMode != 0 && IsValueItemKind(itemKind))
        return folder + ("C" + viewClassBase == targetClass ? "TextboxChangeFunctionInSame" : "TextboxChangeFunctionIn") +
               (bDialog ? "FormDlgFile" : "FormViewFile");
    return folder + "ButtonFunctionProcessDefinition" + tail;
}

BOOL CCodeGenerator::BuildFormViewClassParameters(
    long formId, CString formBaseName, CString viewClassBase, long itemObjectId, long groupId, CString itemName,
    CString itemKind, CString targetKind, CString targetClass, CString targetShowName, CString processValue,
    CString processClass, CString priorityUserNos, CString deleteButtonTargets, CString acceptClassRows,
    CString acceptRows, CString passClassRows, CString passRows, CString, CString* pFunctionText,
    CString formControlId, CString onCommandBlock, CString onCommand222Block, CString onCommandGridBlock,
    CString gridTableBlock, CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
    CString extensionPageBlock, CString controlFunctionBlock, CString usedByBlock, CString runTargetBlock,
    int textBoxMode, CString selectSetName, CString selectNameId, CString selectRule, CString createSetName,
    CString hasScrollDialog, CString* pIncludeText, CString itemValueBlock, PendingItemFunction* pPending)
{
    return BuildItemClassParameters(
        FALSE, formId, formBaseName, viewClassBase, itemObjectId, groupId, itemName, itemKind, targetKind, targetClass,
        targetShowName, processValue, processClass, priorityUserNos, deleteButtonTargets, acceptClassRows, acceptRows,
        passClassRows, passRows, pFunctionText, formControlId, onCommandBlock, onCommand222Block, onCommandGridBlock,
        gridTableBlock, keyControlBlock, autoKeyBlock, filterBlock, extensionPageBlock, controlFunctionBlock,
        usedByBlock, runTargetBlock, textBoxMode, selectSetName, selectNameId, selectRule, createSetName,
        hasScrollDialog, pIncludeText, itemValueBlock, pPending);
}

BOOL CCodeGenerator::BuildDialogClassParameters(
    long formId, CString formBaseName, CString viewClassBase, long itemObjectId, long groupId, CString itemName,
    CString itemKind, CString targetKind, CString targetClass, CString targetShowName, CString processValue,
    CString processClass, CString priorityUserNos, CString deleteButtonTargets, CString acceptClassRows,
    CString acceptRows, CString passClassRows, CString passRows, CString, CString* pFunctionText,
    CString formControlId, CString onCommandBlock, CString onCommand222Block, CString onCommandGridBlock,
    CString gridTableBlock, CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
    CString extensionPageBlock, CString controlFunctionBlock, CString usedByBlock, CString runTargetBlock,
    int textBoxMode, CString selectSetName, CString selectNameId, CString selectRule, CString createSetName,
    CString hasScrollDialog, CString* pIncludeText, CString itemValueBlock, PendingItemFunction* pPending)
{
    return BuildItemClassParameters(
        TRUE, formId, formBaseName, viewClassBase, itemObjectId, groupId, itemName, itemKind, targetKind, targetClass,
        targetShowName, processValue, processClass, priorityUserNos, deleteButtonTargets, acceptClassRows, acceptRows,
        passClassRows, passRows, pFunctionText, formControlId, onCommandBlock, onCommand222Block, onCommandGridBlock,
        gridTableBlock, keyControlBlock, autoKeyBlock, filterBlock, extensionPageBlock, controlFunctionBlock,
        usedByBlock, runTargetBlock, textBoxMode, selectSetName, selectNameId, selectRule, createSetName,
        hasScrollDialog, pIncludeText, itemValueBlock, pPending);
}

BOOL CCodeGenerator::BuildItemClassParameters(
    BOOL bDialog, long formId, CString formBaseName, CString viewClassBase, long itemObjectId, long groupId,
    CString itemName, CString itemKind, CString targetKind, CString targetClass, CString targetShowName,
    CString processValue, CString processClass, CString priorityUserNos, CString deleteButtonTargets,
    CString acceptClassRows, CString acceptRows, CString passClassRows, CString passRows, CString* pFunctionText,
    CString formControlId,
    CString onCommandBlock, CString onCommand222Block, CString onCommandGridBlock, CString gridTableBlock,
    CString keyControlBlock, CString autoKeyBlock, CString filterBlock, CString extensionPageBlock,
    CString controlFunctionBlock, CString usedByBlock, CString runTargetBlock, int textBoxMode,
    CString selectSetName, CString selectNameId, CString selectRule, CString createSetName, CString hasScrollDialog,
    CString* pIncludeText, CString itemValueBlock, PendingItemFunction* pPending)
{
    // 1. The parameter text.
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += (bDialog ? "FormMatterDlg = " : "FormMatterView = ") + viewClassBase + ";\r\n";
    text += (bDialog ? "FormDlg_NameID = " : "FormView_NameID = ") + formBaseName + ";\r\n";
    // What the program says of its form names it as its user sees it: by its shown name.
    const CGenMatterRecord* form = FindObjectRecord(formId);
    text += "Form_ShowName = " + CppStringContent(form ? ObjectFormShowNameOf(*form) : formBaseName) + ";\r\n";
    text += "GeneralFormControl = " + formControlId + ";\r\n";
    text += "ID = " + IntToText((int)itemObjectId) + ";\r\n";
    text += "GroupID = " + IntToText((int)groupId) + ";\r\n";
    // The dialog's patterns read the name and the target kind from one line.
    text += "Name = " + itemName + (bDialog ? ";  " : ";\r\n");
    text += "Dialog_Or_FormView_Type = " + targetKind + ";\r\n";
    text += "ItemType = " + itemKind + ";\r\n";
    text += "DialogFormView_Process = " + targetClass + ";\r\n";
    text += "Run_A_Dialog_Form_SHowName = " + targetShowName + ";\r\n";
    text += "Process = " + processValue + ";\r\n";
    text += "Process_Class = " + processClass + ";\r\n";
    text += "Process_Set_PriorityMatters_UserNos = " + priorityUserNos + ";\r\n";
    text += "All_SetIDs_Have_ButtonDelete_OnOneForm = " + deleteButtonTargets + ";\r\n";
    text += "CreateSetName = " + createSetName + ";\r\n";
    text += "ConcernedSet_AcceptReturnedValue(1, 2)\r\n" + acceptClassRows + "\r\n";
    text += "AcceptIterm_ReturnedValueIterm(1,2,3,4,5,6,7,8,9)\r\n" + acceptRows + "\r\n";
    text += (bDialog ? "ConcernedSet_PassValue(SetName)\r\n" : "ConcernedSet_PassValue(1)\r\n") + passClassRows + "\r\n";
    text += "PassIterm_ReturnedValueIterm(1,2,3,4,5,6,7,8,9)\r\n" + passRows + "\r\n";
    text += "Form_Has_ADatabaseItem_PointToSelf = " + m_strDbItemPointsToSelf + ";\r\n";
    text += "Form_Has_ADatabaseItem_Not_PointToSelf = " + m_strDbItemNotPointsToSelf + ";\r\n";
    text += "ButtonSelectSetName = " + selectSetName + ";\r\n";
    text += "ButtonSelectNameID = " + selectNameId + ";\r\n";
    text += "ButtonSelectRule = " + selectRule + ";\r\n";
    text += "Has_ScrollDialog = " + hasScrollDialog + ";\r\n";
    if (bDialog) {
        text += "ItemType = " + itemKind + ";\r\n";
        // The blocks are long: they are appended as they stand, not copied into a joined text first.
        AppendTexts(text, {m_strOnGridGroupIdBlock, "\r\n", m_strOnGridGroupBlock, "\r\n"});
        for (const CString* block : {&onCommandBlock, &onCommand222Block, &onCommandGridBlock, &gridTableBlock,
                                     &keyControlBlock, &autoKeyBlock, &filterBlock, &extensionPageBlock,
                                     &controlFunctionBlock, &usedByBlock})
            AppendTexts(text, {*block, "\r\n\r\n"});
    } else {
        AppendTexts(text, {"\r\n", onCommandBlock, "\r\n\r\n", onCommand222Block, "\r\n\r\n", gridTableBlock, "\r\n",
                           m_strOnGridGroupIdBlock, "\r\n", m_strOnGridGroupBlock, "\r\n"});
        for (const CString* block :
             {&keyControlBlock, &autoKeyBlock, &filterBlock, &extensionPageBlock, &controlFunctionBlock, &usedByBlock})
            AppendTexts(text, {*block, "\r\n\r\n"});
    }
    AppendTexts(text, {m_strButtonUsedBy_Get_Position_From_UserNameID, "\r\n", runTargetBlock, "\r\n\r\n",
                       "Is_Client_Application = TRUE ;\r\n\r\n"});
    const int valuesAt = text.GetLength();
    AppendTexts(text, {itemValueBlock, "\r\n\r\n"});
    // A browser button opens the page of the web form it links to.
    if (itemKind == "Button Web")
        text += "Web_Page_File = " + m_strWebButtonPageFile + ";\r\n";

    // 2. A target that is a process is announced before any pattern work.
    if (targetKind == "Process")
        TellUser(targetKind, MB_OK);

    // 3, 4. The pattern of the item's kind; a message button needs the queue's record set once.
    if (itemKind == "Button Make Message" && pIncludeText)
        AddIncludeLine(*pIncludeText, kMessageQueueInclude);
    const CString patternName = ItemFunctionPatternName(bDialog, itemKind, textBoxMode, viewClassBase, targetClass);

    // 5 to 7. The expansion; its text is appended to the caller's.
    if (pPending) {
        HoldItemFunction(patternName, text, valuesAt, itemValueBlock.GetLength(), itemKind, *pPending);
        return TRUE;
    }
    return ExpandItemFunctionPattern(patternName, text, pFunctionText);
}

void CCodeGenerator::HoldItemFunction(const CString& patternName, const CString& text, int valuesAt, int valuesLength,
                                      const CString& itemKind, PendingItemFunction& pending)
{
    pending.patternName = patternName;
    pending.textBefore = text.Left(valuesAt);
    pending.textAfter = text.Mid(valuesAt + valuesLength);
    pending.itemKind = itemKind;
}

void CCodeGenerator::ExpandPendingItemFunctions(FormBodyBlocks& body)
{
    for (const PendingItemFunction& pending : body.pendingItemFunctions) {
        CString function;
        ExpandItemFunctionPattern(pending.patternName,
                                  pending.textBefore + body.ButtonValueBlock(pending.itemKind) + pending.textAfter,
                                  &function);
        PlaceItemFunction(function, pending.intoChangeBlock, pending.objectName, pending.objectId, pending.objectType,
                          body.buttonFunctions, body.textBoxChangeFunctions);
    }
    body.pendingItemFunctions.clear();
}

BOOL CCodeGenerator::ExpandItemFunctionPattern(const CString& patternName, const CString& text, CString* pFunctionText)
{
    CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, patternName, 0);
    auto engine = std::make_unique<CPatternEngine>(patternName);
    CString result;
    BOOL ok = engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + patternName, text,
                                          CString(), &result, builtIn);
    if (ok) {
        if (pFunctionText)
            *pFunctionText += result;
        return TRUE;
    }

    // The failure: the message, the parameter text kept for the developer beside the generated
    // files (the build step changes the current folder, so it would be lost there), the partial
    // text and the error flag.
    const CString debugName = "Error__" + patternName.Mid(patternName.ReverseFind('\\') + 1);
    const CString message = "Error ! please see the REMAINED File: " + patternName + "  and its data in " + debugName;
    TellUser(message, MB_OK);
    theApp.WriteLog(message);
    engine->WriteDebugFile(text, debugName, m_strOutputFolder);
    if (pFunctionText)
        *pFunctionText += result;
    engine.reset();
    SetError(1);
    return FALSE;
}
