// The files of one web form: the call sets up its blocks, handles the form's submit processes,
// web pages and transfer buttons, walks the form's items in passes that fill the blocks, joins
// them into the parameter texts of the header, the reset function and the source, and writes the
// header, then the source with the reset function in it. For the run's submit form it also leaves
// the form's summary for the application files.

#include "generator/web/WebFormBody.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/NameTidy.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "common/WebProgramFields.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/PatternEngine.h"
#include "generator/forms/FormTexts.h"

#include <algorithm>
#include <memory>

namespace {

const char kWebFormBodyHeaderPattern[] = "\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormH";
const char kWebFormBodySourcePattern[] = "\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormCPP";
const char kWebFormBodyResetBodyPattern[] = "\\Data_Calcularion\\Reset_Form_Function_Body";

// The return-variable tables of a web form hold this many entries.
const size_t kMaxReturnVariables = 100;

} // namespace

long CCodeGenerator::GenerateWebFormBody(CString stem, CString identifier, CString classBase, CString dialogId,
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
        {"GenerateWebFormBody",
         {stem, identifier, classBase, dialogId, controlId, name, showName, IntToText((int)formId),
          IntToText((int)initialClean), baseName, JoinFormTableIds(tableIds, tableCount), IntToText((int)tableCount),
          JoinFormTableNames(tableNames, tableCount), keyControlBlock, autoKeyBlock, filterBlock, extensionPageBlock,
          setListBlock, finalValueBlock, presetValueBlock, joinedText, parentListBlock, includeText,
          headerIncludeBlock, classNamesBlock, IntToText((int)waitingFormId)}});

    auto body = std::make_unique<WebFormBody>();
    FillFormBodyInputs(*body, stem, identifier, classBase, dialogId, controlId, name, showName, formId, initialClean,
                       baseName, tableIds, tableCount, tableNames, keyControlBlock, autoKeyBlock, filterBlock,
                       extensionPageBlock, finalValueBlock, presetValueBlock, joinedText, includeText,
                       headerIncludeBlock, classNamesBlock, waitingFormId);
    body->setListBlock = setListBlock;
    body->parentListBlock = parentListBlock;
    return WriteWebFormBody(*body);
}

long CCodeGenerator::WriteWebFormBody(WebFormBody& body)
{
    // 1. The form's return variables; the tables hold a hundred, the rest is named in the log.
    ReadFormReturnVariables(body.formId, body.refreshedReturnVariables, body.returnVariables);
    if (body.returnVariables.size() > kMaxReturnVariables) {
        theApp.WriteLog("The web form " + body.baseName + " has " + IntToText((int)body.returnVariables.size()) +
                        " return variables; only the first 100 are used.");
        body.returnVariables.resize(kMaxReturnVariables);
    }

    // 2, 3. The submit processes (a submit error ends the form), the pages and transfer buttons.
    if (!AddWebFormSubmitRows(body))
        return 0;
    AddWebFormPageRows(body);

    // 4 to 8. The set-up and the item passes.
    SetUpWebFormBody(body);
    RunWebFormFirstItemPass(body);
    RunWebFormTargetPass(body);
    RunWebFormControlFunctionPass(body);
    BuildWebFormItemRows(body);

    // 9. The header first; without it neither the reset function nor the source is made.
    if (!ExpandWebFormPattern(kWebFormBodyHeaderPattern, WebFormHeaderText(body),
                              m_strOutputFolder + "\\" + body.baseName + "WebForm.h", nullptr)) {
        SetError(1);
        return 0;
    }
    // A reset function that cannot be made leaves the value empty; the run is not failed for it.
    CString reset;
    if (ExpandWebFormPattern(kWebFormBodyResetBodyPattern, WebFormResetBodyText(body), CString(), &reset)) {
        reset.Replace(";", "\\;");
        RemoveInverseConversions(reset);
    } else {
        reset.Empty();
    }
    reset.Replace("\\&", "\\;");

    ReadFormSourceSettings(body.formId, body.comboEditText, body.totalHeadMark);
    ReadWebFormTargetPage(body);
    // The login actors' header goes with the form's own includes, once.
    if (!body.includeLines.IsEmpty() && body.includeLines.Find(m_strLoginUserInclude) < 0)
        body.includeLines += m_strLoginUserInclude + ";\r\n";
    const CString source = WebFormSourceText(body, reset);
    // The application files read the submit form's summary.
    if (body.formId == m_nSubmitItemId)
        m_strAppWebFormText = WebFormSummaryText(body);
    if (!ExpandWebFormPattern(kWebFormBodySourcePattern, source, m_strOutputFolder + "\\" + body.baseName + "WebForm.cpp",
                              nullptr)) {
        SetError(1);
        return 0;
    }
    return 1;
}

