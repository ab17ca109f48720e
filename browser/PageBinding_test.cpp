// The page scan's binding: web-form processes, reset values, not-empty marks, used-by actors
// and the target row of a page without data objects.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "model/ModelRows.h"
#include "testing/Golden.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using capture::Id;

namespace {

// Reads the form's item row with the given item id.
template <class TRead>
void ReadItem(long formId, long itemId, TRead read)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + Id(formId) + " AND SubMatter_ID = " + Id(itemId);
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    read(set);
    set.Close();
}

long ProcessId(const CString& name)
{
    long id = -1;
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Name = '" + name + "'";
    set.Open();
    if (!set.IsEOF())
        id = set.m_Process_ID;
    set.Close();
    return id;
}

// Every row of every model table, column by column (dates left out: they hold the clock).
std::string ModelRows()
{
    std::ostringstream out;
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own)  \
    {                                                          \
        cls set(theModelDatabase.m_pDatabase);                 \
        set.Open();                                            \
        out << "[" << table << "]\n";                          \
        for (; !set.IsEOF(); set.MoveNext()) {
#define MODEL_LONG(member, column, initial, numbered) out << " " << set.m_##member;
#define MODEL_INT(member, column, initial) out << " " << set.m_##member;
#define MODEL_BOOL(member, column, initial) out << " " << (int)set.m_##member;
#define MODEL_DOUBLE(member, column, initial) out << " " << set.m_##member;
#define MODEL_DATE(member, column)
#define MODEL_TEXT(member, column, width, initial) out << " |" << set.m_##member.GetString();
#define MODEL_TABLE_END(cls) \
    out << "\n";             \
    }                        \
    set.Close();             \
    }
#include "common/ModelTables.inc"
    return out.str();
}

}  // namespace

// The scans write the same rows as they always did, whatever they skip of what a form's earlier
// boxes did already: three scans of a page of forms with several boxes each (one form name used
// by two forms, a login form, boxes of each kind) leave the model as the golden file holds it.
TEST_F(CaptureFixture, TheScansWriteTheRowsAsBefore)
{
    SavedValue<CString> savedResets{theOrderEqualLines};
    theOrderEqualLines.Empty();
    theOrderParenLines.Empty();
    Show("<form name='order' action='/bin/order.cgi' method='post'><input name='Customer_Name'>"
         "<input name='Amount' value='12*'><input type='password' name='Password'><input type='hidden' name='Step'>"
         "<input type='checkbox' name='Gift'><input type='submit' name='Save' value='Save'></form>"
         "<form name='login' action='/bin/login.cgi'><input name='User_Name'><input type='password' name='Password'>"
         "<input type='submit' name='Login' value='Login'></form>"
         "<form name='order' action='/bin/other.cgi'><input name='Price'><input name='Order_ID' class='keyword'>"
         "<input type='submit' name='Send' value='Send'></form>");
    for (int scan = 0; scan < 3; ++scan) {
        m_boxes.Answer(IDOK); // the second form named 'order' is renamed
        Scan();
    }
    std::string told;
    for (const CString& text : m_boxes.Texts())
        told += std::string("box: ") + text.GetString() + "\n";
    EXPECT_GOLDEN(told + ModelRows(), "page-binding-rows.txt");
}

