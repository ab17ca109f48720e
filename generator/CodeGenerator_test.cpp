// The model preparation as a command runs it: the order of its phases with their reports and
// progress, the starting values, the project name and web settings, the repair of variable types
// and the project-level parameter texts.

#include "generator/CodeGenerator.h"

#include "app/MainFrame.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "model/GenMatterRecord.h"
#include "generator/PreparationProgress.h"
#include "platform/ui/Cursor.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class CodeGeneratorTest : public OrvoTest
{
protected:
    GeneratorFixture m_model;
};

const CString kProcessNameError = "出错! 进程名: '2nd Step' (程序名 '2nd_Step', ID = 6) 不宜作为软件的一个进程名.\n"
                                  "用户定义的文件名或类型使用拉丁字母开头和一些数字，就不会与保留字符相冲突.";

TEST_F(CodeGeneratorTest, RunsItsPhasesInOrderAndReportsEveryDefect)
{
    m_model.AddSmallModel();
    AddDataTypeRow("", "long");
    m_model.AddState(202, 1, "");
    m_model.AddStateLink(301, 1, 202, 100);
    m_model.AddProcess(6, "2nd Step", "Program Process", "2nd Step");
    CMainFrame* frame = m_model.MakeMainFrame();
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    SetCursor(arrow);

    auto generator = m_model.Prepare("Resource");

    const CString projectError = "出错! 项目名 'Resource' 的文件 'Resource.h' 会覆盖程序框架的文件.\n请给项目另起一个名字.";
    const CString typeError = "Error! A data type name is empty in 'User Data Type Definition Set'";
    const CString stateNote = "Note! A state name is empty in 'Workflow State Set' (Tag =202)\nin the workflow (ID =1).";
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{typeError, stateNote, NameRefusalsBox({projectError, kProcessNameError})}));
    // The loaders report between the progress bar's blocks; the project name, judged first, and the
    // names that become code, judged once the processes are placed, are told with the files and
    // classes of the project as the form items' phases begin.
    EXPECT_EQ(m_model.m_progressAtBox, (std::vector<int>{0, 8, 88}));
    EXPECT_EQ(m_model.m_waitCursorAtBox, (std::vector<BOOL>{TRUE, TRUE, TRUE}));
    EXPECT_EQ(generator->m_bDataError, 1);
    EXPECT_EQ(generator->m_nProgressSteps, 100);
    EXPECT_EQ(GetPreparationProgress(), -1);
    EXPECT_EQ(frame->m_wndProgress.GetSafeHwnd(), nullptr);
    EXPECT_EQ(GetCursor(), arrow);
    CString log = m_model.LogText();
    for (const CString& text : {projectError, typeError, kProcessNameError})
        EXPECT_GE(log.Find(CString(text).Left(40)), 0) << text;
}

TEST_F(CodeGeneratorTest, AnEmptyModelGivesEmptyListsAndTheFixedTexts)
{
    m_model.EmptyAllTables();
    GenerationErrorText = "Left by the previous run.";

    auto generator = m_model.Prepare("Sales");

    EXPECT_TRUE(m_model.BoxTexts().empty());
    EXPECT_EQ(GenerationErrorText, "");
    EXPECT_EQ(generator->m_bDataError, 0);
    EXPECT_EQ(generator->m_nProgressSteps, 100);
    for (CObList* list : {generator->m_pActorList, generator->m_pActorLinkList, generator->m_pProcessActorList,
                          generator->m_pDataTypeList, generator->m_pStateList, generator->m_pProcessList,
                          generator->m_pProcessIncludeList, generator->m_pProcessObjectList,
                          generator->m_pClassSourceList, generator->m_pInheritTypeList, generator->m_pBaseLinkList,
                          generator->m_pUserNameList, generator->m_pSystemNameList}) {
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->IsEmpty());
    }
    EXPECT_EQ(generator->m_strStaticStorageType, "");
    EXPECT_EQ(generator->m_strGlobalStorageType, "");
    EXPECT_EQ(generator->m_strUniqueBeginState, "Initial");
    EXPECT_EQ(generator->m_strKindId, "ID_AUTO_PROJECT_PROGRAM");
    EXPECT_EQ(generator->m_lStartProcessId, -1);
    EXPECT_EQ(generator->m_strAdministratorRef, "");

    generator->FreeAll();
    EXPECT_EQ(generator->m_pActorList, nullptr);
    EXPECT_EQ(generator->m_pSystemNameList, nullptr);
}

