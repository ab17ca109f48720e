// The parameter texts of a form view's view header, reset function and view source: their
// settings and their blocks in the order the view patterns read them.

#include "generator/forms/formview/FormViewBody.h"

#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/forms/FormTexts.h"

CString CCodeGenerator::FormViewHeaderText(const FormViewBody& body) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    text += "FormViewForm = " + body.dialogId + ";\r\n";
    text += "Has_ScrollDialog = " + body.editWindowMark + ";\r\n";
    text += "Have_Form_Message_QueueSet = " + IntToText(m_bMessageTable) + ";\r\n";
    text += MessageCenterLine(m_strMessageTableSet);
    text += WaitingFormLine(body.waitingFormId);
    text += body.itemDeclarations + "\r\n";
    text += body.nonItemDeclarations + "\r\n";
    text += body.buttonClassNames + "\r\n";
    text += body.headerIncludes + "\r\n\r\n";
    text += body.parentClassNames + "\r\n";
    text += body.controlBoxData + "\r\n";
    text += m_strOnCommandBlock + "\r\n";
    text += m_strOnCommand222Block + "\r\n";
    text += m_strOnGridGroupIdBlock + "\r\n";
    text += m_strOnGridGroupBlock + "\r\n";
    text += m_strOnCommandGridBlock + "\r\n";
    text += m_strGridTableBlock + "\r\n";
    text += body.gridTableRows + "\r\n";
    for (const CString* block : {&body.keyControlBlock, &body.autoKeyBlock, &body.filterBlock, &body.extensionPageBlock})
        text += *block + "\r\n\r\n";
    text += body.matterShowNameId + "\r\n";
    text += body.itemValueDefinitions + "\r\n";
    text += body.treeDefinitions + "\r\n";
    text += body.finalValueBlock + "\r\n";
    text += body.presetValueBlock + "\r\n";
    text += body.resetAssignments + "\r\n\r\n";
    text += body.takeValues + "\r\n\r\n";
    text += body.checkSameData + "\r\n";
    text += body.textBoxChangeFunctions + "\r\n\r\n";
    text += "Is_Client_Application = TRUE ;\r\n\r\n";
    text += body.resetCalculations + "\r\n";
    return text;
}

CString CCodeGenerator::FormViewResetBodyText(FormViewBody& body)
{
    // The reset function assigns in the order of the references; the view source gets the block
    // in that order too, the view header had it in the order of the item passes.
    SortDefinitionsByReference(body.resetAssignments);
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += body.resetAssignments + "\r\n\r\n";
    text += "Has_ScrollDialog = " + body.editWindowMark + ";\r\n";
    text += "DialogFormView_Class = C" + body.baseName + "View;\r\n\r\n";
    text += "Is_A_Window_Form = 1; \r\n\r\n";
    for (const CString* block : {&body.resetNoListVar, &body.resetCalculations, &body.takeValues, &body.resetItems,
                                 &body.resetItemNames, &body.listResetSources})
        text += *block + "\r\n\r\n";
    return text;
}

void CCodeGenerator::ReadFormViewSourceSettings(FormViewBody& body)
{
    ReadFormSourceSettings(body.formId, body.comboEditText, body.totalHeadMark);
}

CString CCodeGenerator::FormViewSourceText(FormViewBody& body)
{
    CString reset = ExpandFormViewResetBody(FormViewResetBodyText(body));
    reset.Replace(";", "\\;");
    RemoveInverseConversions(reset);
    ReadFormViewSourceSettings(body);
    if (!m_strLoginUserInclude.IsEmpty() && body.includeLines.Find(m_strLoginUserInclude) < 0)
        body.includeLines += m_strLoginUserInclude + ";\r\n";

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
    text += "Message_Response_Queue = Message_Response_Queue;\r\n";
    text += "Login_User_Actor = " + m_strLoginUserVariable + ";\r\n";
    text += WaitingFormLine(body.waitingFormId);
    text += "GeneralFormControl = " + body.controlId + ";\r\n\r\n";
    text += "Reset_Form_Function_Body = " + reset + ";\r\n";
    text += "Initial_Form_Is_Clean = " + IntToText((int)body.initialClean) + ";\r\n";
    text += "Has_ScrollDialog = " + body.editWindowMark + ";\r\n";
    CString loginClass, loginObject;
    SplitLoginUserDeclaration(loginClass, loginObject);
    text += "Class_For_Login_User_Actors = " + loginClass + ";\r\n";
    text += "Object_For_Login_User_Actors = " + loginObject + ";\r\n";
    text += "HFile_For_Login_User_Actors = " + m_strLoginUserInclude + ";\r\n";
    text += "Have_Form_Message_QueueSet = " + IntToText(m_bMessageTable) + ";\r\n";
    text += MessageCenterLine(m_strMessageTableSet);
    text += body.includeLines + "\r\n";
    text += "CreateButtonNameID = ;\r\n";
    text += "CreateSetName = ;\r\n";
    text += body.selectRules + "\r\n\r\n";
    CString buttonFunctions = body.buttonFunctions;
    buttonFunctions.Replace(";", "\\;");
    text += buttonFunctions + ";\r\n";
    text += body.textBoxChangeFunctions + "\r\n\r\n";
    text += body.controlFunctions + "\r\n";
    text += body.buttonUsedBy + "\r\n";
    text += m_strButtonUsedBy_Get_Position_From_UserNameID + "\r\n";
    for (const CString* block : {&body.editBoxFunctions, &body.nonEditBoxFunctions, &body.radioGroups,
                                 &body.matterShowNameId, &body.itemValueDefinitions, &body.nonItemValueDefinitions,
                                 &body.constants, &body.constantNames, &body.databaseData, &body.resetAssignments,
                                 &body.takeValues, &body.checkSameData, &body.buttonClassNames})
        text += *block + "\r\n";
    text += body.fieldDecimals + "\r\n";
    text += body.parentClassNames + "\r\n";
    text += body.dataMapControls + "\r\n";
    text += m_strOnCommandBlock + "\r\n";
    text += m_strOnCommand222Block + "\r\n";
    text += m_strOnCommandGridBlock + "\r\n";
    text += m_strOnGridGroupIdBlock + "\r\n";
    text += m_strOnGridGroupBlock + "\r\n";
    text += m_strGridTableBlock + "\r\n";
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
