// Controls as a user and the system's code meet them: which actions notify the parent, and what
// the controls keep.

#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "platform/testdata/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// A top-level window that records the notifications of its controls.
class NotifyLog : public TestParentWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        events.push_back({LOWORD(wParam), HIWORD(wParam)});
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
        notes.push_back(hdr->code);
        if (hdr->code == TVN_SELCHANGED) {
            selectionActions.push_back(reinterpret_cast<NMTREEVIEW*>(lParam)->action);
            selectedItems.push_back(reinterpret_cast<NMTREEVIEW*>(lParam)->itemNew.hItem);
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    int Count(UINT id, UINT code) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e.first == id && e.second == code ? 1 : 0;
        return n;
    }

    std::vector<std::pair<UINT, UINT>> events;
    std::vector<UINT> notes;
    std::vector<UINT> selectionActions;
    std::vector<HTREEITEM> selectedItems;
};

const DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

} // namespace

TEST(Edit, SendsChangeOnTypingAndOnTextSetByProgramExceptMultiLine)
{
    struct Case
    {
        const char* what;
        DWORD style;
        bool typed;
        const char* text;
        int changes;
    };
    const Case cases[] = {
        {"single line, set by program", ES_AUTOHSCROLL, false, "abc", 1},
        {"single line, set to the same text", ES_AUTOHSCROLL, false, "start", 1},
        {"multi-line, set by program", ES_MULTILINE, false, "abc", 0},
        {"single line, typed", ES_AUTOHSCROLL, true, "ab", 2},
        {"multi-line, typed", ES_MULTILINE, true, "ab", 2},
        {"typed Chinese, one notification a character", ES_AUTOHSCROLL, true, "名称", 2},
    };
    for (const Case& c : cases) {
        NotifyLog parent;
        CEdit edit;
        ASSERT_TRUE(edit.Create(kChild | c.style, CRect(10, 10, 200, 30), &parent, 10));
        edit.SetWindowText("start");
        parent.events.clear();
        if (c.typed)
            EXPECT_TRUE(UserType(edit.m_hWnd, c.text));
        else
            edit.SetWindowText(c.text);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(parent.Count(10, EN_CHANGE), c.changes) << c.what;
        EXPECT_EQ(parent.Count(10, EN_UPDATE), c.changes) << c.what;
        EXPECT_EQ(edit.GetModify(), c.typed) << c.what;
    }
}

TEST(Edit, KeepsItsLimitReadOnlyStateAndClipboardRules)
{
    NotifyLog parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(kChild, CRect(10, 10, 200, 30), &parent, 11));
    // The limit counts a Chinese character twice, as the double-byte code page did.
    edit.LimitText(5);
    UserType(edit.m_hWnd, "ab名称");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "ab名");
    EXPECT_EQ(parent.Count(11, EN_MAXTEXT), 1);

    edit.SetSel(0, 2);
    edit.Copy();
    edit.SetSel(-1, 0);
    edit.SetReadOnly(TRUE);
    parent.events.clear();
    EXPECT_TRUE(UserType(edit.m_hWnd, "zz"));
    edit.Paste();
    edit.GetWindowText(text);
    EXPECT_EQ(text, "ab名");
    EXPECT_EQ(parent.Count(11, EN_CHANGE), 0);

    edit.SetReadOnly(FALSE);
    edit.SetSel(0, -1);
    edit.Paste();
    edit.GetWindowText(text);
    EXPECT_EQ(text, "ab");
}

// A parent that empties a combo box's edit part when its list opens, as a dialog that exchanges an
// empty text on CBN_DROPDOWN does.
class EmptyOnDropdown : public NotifyLog
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == CBN_DROPDOWN) {
            CWnd* pCombo = CWnd::FromHandle((HWND)lParam);
            CString text;
            pCombo->GetWindowText(text);
            textAtDropdown.push_back(text);
            pCombo->SetWindowText("");
        }
        return NotifyLog::OnCommand(wParam, lParam);
    }
    std::vector<CString> textAtDropdown;
};

