// The process services of the model: which object a process works on, whether an object lies
// outside a workflow's owner, whether a process may use an object directly (and the offer to share
// it), and the program code of a process with the ids it uses.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsObject.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "model/MatterObject.h"
#include "platform/ui/MessageBox.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace {

CString Id(long id)
{
    CString text;
    text.Format("%ld", id);
    return text;
}

// One column of the first row of a table that passes the filter; "(no row)" when none does.
template <class TSet>
CString ReadColumn(const CString& filter, const std::function<CString(TSet&)>& column)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    const CString value = set.IsEOF() ? CString("(no row)") : column(set);
    set.Close();
    return value;
}

CString Storage(long matterId)
{
    return ReadColumn<CMatterSet>("Matter_ID = " + Id(matterId),
                                  [](CMatterSet& s) { return s.m_Object_Storage + "/" + s.m_Private_Type; });
}

// The texts of the storage check, as the designer reads them.
CString StaticQuestion(long id)
{
    return "Warning ! This object ( id = " + Id(id) + " )  does not have storage type 'Static' for data shared, nor "
           "proper private type 'public',\n Do you want change this to a new storage type 'Static' and object is "
           "'public'?1";
}
CString GlobalQuestion(long id)
{
    return "Warning ! This object ( id = " + Id(id) + " )  does not have storage type 'Global',  Do you want change "
           "this to a new storage type 'Global' ?";
}
CString TeamLead(long id, const CString& storage)
{
    return "Warning ! This object ( id = " + Id(id) + " )  does not have storage type '" + storage +
           "',  If you want change this to a new storage type '" + storage +
           "' that has used this object in any where in entire file. Please ask technical team lead to do it.";
}
CString CannotCall(long id)
{
    return "Warning! This object ( id = " + Id(id) +
           " ) can not be directly call by this process. You should change the object storage type first.";
}

// Answers boxes through a function for as long as it lives (a queued answer still comes first).
class Presenter
{
public:
    explicit Presenter(CMessageBoxService::Presenter presenter)
    {
        CMessageBoxService::Instance().SetPresenter(std::move(presenter));
    }
    ~Presenter() { CMessageBoxService::Instance().SetPresenter(nullptr); }
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
};

} // namespace

// Objects and processes of two levels: process 1 works on Order (10), its sub-process 2 on Sheet
// (20) and process 3 on nothing. Workflow step 5 lies in the workflow of process 2 and runs
// process 3. Rate (30) stands alone, Name (41) is a column of the database table Customers (40)
// and Field (51) a member of the form Panel (50).
class ProcessServices : public OrvoTest
{
protected:
    ProcessServices()
    {
        NativeLanguageMode = 0;
        StaticObjectStorageType = "Static";
        GlobalObjectStorageType = "Global";
        theApp.m_strModelPath = m_model.ModelPath();
        const struct {
            long id;
            const char* name;
            const char* type;
            long owner;
        } objects[] = {{10, "Order", "Form", -1},      {11, "Line", "Text", 10},           {12, "Detail", "Text", 11},
                       {20, "Sheet", "Form", -1},      {21, "Cell", "Text", 20},           {22, "Mark", "Text", 21},
                       {30, "Rate", "Integer", -1},    {40, "Customers", "Database Table", -1},
                       {41, "Name", "Text", 40},       {50, "Panel", "Form", -1},          {51, "Field", "Text", 50}};
        for (const auto& o : objects) {
            AddObjectRow(o.id, o.name, o.type);
            if (o.owner > 0)
                AddMemberRow(o.owner, o.id);
        }
        ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (1, 10)");
        ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (2, 20)");
        ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (1, 2)");
        ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (2, 3)");
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (5, 2, 3)");
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (6, 0, 3)");
    }

    // The texts written to the model's error log so far, in order.
    std::vector<CString> Logged() const
    {
        const std::string log = ReadFileBytes(m_model.ModelPath() + "_Log");
        std::vector<CString> texts;
        const std::string head = "\r\n==========  ", tail = "  ==========\r\n";
        for (size_t at = log.find(head); at != std::string::npos;) {
            const size_t start = log.find(tail, at) + tail.size();
            const size_t next = log.find(head, start);
            CString text = log.substr(start, next == std::string::npos ? std::string::npos : next - start).c_str();
            text.Replace("\r\n", "\n");
            texts.push_back(text);
            at = next;
        }
        return texts;
    }