BOOL CCodeGenerator::ExpandWebFormPattern(const CString& patternName, const CString& text, const CString& outputPath,
                                          CString* pResult)
{
    CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, patternName, 0);
    auto engine = std::make_unique<CPatternEngine>(patternName);
    CString result;
    if (!engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + patternName, text, outputPath,
                                     &result, builtIn)) {
        // The engine shows nothing of its own here: the log says which pattern failed and why, and
        // the parameter text is kept beside the generated files.
        const CString debugName = "Error__" + CString(patternName).Mid(CString(patternName).ReverseFind('\\') + 1);
        theApp.WriteLog("The pattern '" + patternName + "' of the web form failed (its data in " + debugName +
                        "):\n" + engine->GetLastErrorText());
        engine->WriteDebugFile(text, debugName, m_strOutputFolder);
        return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

void CCodeGenerator::SetUpWebFormBody(WebFormBody& body)
{
    StartFormCommandBlocks();
    // A grid of thirty columns ends at its thirtieth.
    AddFormGridTableRows(body.gridTableRows, FALSE);
    BuildControlMemberDeclarations(body.formId, (int)body.tableIds.size(),
                                   body.tableIds.empty() ? nullptr : body.tableIds.data(), &body.controlBoxData,
                                   &body.includeLines);
    // The items of the submit form that point at themselves.
    if (body.formId == m_nSubmitItemId)
        for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
            if (FormItemFormOf(*item) == body.formId && FormItemEqualToOf(*item) == FormItemIdOf(*item))
                body.selfPointingIds += IntToText((int)FormItemIdOf(*item)) + ";";
    m_strHavePointToSelfLine = body.selfPointingIds != ";" ? "_HavePointToSelf_Data = 1 ;\r\n"
                                                           : "_HavePointToSelf_Data = 0 ;\r\n";
}

CString CCodeGenerator::WebServerLines(BOOL bDirectories) const
{
    CString text;
    // The web form files name the run's server (1 Apache, 2 IIS, 0 none) as the application's
    // files do; m_nWebServerMode only says that the run is a web program.
    switch (m_nWebServerKind) {
    case 1:
        text = "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = FALSE ;\r\n\r\n";
        break;
    case 2:
        text = "Is_Apache_Web_Server = FALSE ;\r\n\r\nIs_Client_Application = FALSE ;\r\n\r\n";
        break;
    case 0:
        text = "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = TRUE ;\r\n\r\n";
        break;
    default:
        return text;
    }
    if (bDirectories)
        text += "Web_HTML_Located_Directory = " + m_strHtmlDirectory + ";\r\n\r\nWeb_HTML_Public_Directory = " +
                m_strHtmlPublicDirectory + ";\r\n\r\n";
    return text;
}

namespace {

CString SelectedLine(BOOL selected)
{
    return selected ? "Is_Selected_Web_Submit_Form = 1; \r\n\r\n" : "Is_Selected_Web_Submit_Form = ; \r\n\r\n";
}

} // namespace

CString CCodeGenerator::WebFormHeaderText(const WebFormBody& body) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Project_Select_PositionSet = " + m_strPositionSetName + ";\r\n";
    text += "Project_Select_PositionSet_Current_Time = " + m_strPositionSetCurrentTime + ";\r\n";
    text += "Project_Select_PositionSet_Current_Page = " + m_strPositionSetCurrentPage + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    text += "FormWebForm = " + body.dialogId + ";\r\n";
    text += "Has_ScrollDialog = " + body.scrollMark + ";\r\n";
    text += "Have_Form_Message_QueueSet = " + IntToText(m_bMessageTable) + ";\r\n";
    text += "WebSubmitForm_Unable = " + body.webSubmitUnable + ";\r\n";
    text += MessageCenterLine(m_strMessageTableSet) + "\r\n";
    text += "Web_Form_Has_A_Self_Transfer =" + m_strSelfTransferItem + ";\r\n\r\n";
    text += WaitingFormLine(body.waitingFormId);
    text += SelectedLine(body.formId == m_nSubmitItemId);
    text += WebServerLines(FALSE);
    text += body.submitUsedBy + "\r\n";
    text += body.itemDeclarations + "\r\n";
    text += body.nonItemDeclarations + "\r\n";
    text += body.buttonClassNames + "\r\n";
    text += body.headerIncludes + "\r\n\r\n";
    text += body.parentClassNames + "\r\n"; // the caller's block and "\r\n\r\n"
    text += body.controlBoxData + "\r\n";
    for (const CString* block : {&m_strOnGridGroupIdBlock, &m_strOnGridGroupBlock, &m_strOnCommandBlock,
                                 &m_strOnCommand222Block, &m_strOnCommandGridBlock})
        text += *block + "\r\n";
    text += m_strGridTableBlock;
    text += body.gridTableRows + "\r\n";
    for (const CString* block : {&body.keyControlBlock, &body.autoKeyBlock, &body.filterBlock, &body.extensionPageBlock})
        text += *block + "\r\n\r\n";
    for (const CString* block : {&body.matterShowNameId, &body.itemValueDefinitions, &body.webItemDefinitions,
                                 &body.treeDefinitions, &body.finalValueBlock, &body.presetValueBlock})
        text += *block + "\r\n";
    for (const CString* block : {&body.resetAssignments, &body.takeValues, &body.checkSameData,
                                 &body.textBoxChangeFunctions})
        text += *block + "\r\n\r\n";
    text += body.resetCalculations + "\r\n";
    return text;
}