TEST_F(CaptureFixture, ANewWebFormGetsItsProcessesAndOrderValues)
{
    SavedValue<CString> savedResets{theOrderEqualLines};
    const long clerk = m_model.AddActor("Clerk");
    const long manager = m_model.AddActor("Manager");
    CWebCaptureSink& sink =
        Show("<form name='order'><input name='age'><input name='code'><input type='submit' name='Send' value='Send'>"
             "</form>");
    Scan();
    Scan();
    ASSERT_EQ(sink.m_scan.formSlots.size(), 1u);
    // The scan's tables are made afresh at every scan: the ids are copied.
    const CPageScanSlot& slot = sink.m_scan.formSlots[0];
    const long form = sink.m_scan.nFormObjectId;
    ASSERT_GT(form, -1);
    EXPECT_EQ(slot.strFormId, Id(form));
    const long age = slot.boxes[0].nBoxItemId, code = slot.boxes[1].nBoxItemId, sendItem = slot.boxes[2].nBoxItemId;
    const CString N = "order_" + Id(form);
    const long formProcess = ProcessId(N);
    ASSERT_GT(formProcess, -1);
    EXPECT_EQ(m_model.CountRows("PROCESS", "Process_Category = 'Process Web Form'"), 1);
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER", "Process_ID = " + Id(formProcess) + " AND Matter_ID = " + Id(form)), 1);
    const long button = ProcessId("Process_Send");
    ASSERT_GT(button, -1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", "WorkflowProcess_ID = " + Id(formProcess) +
                                                         " AND Sub_Process_ID = " + Id(button) + " AND X1 = 178"),
              1);
    EXPECT_EQ(m_model.CountRows("Form_And_Transfer", "FormingMatter_ID = " + Id(form) +
                                                          " AND Dialog_Return_Variables = ':" + Id(age) + ";:" +
                                                          Id(code) + ";:" + Id(sendItem) + "'"),
              1);
    // The one-step transfer: its step item and its command process.
    EXPECT_EQ(sink.m_scan.strButtonSequence[0].Left(15), "Button Transfer");
    EXPECT_EQ(m_model.CountRows("PROCESS", "Process_Category = 'Program Command'"), 1);

    // A second scan in state 0 makes no second process.
    sink.m_nCaptureState = 0;
    Scan();
    EXPECT_EQ(m_model.CountRows("PROCESS", "Process_Category = 'Process Web Form'"), 1);

    // The order values are taken when the form is captured afresh.
    DeleteRowsWhere<CProcessSet>("Name = '" + N + "'");
    struct Case
    {
        CString resets, marks;
        CString resetAge, restResets;
        BOOL allowEmptyCode;
        CString usedBy, restMarks;
    } cases[] = {
        {";age:" + Id(age) + "= 30 ;x:1=2", ";code(Not Empty){FALSE};Send(Button Used By){Clerk; Manager}", "30",
         ";x:1=2", TRUE, ":" + Id(clerk) + ";:" + Id(manager), ""},
        {";age:" + Id(age), ";code:(Not Empty){ TRUE };Send(Button Used By){Clerk, Nobody}", "", "", FALSE,
         ":" + Id(clerk), ""},
        {";age:x1=5", ";code(Not Empty){0};Send(Button Used By){Nobody}", "", "", TRUE, "", ""},
        // A mark without braces takes the rest of the list.
        {"", ";Send(Button Used By){Nobody};code(Not Empty)FALSE", "", "", FALSE, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resets + " " + c.marks);
        ReadItem(form, age, [](CFormSubMatterSet& s) {
            s.Edit();
            s.m_ResetData.Empty();
            s.Update();
        });
        DeleteRowsWhere<CProcessSet>("Name = '" + N + "'");
        sink.m_nCaptureState = 0;
        theOrderEqualLines = c.resets;
        theOrderParenLines = c.marks;
        Scan();
        EXPECT_EQ(theOrderEqualLines, c.restResets);
        ReadItem(form, age, [&](CFormSubMatterSet& s) { EXPECT_EQ(s.m_ResetData, c.resetAge); });
        ReadItem(form, code, [&](CFormSubMatterSet& s) { EXPECT_EQ(s.m_Allow_Empty_Value, c.allowEmptyCode); });
        ReadItem(form, sendItem, [&](CFormSubMatterSet& s) { EXPECT_EQ(s.m_Button_Used_By, c.usedBy); });
        EXPECT_EQ(theOrderParenLines, c.restMarks);
    }
}

TEST_F(CaptureFixture, APageWithoutDataObjectsWritesTheSourceButtonsTarget)
{
    CaptureWithoutDataObjects = 1;
    CWebCaptureSink& sink = Show("<form name='next'><input name='Amount'></form>");
    m_pDoc->m_nSourceFormId = -1;
    m_pDoc->m_nSourceButtonId = -1;
    m_pDoc->m_strPagePath = "next.html";
    sink.m_nCaptureState = 0;
    Scan();
    EXPECT_EQ(sink.m_nCaptureState, 1);
    EXPECT_EQ(m_model.CountRows("SUBMIT_TARGETS", "FormingMatterID = -1 AND SubMatterID = -1 AND "
                                                  "Target_Type = 'Web Page' AND Target_Address = 'next.html'"),
              1);
    EXPECT_EQ(m_model.CountRows("PROCESS", ""), 0);
}

// A web form whose name has no programming name is told of at every load of the form, as the
// binding loads it for each of its boxes: a later box of the form, which takes the form from the
// directory instead of its row, tells it as well.
TEST_F(CaptureFixture, AFormNameWithoutProgrammingNameIsToldForEachBox)
{
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    Show("<form name='\xe8\xae\xa2\xe5\x8d\x95' action='/bin/order.cgi'><input name='Price'><input name='Amount2'>"
         "<input name='Note'><input type='submit' name='Send' value='Send'></form>");
    Scan();
    Scan();
    CMessageBoxService::Instance().SetPresenter(nullptr);
    // The form made and saved, then its loads at the boxes of both scans.
    int told = 0;
    std::string all;
    for (const CString& text : m_boxes.Texts()) {
        if (text == "Error In Convert ! the name '\xe8\xae\xa2\xe5\x8d\x95' is not English word, and can not to get "
                    "its programming name.")
            ++told;
        all += std::string(text.GetString()) + "\n";
    }
    EXPECT_EQ(told, 13) << all;
}
