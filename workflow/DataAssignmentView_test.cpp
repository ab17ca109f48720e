// The data-assignment form on the workflow fixture's "Price Order" step, as a person uses it: the
// form opened through the main frame, lists selected and buttons clicked, the choosers and the
// program builder answered by scripts, message boxes answered; the rows read back.

#include "workflow/DataAssignmentView.h"

#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "testing/Golden.h"
#include "testing/MessageBoxScript.h"
#include "testing/MessagePump.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using WF = WorkflowFixture;

CString Text(CWnd* view, int id)
{
    CString text;
    view->GetDlgItemText(id, text);
    return text;
}

CString Id(long id)
{
    return CModelObject::KeyText(id);
}

// The column of the step row (Process_ID 24) of a variable; "" without the row.
CString Column(long item, LPCTSTR column)
{
    CProcessSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Process_ID = 24 AND SubMatter_ID = " + Id(item);
    row.Open();
    CString value;
    if (!row.IsEOF()) {
        if (CString(column) == "Group")
            value = Id(row.m_Preset_Reset_Ob_Group);
        else if (CString(column) == "Table")
            value = row.m_Matter_Is_Table ? "1" : "0";
        else if (CString(column) == "Equal")
            value = Id(row.m_Equal_To_Data);
        else if (CString(column) == "Filter")
            value = row.m_Filter_Rule;
        else
            value = row.m_ResetData;
    }
    row.Close();
    return value;
}

CString StepColumn(long tag, const char* column)
{
    CWorkflowSubProcessSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Tag = " + Id(tag);
    row.Open();
    CString value;
    if (!row.IsEOF()) {
        const CString name = column;
        value = name == "End" ? row.m_End_Conditions
                : name == "Exit" ? row.m_Link_To_End_States
                                 : row.m_Function_Parameter_Values + "|" + row.m_Function_Return_Value_Variables;
    }
    row.Close();
    return value;
}

class DataAssignmentTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strModelPath = folder.File("shop.model");
        for (const char* type : {"DA Long", "DA Text", "DA Double", "DA Bool", "DA Char"})
            AddDataTypeRow(type, CString(type) == "DA Long"     ? "long"
                                 : CString(type) == "DA Text"   ? "CString"
                                 : CString(type) == "DA Double" ? "double"
                                 : CString(type) == "DA Bool"   ? "BOOL"
                                                                : "char");
        // The first table (Customers), the second (Orders, whose Total takes Name's value) and a
        // third (Archive, whose Old takes Total's), with their fields.
        customers = model->AddObject("Customers", "Database Table");
        name = model->AddObject("Name", "DA Text", customers);
        age = model->AddObject("Age", "DA Long", customers);
        orders = model->AddObject("Orders", "Database Table");
        total = model->AddObject("Total", "DA Double", orders);
        orderName = model->AddObject("OrderName", "DA Text", orders);
        archive = model->AddObject("Archive", "Database Table");
        old = model->AddObject("Old", "DA Text", archive);
        // Plain objects of the step's owner (Order), one shared, one of another object.
        count = model->AddObject("Count", "DA Long", model->m_nOrder);
        limit = model->AddObject("Limit", "DA Long", model->m_nOrder);
        flag = model->AddObject("Flag", "DA Bool", model->m_nOrder);
        custName = model->AddObject("CustName", "DA Text", model->m_nOrder);
        secret = model->AddObject("Secret", "DA Text", model->m_nCustomer);
        shared = model->AddObject("Shared", "DA Text", model->m_nCustomer);
        // The model's words for shared storage, and types that a form can show.
        StaticObjectStorageType = "static";
        GlobalObjectStorageType = "global";
        ExecuteModelSql("UPDATE User_Data_Type_Definition SET Data_Message = 'value' WHERE Data_Type LIKE 'DA %'");
        ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Object_Storage = 'static'");
        ExecuteModelSql("UPDATE Matter SET Object_Storage = 'dynamic' WHERE Matter_ID = " + Id(secret) +
                        " OR Matter_ID = " + Id(model->m_nCustomer));
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        CurrentFormItem.SubMatter_ID = -1;
        CurrentFormItem.Name = "";
        model.reset();
        MainFrameTest::TearDown();
    }
    void AddRow(long item, long owner, long group, bool table, long equalTo = -1, LPCTSTR reset = "")
    {
        CString sql;
        sql.Format("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID, Matter_Is_Table, "
                   "Preset_Reset_Ob_Group, Equal_To_Data, ResetData, Filter_Rule) VALUES (24, %ld, %ld, %d, %ld, "
                   "%ld, %s, '')",
                   item, owner, table ? 1 : 0, group, equalTo, QuotedSqlText(reset).GetString());
        ExecuteModelSql(sql);
    }
    CDataAssignmentView* Open(long stepTag = WF::kBoxPrice)
    {
        long process = WF::kPriceOrder, owner = model->m_nOrder;
        CProcessObject* pProcess = CProcessObject::LoadOrCreate(process);
        pProcess->m_nStepTag = stepTag;
        frame->OpenCalculationView(pProcess, CMatterObject::LoadOrCreate(owner), 0);
        DispatchWaitingMessages();
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CDataAssignmentView*>(child->GetActiveView()) : nullptr;
    }
    static CString Lines(CDataAssignmentView* view, UINT id)
    {
        auto* list = dynamic_cast<CListBox*>(view->GetDlgItem((int)id));
        CString text;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            text += (i ? ";" : "") + line;
        }
        return text;
    }
    // Answers the next chooser with the entry or element of the id.
    void Choose(long id, CString name = CString())
    {
        dialogs.Add<CNewMultiExistedDlg>([id, name](CNewMultiExistedDlg& dlg) {
            dlg.m_nResultID = id;
            dlg.m_strResultName = name;
            dlg.EndDialog(IDOK);
        });
    }
    void Build(CString program)
    {
        dialogs.Add<CProgramBuilderDlg>([program](CProgramBuilderDlg& dlg) {
            dlg.m_strProgram = program + "  ";
            dlg.EndDialog(IDOK);
        });
    }
    CString Label(const char* text, long id) const { return CString(text) + ":" + Id(id); }

    TempFolder folder;
    SavedValue<CString> modelPath{theApp.m_strModelPath};
    SavedValue<CString> staticStorage{StaticObjectStorageType};
    SavedValue<CString> globalStorage{GlobalObjectStorageType};
    std::unique_ptr<WorkflowFixture> model;
    MessageBoxScript boxes;
    DialogScript dialogs;
    long customers = -1, name = -1, age = -1, orders = -1, total = -1, archive = -1, old = -1;
    long orderName = -1, count = -1, limit = -1, flag = -1, custName = -1, secret = -1, shared = -1;
};

} // namespace

// A new step: five empty rows and no end conditions; OK with Yes writes the empty declaration
// into every row of the step and closes the form; No keeps it open.
TEST_F(DataAssignmentTest, NewStepShowsEmptyRowsAndOkWritesAnEmptyDeclaration)
{
    model->SetColumn("WORKFLOW_PROCESS", "Function_Parameter_Values", "stale", WF::kBoxPrice);
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);
    for (UINT id : {3107u, 3108u, 3109u, 3110u, 3111u, 3112u, 23248u, 23254u, 23237u, 23238u})
        EXPECT_EQ(view->GetDlgItem((int)id) ? ((CListBox*)view->GetDlgItem((int)id))->GetCount() : -1, 0) << id;
    EXPECT_EQ(view->m_strFirstTableLabel, "");
    boxes.Answer(IDNO);
    UserClick(IDC_DA_OK);
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "Declaration"), "stale|");
    boxes.Answer(IDYES);
    UserClick(IDC_DA_OK);
    DispatchWaitingMessages();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Do you want to save your work on form ?",
                                                   "Do you want to save your work on form ?"}));
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "Declaration"), "|");
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
}

