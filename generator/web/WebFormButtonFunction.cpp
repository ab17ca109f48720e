// The function of one button or list item of a web form: a parameter text describing the item,
// its form, the run's web settings and the form's blocks so far, expanded with the pattern of the
// item's kind. A message button adds its message queue table, a store button its store table.

#include "generator/CodeGenerator.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/forms/FormBodyBlocks.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"

namespace {

const char kButtonFolder[] = "\\WebForm\\GeneralForm_Button\\";

// The pattern of each button kind; kinds that share a pattern name it again.
struct KindPattern
{
    const char* kind;
    const char* pattern;
};
const KindPattern kKindPatterns[] = {
    {"Button OK", "ButtonFunctionOKDefinitionInFormWebFormFile"},
    {"Button Save", "ButtonFunctionSaveDefinitionInFormWebFormFile"},
    {"Button Save New", "ButtonFunctionSaveNewDefinitionInFormWebFormFile"},
    {"Button Save Existed", "ButtonFunctionSaveExistedDefinitionInFormWebFormFile"},
    {"Button Login", "ButtonFunctionLoginDefinitionInFormWebFormFile"},
    {"Button Load", "ButtonFunctionLoadDefinitionInFormWebFormFile"},
    {"Button Search", "ButtonFunctionLoadDefinitionInFormWebFormFile"},
    {"Button Select Deleting", "ButtonFunctionSelectDeletingDefinitionInFormWebFormFile"},
    {"Button Delete Record", "ButtonFunctionDeleteRecordDefinitionInFormWebFormFile"},
    {"Button Clean Database", "ButtonFunctionCleanDatabaseDefinitionInFormWebFormFile"},
    {"Button Select", "ButtonFunctionSelectDefinitionInFormWebFormFile"},
    {"Button Select All", "ButtonFunctionSelectDefinitionInFormWebFormFile"},
    {"Button Clean", "ButtonFunctionCleanDefinitionInFormWebFormFile"},
    {"Button Create", "ButtonFunctionCreateDefinitionInFormWebFormFile"},
    {"Button Cancel", "ButtonFunctionCancelDefinitionInFormWebFormFile"},
    {"Button Close", "ButtonFunctionCloseDefinitionInFormWebFormFile"},
    {"Button Add", "ButtonFunctionAddDefinitionInFormWebFormFile"},
    {"Button Open", "ButtonFunctionOpenDefinitionInFormWebFormFile"},
    {"Button Delete", "ButtonFunctionDeleteLineDefinitionInFormWebFormFile"},
    {"Button Change", "ButtonFunctionChangeDefinitionInFormWebFormFile"},
    {"Button Transfer Self", "ButtonFunctionTransferSelfDefinitionInFormWebFormFile"},
    {"Button Input", "ButtonFunctionInputDefinitionInFormWebFormFile"},
    {"Button Output", "ButtonFunctionOutputDefinitionInFormWebFormFile"},
    {"Button Web", "ButtonFunctionWebDefinitionInFormWebFormFile"},
    {"Button Submit", "ButtonFunctionSubmitDefinitionInFormWebFormFile"},
    {"Button Move", "ButtonFunctionMoveDefinitionInFormWebFormFile"},
    {"Button Replace", "ButtonFunctionReplaceDefinitionInFormWebFormFile"},
    {"Button Exit", "ButtonFunctionExitDefinitionInFormWebFormFile"},
    // The one pattern of this folder that keeps the form view's name.
    {"Button ANYNEWBUTTON", "ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile"},
    {"Button Run", "ButtonFunctionRunDefinitionInFormWebFormFile"},
    {"Button Display All", "ButtonFunctionOpenDefinitionInFormWebFormFile"},
    {"Button Open Message", "ButtonFunctionOpenMessageDefinitionInFormWebFormFile"},
    {"Button Make Message", "ButtonFunctionMakeMessageDefinitionInFormWebFormFile"},
    {"Button Select Changing", "ButtonFunctionSelectChangingDefinitionInFormWebFormFile"},
    {"Button Store", "ButtonFunctionSelectChangingDefinitionInFormWebFormFile"},
};

// The table's record-set header among the form's includes, once.
void AddTableInclude(CString* pIncludeText, long tableId, const CString& tableName)
{
    if (!pIncludeText || tableId <= -1 || tableName.IsEmpty())
        return;
    const CString include = "#include \"" + tableName + "Set.h\"";
    if (pIncludeText->Find(include) < 0)
        *pIncludeText += include + ";\r\n";
}

// An id read from a text; -1 unless it is a whole number (the conversion would ask the user).
long WebFormButtonFunctionIdOfText(const CString& text) { return IsIntegerText(text) ? TextToLong(text) : -1; }

} // namespace