    DirectoryModelFixture m_model;
    SavedValue<int> m_language{NativeLanguageMode};
    SavedValue<CString> m_static{StaticObjectStorageType};
    SavedValue<CString> m_global{GlobalObjectStorageType};
    SavedValue<CString> m_modelPath{theApp.m_strModelPath};
};

TEST_F(ProcessServices, OwnerOfAProcessAndObjectsOutsideAWorkflowsOwner)
{
    EXPECT_EQ(theModelService.GetOwnerMatterOfProcess(2), CString("20"));
    EXPECT_EQ(theModelService.GetOwnerMatterOfProcess(3), CString("20")); // its parent's object
    EXPECT_EQ(theModelService.GetOwnerMatterOfProcess(9), CString("-1"));
    // Process 0 is no process: a row that binds it is never read.
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (0, 30)");
    EXPECT_EQ(theModelService.GetOwnerMatterOfProcess(0), CString("-1"));

    struct Case {
        long matter;
        long tag;
        BOOL outside;
        long subProcess; // written by the check, -7 when left
    };
    const Case cases[] = {
        {30, 99, FALSE, -7}, // no such step
        {20, 5, FALSE, 3},   // the owner of the workflow itself
        {21, 5, FALSE, 3},   // its container is the owner
        {22, 5, FALSE, 3},   // its container is a direct member of the owner
        {30, 5, TRUE, 3},    {11, 5, TRUE, 3},
        {30, 6, FALSE, 3}, // a step without its workflow
    };
    for (const Case& c : cases) {
        long subProcess = -7;
        EXPECT_EQ(theModelService.IsObjectOutsideWorkflowOwner(&subProcess, c.matter, c.tag), c.outside)
            << c.matter << " at " << c.tag;
        EXPECT_EQ(subProcess, c.subProcess) << c.matter << " at " << c.tag;
    }
}

TEST_F(ProcessServices, StorageCheckLetsTheProcessUseTheObjectOrOffersToShareIt)
{
    struct Case {
        const char* what;
        BOOL ask;
        long tag, process, top, matter;
        const char* privateType;
        const char* storage;
        std::vector<int> answers;
        BOOL result;
        std::vector<CString> boxes, logged;
        const char* stored; // the row's storage and private type afterwards
    };
    const Case cases[] = {
        {"in the process's own object", TRUE, -1, 2, 2, 21, "private", "Local", {}, TRUE, {}, {}, "Local/private"},
        {"top-level with the global type", TRUE, -1, 2, 2, 30, "private", "Global", {}, TRUE, {}, {}, "Global/private"},
        {"top-level, Yes", TRUE, -1, 2, 2, 30, "private", "Local", {IDYES}, TRUE, {GlobalQuestion(30)},
         {GlobalQuestion(30)}, "Global/private"},
        {"top-level, No", TRUE, -1, 2, 2, 30, "private", "Local", {IDNO, IDOK}, FALSE,
         {GlobalQuestion(30), CannotCall(30)}, {GlobalQuestion(30), CannotCall(30)}, "Local/private"},
        {"top-level, only reported", FALSE, -1, 2, 2, 30, "private", "Local", {IDOK, IDOK}, FALSE,
         {TeamLead(30, "Global"), CannotCall(30)}, {TeamLead(30, "Global"), CannotCall(30)}, "Local/private"},
        {"public member of a database table", TRUE, -1, 2, 2, 41, "public", "Global", {}, TRUE, {}, {},
         "Global/public"},
        {"public member of a form", TRUE, -1, 2, 2, 51, "public", "Global", {IDOK}, FALSE, {CannotCall(51)},
         {CannotCall(51)}, "Global/public"},
        {"private member of a form, Yes", TRUE, -1, 2, 2, 51, "private", "Global", {IDYES}, TRUE,
         {StaticQuestion(51)}, {}, "Static/public"},
        {"member of the top process's object, no step", TRUE, -1, 2, 2, 11, "private", "Local", {}, TRUE, {}, {},
         "Local/private"},
        {"member of the top process's object, step outside", TRUE, 5, 2, 2, 11, "private", "Local", {IDYES}, TRUE,
         {StaticQuestion(11)}, {}, "Static/public"},
        {"member of the top process's object, only reported", FALSE, 5, 2, 2, 11, "private", "Local", {IDOK, IDOK},
         FALSE, {TeamLead(11, "Static"), CannotCall(11)}, {TeamLead(11, "Static"), CannotCall(11)}, "Local/private"},
        {"member of the top process's object, shared", FALSE, 5, 2, 2, 11, "public", "Static", {}, TRUE, {}, {},
         "Static/public"},
        {"member of the top process's object, global", TRUE, 5, 2, 2, 11, "public", "Global", {IDOK}, FALSE,
         {CannotCall(11)}, {CannotCall(11)}, "Global/public"},
        {"no object", TRUE, -1, 2, 2, -4, "public", "Global", {IDOK}, FALSE, {CannotCall(-4)}, {CannotCall(-4)},
         "(no row)"},
    };
    for (const Case& c : cases) {
        ExecuteModelSql(CString("UPDATE Matter SET Object_Storage = '") + c.storage + "', Private_Type = '" +
                        c.privateType + "' WHERE Matter_ID = " + Id(c.matter));
        const std::vector<CString> loggedBefore = Logged();
        MessageBoxScript boxes;
        for (int answer : c.answers)
            boxes.Answer(answer);
        EXPECT_EQ(theModelService.CheckObjectStorageType(c.ask, c.tag, c.process, c.top, c.matter, c.privateType,
                                                         c.storage),
                  c.result)
            << c.what;
        EXPECT_EQ(boxes.Texts(), c.boxes) << c.what;
        const std::vector<CString> logged = Logged();
        EXPECT_EQ(std::vector<CString>(logged.begin() + (long)loggedBefore.size(), logged.end()), c.logged) << c.what;
        EXPECT_EQ(Storage(c.matter), CString(c.stored)) << c.what;
    }
}