TEST(ListAndCombo, APickOpensTheListFirstAndAnEditPartEmptiedThenTakesThePickedLine)
{
    for (DWORD style : {(DWORD)CBS_DROPDOWN, (DWORD)CBS_DROPDOWNLIST}) {
        SCOPED_TRACE(style);
        EmptyOnDropdown parent;
        CComboBox combo;
        ASSERT_TRUE(combo.Create(kChild | style, CRect(0, 0, 100, 100), &parent, 21));
        for (const char* s : {"one", "two"})
            combo.AddString(s);
        combo.SetCurSel(0);
        EXPECT_TRUE(UserSelect(combo.m_hWnd, 1));
        // The opening comes before the choice, with the text of the moment.
        std::vector<UINT> codes;
        for (const auto& e : parent.events)
            if (e.first == 21)
                codes.push_back(e.second);
        const std::vector<UINT> expected = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE};
        EXPECT_EQ(codes, expected);
        ASSERT_EQ(parent.textAtDropdown.size(), 1u);
        EXPECT_EQ(parent.textAtDropdown[0], "one");
        CString text;
        combo.GetWindowText(text);
        EXPECT_EQ(text, "two");
        EXPECT_EQ(combo.GetCurSel(), 1);
        // A click opens the list: the parent hears it and empties an edit part while it is open.
        EXPECT_TRUE(UserClick(combo.m_hWnd));
        EXPECT_TRUE(combo.GetDroppedState());
        ASSERT_EQ(parent.textAtDropdown.size(), 2u);
        combo.GetWindowText(text);
        EXPECT_EQ(text, style == (DWORD)CBS_DROPDOWN ? "" : "two");
        EXPECT_TRUE(UserClick(combo.m_hWnd));
        EXPECT_FALSE(combo.GetDroppedState());
    }
}

TEST(ListAndCombo, SelectionByProgramIsSilentAndByTheUserNotifies)
{
    NotifyLog parent;
    CListBox list;
    CComboBox combo;
    ASSERT_TRUE(list.Create(kChild | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 20));
    ASSERT_TRUE(combo.Create(kChild | CBS_DROPDOWNLIST, CRect(0, 110, 100, 200), &parent, 21));
    for (const char* s : {"one", "two", "three"}) {
        list.AddString(s);
        combo.AddString(s);
    }
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(parent.Count(20, LBN_SELCHANGE), 0);
    EXPECT_EQ(parent.Count(21, CBN_SELCHANGE), 0);

    EXPECT_TRUE(UserSelect(list.m_hWnd, 2));
    EXPECT_TRUE(UserSelect(combo.m_hWnd, 0));
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(combo.GetCurSel(), 0);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "one");
    EXPECT_EQ(parent.Count(20, LBN_SELCHANGE), 1);
    EXPECT_EQ(parent.Count(21, CBN_SELCHANGE), 1);
    EXPECT_EQ(parent.Count(21, CBN_DROPDOWN), 1);

    // A double click on the blank area under the lines tells the parent and keeps the selection;
    // a list whose lines fill the box has no such area.
    EXPECT_TRUE(UserDoubleClick(list.m_hWnd, -1));
    EXPECT_EQ(parent.Count(20, LBN_DBLCLK), 1);
    EXPECT_EQ(list.GetCurSel(), 2);
    CListBox full;
    ASSERT_TRUE(full.Create(kChild | LBS_NOTIFY, CRect(0, 0, 100, 13), &parent, 22));
    full.AddString("only");
    EXPECT_FALSE(UserDoubleClick(full.m_hWnd, -1));

    // Without LBS_NOTIFY a list box keeps its selection changes to itself.
    list.ModifyStyle(LBS_NOTIFY, 0);
    EXPECT_TRUE(UserDoubleClick(list.m_hWnd, 0));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(parent.Count(20, LBN_SELCHANGE), 1);
    EXPECT_EQ(parent.Count(20, LBN_DBLCLK), 1); // the one on the blank area above

    // A hidden control cannot be reached by the user.
    list.ShowWindow(SW_HIDE);
    EXPECT_FALSE(UserSelect(list.m_hWnd, 1));
    EXPECT_EQ(list.GetCurSel(), 0);
}

