// The two element lists: the open list sorts and offers Open, New, Delete and Close; the select
// list keeps the caller's order, refuses entries in use by a workflow state, and in data-type mode
// offers the model's user data types.

#include "dialogs/ListOpenDlg.h"
#include "dialogs/SelectListDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "common/ModelTables.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

using ListOpenDlgTest = DialogTest;

TEST_F(ListOpenDlgTest, ShowsTheElementsSortedAndAnswersWithTheButtonAndTheElement)
{
    struct Case
    {
        const char* what;
        int line; // picked before the action; -1 for none
        std::function<void()> act;
        INT_PTR result;
        const char* pickedName; // nullptr for no element
    };
    const Case cases[] = {
        {"Open with nothing picked", -1, [] { UserClick(IDOK); }, IDOK, nullptr},
        {"Open", 1, [] { UserClick(IDOK); }, IDOK, "Beta"},
        {"double-click", -1, [] { UserDoubleClick(IDC_ELEMENT_LIST, 2); }, IDOK, "Gamma"},
        {"New", 0, [] { UserClick(IDC_LIST_NEW); }, IDC_LIST_NEW, "alpha"},
        {"Delete", 2, [] { UserClick(IDC_LIST_DELETE); }, IDC_LIST_DELETE, "Gamma"},
        {"Close", 1, [] { UserClick(IDCANCEL); }, IDCANCEL, "Beta"},
        {"Esc", 0, [] { UserKey(VK_ESCAPE); }, IDCANCEL, "alpha"},
    };
    for (const Case& c : cases) {
        ItemList items({{"Gamma", "", 3}, {"alpha", "", 1}, {"Beta", "Beta", 2}});
        DialogScript dialogs;
        dialogs.Add<CListOpenDlg>([&](CListOpenDlg& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Open Object");
            EXPECT_EQ(Lines(dlg, IDC_ELEMENT_LIST), (std::vector<CString>{"alpha", "Beta", "Gamma"}));
            EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_ELEMENT_LIST))->GetCurSel(), -1);
            EXPECT_TRUE(Enabled(dlg, IDOK));
            EXPECT_TRUE(Enabled(dlg, IDC_LIST_DELETE));
            if (c.line >= 0)
                UserSelect(IDC_ELEMENT_LIST, c.line);
            c.act();
        });
        CListOpenDlg dlg;
        dlg.m_strTitle = "Open Object";
        dlg.m_pItemList = items.Get();
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        if (c.pickedName) {
            ASSERT_NE(dlg.m_pSelectedItem, nullptr) << c.what;
            EXPECT_EQ(dlg.m_pSelectedItem->m_strName, c.pickedName) << c.what;
        } else {
            EXPECT_EQ(dlg.m_pSelectedItem, nullptr) << c.what;
        }
        // An element without a second text is shown by its name and keeps it as second text.
        EXPECT_EQ(items.At(0)->m_strSecondText, "Gamma");
    }
}

TEST_F(ListOpenDlgTest, OpenAndDeleteFollowTheSelectionOnceTheListIsUsed)
{
    ItemList items({{"Order", "", 1}});
    DialogScript dialogs;
    dialogs.Add<CListOpenDlg>([&](CListOpenDlg& dlg) {
        CWnd* pList = dlg.GetDlgItem(IDC_ELEMENT_LIST);
        pList->SetFocus();
        EXPECT_FALSE(Enabled(dlg, IDOK));
        EXPECT_FALSE(Enabled(dlg, IDC_LIST_DELETE));
        UserSelect(IDC_ELEMENT_LIST, 0);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        EXPECT_TRUE(Enabled(dlg, IDC_LIST_DELETE));
        // The list on the tooltip colour; the buttons keep the usual face colour.
        EXPECT_EQ(PaintColors(dlg, IDC_ELEMENT_LIST), std::make_pair(GetSysColor(COLOR_INFOBK), true));
        EXPECT_EQ(PaintColors(dlg, IDC_LIST_NEW).first, GetSysColor(COLOR_BTNFACE));
        UserKey(VK_RETURN);
    });
    CListOpenDlg dlg;
    dlg.m_pItemList = items.Get();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pSelectedItem, items.At(0));
}

