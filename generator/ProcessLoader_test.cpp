// The process loader: call codes of form processes, method heads, function bodies, name checks,
// the object links it adds to the model, and the scan for libraries started from program code.

#include "generator/GenModelLoader.h"

#include "common/ListText.h"
#include "common/ModelTables.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/PatternRecording.h"
#include "platform/core/ObList.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class ProcessLoaderTest : public OrvoTest
{
protected:
    ProcessLoaderTest() { m_model.EmptyAllTables(); }
    ~ProcessLoaderTest() override
    {
        for (CObList* list : {&m_processActors, &m_processes, &m_includes, &m_objectLinks})
            DeleteAllObjects(list);
    }

    void Load()
    {
        for (CObList* list : {&m_processes, &m_includes, &m_objectLinks})
            DeleteAllObjects(list);
        m_loader.LoadProcesses(m_bError, m_waitingForm, "Sales", &m_processActors, &m_processes, &m_includes,
                               &m_objectLinks, m_folders, m_files, m_libraryCount);
    }
    CGenMatterRecord* Process(long id)
    {
        for (CGenMatterRecord* record : GeneratorFixture::Records(&m_processes))
            if (ProcessIdOf(*record) == id)
                return record;
        return nullptr;
    }
    CGenMatterRecord* Include(long id)
    {
        for (CGenMatterRecord* record : GeneratorFixture::Records(&m_includes))
            if (ProcessNoteIdOf(*record) == id)
                return record;
        return nullptr;
    }

    GeneratorFixture m_model;
    CGenModelLoader m_loader;
    int m_bError = 0;
    long m_waitingForm = -1;
    CObList m_processActors, m_processes, m_includes, m_objectLinks;
    CStringArray m_folders, m_files;
    int m_libraryCount = 0;
};

TEST_F(ProcessLoaderTest, WritesTheCallCodesOfFormProcesses)
{
    AddObjectRow(12, "Order", "Form");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'Order' WHERE Matter_ID = 12");
    auto* actor = new CGenMatterRecord;
    SetProcessActorProcess(*actor, 1);
    SetProcessActorConcurrent(*actor, 1);
    SetProcessActorList(*actor, "Clerk:5");
    m_processActors.AddTail(actor);
    const char* categories[] = {"Program Form", "Program Form Waiting", "Program Dialog", "Program Dialog Waiting",
                                "Program Command"};
    std::string all;
    for (const char* category : categories) {
        ExecuteModelSql("DELETE FROM PROCESS");
        ExecuteModelSql("DELETE FROM PROCESS_MATTER");
        m_model.AddProcess(1, "12::Edit Order", category, "Edit_Order");
        m_model.SetProcessText(1, "Include_Source", "#include \"x.h\"");
        m_waitingForm = -1;
        Load();
        CGenMatterRecord* process = Process(1);
        ASSERT_NE(process, nullptr);
        all += std::string("[") + category + "] T1:" + ProcessCallTextOf(*process).GetString() + "\n";
        all += std::string("include:") + ProcessNoteIncludeOf(*Include(1)).GetString() + "\n";
        EXPECT_EQ(ProcessFormObjectOf(*process), 12) << category;
        EXPECT_EQ(ProcessFormObjectNameOf(*process), "Order");
        EXPECT_EQ(ProcessCodeOf(*process), "") << category;
        BOOL waiting = CString(category).Find("Waiting") >= 0;
        EXPECT_EQ(ProcessOpenedFormOf(*process), waiting ? 12 : -1) << category;
        EXPECT_EQ(m_waitingForm, waiting ? 12 : -1) << category;
    }
    EXPECT_GOLDEN(all, "FormProcessCalls.txt");
    EXPECT_EQ(m_bError, 0);

    // A lead that is no id (a lone sign, a word) keeps the process's own name as its call.
    for (const char* name : {"-::Edit Order", "Order::Edit"}) {
        ExecuteModelSql("DELETE FROM PROCESS");
        m_model.AddProcess(1, name, "Program Form", "Edit_Order");
        Load();
        EXPECT_EQ(ProcessFormObjectOf(*Process(1)), -1) << name;
        EXPECT_EQ(ProcessCallTextOf(*Process(1)), "Edit_Order") << name;
    }
}

TEST_F(ProcessLoaderTest, ReadsTheParametersOfTheMethodHead)
{
    struct Case
    {
        const char* head;
        const char* parameters;
        long count;
    };
    const Case cases[] = {{"Pay(long a, long b)", "long a, long b", 2},
                          {"Pay()", "", 0},
                          {"Pay(  int a", "int a", 1},
                          {"Pay", "", 0}};
    long id = 1;
    for (const Case& c : cases) {
        m_model.AddProcess(id, "Pay", "Program Process", "Pay");
        m_model.SetProcessText(id, "Method_Function", c.head);
        ++id;
    }
    Load();
    for (long i = 1; i < id; ++i) {
        EXPECT_EQ(ProcessParametersOf(*Process(i)), cases[i - 1].parameters) << cases[i - 1].head;
        EXPECT_EQ(ProcessParameterCountOf(*Process(i)), cases[i - 1].count) << cases[i - 1].head;
        EXPECT_EQ(ProcessMethodFunctionOf(*Process(i)), cases[i - 1].head);
    }
}