TEST_F(ProcessServices, StorageCheckLogsTheGlobalQuestionBeforeAskingAndRefusesWhenTheRowHasGone)
{
    ExecuteModelSql("UPDATE Matter SET Object_Storage = 'Local' WHERE Matter_ID = 30");
    std::vector<CString> loggedWhenAsked;
    {
        // Answers the question Yes and the refusal that follows OK.
        Presenter yes([&](const MessageBoxRecord& box) {
            if ((box.type & MB_TYPEMASK) != MB_YESNO)
                return IDOK;
            loggedWhenAsked = Logged();
            // The object goes while the designer reads the question.
            ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = 30");
            return IDYES;
        });
        EXPECT_FALSE(theModelService.CheckObjectStorageType(TRUE, -1, 2, 2, 30, "private", "Local"));
    }
    EXPECT_EQ(loggedWhenAsked, (std::vector<CString>{GlobalQuestion(30)}));
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{GlobalQuestion(30), CannotCall(30)}));
    EXPECT_EQ(Storage(30), CString("(no row)"));

    // Without a global type a top-level object cannot be shared at all.
    GlobalObjectStorageType.Empty();
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckObjectStorageType(TRUE, -1, 2, 2, 30, "public", "Global"));
    EXPECT_EQ(m_boxes.LastText(), CannotCall(30));

    // The static question and the refusal in the designer's own language.
    NativeLanguageMode = 1;
    m_boxes.Answer(IDNO).Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckObjectStorageType(TRUE, -1, 2, 2, 51, "private", "Local"));
    EXPECT_EQ(m_boxes.Texts().size(), 5u);
    EXPECT_EQ(m_boxes.Boxes()[3].text,
              CString("警告! 这个物件(编号 = 51) 不能与存储类型 'Static' 共享数据, 也没有适当的公私类型 'public'.\n 如国不退回，"
                      "你得改变这种物件为新的存储类型'Static', 并且它是'public'才能共享数据。"));
    EXPECT_EQ(m_boxes.Boxes()[3].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(m_boxes.LastText(),
              CString("警告! 此物件 (编号 = 51) 不能直接调用这个过程. 第一, 你应该改变对象的存储类型."));
}