// The rows by table and group: a 'P' field with a search value stays in row (2) without its
// reset value, one with only a reset value is in row (5); a field of a third table is hidden,
// moved to the last group and logged at each load; the tables' labels.
TEST_F(DataAssignmentTest, RowsFollowTheirTablesAndGroups)
{
    AddRow(name, customers, 0, true, custName, ":" + Id(count));
    AddRow(age, customers, -1, true, -1, "5");
    AddRow(total, orders, 1, true, name);
    AddRow(old, archive, 0, true, total);
    AddRow(count, model->m_nOrder, 0, false, -1, ":" + Id(limit));
    AddRow(flag, model->m_nOrder, 1, false);
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_strFirstTableLabel, Label("Customers", customers));
    EXPECT_EQ(view->m_strSecondTableLabel, Label("Orders", orders));
    struct Row
    {
        int index;
        CString variables, initial, final;
    } rows[] = {
        {0, Label("Name", name), Label("CustName", custName), ""},
        {1, Label("Count", count), ":" + Id(limit), ":" + Id(limit)},
        {2, Label("Total", total), Label("Name", name), ""},
        {3, Label("Flag", flag), "", ""},
        {4, Label("Age", age), "", "5"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(view->m_strVariables[r.index], r.variables) << r.index;
        // A value shows its objects by name: the stored id is what ends it.
        EXPECT_EQ(view->m_strInitialValues[r.index].Right(r.initial.GetLength()), r.initial) << r.index;
        EXPECT_EQ(view->m_strFinalValues[r.index].Right(r.final.GetLength()), r.final) << r.index;
    }
    // The lists show the initial values; the assignment mode shows the final ones.
    EXPECT_EQ(Lines(view, 3107), Label("Name", name));
    EXPECT_EQ(Lines(view, 3110), Label("CustName", custName));
    UserClick(IDC_DA_SHIFT_TO_ASSIGNMENT);
    EXPECT_FALSE(view->m_bInitialValueMode);
    EXPECT_EQ(Lines(view, 23255), "5");
    EXPECT_FALSE(view->GetDlgItem(3110)->IsWindowVisible());
    EXPECT_TRUE(view->GetDlgItem(23255)->IsWindowVisible());
    EXPECT_EQ(Text(view, IDC_DA_VALUE_HEADING), "Its final Assigned Value:");
    UserClick(IDC_DA_SHIFT_TO_INITIAL);

    // Archive's field: hidden, its group now -1, logged twice at the first load, again at the next.
    EXPECT_EQ(Column(old, "Group"), "-1");
    std::ifstream log(NormalizePath(theApp.m_strModelPath + "_Log").GetString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), {});
    const CString first = "Wrong: The database table (id = " + Id(archive) +
                          ") is not a first priority database table (id=" + Id(customers) +
                          ").\r\nSo, the system moves it to second priority database table on the data assignment "
                          "form. Please check it.";
    const CString second = "Wrong: The database table (id = " + Id(archive) +
                           ") is not a second priority database table (id=" + Id(orders) +
                           ").\r\nSo, the system moves it to last list on the data assignment form. Please check it.";
    EXPECT_NE(text.find(first.GetString()), std::string::npos);
    EXPECT_NE(text.find(second.GetString()), std::string::npos);
    EXPECT_TRUE(boxes.Texts().empty());
}

// Add Variable by row: the chooser's object stored with the row's group and kind, refusals for
// an object twice, a plain object of another object that is public but not static, and a plain
// object in a field row.
TEST_F(DataAssignmentTest, AddVariableStoresTheRowsGroupOrRefuses)
{
    // Orders takes a value from Customers, so Customers is the first table and Orders the second.
    AddRow(name, customers, 0, true);
    AddRow(orderName, orders, 1, true, name);
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case
    {
        UINT list;
        long object;
        const char* message;
        const char* group;
        const char* table;
    } cases[] = {
        {3108, count, "", "0", "0"},
        {23248, flag, "", "1", "0"},
        {3108, shared, "", "0", "0"},
        {3109, total, "", "1", "1"},
        {23254, age, "", "-1", "1"},
        {3107, name, "Caution! This data has already been selected\n", "0", "1"},
        {23248, count, "Caution! This data has already been selected\n", "0", "0"},
        {3108, secret,
         "Error! Your selected data and the current assignment process\nhave been defined in a different object. "
         "So, \nyou should let the selected data have private_type 'static' or 'global'.",
         "", ""},
        {3107, limit, "Error! You should select a database data,\ni.e data table's field data to adding this list.", "",
         ""},
    };
    for (const Case& c : cases) {
        view->GetDlgItem((int)c.list)->SetFocus();
        ASSERT_EQ(DataAssignmentVariableList(view->m_nActiveList), c.list);
        Choose(c.object);
        if (*c.message)
            boxes.Answer(IDOK);
        UserClick(IDC_DA_ADD_VARIABLE);
        if (*c.message) {
            ASSERT_FALSE(boxes.Texts().empty());
            EXPECT_EQ(boxes.Texts().back(), c.message) << c.object;
        }
        EXPECT_EQ(Column(c.object, "Group"), c.group) << c.object;
        EXPECT_EQ(Column(c.object, "Table"), c.table) << c.object;
    }
    // The declaration follows the lists: the objects with their classes, then the first field
    // of rows (2) and (3) with its table.
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "Declaration").SpanExcluding("|"),
              "(long) " + Label("Count", count) + ";(CString) " + Label("Shared", shared) + ";(BOOL) " +
                  Label("Flag", flag) + ";(Customers:" + Id(customers) + "*) " + Label("Name", name) + ";(Orders:" +
                  Id(orders) + "*) " + Label("OrderName", orderName));

    // Delete Variable asks first and removes the selected row.
    UserSelect(3108, 1);
    EXPECT_EQ(view->m_nSelectedObjectId, shared);
    boxes.Answer(IDYES);
    UserClick(IDC_DA_DELETE_VARIABLE);
    EXPECT_EQ(boxes.Texts().back(), "Are You Sure To Delete (original) It ?");
    EXPECT_EQ(Column(shared, "Group"), "");
}