TEST_F(ProcessLoaderTest, EndsFunctionBodiesWithAReturn)
{
    struct Case
    {
        const char* code;
        const char* body;
    };
    const Case cases[] = {{"x = 1", "    x = 1;\r\n    return TRUE;"},
                          {"x = 1;  ", "    x = 1;\r\n    return TRUE;"},
                          {"x = 1;\r\nreturn 1;", "    x = 1;\r\nreturn 1;"},
                          {"return true;", "    return true;"},
                          {"a = b::c;", "    a = b__c;\r\n    return TRUE;"}};
    long id = 1;
    for (const Case& c : cases) {
        m_model.AddProcess(id, "Calc", "Library Modular", "Calc");
        m_model.SetProcessText(id, "Method_Function", "Calc()");
        m_model.SetProcessText(id, "Program_Codes", c.code);
        ++id;
    }
    m_model.AddProcess(id, "Empty", "Program Process", "Empty");
    Load();
    for (long i = 1; i < id; ++i)
        EXPECT_EQ(ProcessCodeOf(*Process(i)), cases[i - 1].body) << cases[i - 1].code;
    EXPECT_EQ(ProcessCodeOf(*Process(id)), "");
    EXPECT_EQ(m_bError, 0);
}

TEST_F(ProcessLoaderTest, WritesTheFunctionsOfDataAssignmentProcesses)
{
    PatternRecording recording;
    recording.result = [](const CString&) { return CString("\t[reset]\r\n"); };
    // Two data-assignment processes between two coded ones: the loader goes on over the rows
    // the writer changes.
    m_model.AddProcess(1, "Calc", "Library Modular", "Calc");
    m_model.SetProcessText(1, "Method_Function", "Calc()");
    m_model.SetProcessText(1, "Program_Codes", "x = 1");
    m_model.AddProcess(2, "Recalc", "Data Assignment", "Recalc");
    m_model.SetProcessText(2, "Program_Codes", "typed();");
    m_model.AddProcess(3, "Again", "Data Assignment", "Again");
    m_model.AddProcess(4, "Last", "Library Modular", "Last");
    m_model.SetProcessText(4, "Method_Function", "Last()");
    m_model.SetProcessText(4, "Program_Codes", "y = 2");
    Load();
    EXPECT_EQ(ProcessCodeOf(*Process(1)), "    x = 1;\r\n    return TRUE;");
    for (long id : {2, 3})
        EXPECT_EQ(ProcessCodeOf(*Process(id)),
                  "\r\n\t//Reset new values before saving\r\n\t[reset]\r\n\treturn TRUE;\r\n\r\n")
            << id;
    EXPECT_EQ(ProcessCodeOf(*Process(4)), "    y = 2;\r\n    return TRUE;");
    EXPECT_EQ(m_bError, 0);
    EXPECT_EQ(recording.calls.size(), 2u);
    EXPECT_EQ(CountRows<CProcessSet>("Method_Function = 'Recalc()' AND Program_Codes = ''"), 1);
}

TEST_F(ProcessLoaderTest, InsertsTheCodeOfCodingProcessesAsABlock)
{
    m_model.AddProcess(1, "Adjust", "Program Coding", "Adjust");
    m_model.SetProcessText(1, "Program_Codes", "a::b:c");
    m_model.AddProcess(2, "Nothing", "Program Coding", "Nothing");
    Load();
    EXPECT_EQ(ProcessCallTextOf(*Process(1)), "\r\n\r\n{\t//Insert a program's codes for process:Adjust\r\na::b_c;\r\n\r\n"
                                              "\t\t\t};\t//end of (Insert a program's codes for process:Adjust);\r\n");
    EXPECT_EQ(ProcessCallTextOf(*Process(2)), "\r\n\r\n{\t//Insert a program's codes for process:Nothing\r\n\r\n\r\n"
                                              "\t\t\t};\t//end of (Insert a program's codes for process:Nothing);\r\n");
    EXPECT_EQ(ProcessCodeOf(*Process(1)), "");
}

