// The SET-VALUE commands of the browser view on the shop page's Source Form: erasing an equal-to
// link, allowed-empty with its check mark, the reset and unable builders, the hiding condition and
// the actors of a button or of the page; and the load order of a form's tables by their links.

#include "browser/CaptureFixture_test.h"
#include "dialogs/ComponentListDlg.h"
#include "formrules/StatementEditor.h"
#include "common/ModelDatabase.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "expression/dialogs/ExpressionFileDlg.h"
#include "model/ModelRows.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinThread.h"
#include "testing/DialogScript.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ItemSettingsTest : public BrowserWindowFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        theApp.m_nWorkingPhase = 2;
        // Name (web item 901) and Amount (902) on the Source Form; Amount takes its value from Name.
        nameRow = AddItem(customerName, 901, -1);
        amountRow = AddItem(amount, 902, customerName);
        label = m_model.AddObject("Title", "Text", sourceForm);
        AddItem(label, 903, -1, "Label");
        for (long web : {901L, 902L, 903L})
            m_model.AddRow<CSubmitFormSet>([&](CSubmitFormSet& s) {
                s.m_Web_Page_Matter_ID = page;
                s.m_Submit_Form_Matter_ID = sourceForm;
                s.m_Submit_Sub_Matter_ID = web;
            });
    }
    long AddItem(long id, long web, long equalTo, const char* type = "EditBox")
    {
        return m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_SubMatter_ID = id;
            s.m_Web_SubMatter_ID = web;
            s.m_Equal_To_Data = equalTo;
            s.m_Item_Type = type;
            s.m_Filter_Rule = equalTo >= 0 ? "rule" : "";
            s.m_Condition_Of_Hiding = "FALSE";
        });
    }
    // Clicks as the capture records them: the one before, then the last.
    static void Select(CFormSubMatterObject& item, long id, long web, const char* name, const char* type = "EditBox",
                       const char* dataType = "Text")
    {
        item.SubMatter_ID = id;
        item.Web_SubMatter_ID = web;
        item.Name = name;
        item.Item_Type = type;
        item.Data_Type = dataType;
    }
    void Click(long id, long web, const char* name, const char* type = "EditBox", const char* dataType = "Text")
    {
        thePreviousSelectedItem = theSelectedItem;
        Select(theSelectedItem, id, web, name, type, dataType);
        theSelectedItem.FormingMatter_ID = sourceForm;
    }
    template <class TSet, class TValue>
    TValue Column(const CString& filter, TValue TSet::*pColumn)
    {
        TValue value{};
        EXPECT_TRUE(ReadFirstModelValue(filter, pColumn, value)) << filter.GetString();
        return value;
    }
    CString Row(long id) { return "FormingMatter_ID = " + IntToText((int)sourceForm) + " AND SubMatter_ID = " + IntToText((int)id); }

    long nameRow = -1, amountRow = -1, label = -1;
};

CFormSubMatterObject* DocItem(CIEHtmlView* pView, long id)
{
    CObList& items = pView->GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (p->SubMatter_ID == id)
            return p;
    }
    return nullptr;
}

}  // namespace

