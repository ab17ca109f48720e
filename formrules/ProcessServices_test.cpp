// The process services of the model: which object a process works on, whether an object lies
// outside a workflow's owner, whether a process may use an object directly (and the offer to share
// it), and the program code of a process with the ids it uses.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsObject.h"
#include "platform/ui/MessageBox.h"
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
