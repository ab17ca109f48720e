#include "check/ModelChecker.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "testing/HtmlPageCheck.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string ReadAll(const CString& path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return "<missing>";
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    fclose(file);
    return text;
}

bool Contains(const std::string& text, const std::string& what)
{
    return text.find(what) != std::string::npos;
}

std::string Cell(const std::string& text)
{
    return "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>" + text + "</TD>";
}

std::string Row(std::initializer_list<std::string> cells)
{
    std::string row = "<TR>";
    for (const std::string& cell : cells)
        row += Cell(cell);
    return row + "</TR>\r\n";
}

// The section of the report that follows the anchor, up to its table's end.
std::string Section(const std::string& report, const std::string& anchor)
{
    const size_t begin = report.find("<A NAME=\"" + anchor + "\">");
    if (begin == std::string::npos)
        return "<no section " + anchor + ">";
    return report.substr(begin, report.find("</TABLE>", begin) - begin);
}

void RunAllSteps(CModelChecker& checker)
{
    for (int tick = 0; tick < 4 && !checker.m_bDone; ++tick)
        checker.RunStep(nullptr, nullptr);
}

// A model with one of each fault the checker finds.
struct CheckFixture
{
    CheckFixture()
    {
        auto object = [this](const char* name, const char* description, const char* type) {
            return model.AddRow<CMatterSet>([&](CMatterSet& s) {
                s.m_Name = name;
                s.m_Description = description;
                s.m_Data_Type = type;
            });
        };
        order = object("Order", "An order", "Database Table");
        line = object("Order Line", "", "");
        object("", "x", "Integer");
        object(" ", "x", "Integer");
        object(".Order", "x", "Integer");
        object("1/2", "x", "Integer");
        model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
            s.m_Matter_ID = order;
            s.m_SubMatter_ID = line;
        });
        owner = model.AddRow<CInheritTypeDefinitionSet>([](CInheritTypeDefinitionSet& s) {
            s.m_Name = "Owner";
            s.m_Description = "owns";
        });
        part = model.AddRow<CInheritTypeDefinitionSet>([](CInheritTypeDefinitionSet& s) { s.m_Name = "Part"; });
        model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
            s.m_FromMatter_ID = order;
            s.m_ToMatter_ID = order;
            s.m_Rela_ID = part;
        });
        model.AddRow<CActorSet>([](CActorSet& s) { s.m_Name = "Clerk"; });
        parent = model.AddRow<CProcessSet>([](CProcessSet& s) {
            s.m_Name = "Sell";
            s.m_Description = "d";
            s.m_Informal_Spec = "t";
            s.m_Process_Category = "c";
        });
        child = model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Ship"; });
        model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
            s.m_Process_ID = 0;
            s.m_Sub_ID = 99;
        });
        model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
            s.m_Process_ID = parent;
            s.m_Sub_ID = child;
        });
        model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = child;
            s.m_Matter_ID = 5000;
        });
        model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = child;
            s.m_Matter_ID = 0;
        });
        model.AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_WorkflowProcess_ID = line;
            s.m_WorkflowState_Tag = 6000;
        });
        model.AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_WorkflowProcess_ID = order;
            s.m_WorkflowState_Tag = 6001;
        });
        auto state = [this](long owner, const char* name, const std::string& condition) {
            model.AddRow<CWorkflowStateSet>([&](CWorkflowStateSet& s) {
                s.m_WorkflowProcess_ID = owner;
                s.m_Workflow_State_Name = name;
                s.m_Condition = condition.c_str();
            });
        };
        state(line, "Open", "TRUE ");
        state(order, "Empty", "");
        state(order, "Held", "state-of(Order Line : " + std::to_string(line) + ") = Open");
        state(order, "Wrong", "state-of(Order Line : 9999) = Open");
        state(order, "Alien", "state-of(Order) = Empty");
        state(order, "Dotted", "state-of(Order).Open");
        state(order, "Unclosed", "(state-of(Order Line) = Open");
        state(order, "Deep", std::string(300, '(') + "true" + std::string(300, ')'));
    }

    ModelFixture model;
    long order = 0, line = 0, parent = 0, child = 0, owner = 0, part = 0;
};