// Processes in the process directory, for the code a designer writes into them.
class ProcessCoding : public OrvoTest
{
protected:
    ProcessCoding() { NativeLanguageMode = 0; }

    static void AddStep(long tag, long process)
    {
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, "
                        "Function_May_Use_Variables, Function_Return_Value_Variables) VALUES (" +
                        Id(tag) + ", 1, " + Id(process) + ", 'old', 'old')");
    }
    static CString Step(long tag)
    {
        return ReadColumn<CWorkflowSubProcessSet>("Tag = " + Id(tag), [](CWorkflowSubProcessSet& s) {
            return s.m_Function_May_Use_Variables + "|" + s.m_Function_Return_Value_Variables;
        });
    }
    static CString Process(long id)
    {
        return ReadColumn<CProcessSet>("Process_ID = " + Id(id), [](CProcessSet& s) {
            return s.m_Program_Codes + "|" + s.m_Name + "|" + s.m_ProcessShow_Name + "|" + s.m_Programming_Name;
        });
    }
    CString NodeLabels(long id) const
    {
        CGraphicsTreeNode* node = FindDirectoryNode(m_model.ProcessDirectory(), id);
        return node == nullptr ? CString("(no node)") : node->GetLabelRef() + "|" + node->GetNativeLabelRef();
    }

    DirectoryModelFixture m_model;
    SavedValue<int> m_language{NativeLanguageMode};
};

TEST_F(ProcessCoding, StoredCodeRenamesACommandAndRecordsTheIdsItUsesInTheStep)
{
    const long command = m_model.AddProcess("print", -1, "Program Command");
    const long compute = m_model.AddProcess("Compute");
    ExecuteModelSql("UPDATE PROCESS SET ProcessShow_Name = 'Compute', Programming_Name = 'Compute' WHERE Process_ID = " +
                    Id(compute));
    AddStep(7, command);
    AddStep(8, compute);
    AddStep(9, compute);
    AddStep(10, -1);
    m_model.OpenDirectories();
    ASSERT_EQ(NodeLabels(compute), CString("Compute|Compute"));

    // A command saved blank runs "exit(0);", which is also its name; the code keeps the blanks.
    EXPECT_EQ(theModelService.GetProcessCommandText(command, -1, "  ", TRUE), CString(""));
    EXPECT_EQ(Process(command), CString("  |exit(0);|exit(0);|exit(0);"));
    EXPECT_EQ(NodeLabels(command), CString("exit(0);|exit(0);"));
    EXPECT_EQ(Step(7), CString("|"));

    EXPECT_EQ(theModelService.GetProcessCommandText(command, 7, "beep(:12);", TRUE), CString("12;"));
    EXPECT_EQ(Process(command), CString("beep(:12);|beep(:12);|beep(:12);|beep(:12);"));
    EXPECT_EQ(NodeLabels(command), CString("beep(:12);|beep(:12);"));
    EXPECT_EQ(Step(7), CString("12;|"));

    // Another kind of process keeps its names; the tag picks its step.
    EXPECT_EQ(theModelService.GetProcessCommandText(compute, 9, "t = :12 + :30; Show(IDS_TOTAL);", TRUE),
              CString("12;30;IDS_TOTAL"));
    EXPECT_EQ(Process(compute), CString("t = :12 + :30; Show(IDS_TOTAL);|Compute|Compute|Compute"));
    EXPECT_EQ(NodeLabels(compute), CString("Compute|Compute"));
    EXPECT_EQ(Step(8), CString("old|old"));
    EXPECT_EQ(Step(9), CString("12;30;IDS_TOTAL|"));

    // Not saved: the process stays, and without a tag the first step of the process is written.
    EXPECT_EQ(theModelService.GetProcessCommandText(compute, -1, "Show(IDS_TOTAL);", FALSE), CString("IDS_TOTAL"));
    EXPECT_EQ(Process(compute), CString("t = :12 + :30; Show(IDS_TOTAL);|Compute|Compute|Compute"));
    EXPECT_EQ(Step(8), CString("IDS_TOTAL|"));
    EXPECT_EQ(Step(9), CString("12;30;IDS_TOTAL|"));

    // No process: only the step of process -1 is written.
    EXPECT_EQ(theModelService.GetProcessCommandText(-1, -1, "x = :5;", TRUE), CString("5;"));
    EXPECT_EQ(Step(10), CString("5;|"));
    EXPECT_EQ(Process(command), CString("beep(:12);|beep(:12);|beep(:12);|beep(:12);"));
    // A process without a row or a step changes nothing.
    EXPECT_EQ(theModelService.GetProcessCommandText(4242, -1, "y = :6;", TRUE), CString("6;"));
}