CString CCodeGenerator::WebFormButtonPatternName(const CString& itemKind, int listItem, int webServerMode,
                                                 const CString& formClass, const CString& runTarget)
{
    const CString folder = kButtonFolder;
    // Without a web server the transfer cannot call back.
    if (itemKind == "Button Transfer")
        return folder + (webServerMode != 0 ? "ButtonFunctionTransferDefinitionInFormWebFormFile"
                                            : "ButtonFunctionTransferDefinitionInFormWebFormFileNoBackCall");
    for (const KindPattern& row : kKindPatterns)
        if (itemKind == row.kind)
            return folder + row.pattern;
    // A box that opens a form: its own form again, or another.
    if (listItem && IsValueItemKind(itemKind))
        return folder + ("C" + formClass == runTarget ? "TextboxChangeFunctionInSameFormWebFormFile"
                                                      : "TextboxChangeFunctionInFormWebFormFile");
    return folder + "ButtonFunctionProcessDefinitionInFormWebFormFile";
}

long CCodeGenerator::GenerateWebFormButtonFunction(
    long formId, CString formNameId, CString formClass, long itemId, long groupId, CString itemName,
    CString itemKind, CString runKind, CString runTarget, CString runTargetShowName, CString processValue,
    CString processClass, CString priorityUserNos, CString deleteButtonTables, CString acceptClassRows,
    CString acceptRows, CString passClassRows, CString passRows, CString, CString* pFunctionText,
    CString formControlId, CString onCommandBlock, CString onCommand222Block, CString onCommandGridBlock,
    CString gridTableBlock, CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
    CString extensionPageBlock, CString setListBlock, CString controlFunctionBlock, CString usedByBlock,
    CString runStatementBlock, int listItem, CString selectSetName, CString selectNameId, CString selectRule,
    CString createSetName, CString hasScrollDialog, CString transferTargetBlock, CString messagePageBlock,
    int selectedSubmitForm, CString* pIncludeText, CString itemValueBlock, PendingItemFunction* pPending)
{
    // 1. The parameter text.
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "FormMatterWebForm = " + formClass + ";\r\n";
    text += "FormWebForm_NameID = " + formNameId + ";\r\n";
    text += "GeneralFormControl = " + formControlId + ";\r\n";
    text += "ID = " + IntToText((int)itemId) + ";\r\n";
    text += "GroupID = " + IntToText((int)groupId) + ";\r\n";
    // The patterns read the name and the run kind from one line.
    text += "Name = " + itemName + ";  ";
    // A bare "Process" run kind is a left-over of old models: the log names it, nothing stops.
    if (runKind == "Process")
        theApp.WriteLog("The web form item '" + itemName + "' (id = " + IntToText((int)itemId) +
                        ") has the run kind 'Process'.");
    text += "Dialog_Or_FormView_Type = " + runKind + ";\r\n";
    text += "ItemType = " + itemKind + ";\r\n";
    text += "DialogFormView_Process = " + runTarget + ";\r\n";
    text += "Run_A_Dialog_Form_SHowName = " + runTargetShowName + ";\r\n";
    text += "Process = " + processValue + ";\r\n";
    text += "Process_Class = " + processClass + ";\r\n";
    text += "Process_Set_PriorityMatters_UserNos = " + priorityUserNos + ";\r\n";
    text += "Message_File_NameID = " + m_strMessageNameVariable + ";\r\n";
    text += "Message_Data_NameID = " + m_strMessageDataVariable + ";\r\n";
    text += "All_SetIDs_Have_ButtonDelete_OnOneForm = " + deleteButtonTables + ";\r\n";
    text += "CreateSetName = " + createSetName + ";\r\n";
    text += "ConcernedSet_AcceptReturnedValue(1, 2)\r\n" + acceptClassRows + "\r\n";
    text += "AcceptIterm_ReturnedValueIterm(1,2,3,4,5,6,7,8)\r\n" + acceptRows + "\r\n";
    text += "ConcernedSet_PassValue(SetName)\r\n" + passClassRows + "\r\n";
    text += "PassIterm_ReturnedValueIterm(1,2,3,4,5,6,7,8)\r\n" + passRows + "\r\n";
    text += "Form_Has_ADatabaseItem_PointToSelf = " + m_strDbItemPointsToSelf + ";\r\n";
    text += "Form_Has_ADatabaseItem_Not_PointToSelf = " + m_strDbItemNotPointsToSelf + ";\r\n";
    text += "ButtonSelectSetName = " + selectSetName + ";\r\n";
    text += "ButtonSelectNameID = " + selectNameId + ";\r\n";
    text += "ButtonSelectRule = " + selectRule + ";\r\n";
    text += "Has_ScrollDialog = " + hasScrollDialog + ";\r\n";
    text += "ItemType = " + itemKind + ";\r\n";
    text += "Web_Form_Has_A_Self_Transfer =" + m_strSelfTransferItem + ";\r\n\r\n";
    text += m_strOnGridGroupIdBlock + "\r\n";
    text += m_strOnGridGroupBlock + "\r\n";
    for (const CString* block : {&onCommandBlock, &onCommand222Block, &onCommandGridBlock, &gridTableBlock,
                                 &keyControlBlock, &autoKeyBlock, &filterBlock, &extensionPageBlock, &setListBlock})
        text += *block + "\r\n\r\n";
    text += "Web_Home_Full_Address = " + m_strWebHomeAddress + ";\r\n";
    text += controlFunctionBlock + "\r\n\r\n";
    text += usedByBlock + "\r\n\r\n";
    text += m_strButtonUsedBy_Get_Position_From_UserNameID + "\r\n";
    text += runStatementBlock + "\r\n\r\n";
    text += transferTargetBlock + "\r\n\r\n";
    text += WebServerLines(TRUE);
    theModelService.BuildSameDatabaseDataList(&text, formId, itemId);
    text += messagePageBlock + "\r\n\r\n";
    const int valuesAt = text.GetLength();
    text += itemValueBlock + "\r\n\r\n";
    text += selectedSubmitForm == 1 ? "Is_Selected_Web_Submit_Form = 1; \r\n" : "Is_Selected_Web_Submit_Form = ; \r\n";
    const CString serverLines = WebServerLines(TRUE);
    text += serverLines.IsEmpty() ? CString("Is_Client_Application = TRUE ;\r\n\r\n") : serverLines;

    // 2 to 4. The pattern of the kind; a message button adds its queue table, a store button its
    // store table.
    const CString patternName = WebFormButtonPatternName(itemKind, listItem, m_nWebServerKind, formClass, runTarget);
    if (itemKind == "Button Make Message") {
        CString tableName, tableIdText, unused1, unused2, unused3, unused4;
        if (!theModelService.GetMessageFieldNames(itemId, &tableName, &tableIdText, &unused1, &unused2, &unused3,
                                                  &unused4)) {
            const CString idText = IntToText((int)itemId);
            TellUser("Error! the 'Button Make Message'  (id=" + idText + ")  do not have a correct definition.\n" +
                              "Please open the form definition on which there is a button 'Button Make Message:" +
                              idText + ".\n'" +
                              "Double click the button to open its definition, then click the radio button 'Check "
                              "the following unique record in its database'.",
                          MB_OK);
            SetError(1);
            tableName.Empty();
            tableIdText.Empty();
        }
        if (itemId > -1)
            AddTableInclude(pIncludeText, itemId, tableName);
        text += "Form_Message_Queue_Table = " + tableName + ";\r\n";
        text += "Form_Message_Queue_Table_ID = " + tableIdText + ";\r\n";
        theModelService.BuildUserDataFieldList(WebFormButtonFunctionIdOfText(tableIdText), &text, m_pObjectList, m_pMemberList,
                                               m_pDataTypeList);
    } else if (itemKind == "Button Select Changing" || itemKind == "Button Store") {
        const long tableId =
            theModelService.BuildFieldNameValueList(itemId, &text, m_pObjectList, m_pMemberList, m_pDataTypeList);
        CString tableName;
        if (tableId > -1) {
            CMatterSet matter(theModelDatabase.m_pDatabase);
            matter.m_strFilter = "Matter_ID = " + IntToText((int)tableId);
            matter.Open();
            if (!matter.IsEOF())
                MakeObjectProgrammingName(matter.m_Name, tableName);
            matter.Close();
        }
        AddTableInclude(pIncludeText, tableId, tableName);
        text += "Form_Stroe_Table = " + tableName + ";\r\n";
        text += "Form_Stroe_Table_ID = " + IntToText((int)tableId) + ";\r\n";
        theModelService.BuildUserDataFieldList(tableId, &text, m_pObjectList, m_pMemberList, m_pDataTypeList);
    }

    // 5. The expansion, appended to the form's function text.
    if (pPending) {
        HoldItemFunction(patternName, text, valuesAt, itemValueBlock.GetLength(), itemKind, *pPending);
        return 1;
    }
    return ExpandItemFunctionPattern(patternName, text, pFunctionText) ? 1 : 0;
}