TEST(ModelChecker, ReportOfTheFixtureModel)
{
    CheckFixture fixture;
    const CString reportPath = fixture.model.Folder().Path() + "/report.htm";
    int errors = 0, warnings = 0;
    {
        CModelChecker checker(reportPath);
        ASSERT_TRUE(checker.m_bOk);
        RunAllSteps(checker);
        EXPECT_TRUE(checker.m_bDone);
        EXPECT_FALSE(checker.m_bFailed);
        errors = checker.m_nTotalErrors;
        warnings = checker.m_nTotalWarnings;
    }
    const std::string report = ReadAll(reportPath);

    EXPECT_EQ(report.substr(0, 48), "<HTML><HEAD><TITLE>  - CHECKING LIST </TITLE></H");
    EXPECT_TRUE(Contains(report, "</BODY></HTML>\r\n"));
    EXPECT_EQ(CheckHtmlPageLinks(reportPath.GetString()), std::vector<std::string>{});

    const std::string lineId = std::to_string(fixture.line), orderId = std::to_string(fixture.order);
    EXPECT_TRUE(Contains(Section(report, "Empty Process in Object-State Diagram"),
                         Row({"Order/Order Line:" + lineId}) + Row({"/Order:" + orderId})));
    // The PROCESS_SUBPROCESS row with Process_ID 0 ends the members: Ship has no parent.
    EXPECT_TRUE(Contains(Section(report, "Undefined Object in Process Form"),
                         "<TR>" + Cell("/Ship:" + std::to_string(fixture.child)) + Cell("5000") + "</TR>\r\n"));
    // The link to Matter_ID 0 is in order: one row.
    const std::string undefined = Section(report, "Undefined Object in Process Form");
    EXPECT_EQ(undefined.find(Cell("/Ship")), undefined.rfind(Cell("/Ship")));
    EXPECT_TRUE(Contains(Section(report, "Existed Relation List"), Row({"Owner:" + std::to_string(fixture.owner)})));
    EXPECT_FALSE(Contains(Section(report, "Existed Relation List"), "Part:" + std::to_string(fixture.part)));

    const std::string objects = Section(report, "Object Definition Forms");
    EXPECT_TRUE(Contains(objects, Row({"Order Line : " + lineId, "Warning", "Description Field Empty"}) +
                                      Row({"Order Line : " + lineId, "Warning", "Data Type Field Empty"})));
    EXPECT_TRUE(Contains(objects, Row({" ? ", "Error", "Field Empty"})));
    EXPECT_TRUE(Contains(objects, Row({".Order : " + std::to_string(fixture.line + 3), "Warning", "Invalid Field Name"})));
    EXPECT_TRUE(Contains(objects, Row({"1/2 : " + std::to_string(fixture.line + 4), "Warning", "Invalid Field Name"})));
    EXPECT_TRUE(Contains(Section(report, "Relation Definition Forms"),
                         Row({"Part : " + std::to_string(fixture.part), "Warning", "Description Field Empty"})));
    EXPECT_TRUE(Contains(Section(report, "Actor Definition Forms"), "Description Field Empty"));
    const std::string processes = Section(report, "Process Definition Forms");
    EXPECT_TRUE(Contains(processes, "Technical Specification Field Empty"));
    EXPECT_TRUE(Contains(processes, Row({"Ship : " + std::to_string(fixture.child), "Error", "Process Category Field Empty"})));

    const std::string states = Section(report, "Object-State Definition Forms");
    EXPECT_TRUE(Contains(states, Row({"(Order)<Br>Wrong", "state-of(Order Line : 9999)<Br>= Open", "Error",
                                      "Invalid State Condition"})));
    EXPECT_TRUE(Contains(states, Row({"(Order)<Br>Alien", "state-of(Order)<Br>= Empty", "Error",
                                      "Invalid State Condition"})));
    EXPECT_FALSE(Contains(states, "Held"));
    EXPECT_FALSE(Contains(states, "Dotted"));

    // "1/2" would be the programming name "1_2", which no class can take (told in the interface's
    // language, here the native one).
    EXPECT_TRUE(Contains(objects, "<TR>" + Cell("1/2 : " + std::to_string(fixture.line + 4)) + Cell("Error") +
                                      "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>出错! 根物件名: '1/2' (程序名 '1_2', "));

    // Statistics: objects 6 records: Name 2 correct, 2 errors, 2 warnings, 1 name conflict; states
    // 8 conditions: TRUE and Held pass.
    EXPECT_TRUE(Contains(Section(report, "Object Calculation"),
                         Row({"Name", "2", "2", "2", "1", "66"}) + Row({"Description", "5", "0", "1", "0", "100"}) +
                             Row({"Data Type", "5", "0", "1", "0", "100"})));
    EXPECT_TRUE(Contains(Section(report, "Process Calculation"),
                         Row({"Process Category", "1", "1", "0", "0", "50"})));
    EXPECT_TRUE(Contains(Section(report, "Object-State Calculation"),
                         Row({"Name", "8", "0", "0", "0", "100"}) + Row({"Condition", "2", "6", "0", "0", "25"})));
    // Errors: 2 object names, 1 name conflict, 1 category, 6 conditions; warnings: 2 names, 2 object
    // fields, 1 relation, 3 actors (the empty model's two and Clerk), 2 process fields.
    EXPECT_EQ(errors, 10);
    EXPECT_EQ(warnings, 10);
    EXPECT_TRUE(Contains(Section(report, "Result Summurization"), Row({"10", "10"})));

    EXPECT_EQ(ReadAll(fixture.model.Folder().Path() + "/CheckResult.mdl"),
              "The Process '/Ship:" + std::to_string(fixture.child) +
                  "' uses an object , but the object does not exist !\r\n");
}