using SelectListDlgTest = DialogTest;

TEST_F(SelectListDlgTest, KeepsTheCallersOrderAndRefusesEntriesLinkedByState)
{
    ItemList items({{"Tag 7 (Approve) used/linked by state", "Approve", 7},
                    {"Tag 9 (Send)", "", 9},
                    {"Tag 3 (used/linked by state) Check", "Check", 3}});
    DialogScript dialogs;
    dialogs.Add<CSelectListDlg>([&](CSelectListDlg& dlg) {
        EXPECT_EQ(Lines(dlg, IDC_ELEMENT_LIST), (std::vector<CString>{"Approve", "Tag 9 (Send)", "Check"}));
        EXPECT_FALSE(Shown(dlg, IDC_DATA_TYPE_COMBO));
        // In use after its last ")": neither Select, Enter nor a double-click picks it.
        UserSelect(IDC_ELEMENT_LIST, 0);
        EXPECT_FALSE(Enabled(dlg, IDOK));
        UserKey(VK_RETURN);
        UserDoubleClick(IDC_ELEMENT_LIST, 0);
        EXPECT_TRUE(dlg.ContinueModal());
        // "used/linked by state" before the last ")" does not count.
        UserSelect(IDC_ELEMENT_LIST, 2);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        UserDoubleClick(IDC_ELEMENT_LIST, 1);
    });
    CSelectListDlg dlg;
    dlg.m_pItemList = items.Get();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pSelectedItem, items.At(1));
}

TEST_F(SelectListDlgTest, CancelStillHandsBackTheSelectedElement)
{
    ItemList items({{"Order", "", 1}, {"Invoice", "", 2}});
    DialogScript dialogs;
    dialogs.Add<CSelectListDlg>([](CSelectListDlg&) {
        UserSelect(IDC_ELEMENT_LIST, 1);
        UserClick(IDCANCEL);
    });
    CSelectListDlg dlg;
    dlg.m_pItemList = items.Get();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_pSelectedItem, items.At(1));
}

TEST_F(SelectListDlgTest, DataTypeModeOffersTheUserDataTypesInTableOrder)
{
    ModelFixture model;
    for (const auto& type : {std::pair<const char*, const char*>{"Money", "金额"}, {"Date", "日期"}})
        model.AddRow<CUserDataTypeDefinitionSet>([&](CUserDataTypeDefinitionSet& s) {
            s.m_Data_Type = type.first;
            s.m_Data_Type_Native = type.second;
        });
    struct Case
    {
        int native;
        CString pick; // the entry to pick; empty for none
    };
    const Case cases[] = {{0, "Money"}, {1, "Date    ( 日期 )"}, {0, ""}};
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        DialogScript dialogs;
        std::vector<CString> entries;
        dialogs.Add<CSelectListDlg>([&](CSelectListDlg& dlg) {
            EXPECT_FALSE(Shown(dlg, IDC_ELEMENT_LIST));
            CComboBox* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_DATA_TYPE_COMBO));
            EXPECT_EQ(pCombo->GetCurSel(), -1);
            for (int i = 0; i < pCombo->GetCount(); ++i) {
                CString entry;
                pCombo->GetLBText(i, entry);
                entries.push_back(entry);
                if (!c.pick.IsEmpty() && entry == c.pick)
                    UserSelect(IDC_DATA_TYPE_COMBO, i);
            }
            UserClick(IDOK);
        });
        CSelectListDlg dlg;
        dlg.m_bDataTypeMode = 1;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strDataType, c.pick);
        // The model's types in table order (ours come last), then one empty entry.
        ASSERT_GE(entries.size(), 3u);
        EXPECT_EQ(entries.back(), "");
        EXPECT_EQ(entries[entries.size() - 3], c.native ? "Money    ( 金额 )" : "Money");
        EXPECT_EQ(entries[0], c.native ? "Text    ( 文本 )" : "Text");
    }
}