TEST_F(ItemSettingsTest, EraseEqualToRemovesTheLinkInEitherDirection)
{
    struct Case
    {
        const char* what;
        bool amountFirst;    // Amount clicked before Name
        bool answerYes;
        long expectAmountLink;
    };
    const Case cases[] = {{"last takes from prior", true, true, -1},
                          {"prior takes from last", false, true, -1},
                          {"answered No", true, false, customerName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForEachModelRow<CFormSubMatterSet>(Row(amount), [&](CFormSubMatterSet& s) {
            s.Edit();
            s.m_Equal_To_Data = customerName;
            s.m_Filter_Rule = "rule";
            s.Update();
            return false;
        });
        CIEHtmlView* pView = Open();
        ASSERT_NE(pView, nullptr);
        if (c.amountFirst) {
            Click(amount, 902, "Amount");
            Click(customerName, 901, "Name");
        } else {
            Click(customerName, 901, "Name");
            Click(amount, 902, "Amount");
        }
        const size_t shown = m_boxes.Texts().size();
        m_boxes.Answer(c.answerYes ? IDYES : IDNO);
        pView->SendMessage(WM_COMMAND, 3118);
        ASSERT_EQ(m_boxes.Texts().size(), shown + 1);
        EXPECT_EQ(m_boxes.LastText().Left(10), "The data  ");
        EXPECT_EQ(Column(Row(amount), &CFormSubMatterSet::m_Equal_To_Data), c.expectAmountLink);
        EXPECT_EQ(Column(Row(amount), &CFormSubMatterSet::m_Filter_Rule), c.expectAmountLink < 0 ? "" : "rule");
        EXPECT_EQ(DocItem(pView, amount)->Equal_To_Data, c.expectAmountLink);
        EXPECT_EQ(Column(Row(customerName), &CFormSubMatterSet::m_Equal_To_Data), -1);
    }
}

TEST_F(ItemSettingsTest, EraseEqualToOnOneItemTwiceANeitherLinkAndALabel)
{
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ForEachModelRow<CMatterSet>("Matter_ID = " + IntToText((int)page), [](CMatterSet& s) {
        s.Edit();
        s.m_Special_Initial_Value = "special";
        s.Update();
        return false;
    });
    // The same item twice: the page's special value is emptied; Amount's link stays.
    Click(customerName, 901, "Name");
    Click(customerName, 901, "Name");
    m_boxes.Answer(IDYES);
    pView->SendMessage(WM_COMMAND, 3118);
    EXPECT_EQ(Column("Matter_ID = " + IntToText((int)page), &CMatterSet::m_Special_Initial_Value), "");
    EXPECT_EQ(Column(Row(amount), &CFormSubMatterSet::m_Equal_To_Data), customerName);
    // The Label: its caution, no question.
    Click(label, 903, "Title", "Label");
    m_boxes.Answer(IDOK);
    pView->SendMessage(WM_COMMAND, 3118);
    EXPECT_EQ(m_boxes.LastText(), "Caution ! Your previous clicked box is not a edit text box. ");
    // The click before was on a box without an item.
    Click(-1, 904, "Loose");
    Click(customerName, 901, "Name");
    m_boxes.Answer(IDOK);
    pView->SendMessage(WM_COMMAND, 3118);
    EXPECT_EQ(m_boxes.LastText(), "The box in form you have choosen has not set its object name in 'Object Directory'\n"
                                  "Please 'Double Click' the box to set its object first.");
    EXPECT_EQ(m_boxes.Texts().size(), 3u);
}

TEST_F(ItemSettingsTest, AllowedEmptyTogglesAndTheCheckMarkFollowsTheRow)
{
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(customerName, 901, "Name");
    for (int expected : {0, 1}) {
        pView->SendMessage(WM_COMMAND, 23178);
        EXPECT_EQ(Column(Row(customerName), &CFormSubMatterSet::m_Allow_Empty_Value), expected);
        const auto state = AfxQueryCommandState(pView, 23178);
        EXPECT_TRUE(state.bEnabled);
        EXPECT_EQ(state.nCheck, expected);
    }
    // The setting copy follows the clicked item.
    EXPECT_EQ(theSettingItem.SubMatter_ID, customerName);
}

TEST_F(ItemSettingsTest, ResetAndUnableRunTheBuilderOnTheItemsForm)
{
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    DialogScript dialogs;
    Click(customerName, 901, "Name");
    struct Case
    {
        UINT command;
        int kind;
        const char* title;
    };
    for (const Case& c : {Case{3113, -1, "Reset new value:"}, Case{23177, -3, ""}}) {
        const int calls = LastStatementEditorCall().count;
        dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        // The menu keeps 23177 greyed; the operation itself is reached directly.
        if (c.command == 3113)
            pView->SendMessage(WM_COMMAND, c.command);
        else
            pView->OnConditionOfUnableWork();
        EXPECT_EQ(LastStatementEditorCall().count, calls + 1);
        EXPECT_EQ(LastStatementEditorCall().mode, c.kind);
        EXPECT_EQ(LastStatementEditorCall().formId, sourceForm);
        EXPECT_EQ(LastStatementEditorCall().elementId, customerName);
        EXPECT_EQ(LastStatementEditorCall().title, c.title);
        EXPECT_EQ(LastStatementEditorCall().kind, "Condition");
    }
    // A box in no form of the page: the message, no builder, no new object row.
    const long objects = m_model.CountRows("Matter");
    const int calls = LastStatementEditorCall().count;
    Click(customerName, 999, "Name");
    m_boxes.Answer(IDOK).Answer(IDOK);
    pView->SendMessage(WM_COMMAND, 3113);
    pView->OnConditionOfUnableWork();
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{"The clicked box lies in no form of this page.",
                                                    "The clicked box lies in no form of this page."}));
    EXPECT_EQ(LastStatementEditorCall().count, calls);
    EXPECT_EQ(m_model.CountRows("Matter"), objects);
}