// A field's combo or list box gives back exactly the text it was shown: it chooses only a line that
// shows the text in its letter case too; another text stands in a combo box's edit part, and a list
// box shows it on a line of its own, which goes again when the list shows another value.
TEST(ListAndCombo, AFieldsTextShownInItsBoxComesBackAsItWas)
{
    NotifyLog parent;
    CComboBox combo;
    CListBox list;
    ASSERT_TRUE(combo.Create(kChild | CBS_DROPDOWN, CRect(0, 0, 100, 100), &parent, 21));
    ASSERT_TRUE(list.Create(kChild, CRect(0, 110, 100, 200), &parent, 20));
    for (const char* s : {"Ann", "Anna"}) {
        combo.AddString(s);
        list.AddString(s);
    }
    struct Case
    {
        const char* value;
        int line; // the line chosen for it, -1 for none of the two
    };
    const Case cases[] = {{"Ann", 0}, {"ann", -1}, {"Anna", 1}, {"An", -1}, {"Bob", -1},
                          {"a\r\nb", -1}, {"", -1}, {"Anna", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CString shown = c.value, taken = "?";
        CDataExchange show(&parent, FALSE), take(&parent, TRUE);
        DDX_FieldCBString(&show, 21, shown, "Name");
        DDX_FieldCBString(&take, 21, taken, "Name");
        EXPECT_EQ(taken, c.value);
        if (c.line >= 0) {
            EXPECT_EQ(combo.GetCurSel(), c.line);
        }
        taken = "?";
        DDX_FieldLBString(&show, 20, shown, "Name");
        DDX_FieldLBString(&take, 20, taken, "Name");
        EXPECT_EQ(taken, c.value);
        const bool ownLine = c.line < 0 && *c.value;
        EXPECT_EQ(list.GetCount(), ownLine ? 3 : 2);
        EXPECT_EQ(list.GetCurSel(), ownLine ? 2 : c.line);
    }
}

// A number box with a fixed count of decimals shows its number with them, in an edit, a combo and a
// list box alike; left as it was shown, it gives back the number with every digit it had, and a
// number typed into it is taken whole, also with more decimals than the box shows.
TEST(FieldDecimals, ANumberShowsTheDecimalsOfItsBoxAndKeepsItsOwn)
{
    NotifyLog parent;
    CEdit edit;
    CComboBox combo;
    CListBox list;
    ASSERT_TRUE(edit.Create(kChild, CRect(0, 0, 100, 20), &parent, 22));
    ASSERT_TRUE(combo.Create(kChild | CBS_DROPDOWN, CRect(0, 30, 100, 100), &parent, 21));
    ASSERT_TRUE(list.Create(kChild, CRect(0, 110, 100, 200), &parent, 20));
    combo.AddString("1500.50");
    list.AddString("1500.50");
    struct Case
    {
        double value;
        int decimals; // -1: the box shows the number in its own format
        const char* shown;
    };
    const Case cases[] = {{1500.5, 2, "1500.50"},   {1500.5678, 2, "1500.57"}, {7, 4, "7.0000"},
                          {-0.001, 2, "0.00"},      {-2.5e3, 0, "-2500"},       {1e-310, 2, "0.00"},
                          {AFX_NULL_DOUBLE, 2, ""}, {1500.5678, -1, "1500.5678"}};
    using Exchange = void (*)(CDataExchange*, int, double&, LPCTSTR);
    const std::pair<int, Exchange> boxes[] = {{22, DDX_FieldText}, {21, DDX_FieldCBString}, {20, DDX_FieldLBString}};
    for (const Case& c : cases) {
        for (const auto& [id, exchange] : boxes) {
            SCOPED_TRACE(std::string(c.shown) + " in box " + std::to_string(id));
            auto run = [&, id = id, exchange = exchange](BOOL save, double& value) {
                CDataExchange dx(&parent, save);
                if (c.decimals >= 0)
                    DDX_FieldDecimals(&dx, id, c.decimals);
                exchange(&dx, id, value, "Price");
            };
            double shown = c.value, taken = c.value;
            run(FALSE, shown);
            CString text;
            if (id == 20 && list.GetCurSel() >= 0)
                list.GetText(list.GetCurSel(), text);
            else if (id != 20)
                parent.GetDlgItem(id)->GetWindowText(text);
            EXPECT_EQ(text, c.shown);
            run(TRUE, taken);
            EXPECT_TRUE(AfxIsNull(c.value) ? AfxIsNull(taken) : taken == c.value) << taken;
        }
        // Typed: the number as typed, every digit of it.
        for (const char* typed : {"2.71828", "1500.5"}) {
            edit.SetWindowText(typed);
            double taken = c.value;
            CDataExchange dx(&parent, TRUE);
            DDX_FieldDecimals(&dx, 22, 2);
            DDX_FieldText(&dx, 22, taken, "Price");
            EXPECT_EQ(taken, std::strtod(typed, nullptr)) << typed;
        }
    }
}

TEST(ListBox, SortedBoxKeepsItemDataWithItsStrings)
{
    NotifyLog parent;
    CListBox list;
    ASSERT_TRUE(list.Create(kChild | LBS_SORT, CRect(0, 0, 100, 100), &parent, 30));
    const std::pair<const char*, DWORD_PTR> items[] = {{"pear", 1}, {"Apple", 2}, {"banana", 3}};
    for (const auto& item : items)
        list.SetItemData(list.AddString(item.first), item.second);
    list.SetCurSel(list.FindStringExact(-1, "PEAR"));
    EXPECT_EQ(list.GetCurSel(), 2);

    list.SetItemData(list.AddString("apricot"), 4);
    EXPECT_EQ(list.GetCurSel(), 3) << "the selection moves with its line";
    EXPECT_EQ(list.DeleteString(0), 3);
    const std::pair<const char*, DWORD_PTR> expected[] = {{"apricot", 4}, {"banana", 3}, {"pear", 1}};
    ASSERT_EQ(list.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        CString text;
        list.GetText(i, text);
        EXPECT_EQ(text, expected[i].first);
        EXPECT_EQ(list.GetItemData(i), expected[i].second);
    }
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetItemData(7), (DWORD_PTR)LB_ERR);
    EXPECT_EQ(list.InsertString(9, "far"), LB_ERR);
    EXPECT_EQ(list.FindString(-1, "ba"), 1);
}