TEST_F(ProcessLoaderTest, ChecksModularsAndWritesNamesForCode)
{
    m_model.AddProcess(1, "订单", "Program Process", "Order Process");
    m_model.AddProcess(2, "订单", "Program Coding", "Order Coding");
    m_model.AddProcess(4, "Unfinished", "Modular Coding", "Unfinished");
    m_model.SetProcessText(4, "Program_Codes", "x = 1;");
    m_model.AddProcess(5, "Send It;", "", "");
    m_model.AddProcess(6, "Ask?", "", "");
    Load();
    // Whether a name can become code is judged with the objects' names (CheckCodeNames).
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Error! your process (ID =4) is a modular, but the modular  has not completed.\n"
                                    "You need complete the modular, or clear the modular codes be an empty modular."}));
    EXPECT_EQ(m_bError, 1);
    EXPECT_GE(m_model.LogText().Find("Error! your process (ID =4)"), 0);
    // A function's name has "_" for its blanks.
    EXPECT_EQ(ProcessCallTextOf(*Process(1)), "Order_Process");
    // A name ending like a command is a command, called by its name.
    EXPECT_EQ(ProcessCategoryOf(*Process(5)), "Program Command");
    EXPECT_EQ(ProcessCallTextOf(*Process(5)), "Send It;");
    EXPECT_EQ(ProcessCategoryOf(*Process(6)), "Program Command");
}

TEST_F(ProcessLoaderTest, ReportsAnEmptyProgrammingName)
{
    m_model.AddProcess(1, "", "Program Process", "");
    Load();
    EXPECT_EQ(m_model.BoxTexts(),
              std::vector<CString>{"Error! A process programming name (ID = 1 ) is empty. Please chechk it"});
    EXPECT_EQ(m_bError, 1);
}

TEST_F(ProcessLoaderTest, LinksProcessesWithoutAnObjectToTheirAncestorsObject)
{
    m_model.AddProcess(1, "Sell", "Program Process", "Sell");
    m_model.AddProcess(2, "Pay", "Program Process", "Pay");
    m_model.AddProcess(3, "Alone", "Program Process", "Alone");
    m_model.AddProcess(4, "Print;", "Program Command", "Print");
    m_model.AddSubProcess(1, 2);
    m_model.AddProcessObject(1, 7);
    Load();
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", "Process_ID = 2 AND Matter_ID = 7"), 1);
    // No ancestor has an object: the link names none.
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", "Process_ID = 3 AND Matter_ID = -1"), 1);
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", "Process_ID = 4"), 0);
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", ""), 3);
    std::vector<CGenMatterRecord*> links = GeneratorFixture::Records(&m_objectLinks);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(ProcessLinkProcessOf(*links[0]), 1);
    EXPECT_EQ(ProcessLinkObjectOf(*links[0]), 7);
    EXPECT_EQ(ProcessLinkIsTopOnObject(*links[0]), 1);
    EXPECT_EQ(ProcessLinkFormKindOf(*links[0]), -1);
    // A second load finds every link and adds none.
    Load();
    EXPECT_EQ(m_model.Model().CountRows("PROCESS_MATTER", ""), 3);
}

TEST_F(ProcessLoaderTest, CollectsTheLibrariesThatCodeStarts)
{
    CString code = "WinExec(\"Library\\\\Software Lib\\\\Tools\\\\calc.exe\", SW_SHOW);\r\n"
                   "WinExec (\"Library\\\\Software Lib\\\\Tools\\\\other.exe\" , 1);\r\n"
                   "WinExec(\"Library\\\\Software Lib\\\\Print\\\\ print.exe\", 1);";
    m_loader.CollectExecutableLibraries(code, m_folders, m_files, m_libraryCount);
    ASSERT_EQ(m_libraryCount, 2);
    EXPECT_EQ(m_folders[0], "Library\\\\Software Lib\\\\Tools");
    EXPECT_EQ(m_files[0], "calc.exe");
    EXPECT_EQ(m_folders[1], "Library\\\\Software Lib\\\\Print");
    EXPECT_EQ(m_files[1], "print.exe");
    EXPECT_TRUE(m_model.BoxTexts().empty());

    // Code without the library prefix starts nothing the project must carry.
    m_loader.CollectExecutableLibraries("WinExec(\"notepad.exe\", 1);", m_folders, m_files, m_libraryCount);
    EXPECT_EQ(m_libraryCount, 2);

    CString broken = "WinExec(\"Library\\\\Software Lib\\\\Tools\\\\calc.exe\")";
    m_loader.CollectExecutableLibraries(broken, m_folders, m_files, m_libraryCount);
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{"Error! the command WinExec is not correct in the following "
                                                       "codes:   \n" +
                                                       broken + "(only show partely)"});
    EXPECT_EQ(m_libraryCount, 2);
}

TEST_F(ProcessLoaderTest, KeepsEveryLibraryFolder)
{
    CString code;
    for (int i = 0; i <= 100; ++i) {
        CString call;
        call.Format("WinExec(\"Library\\\\Software Lib\\\\F%d\\\\p%d.exe\", 1);\r\n", i, i);
        code += call;
    }
    m_model.AddProcess(1, "Run", "Program Process", "Run");
    m_model.SetProcessText(1, "Program_Codes", code);
    Load();
    ASSERT_EQ(m_libraryCount, 101);
    EXPECT_EQ(m_folders[100], "Library\\\\Software Lib\\\\F100");
    EXPECT_EQ(m_files[100], "p100.exe");
}

} // namespace