TEST_F(ItemSettingsTest, HidingConditionThroughTheExpressionDialog)
{
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    DialogScript dialogs;
    Click(customerName, 901, "Name");
    for (int answer : {IDCANCEL, IDOK}) {
        dialogs.Add<CExpressionFileDlg>([&](CExpressionFileDlg& dlg) {
            EXPECT_EQ(dlg.m_strText, "FALSE");
            dlg.m_strText = "Amount>5";
            dlg.EndDialog(answer);
        });
        pView->SendMessage(WM_COMMAND, 23120);
        const CString expected = answer == IDOK ? "Amount>5" : "FALSE";
        EXPECT_EQ(Column(Row(customerName), &CFormSubMatterSet::m_Condition_Of_Hiding), expected);
        EXPECT_EQ(DocItem(pView, customerName)->Condition_Of_Hiding, expected);
    }
}

TEST_F(ItemSettingsTest, UsedByActorOnAButtonOnThePageAndCancelled)
{
    const long passwords = m_model.AddObject("Password_Set", "Database Table", database);
    m_model.AddObject("User_Name", "Text", passwords);
    const long clerk = m_model.AddActor("Clerk");
    const long send = m_model.AddObject("Send", "Submit", sourceForm);
    AddItem(send, 905, -1, "Button");
    for (int i = 0; i < 2; ++i)
        m_model.AddRow<CWebSubmitSet>([&](CWebSubmitSet& s) { s.m_Web_Page_Matter_ID = page; });
    ForEachModelRow<CMatterSet>("Matter_ID = " + IntToText((int)page), [](CMatterSet& s) {
        s.Edit();
        s.m_FormShow_Name = "shop/page.html";
        s.Update();
        return false;
    });
    // Two forms lead here: Other Form's Go button (its process under "Button: Go"), then a
    // button whose process has no parent, then Third Form's Go (not reached).
    const long other = m_model.AddObject("Other Form", "Web Form");
    const long go = m_model.AddObject("Go", "Submit", other);
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = other;
        s.m_SubMatter_ID = go;
    });
    const long third = m_model.AddObject("Third Form", "Web Form");
    m_model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
        s.m_Matter_ID = third;
        s.m_SubMatter_ID = go;
    });
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = third;
        s.m_SubMatter_ID = go;
    });
    const long parent = m_model.AddProcess("Button: Go");
    m_model.AddProcess("906::Go", parent);
    m_model.AddProcess("907::Lost");
    for (auto [form, element] : {std::pair<long, long>{other, 906}, {other, 907}, {third, 906}})
        m_model.AddRow<CSubmitTargetsSet>([&, form = form, element = element](CSubmitTargetsSet& s) {
            s.m_FormingMatterID = form;
            s.m_SubMatterID = element;
            s.m_Target_Address = "shop/page.html";
        });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    DialogScript dialogs;
    const CString actor = "Clerk:" + IntToText((int)clerk);
    auto answer = [&](int result, CString title) {
        dialogs.Add<CComponentListDlg>([=](CComponentListDlg& dlg) {
            EXPECT_EQ(dlg.m_nElementKind, 3);
            EXPECT_EQ(dlg.m_strTitle, title);
            dlg.m_strList = actor;
            dlg.EndDialog(result);
        });
    };
    const CString stored = ":" + IntToText((int)clerk);

    // The button: its row and document item.
    Click(send, 905, "Send", "Button", "Submit");
    AfxQueryCommandState(pView, 3116);  // the menu opens
    ASSERT_TRUE(AfxQueryCommandState(pView, 23119).bEnabled);
    answer(IDOK, "Add Actors:  for  Send");
    pView->SendMessage(WM_COMMAND, 23119);
    EXPECT_EQ(Column("SubMatter_ID = " + IntToText((int)send), &CFormSubMatterSet::m_Button_Used_By), stored);
    EXPECT_EQ(DocItem(pView, send)->Button_Used_By, stored);

    // The page (a submit element without a model item), cancelled: nothing changes.
    Click(-1, 908, "", "Button", "Submit");
    AfxQueryCommandState(pView, 3116);
    ASSERT_TRUE(AfxQueryCommandState(pView, 23119).bEnabled);
    answer(IDCANCEL, "Add Actors:  as used by actors (for the Web Page)");
    pView->SendMessage(WM_COMMAND, 23119);
    EXPECT_EQ(m_model.CountRows("WEB_SUBMIT", "Page_Used_By = ''"), 2);
    // Accepted: every row of the page, the first target's button; the pass-on stops at the
    // process without a parent, so Third Form's button keeps its list.
    answer(IDOK, "Add Actors:  as used by actors (for the Web Page)");
    pView->SendMessage(WM_COMMAND, 23119);
    EXPECT_EQ(m_model.CountRows("WEB_SUBMIT", "Page_Used_By = '" + stored + "'"), 2);
    EXPECT_EQ(pView->GetDocument()->m_strUsedBy, stored);
    EXPECT_EQ(Column("FormingMatter_ID = " + IntToText((int)other) + " AND SubMatter_ID = " + IntToText((int)go),
                     &CFormSubMatterSet::m_Button_Used_By),
              stored);
    EXPECT_EQ(Column("FormingMatter_ID = " + IntToText((int)third) + " AND SubMatter_ID = " + IntToText((int)go),
                     &CFormSubMatterSet::m_Button_Used_By),
              "");
    EXPECT_TRUE(m_boxes.Texts().empty());
}