TEST(TreeCtrl, WalksItemsAndTellsClicksBeforeSelection)
{
    NotifyLog parent;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(kChild | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &parent, 40));
    HTREEITEM root = tree.InsertItem("Objects");
    HTREEITEM order = tree.InsertItem("Order", root);
    HTREEITEM client = tree.InsertItem("Client", root, TVI_SORT);
    tree.SetItemData(order, 17);
    EXPECT_EQ(tree.GetChildItem(root), client);
    EXPECT_EQ(tree.GetNextSiblingItem(client), order);
    EXPECT_EQ(tree.GetParentItem(order), root);
    EXPECT_EQ(tree.GetItemData(order), 17u);
    EXPECT_EQ(tree.GetItemText(client), "Client");

    tree.SelectItem(client);
    EXPECT_EQ(parent.notes, (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED}));
    parent.notes.clear();
    EXPECT_TRUE(UserSelect(tree.m_hWnd, order));
    EXPECT_EQ(tree.GetSelectedItem(), order);
    // The click comes first: a handler of NM_CLICK still sees the old selection.
    EXPECT_EQ(parent.notes, (std::vector<UINT>{NM_SETFOCUS, NM_CLICK, TVN_SELCHANGING, TVN_SELCHANGED}));
    EXPECT_EQ(parent.selectionActions, (std::vector<UINT>{TVC_UNKNOWN, TVC_BYMOUSE}));

    tree.DeleteItem(root);
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST(TreeCtrl, FocusWithoutASelectionSelectsTheFirstItemBeforeTheClickedOne)
{
    NotifyLog parent;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(kChild | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &parent, 40));
    HTREEITEM root = tree.InsertItem("Objects");
    HTREEITEM leaf = tree.InsertItem("Order", root);
    tree.Expand(root, TVE_EXPAND);
    parent.notes.clear();

    // The click on the leaf gives the tree the focus first: the first item is selected then, and
    // the leaf's selection arrives as a change from it.
    EXPECT_TRUE(UserSelect(tree.m_hWnd, leaf));
    EXPECT_EQ(tree.GetSelectedItem(), leaf);
    EXPECT_EQ(parent.notes, (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED, NM_SETFOCUS, NM_CLICK, TVN_SELCHANGING,
                                                TVN_SELCHANGED}));
    EXPECT_EQ(parent.selectionActions, (std::vector<UINT>{TVC_UNKNOWN, TVC_BYMOUSE}));
    EXPECT_EQ(parent.selectedItems, (std::vector<HTREEITEM>{root, leaf}));

    // With a selection, or with no items, the focus selects nothing.
    parent.notes.clear();
    parent.SetFocus();
    tree.SetFocus();
    EXPECT_EQ(parent.notes, (std::vector<UINT>{NM_KILLFOCUS, NM_SETFOCUS}));
    tree.DeleteAllItems();
    parent.SetFocus();
    tree.SetFocus();
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST(TreeCtrl, DrawsItsImagesFromAnImageListItDoesNotOwn)
{
    CWinApp app;
    HICON hIcon = app.LoadIcon(IDI_APP);
    ASSERT_NE(hIcon, nullptr);
    CImageList images;
    ASSERT_TRUE(images.Create(13, 13, ILC_COLOR8, 0, 4));
    EXPECT_FALSE(images.Create(16, 16, ILC_COLOR8, 0, 4));
    EXPECT_EQ(images.SetBkColor(RGB(255, 255, 255)), (COLORREF)CLR_NONE);
    EXPECT_EQ(images.Add(hIcon), 0);
    EXPECT_EQ(images.Add(hIcon), 1);
    // Only icons the program has become images.
    EXPECT_EQ(images.Add(nullptr), -1);
    EXPECT_EQ(images.Add(reinterpret_cast<HICON>((UINT_PTR)4242)), -1);
    const ImageListData* data = AfxGetImageListData(images);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->images.size(), 2u);
    EXPECT_EQ(std::make_pair(data->cx, data->bkColor), std::make_pair(13, (COLORREF)RGB(255, 255, 255)));

    NotifyLog parent;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(kChild, CRect(0, 0, 200, 200), &parent, 40));
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), &images);
    EXPECT_EQ(tree.GetImageList(TVSIL_STATE), nullptr);
    EXPECT_EQ(tree.SetImageList(nullptr, TVSIL_NORMAL), &images);
    tree.SetImageList(&images, TVSIL_NORMAL);
    // The list goes with its object; the tree then finds none and draws no images.
    HIMAGELIST hImages = images.GetSafeHandle();
    EXPECT_TRUE(images.DeleteImageList());
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), nullptr);
    EXPECT_EQ(AfxGetImageListData(hImages), nullptr);
}

TEST(Window, ScrollingTheContentsMovesEveryChildWithThem)
{
    NotifyLog parent;
    CEdit edit;
    edit.Create(kChild, CRect(10, 20, 110, 40), &parent, 11);
    CListBox list;
    list.Create(kChild, CRect(200, 30, 260, 90), &parent, 12);
    parent.ScrollWindow(-16, 8);
    CRect r;
    edit.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(-6, 28, 94, 48));
    list.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(184, 38, 244, 98));
    // With a rectangle only the drawing is redone; nothing moves.
    CRect area(0, 0, 50, 50);
    parent.ScrollWindow(5, 5, &area);
    edit.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(-6, 28, 94, 48));
}