TEST(ModelChecker, EmptyModelAndFiles)
{
    ModelFixture model;
    const CString reportPath = model.Folder().Path() + "/empty.htm";
    {
        CModelChecker checker(reportPath);
        ASSERT_TRUE(checker.m_bOk);
        RunAllSteps(checker);
        EXPECT_EQ(checker.m_nTotalErrors, 0);
        // The empty model's two actors have no description.
        EXPECT_EQ(checker.m_nTotalWarnings, 2);
    }
    const std::string report = ReadAll(reportPath);
    for (const char* section : {"Object Calculation", "Process Calculation",
                                "Object-State Calculation", "Object Definition Forms"})
        EXPECT_FALSE(Contains(Section(report, section), "<TR><TD VALIGN=\"TOP\" COLSPAN")) << section;
    EXPECT_TRUE(Contains(Section(report, "Result Summurization"), Row({"0", "2"})));
    EXPECT_TRUE(Contains(report, "<CAPTION >\r\n<B>Data_Object Definition Form</B>\r\n</CAPTION>"));
    EXPECT_EQ(CheckHtmlPageLinks(reportPath.GetString()), std::vector<std::string>{});
    EXPECT_EQ(ReadAll(model.Folder().Path() + "/CheckResult.mdl"), "");

    // A report in a missing folder: the message, a log entry, no side file.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const CString missing = model.Folder().Path() + "/nowhere/report.htm";
    CModelChecker failed(missing);
    EXPECT_FALSE(failed.m_bOk);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! Cannot open the file '" + missing + "' for write."});
    EXPECT_FALSE(std::filesystem::exists((model.Folder().Path() + "/nowhere").GetString()));

    // An empty path is "tmp.chk" in the current folder, with the side file beside it.
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(model.Folder().Path().GetString());
    {
        CModelChecker unnamed("");
        CString path;
        unnamed.GetReportPath(path);
        EXPECT_EQ(path, "tmp.chk");
    }
    std::filesystem::current_path(saved);
    EXPECT_TRUE(std::filesystem::exists((model.Folder().Path() + "/tmp.chk").GetString()));
}

} // namespace

namespace {

// A table that cannot be read during the report: the step ends the run, the failure is logged
// and the report stays as far as it was written.
TEST(ModelChecker, DatabaseFailureEndsTheRunWithALogEntry)
{
    ModelFixture model;
    SavedValue<CString> modelPath(theApp.m_strModelPath);
    theApp.m_strModelPath = model.Folder().Path() + "/model";
    theModelDatabase.m_pDatabase->ExecuteSQL("DROP TABLE PROCESS_MATTER");
    const CString reportPath = model.Folder().Path() + "/failed.htm";
    {
        CModelChecker checker(reportPath);
        ASSERT_TRUE(checker.m_bOk);
        checker.RunStep(nullptr, nullptr);
        EXPECT_FALSE(checker.m_bFailed);
        checker.RunStep(nullptr, nullptr);
        EXPECT_TRUE(checker.m_bFailed);
        EXPECT_FALSE(checker.m_bDone);
    }
    const std::string report = ReadAll(reportPath);
    EXPECT_TRUE(Contains(report, "<A NAME=\"Undefined Object in Process Form\">"));
    EXPECT_FALSE(Contains(report, "</HTML>"));
    EXPECT_TRUE(Contains(ReadAll(theApp.m_strModelPath + "_Log"), "The model check stopped: "));
}

} // namespace