namespace {

class ValueLinkCyclesTest : public CaptureFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        items = m_model.AddObject("Items", "Database Table", database);
        itemName = m_model.AddObject("Item_Name", "Text", items);
        form = m_model.AddObject("Chain Form", "Form");
    }
    void Put(long id, long equalTo = -1, const char* type = "EditBox")
    {
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = form;
            s.m_SubMatter_ID = id;
            s.m_Equal_To_Data = equalTo;
            s.m_Item_Type = type;
        });
    }
    struct Result
    {
        int result = -1, nFree = 0, nTables = 0;
        std::vector<long> freeIds, tableIds;
        std::vector<int> counts;
        std::vector<CString> texts;
    };
    Result Check()
    {
        CIEHtmlView view;
        Result r;
        r.result = view.CheckValueLinkCycles(form, r.nFree, r.freeIds, r.nTables, r.tableIds, r.counts, r.texts);
        return r;
    }
    int LogCount(const char* text)
    {
        const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
    CString Ids(std::initializer_list<long> ids)
    {
        CString text = ",";
        for (long id : ids)
            text += IntToText((int)id) + ",";
        return text;
    }
    long items = -1, itemName = -1, form = -1;
};

}  // namespace

TEST_F(ValueLinkCyclesTest, FreeItemsOnlyGiveNoTables)
{
    const long note = m_model.AddObject("Note", "Text", form);
    const long title = m_model.AddObject("Title", "Text", form);
    Put(note);
    Put(title, note, "Label");  // not a data item
    Put(title);
    const Result r = Check();
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.freeIds, (std::vector<long>{note, title}));
    EXPECT_EQ(r.nFree, 2);
    EXPECT_EQ(r.nTables, 0);
}

TEST_F(ValueLinkCyclesTest, TablesThatTakeValuesComeAfterTheirSources)
{
    // Orders takes from Customer; Items takes from none; Customer's own link adds nothing.
    Put(customerName, customerId);
    Put(amount, customerName);
    Put(itemName);
    const Result r = Check();
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.tableIds, (std::vector<long>{customer, items, orders}));
    EXPECT_EQ(r.nTables, 3);
    ASSERT_GE(r.texts.size(), 3u);
    EXPECT_EQ(r.texts[0], "," + Ids({orders}));
    EXPECT_EQ(r.counts[0], 1);
    EXPECT_EQ(r.texts[1], ",,");
    EXPECT_EQ(r.texts[2], ",");
    EXPECT_EQ(r.counts[2], 0);
}

TEST_F(ValueLinkCyclesTest, ACircleIsRefusedWithItsMessageAndLogEntry)
{
    // Customer from Orders, Orders from Items, Items from Customer.
    Put(customerName, amount);
    Put(amount, itemName);
    Put(itemName, customerName);
    const CString english = "Error ! The form (id = " + IntToText((int)form) + " ) has two items, \n" +
                            "their 'database Equale-To' and 'reset' values are pointing to each other or circle.3.\n";
    const CString native = "错误 ! 窗体( 编号 = " + IntToText((int)form) + " ) 有两个项, \n" +
                           "它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.3.\n";
    int logged = 0;
    for (int mode : {0, 1}) {
        NativeLanguageMode = mode;
        m_boxes.Answer(IDOK);
        const Result r = Check();
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(m_boxes.LastText(), mode ? native : english);
        EXPECT_EQ(r.tableIds, (std::vector<long>{items}));  // the last one left unplaced
        ++logged;
        EXPECT_EQ(LogCount("pointing to each other or circle.3.") + LogCount("相互构成死循环的.3."), logged);
    }
}

TEST_F(ValueLinkCyclesTest, AnObjectWithoutAProgrammingNameStopsTheCheck)
{
    m_model.AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "";
        s.m_Data_Type = "Text";
    });
    Put(customerName);
    m_boxes.Answer(IDOK);
    const Result r = Check();
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(m_boxes.LastText(), "Error! A matter name is empty in 'Matter Set'");
    EXPECT_EQ(LogCount("Error! A matter name is empty in 'Matter Set'"), 1);
}