TEST_F(CodeGeneratorTest, TheParameterTextsStartWithTheirHeaders)
{
    auto generator = m_model.Prepare("Sales");
    const CCodeGenerator& g = *generator;
    struct Text
    {
        const char* name;
        CString value;
    };
    const Text texts[] = {
        {"ReceivingDataLine", g.m_strReceivingDataLine},
        {"IncludeAddInAppFile", g.m_strIncludeAddInAppFile},
        {"AppFileOnCommandInMsgMap", g.m_strAppFileOnCommandInMsgMap},
        {"AppFileFunctionDefinition_FormView", g.m_strAppFileFunctionDefinition_FormView},
        {"AppFileFunctionDefinition_DialogOnMenu", g.m_strAppFileFunctionDefinition_DialogOnMenu},
        {"AppFileFunctionDefinition_WebForm", g.m_strAppFileFunctionDefinition_WebForm},
        {"AppFileFunctionDefinition_Process", g.m_strAppFileFunctionDefinition_Process},
        {"AppHFileOnCommandInMsgMap", g.m_strAppHFileOnCommandInMsgMap},
        {"ButtonUsedBy_Get_Position_From_UserNameID", g.m_strButtonUsedBy_Get_Position_From_UserNameID},
        {"SourceHFiles", g.m_strSourceHFiles},
        {"SourceCPPFiles", g.m_strSourceCPPFiles},
        {"MakeFileHFile", g.m_strMakeFileHFile},
        {"MakeFileCPPFile", g.m_strMakeFileCPPFile},
        {"LinkLibraries", g.m_strLinkLibraries},
        {"IconAddInRcFile", g.m_strIconAddInRcFile},
        {"AllIconFromResFile_AddInRcFile", g.m_strAllIconFromResFile_AddInRcFile},
        {"AllBitmapFromResFile_AddInRcFile", g.m_strAllBitmapFromResFile_AddInRcFile},
        {"AllAviFromResFile_AddInRcFile", g.m_strAllAviFromResFile_AddInRcFile},
        {"MenuAddInRcFile", g.m_strMenuAddInRcFile},
        {"AcceleratorAddInRcFile", g.m_strAcceleratorAddInRcFile},
        {"EnterKeyAddInOnOK", g.m_strEnterKeyAddInOnOK},
        {"MenuFormCommandList", g.m_strMenuFormCommandList},
        {"DialogAddInRcFile", g.m_strDialogAddInRcFile},
        {"VersionAddInRcFile", g.m_strVersionAddInRcFile},
        {"StringtableAddInRcFile", g.m_strStringtableAddInRcFile},
        {"SymbolsOther", g.m_strSymbolsOther},
        {"SymbolsCommand", g.m_strSymbolsCommand},
        {"SymbolsControl", g.m_strSymbolsControl},
        {"SymbolsDialog", g.m_strSymbolsDialog},
        {"ResourceFor_APS_NEXT_RESOURCE_VALUE", g.m_strResourceFor_APS_NEXT_RESOURCE_VALUE},
        {"ResourceFor_APS_NEXT_COMMAND_VALUE", g.m_strResourceFor_APS_NEXT_COMMAND_VALUE},
        {"ResourceFor_APS_NEXT_CONTROL_VALUE", g.m_strResourceFor_APS_NEXT_CONTROL_VALUE},
        {"ResourceFor_APS_NEXT_SYMED_VALUE", g.m_strResourceFor_APS_NEXT_SYMED_VALUE},
    };
    std::string all;
    for (const Text& text : texts)
        all += std::string("[") + text.name + "]" + text.value.GetString() + "[end]\n";
    EXPECT_GOLDEN(all, "ParameterTexts.txt");
    EXPECT_EQ(g.m_nSourceFiles, 0);
    EXPECT_EQ(g.m_nNextResourceValue + g.m_nNextCommandValue + g.m_nNextControlValue + g.m_nNextSymedValue, 0);
}

