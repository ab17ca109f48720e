// The select-one dialog: the id behind an entry (name, colon, id), the preselected line, and the
// member names of the object that the selected entry names.

#include "dialogs/SelectOneDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "common/ModelTables.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

using SelectOneDlgTest = DialogTest;

TEST_F(SelectOneDlgTest, TakesTheIdBehindTheEntry)
{
    enum Action { Accept, DoubleClick };
    struct Case
    {
        const char* list;
        int preselect;
        Action action;
        long id;
        int index;
    };
    const Case cases[] = {
        {"Orders: 12;Items:7", -1, Accept, 7, 1},          // the last line when none is asked for
        {"Orders: 12;Items:7", 0, Accept, 12, 0},
        {"Orders: 12;Items:7", 0, DoubleClick, 12, 0},
        {"Orders;Items:7;Names", 99, Accept, -1, 2},       // an index past the end: the last line
        {"Orders;Items:7;Names", 0, DoubleClick, -1, 0},   // no colon, no id
        {"Orders:abc;Items:7", 0, Accept, -1, 0},          // no number after the colon
        {"a:b:12;x", 0, Accept, 12, 0},                    // Accept reads after the last colon
        {"a:b:12;x", 0, DoubleClick, -1, 0},               // a double-click after the first
        {"Orders: 12 ", 0, Accept, 12, 0},
    };
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
            EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_SELECT_ONE_LIST))->GetCurSel(), c.index);
            if (c.action == Accept)
                UserClick(IDC_SELECT_ONE_ACCEPT);
            else
                UserDoubleClick(IDC_SELECT_ONE_LIST, c.index);
        });
        CSelectOneDlg dlg;
        dlg.m_strNameList = c.list;
        dlg.m_nSelectedIndex = c.preselect;
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.list;
        EXPECT_EQ(dlg.m_nSelectedID, c.id) << c.list << " " << c.action;
        EXPECT_EQ(dlg.m_nSelectedIndex, c.index) << c.list;
    }
}

TEST_F(SelectOneDlgTest, OpensWithItsLabelsAndHidesAcceptWithoutEntries)
{
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Select one:");
        EXPECT_EQ(ControlText(dlg, IDC_SELECT_ONE_NAME_LABEL), "Selecting Name:");
        EXPECT_EQ(ControlText(dlg, IDC_SELECT_ONE_DESCRIPTION_LABEL), "Description:");
        EXPECT_EQ(Lines(dlg, IDC_SELECT_ONE_COMPARE), (std::vector<CString>{"Orders:3", "Items:4"}));
        EXPECT_FALSE(Shown(dlg, IDC_SELECT_ONE_ACCEPT));
        EXPECT_TRUE(Shown(dlg, IDC_SELECT_ONE_CANCEL));
        // Enter finds no selection: the caution, and the dialog stays.
        m_boxes.Answer(IDOK);
        UserKey(VK_RETURN);
        EXPECT_TRUE(dlg.ContinueModal());
        UserClick(IDC_SELECT_ONE_CANCEL);
    });
    CSelectOneDlg dlg;
    dlg.m_strCompareList = "Orders:3;Items:4";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nSelectedID, -1);
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"Caution! Please select one."});
}

TEST_F(SelectOneDlgTest, ListsTheMembersOfTheSelectedObject)
{
    ModelFixture model;
    auto addObject = [&](const char* name) {
        return model.AddRow<CMatterSet>([&](CMatterSet& s) { s.m_Name = name; });
    };
    long orders = addObject("Orders");
    long items = addObject("Items");
    std::vector<long> members;
    for (const char* name : {"Amount", "_IP_Address", "Button_Save", "_IP_Time", "Date", "_IP_Not_Permit"})
        members.push_back(addObject(name));
    long unrelated = addObject("Unrelated");
    for (long member : members)
        model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
            s.m_Matter_ID = orders;
            s.m_SubMatter_ID = member;
        });
    model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
        s.m_Matter_ID = items;
        s.m_SubMatter_ID = unrelated;
    });

    CString list;
    list.Format("Orders:%ld;Items:%ld;Free", orders, items);
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
        EXPECT_EQ(Lines(dlg, IDC_SELECT_ONE_DESCRIPTION), (std::vector<CString>{"Amount", "Date"}));
        EXPECT_EQ(dlg.m_nSelectedID, orders);
        UserSelect(IDC_SELECT_ONE_LIST, 1);
        EXPECT_EQ(Lines(dlg, IDC_SELECT_ONE_DESCRIPTION), (std::vector<CString>{"Unrelated"}));
        UserSelect(IDC_SELECT_ONE_LIST, 2);
        EXPECT_TRUE(Lines(dlg, IDC_SELECT_ONE_DESCRIPTION).empty());
        EXPECT_EQ(dlg.m_nSelectedID, -1);
        UserSelect(IDC_SELECT_ONE_LIST, 1);
        UserClick(IDC_SELECT_ONE_ACCEPT);
    });
    CSelectOneDlg dlg;
    dlg.m_strNameList = list;
    dlg.m_nSelectedIndex = 0;
    dlg.m_bHideCancel = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nSelectedID, items);
}

// The root-class list's long caption gets room beside the title bar's buttons; a short caption
// leaves the template's width.
TEST_F(SelectOneDlgTest, ALongCaptionWidensTheWindow)
{
    const CString longTitle = "Root class Name List: (new process will be defined in the selected object class)";
    int templateWidth = 0;
    for (const CString& title : {CString("Select one:"), longTitle}) {
        DialogScript dialogs;
        dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
            CRect window;
            dlg.GetWindowRect(&window);
            CClientDC dc(&dlg);
            CFont* pOld = dc.SelectObject(dlg.GetFont());
            const int text = dc.GetTextExtent(title).cx;
            dc.SelectObject(pOld);
            if (title == longTitle) {
                EXPECT_GE(window.Width(), text + 100);
                EXPECT_GT(window.Width(), templateWidth);
            } else {
                templateWidth = window.Width();
            }
            UserClick(IDC_SELECT_ONE_CANCEL);
        });
        CSelectOneDlg dlg;
        dlg.m_strTitle = title;
        dlg.m_strNameList = "Orders:12";
        dlg.DoModal();
    }
}

// The root-class list's new root folder, a long entry, shows whole: the name list widens to it and
// the description column moves along.
TEST_F(SelectOneDlgTest, ALongEntryWidensTheListAndMovesTheColumnsBesideIt)
{
    const CString entry = "(a new one root object) subject_Take_Customer_Order  :-1";
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
        CWnd* pList = dlg.GetDlgItem(IDC_SELECT_ONE_LIST);
        CRect list, description;
        pList->GetClientRect(&list);
        CClientDC dc(pList);
        CFont* pOld = dc.SelectObject(dlg.GetFont());
        EXPECT_GE(list.Width(), dc.GetTextExtent(entry).cx);
        dc.SelectObject(pOld);
        pList->GetWindowRect(&list);
        dlg.GetDlgItem(IDC_SELECT_ONE_DESCRIPTION)->GetWindowRect(&description);
        EXPECT_GT(description.left, list.right);
        CRect window;
        dlg.GetWindowRect(&window);
        dlg.GetDlgItem(IDC_SELECT_ONE_CANCEL)->GetWindowRect(&description);
        EXPECT_LE(description.right, window.right);
        UserClick(IDC_SELECT_ONE_CANCEL);
    });
    CSelectOneDlg dlg;
    dlg.m_strNameList = "Orders:12;" + entry;
    dlg.DoModal();
}