// The example's declaration after OK with Yes.
TEST_F(DataAssignmentTest, OkWritesTheDeclarationOfTheExample)
{
    AddRow(count, model->m_nOrder, 0, false);
    AddRow(name, customers, 0, true);
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);
    boxes.Answer(IDYES);
    UserClick(IDC_DA_OK);
    const CString declaration = "(long) " + Label("Count", count) + ";(Customers:" + Id(customers) + "*) " +
                                Label("Name", name);
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "Declaration"), declaration + "|" + declaration);
}

// Search and preset values: chosen, stored, with the search condition; deleted again; refused
// outside the two phases.
TEST_F(DataAssignmentTest, SearchAndPresetValuesAreChosenStoredAndDeleted)
{
    AddRow(name, customers, 0, true);
    AddRow(count, model->m_nOrder, 0, false);
    AddRow(limit, model->m_nOrder, 0, false);
    AddRow(custName, model->m_nOrder, 0, false);
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);

    // A search value for Name: Equal_To_Data and the condition text.
    UserSelect(3107, 0);
    EXPECT_EQ(Text(view, IDC_DA_SEARCH_VALUE), "   Add     Search Value");
    Choose(-1, Label("CustName", custName));
    UserClick(IDC_DA_SEARCH_VALUE);
    EXPECT_EQ(Column(name, "Equal"), Id(custName));
    EXPECT_EQ(Column(name, "Filter"), "\"[" + Label("Name", name) + "] = '\" + " + Label("CustName", custName) +
                                          " +  \"'\"\r\n\t\t");

    // A preset value for Count is stored as ":" and the id; a preset never gets a condition.
    UserSelect(3108, 0);
    ASSERT_EQ(view->m_nSelectedObjectId, count);
    Choose(-1, Label("Limit", limit));
    UserClick(IDC_DA_SEARCH_VALUE);
    EXPECT_EQ(Column(count, "Reset"), ":" + Id(limit));
    EXPECT_EQ(Column(count, "Filter"), "");

    // Deleting them: Yes clears the search value with its condition, and the preset value.
    UserSelect(3107, 0);
    EXPECT_EQ(Text(view, IDC_DA_SEARCH_VALUE), "   Delete Search Value");
    boxes.Answer(IDYES);
    UserClick(IDC_DA_SEARCH_VALUE);
    EXPECT_EQ(Column(name, "Equal"), "-1");
    EXPECT_EQ(Column(name, "Filter"), "");
    UserSelect(3108, 0);
    boxes.Answer(IDYES);
    UserClick(IDC_DA_SEARCH_VALUE);
    EXPECT_EQ(Column(count, "Reset"), "");

    // Outside Designing and Technical Specification the chooser is refused.
    theApp.m_nWorkingPhase = 1;
    UserSelect(3107, 0);
    boxes.Answer(IDOK);
    UserClick(IDC_DA_SEARCH_VALUE);
    EXPECT_EQ(boxes.Texts().back(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    EXPECT_EQ(Column(name, "Equal"), "-1");

    // A value of a type without a class cannot be converted: refused with both classes named.
    theApp.m_nWorkingPhase = 2;
    const long blob = model->AddObject("Blob", "DA Blob", model->m_nOrder);
    ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Object_Storage = 'static' WHERE Matter_ID = " + Id(blob));
    UserSelect(3108, 0);
    Choose(-1, Label("Blob", blob));
    boxes.Answer(IDOK);
    UserClick(IDC_DA_SEARCH_VALUE);
    EXPECT_EQ(boxes.Texts().back(),
              "Error! The type 'long' variable can not accept a data with type '' data as its value.");
    EXPECT_EQ(Column(count, "Reset"), "");
}

// In assignment mode the value goes to the statement editor, which stores it itself: the form
// stores nothing (the editor, cancelled here, changes nothing); a field with a search value is
// refused.
TEST_F(DataAssignmentTest, AssignmentEditingGoesToTheStatementEditor)
{
    AddRow(name, customers, 0, true, custName);
    AddRow(count, model->m_nOrder, 0, false, -1, "3");
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);
    UserClick(IDC_DA_SHIFT_TO_ASSIGNMENT);
    UserSelect(3108, 0);
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        // The step's process is the target; the variable is the row the builder writes.
        EXPECT_GE(dlg.m_pParams->m_nTargetKind, 0);
        EXPECT_EQ(dlg.m_pParams->m_nElementId, count);
        EXPECT_EQ(dlg.m_pParams->m_bKeepNameIds, 1);
        EXPECT_EQ(dlg.m_pParams->m_strGivenText, "3");
        dlg.EndDialog(IDCANCEL);
    });
    UserClick(IDC_DA_CHANGE_ASSIGNMENT);
    EXPECT_EQ(CurrentFormItem.SubMatter_ID, count);
    EXPECT_EQ(CurrentFormItem.Name, "Count");
    EXPECT_EQ(Column(count, "Reset"), "3");
    UserSelect(3107, 0);
    boxes.Answer(IDOK);
    UserClick(IDC_DA_CHANGE_ASSIGNMENT);
    EXPECT_EQ(boxes.Texts().back(), "Caution!  This item has set 'Equal-To-Value', so can not do 'Reset-Value' !");
}