CString CCodeGenerator::WebFormResetBodyText(WebFormBody& body)
{
    // The reset function assigns in the order of the references; the header keeps the order of
    // the item passes.
    SortDefinitionsByReference(body.resetAssignments);
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += body.resetAssignments + "\r\n\r\n";
    text += "Has_ScrollDialog = " + body.scrollMark + ";\r\n";
    text += "DialogFormView_Class = C" + body.baseName + "WebForm;\r\n";
    text += "Is_A_Window_Form = 0; \r\n\r\n";
    text += "Selected_Web_Submit_FormID = " + IntToText((int)m_nSubmitItemId) + "; \r\n\r\n";
    text += SelectedLine(body.formId == m_nSubmitItemId);
    for (const CString* block : {&body.resetNoListVar, &body.resetCalculations, &body.takeValues, &body.resetItems,
                                 &body.resetItemNames, &body.listResetSources})
        text += *block + "\r\n\r\n";
    return text;
}

CString CCodeGenerator::WebFormSourceText(const WebFormBody& body, const CString& resetBody) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "GeneralApplication = " + m_strProjectName + ";\r\n";
    text += "Project_Select_PositionSet = " + m_strPositionSetName + ";\r\n";
    text += "Project_Select_PositionSet_Current_Time = " + m_strPositionSetCurrentTime + ";\r\n";
    text += "Project_Select_PositionSet_Current_Page = " + m_strPositionSetCurrentPage + ";\r\n";
    text += "FormPhalanx_Cols = " + IntToText(m_nPhalanxCols) + ";\r\n";
    text += "FormPhalanx_Rows = " + IntToText(m_nPhalanxRows) + ";\r\n";
    text += "DialogForm_Allow_ComboBox_Edit = " + body.comboEditText + ";\r\n";
    text += "DialogForm_NoTotalHead_Control = " + body.totalHeadMark + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    text += "DialogFormTypingName = " + body.name + ";\r\n";
    text += "DialogFormShowName = " + CppStringContent(body.showName) + ";\r\n";
    text += "DialogFormID = " + IntToText((int)body.formId) + ";\r\n";
    // The names of the hidden fields the program writes into the form for itself.
    text += CString("Web_Form_Id_Field = ") + kWebFormIdField + ";\r\n";
    text += CString("Web_Token_Field = ") + kWebTokenField + ";\r\n";
    text += "Has_ScrollDialog = " + body.scrollMark + ";\r\n";
    text += "Message_Response_Queue = Message_Response_Queue;\r\n";
    text += "Login_User_Actor = " + m_strLoginUserVariable + ";\r\n\r\n";
    text += "Web_Form_Has_A_Self_Transfer =" + m_strSelfTransferItem + ";\r\n\r\n";
    text += WaitingFormLine(body.waitingFormId);
    text += SelectedLine(body.formId == m_nSubmitItemId);
    text += WebServerLines(TRUE);
    text += "GeneralFormControl = " + body.controlId + ";\r\n";
    text += "Reset_Form_Function_Body = " + resetBody + ";\r\n";
    text += "Initial_Form_Is_Clean = " + IntToText((int)body.initialClean) + ";\r\n";
    // The login actors' class and object, as the application's form rows name them.
    CString loginClass, loginObject;
    SplitLoginUserDeclaration(loginClass, loginObject);
    text += "Class_For_Login_User_Actors = " + loginClass + ";\r\n";
    text += "Object_For_Login_User_Actors = " + loginObject + ";\r\n";
    text += "HFile_For_Login_User_Actors = " + m_strLoginUserInclude + ";\r\n";
    text += "Have_Form_Message_QueueSet = " + IntToText(m_bMessageTable) + ";\r\n";
    if (!body.targetPageFile.IsEmpty())
        text += "Target_WebPage_File = " + body.targetPageFile + ";\r\n";
    text += MessageCenterLine(m_strMessageTableSet);
    text += body.includeLines + "\r\n";
    text += "CreateButtonNameID = " + body.createButtonNameId + ";\r\n";
    text += "CreateSetName = " + body.createSetName + ";\r\n";
    text += body.transferTargets + "\r\n";
    text += body.selectRules + "\r\n\r\n";
    text += "WebSubmitForm_Unable = " + body.webSubmitUnable + ";\r\n";
    text += body.submitUsedBy + "\r\n";
    CString buttonFunctions = body.buttonFunctions;
    buttonFunctions.Replace(";", "\\;");
    text += buttonFunctions + ";\r\n";
    text += body.textBoxChangeFunctions + "\r\n\r\n";
    for (const CString* block : {&body.controlFunctions, &body.buttonUsedBy, &m_strButtonUsedBy_Get_Position_From_UserNameID,
                                 &body.editBoxFunctions, &body.nonEditBoxFunctions, &body.radioGroups, &body.webButtons})
        text += *block + "\r\n";
    for (const CString* block : {&body.keyControlBlock, &body.autoKeyBlock, &body.filterBlock, &body.extensionPageBlock})
        text += *block + "\r\n\r\n";
    for (const CString* block : {&body.matterShowNameId, &body.itemValueDefinitions, &body.nonItemValueDefinitions,
                                 &body.constants, &body.constantNames, &body.databaseData, &body.resetAssignments,
                                 &body.takeValues, &body.checkSameData, &body.buttonClassNames})
        text += *block + "\r\n";
    text += body.parentClassNames + "\r\n"; // the caller's block and "\r\n\r\n"
    for (const CString* block : {&body.dataMapControls, &m_strOnGridGroupIdBlock, &m_strOnGridGroupBlock,
                                 &m_strOnCommandBlock, &m_strOnCommand222Block, &m_strOnCommandGridBlock,
                                 &m_strGridTableBlock, &body.gridTableRows, &body.treeDefinitions,
                                 &body.treeSendValues, &body.loadSaveBlocks, &body.controlBoxData,
                                 &m_strEnterKeyAddInOnOK})
        text += *block + "\r\n";
    text += WebServerLines(TRUE);
    text += body.listResetSources + "\r\n\r\n";
    return text;
}

CString CCodeGenerator::WebFormSummaryText(const WebFormBody& body) const
{
    // The fourth place holds the web item definitions a second time; the application pattern
    // reads it so.
    CString text = "WebFormName = " + body.baseName + ";\r\n";
    for (const CString* block : {&body.transferTargets, &body.itemValueDefinitions, &body.webItemDefinitions,
                                 &body.webItemDefinitions, &body.nonItemValueDefinitions, &body.buttonClassNames,
                                 &body.formProcesses, &body.submitUsedBy})
        text += *block + "\r\n";
    return text;
}

void CCodeGenerator::ReadWebFormTargetPage(WebFormBody& body)
{
    body.targetPageFile = WebFormPageFile(body.formId);
}