// A project whose own files would be written over the framework's (any file of a fixed name some
// kind of software writes) or a root object's (a database's too; letter case does not count in the
// project's file names) is refused while the model is prepared, naming what it meets, in the
// interface language, in the box of the refused names; the name is reserved all the same.
TEST_F(CodeGeneratorTest, RefusesAProjectNameWhoseFilesWouldBeWrittenOverOthers)
{
    m_model.AddSmallModel();
    AddObjectRow(40, "Vault", "Database");
    AddMemberRow(40, 20);
    AddObjectRow(70, "Counter", "Object");
    const CString rename = ".\nPlease give the project another name.";
    struct Case
    {
        const char* name;
        int native;
        CString refusal; // empty: fit
    };
    const Case cases[] = {
        {"Resource", 0, "Error! The project name 'Resource' would write the project's file 'Resource.h' over the file "
                        "of the program's framework" + rename},
        {"main_start_program", 0, "Error! The project name 'main_start_program' would write the project's file "
                                  "'main_start_program.h' over the file of the program's framework" + rename},
        {"Vault", 0, "Error! The project name 'Vault' would write the project's file 'Vault.h' over the file of the "
                     "database 'Vault' (ID = 40)" + rename},
        {"_Convert", 0, "Error! The project name '_Convert' would write the project's file '_Convert.h' over the file "
                        "of the program's framework" + rename},
        {"Counter", 1, "出错! 项目名 'Counter' 的文件 'Counter.h' 会覆盖根物件 'Counter' (ID = 70) 的文件.\n请给项目另起一个名字."},
        {"Count", 0, "Error! The project name 'Count' would write the project's file 'CountView.h' over the file of the "
                     "root object 'CountView' (ID = 71)" + rename},
        {"MainFrame", 0, ""},
        {"Sales", 1, ""},
    };
    AddObjectRow(71, "CountView", "Object");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = Name WHERE Matter_ID IN (40, 70, 71)");
    // A pair that names no member leaves every object what it was.
    ExecuteModelSql("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (40, NULL)");
    SavedValue<int> language(NativeLanguageMode);
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        m_model.ClearBoxes();
        auto generator = m_model.Prepare(c.name);
        EXPECT_EQ(generator->m_bDataError, c.refusal.IsEmpty() ? 0 : 1) << c.name;
        EXPECT_EQ(m_model.BoxTexts(),
                  c.refusal.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{NameRefusalsBox({c.refusal})})
            << c.name;
        const CString& reserved = generator->m_strReservedNames;
        for (const char* frame : {";MainFrm;", ";Resource;", ";main_start_program;", ";_Convert;"})
            EXPECT_GE(reserved.Find(frame), 0) << frame;
        EXPECT_EQ(reserved.Right(CString(c.name).GetLength() + 2), ";" + CString(c.name) + ";") << c.name;
    }
}

TEST_F(CodeGeneratorTest, ChoosesTheWebServerAndDoublesTheFolderBackslashes)
{
    ExecuteModelSql("UPDATE ODBC_Database SET HTML_Located_Directory = 'apache\\\\www\\pub', "
                    "HTML_Public_Directory = ' ' WHERE Web_Server_Product = 'Window Apache Server'");
    ExecuteModelSql("UPDATE ODBC_Database SET HTML_Located_Directory = 'iis' "
                    "WHERE Web_Server_Product = 'Window IIS Server'");
    ExecuteModelSql("UPDATE ODBC_Database SET HTML_Located_Directory = ' unix ' "
                    "WHERE Web_Server_Product = 'Web Appach Server'");
    struct Case
    {
        int kind;
        const char* serverKind;
        const char* htmlDirectory;
    };
    const Case cases[] = {{1, "Window Apache Server", "apache\\\\www\\\\pub"},
                          {2, "Window IIS Server", "iis"},
                          {3, "Web Appach Server", "unix"}};
    for (const Case& c : cases) {
        theApp.m_nWebServerKind = c.kind;
        auto generator = m_model.Prepare("Sales");
        EXPECT_EQ(generator->m_strWebServerKind, c.serverKind);
        EXPECT_EQ(generator->m_strHtmlDirectory, c.htmlDirectory) << c.kind;
        EXPECT_EQ(generator->m_strHtmlPublicDirectory, "htdocs/my_html") << c.kind;
        EXPECT_EQ(generator->m_strServerHost, "localhost");
    }
}