// End conditions and exit states: insert without and with a selection, set an exit state, change
// a condition (its exit state cleared), delete; the conditions go into every row of the step, the
// exit states into the opened box's row only.
TEST_F(DataAssignmentTest, EndConditionsAndExitStatesAreKeptInBothWorkflows)
{
    // Price Order is a step of Check Order's workflow too.
    model->AddBox(60, WF::kCheckOrder, WF::kPriceOrder, 500, -300);
    CDataAssignmentView* view = Open();
    ASSERT_NE(view, nullptr);
    Build("Count:" + Id(count) + " > 3");
    UserClick(IDC_DA_INSERT_CONDITION);
    Build("Count:" + Id(count) + " < 1");
    UserClick(IDC_DA_INSERT_CONDITION);
    EXPECT_EQ(Lines(view, 23237), "Count:" + Id(count) + " > 3;Count:" + Id(count) + " < 1");
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "End"), ":" + Id(count) + " > 3;:" + Id(count) + " < 1");
    EXPECT_EQ(StepColumn(60, "End"), StepColumn(WF::kBoxPrice, "End"));
    UserSelect(23237, 1);
    Build("Flag");
    UserClick(IDC_DA_INSERT_CONDITION);
    EXPECT_EQ(Lines(view, 23237), "Count:" + Id(count) + " > 3;Flag;Count:" + Id(count) + " < 1");
    EXPECT_EQ(((CListBox*)view->GetDlgItem(23238))->GetCount(), 3);

    // The exit state of the first condition: the states leaving this box.
    UserSelect(23238, 0);
    Choose(WF::kPriced, "priced:7");
    UserClick(IDC_DA_SET_EXIT_STATE);
    EXPECT_EQ(Lines(view, 23238), "priced:7;;");
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "Exit"), "priced:7;;");
    EXPECT_EQ(StepColumn(60, "Exit"), "");

    // Changing the condition clears its exit state.
    UserSelect(23237, 0);
    Build("Flag = 0");
    UserClick(IDC_DA_CHANGE_CONDITION);
    EXPECT_EQ(Lines(view, 23237).Left(9), "Flag = 0;");
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "Exit"), ";;");

    // Delete removes the condition and its exit state.
    UserSelect(23237, 1);
    UserClick(IDC_DA_DELETE_CONDITION);
    EXPECT_EQ(Lines(view, 23237), "Flag = 0;Count:" + Id(count) + " < 1");
    EXPECT_EQ(StepColumn(60, "End"), "Flag = 0;:" + Id(count) + " < 1");

    // Without a selected exit state the user is told so.
    boxes.Answer(IDOK);
    UserClick(IDC_DA_SET_EXIT_STATE);
    EXPECT_EQ(boxes.Texts().back(), "You need select a line in the list.");
}