TEST_F(ProcessCoding, CodingIsRefusedForFunctionsStatementsAndProcessesWithSubProcesses)
{
    const long function = m_model.AddProcess("Ask?");
    ExecuteModelSql("UPDATE PROCESS SET Method_Function = 'calc_total  ' WHERE Process_ID = " + Id(function));
    const long question = m_model.AddProcess("Ready ?  ");
    m_model.AddProcess("Check", question);
    const long statement = m_model.AddProcess("x = 1;");
    const long parent = m_model.AddProcess("Parent");
    m_model.AddProcess("Step", parent);
    const long order = m_model.AddObject("Order", "Form");
    const long plain = m_model.AddProcess("Plain");
    ExecuteModelSql("UPDATE PROCESS SET Program_Codes = ':" + Id(order) + " = 1;' WHERE Process_ID = " + Id(plain));
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + Id(plain) + ", " + Id(order) + ")");
    m_model.OpenDirectories();

    const CString functionText = "Caution! This process has already defined its fuction named 'calc_total' by this "
                                 "project developer.\nPlease ask the developer to delete the defined function (method) "
                                 "name in this process definition first.";
    const CString statementText = "Caution! This process is a statement ( a question ) command.\nYou must change it to "
                                  "be a process name, then you can add multi-commands in your new process.";
    const CString parentText = "Caution! This process owns sub processes, so it can not be changed.\nYou must select a "
                               "simple process node.";
    struct Case {
        long process;
        int language;
        CString message;
    };
    const Case cases[] = {
        {function, 0, functionText},   // before the statement rule
        {question, 0, statementText},  // before the sub-process rule
        {statement, 0, statementText}, {parent, 0, parentText},
        {parent, 1, "注意！这个进程拥有的子进程，所以它不能被改变的,\n你必须去选择一个简单的进程节点. "},
        {function, 1, "注意！这个过程已经定义了其功能的名为 'calc_total'.\n请先删除这个流程定义的函数名称。"},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        theModelService.OpenProcessCoding(c.process);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message}) << c.process;
    }
    // A simple process goes to the editor without a word, with the object it works on and its
    // own id; the editor stores what it accepts.
    NativeLanguageMode = 0;
    MessageBoxScript boxes;
    DialogScript dialogs;
    struct Seen {
        long kind = 0, form = -2, element = 0;
        CString kindText, text;
    };
    std::vector<Seen> seen;
    const auto look = [&](CProgramCodingDlg& dlg) {
        const CData_Reset_Program_DisplayDoc& doc = *dlg.m_pParams;
        seen.push_back({doc.m_nTargetKind, doc.m_pForm ? doc.m_pForm->m_nMatterID : -1, doc.m_nElementId,
                        doc.m_strKindText, doc.m_strGivenText});
        dlg.EndDialog(IDCANCEL);
    };
    dialogs.Add<CProgramCodingDlg>(look);
    dialogs.Add<CProgramCodingDlg>(look);
    theModelService.OpenProcessCoding(plain);
    theModelService.OpenProcessCoding(4242); // no row: an empty process
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, -8);
    EXPECT_EQ(seen[0].form, order);
    EXPECT_EQ(seen[0].element, plain);
    EXPECT_EQ(seen[0].kindText, "Program Coding");
    EXPECT_EQ(seen[0].text, "Order:" + Id(order) + " = 1;");
    EXPECT_EQ(seen[1].form, -1) << "no object";
    EXPECT_EQ(seen[1].element, 4242);
    EXPECT_EQ(seen[1].text, "");
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Process(plain), ":" + Id(order) + " = 1;|Plain|Plain|Plain");
}