namespace {

// The names that become code, judged as the generator judges them: a reserved word in a table,
// two items of a table that differ only in letter case, a member and a process of one object with
// one programming name, and a process named by a keyword; each an error row, counted as a name
// conflict.
TEST(ModelChecker, NamesThatCannotBecomeCodeAreNameConflicts)
{
    ModelFixture model;
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    auto object = [&](const char* name, const char* programmingName, const char* type, long owner) {
        const long id = model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_Programming_Object_Name = programmingName;
            s.m_Description = "d";
            s.m_Data_Type = type;
        });
        if (owner >= 0)
            model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
                s.m_Matter_ID = owner;
                s.m_SubMatter_ID = id;
            });
        return id;
    };
    auto process = [&](const char* name, const char* programmingName, long object) {
        const long id = model.AddRow<CProcessSet>([&](CProcessSet& s) {
            s.m_Name = name;
            s.m_Programming_Name = programmingName;
            s.m_Description = "d";
            s.m_Informal_Spec = "t";
            s.m_Process_Category = "Process";
        });
        model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = id;
            s.m_Matter_ID = object;
        });
        return id;
    };
    const long staff = object("Staff", "", "Database Table", -1);
    const long note = object("Note", "", "Text", staff);
    const long small = object("note", "", "Text", staff);
    const long keyword = object("delete", "", "Text", staff);
    object("Delete", "", "Text", staff);
    const long order = object("Order", "", "Object", -1);
    const long line = object("Order Line", "", "Text", order);
    const long clashing = process("Order Line", "Order_Line", order);
    const long reserved = process("new", "", order);
    process("Pack", "", order);

    const CString reportPath = model.Folder().Path() + "/names.htm";
    {
        CModelChecker checker(reportPath);
        ASSERT_TRUE(checker.m_bOk);
        RunAllSteps(checker);
        EXPECT_EQ(checker.m_nTotalErrors, 4);
    }
    // The report writes each line end of a message as CR LF.
    const std::string report = ReadAll(reportPath);
    auto id = [](long n) { return std::to_string(n); };
    const std::string objects = Section(report, "Object Definition Forms");
    EXPECT_TRUE(Contains(objects, Row({"delete : " + id(keyword), "Error",
                                       "Error! The name of the object 'delete' (ID = " + id(keyword) +
                                           ") of the table 'Staff' (ID = " + id(staff) +
                                           ") is a word that C++ or the generated program uses for itself (a keyword, "
                                           "a macro, a type or a member of the generated classes).\r\nPlease give it "
                                           "another name, for example one that begins with a capital letter."})))
        << objects;
    EXPECT_TRUE(Contains(objects, Row({"note : " + id(small), "Error",
                                       "Error! The items 'Note' (ID = " + id(note) + ") and 'note' (ID = " + id(small) +
                                           ") of the table 'Staff' (ID = " + id(staff) +
                                           ") differ only in letter case: the table's database takes them for one "
                                           "column.\r\nPlease give one of them another name."})));
    EXPECT_TRUE(Contains(objects, "<TR>" + Cell("Order Line : " + id(clashing)) + Cell("Error") +
                                      Cell("Error! The member 'Order Line' (programming name 'Order_Line', ID = " +
                                           id(line) + ") and the process 'Order Line' (programming name 'Order_Line', "
                                           "ID = " + id(clashing) + ") of the object 'Order' (ID = " + id(order) +
                                           ") have the same programming name 'Order_Line': its class cannot declare "
                                           "both.\r\nPlease give one of them another name.")));
    EXPECT_TRUE(Contains(Section(report, "Process Definition Forms"),
                         "<TR>" + Cell("new : " + id(reserved)) + Cell("Error") +
                             "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>Error! The name of the process 'new' (ID = " +
                             id(reserved) + ") of the object 'Order' (ID = " + id(order) + ") is a word"));
    EXPECT_TRUE(Contains(Section(report, "Object Calculation"), Row({"Name", "7", "0", "0", "3", "100"})));
    EXPECT_TRUE(Contains(Section(report, "Process Calculation"), Row({"Name", "3", "0", "0", "1", "100"})));
}

} // namespace