TEST_F(CodeGeneratorTest, TakesThePageFileOfTheSubmitForm)
{
    // A page the object directory added from a file is named by the file and shown by its base
    // name: its name is the page file.
    struct Case
    {
        const char* shownName;
        const char* pageFile;
        const char* name = "Order Page";
    };
    const Case cases[] = {{"site/order.htm", "order.htm"},
                          {"site\\ order.htm", "order.htm"},
                          {"a\\b/c.htm", "c.htm"},
                          {"order.htm", ""},
                          {"order", "order.htm", "order.htm"},
                          {"site/a.htm", "a.htm", "order.htm"},
                          {"order", "", "order.txt"}};
    AddMemberRow(7, 31);
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM Matter");
        AddObjectRow(7, c.name, "Web Page");
        ExecuteModelSql(CString("UPDATE Matter SET FormShow_Name = '") + c.shownName + "' WHERE Matter_ID = 7");
        auto generator = m_model.Prepare("Sales", 31);
        EXPECT_EQ(generator->m_nSubmitPageId, 7);
        EXPECT_EQ(generator->m_strSubmitPageFile, c.pageFile) << c.shownName;
    }
    // Outside a web run the submit page is not looked for, even when a row would answer.
    AddMemberRow(7, -1);
    auto generator = m_model.Prepare("Sales", -1);
    EXPECT_EQ(generator->m_nSubmitPageId, -1);
    EXPECT_EQ(generator->m_strSubmitPageFile, "");
}

TEST_F(CodeGeneratorTest, RepairsTheTimeClassOfProcessVariables)
{
    for (const char* className : {"Ctime", "CTime", "ctime", "Ctime_Span"}) {
        ExecuteModelSql(CString("INSERT INTO PROCESS_VARIABLE_DEFINITION (Class_Name, Variable_Name) VALUES ('") +
                        className + "', 'v')");
    }
    auto generator = m_model.Prepare("Sales");
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_VARIABLE_DEFINITION", "Class_Name = 'CTime' COLLATE BINARY"), 2);
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_VARIABLE_DEFINITION", "Class_Name = 'ctime' COLLATE BINARY"), 1);
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_VARIABLE_DEFINITION", "Class_Name = 'CTime_Span' COLLATE BINARY"), 1);
    EXPECT_EQ(generator->m_strStaticStorageType, "static");
    EXPECT_EQ(generator->m_strGlobalStorageType, "global");
    // The variables belong to no process: only that is reported.
    for (const CString& text : m_model.BoxTexts())
        EXPECT_EQ(text.Left(10), "Wrong! the") << text;
}

TEST_F(CodeGeneratorTest, LoadsTheSmallModel)
{
    m_model.AddSmallModel();
    auto generator = m_model.Prepare("Sales");
    EXPECT_EQ(generator->m_bDataError, 0);
    EXPECT_EQ(generator->m_strAdministratorRef, "Administrator:3");
    EXPECT_EQ(generator->m_strStartStateName, "Ordered_200");
    EXPECT_EQ(generator->m_lStartProcessId, 1);
    EXPECT_EQ(GeneratorFixture::Records(generator->m_pProcessList).size(), 3u);
    // Paying leans on selling's object; the form process has no linked ancestor.
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", "Matter_ID = 12"), 2);
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", "Process_ID = 4 AND Matter_ID = -1"), 1);
    EXPECT_EQ(GeneratorFixture::Records(generator->m_pProcessObjectList).size(), 3u);
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

} // namespace