// The document: the step row found by its tag or through the parent, and a save that writes only
// when something changed.
TEST_F(DataAssignmentTest, DocumentLoadsTheStepRowAndSavesOnlyChanges)
{
    model->SetColumn("WORKFLOW_PROCESS", "End_Conditions", "x > 1", WF::kBoxPrice);
    CDataAssignmentDoc doc;
    long process = WF::kPriceOrder;
    doc.m_pProcess = CProcessObject::LoadOrCreate(process);
    doc.m_pProcess->m_nStepTag = -1;
    EXPECT_EQ(doc.LoadFromDatabase(), 3);
    EXPECT_EQ(doc.m_pProcess->m_nStepTag, WF::kBoxPrice);
    EXPECT_EQ(doc.m_strEndConditions, "x > 1");

    doc.m_strEndConditions = "changed";
    EXPECT_EQ(doc.SaveToDatabase(), 1);
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "End"), "x > 1");
    doc.m_bEndConditionsChanged = TRUE;
    doc.SaveToDatabase();
    EXPECT_EQ(StepColumn(WF::kBoxPrice, "End"), "changed");

    // A process that is no step of any workflow: nothing to load.
    CDataAssignmentDoc lone;
    long other = WF::kCustomerCheck;
    lone.m_pProcess = CProcessObject::LoadOrCreate(other);
    lone.m_pProcess->m_nStepTag = -1;
    EXPECT_EQ(lone.LoadFromDatabase(), 0);
}

// The search condition of every pair of classes, and a pair outside the table.
TEST(SearchCondition, EveryPairOfClassesGivesItsText)
{
    std::string text;
    // The table's rows, each "value field".
    const char* const rows[][2] = {
        {"CString", "CString"}, {"char", "CString"}, {"double", "CString"}, {"long", "CString"}, {"int", "CString"},
        {"BOOL", "CString"},    {"CString", "int"},  {"CString", "char"},   {"CString", "long"}, {"CString", "double"},
        {"CString", "BOOL"},    {"double", "long"},  {"long", "long"},      {"int", "long"},     {"char", "long"},
        {"BOOL", "long"},       {"long", "double"},  {"double", "double"},  {"int", "double"},   {"char", "double"},
        {"BOOL", "double"},     {"double", "int"},   {"long", "int"},       {"int", "int"},      {"char", "int"},
        {"BOOL", "int"},        {"double", "char"},  {"long", "char"},      {"int", "char"},     {"BOOL", "char"},
        {"char", "char"},       {"double", "BOOL"},  {"long", "BOOL"},      {"int", "BOOL"},     {"char", "BOOL"},
        {"BOOL", "BOOL"},
    };
    for (const auto& row : rows) {
        CString condition = SearchConditionText("Name:40", row[1], "Value:12", row[0]);
        condition.Replace("\r", "\\r");
        condition.Replace("\n", "\\n");
        condition.Replace("\t", "\\t");
        text += std::string(row[0]) + " " + row[1] + ": " + condition.GetString() + "\n";
    }
    EXPECT_GOLDEN(text, "SearchConditions.txt");

    // The example, character for character; a missing class gives nothing.
    EXPECT_EQ(SearchConditionText("Name:40", "CString", "CustName:12", "CString"),
              "\"[Name:40] = '\" + CustName:12 +  \"'\"\r\n\t\t");
    EXPECT_EQ(SearchConditionText("Name:40", "", "CustName:12", "CString"), "");
    EXPECT_EQ(SearchConditionText("Name:40", "CTime", "CustName:12", "long"), "");
}
