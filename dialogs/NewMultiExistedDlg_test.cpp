// The new-or-existing element dialog as its callers run it on a model with its directories: what
// each mode shows, the trees and their find buttons, the caller's list, the multi-selection list,
// Accept and Cancel, and the member objects of multi-new mode.

#include "dialogs/NewMultiExistedDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/FieldNameListDlg.h"
#include "common/ModelTables.h"
#include "generator/CodeGenerator.h"
#include "common/TextConversions.h"
#include "platform/core/StringList.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const CString kCancelQuestion = "Are You Sure To Cancel  ?";
const CString kNoSelection = "Error: No selection.";

CString Id(long id)
{
    CString text;
    text.Format("%ld", id);
    return text;
}

// A tree item's label: the element's label, eight blanks, a colon and its id.
CString Label(const char* name, long id)
{
    return CString(name) + "        :" + Id(id);
}

CTreeCtrl* TreeOf(CWnd& dlg)
{
    return static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_NME_TREE));
}

// Every item of the tree, depth first, each label indented by two blanks per level.
std::vector<CString> TreeLines(CWnd& dlg)
{
    CTreeCtrl* pTree = TreeOf(dlg);
    std::vector<CString> lines;
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM hItem, int level) {
        for (; hItem != nullptr; hItem = pTree->GetNextSiblingItem(hItem)) {
            lines.push_back(CString(' ', 2 * level) + pTree->GetItemText(hItem));
            walk(pTree->GetChildItem(hItem), level + 1);
        }
    };
    walk(pTree->GetRootItem(), 0);
    return lines;
}

// The item of an element, wherever it lies in the tree; NULL when the tree does not show it.
HTREEITEM ItemOf(CWnd& dlg, long id)
{
    CTreeCtrl* pTree = TreeOf(dlg);
    std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM hItem) -> HTREEITEM {
        for (; hItem != nullptr; hItem = pTree->GetNextSiblingItem(hItem)) {
            if ((long)pTree->GetItemData(hItem) == id)
                return hItem;
            if (HTREEITEM hFound = find(pTree->GetChildItem(hItem)))
                return hFound;
        }
        return nullptr;
    };
    return find(pTree->GetRootItem());
}

long SelectedId(CWnd& dlg)
{
    HTREEITEM hItem = TreeOf(dlg)->GetSelectedItem();
    return hItem ? (long)TreeOf(dlg)->GetItemData(hItem) : -2;
}

std::vector<CString> PickedNames()
{
    return std::vector<CString>(PickedElementNames, PickedElementNames + std::max(PickedElementCount, 0));
}

std::vector<long> PickedIds()
{
    return std::vector<long>(PickedElementIds, PickedElementIds + std::max(PickedElementCount, 0));
}

// Cancel (or Esc) and Yes to the question: the way out of a dialog whose result does not matter.
void CancelDialog(MessageBoxScript& boxes)
{
    boxes.Answer(IDYES);
    UserKey(VK_ESCAPE);
}

} // namespace

// Objects Orders (Order Date, Order Total, Order Note) and Customers (Customer Name), a process
// Ship with its step Pack, and an actor Clerk with a Trainee, in a model with its directories.
class NewMultiExistedTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        theApp.m_strModelPath = model->ModelPath();
        orders = model->AddObject("Orders", "Folder");
        date = model->AddObject("Order Date", "Time", orders);
        total = model->AddObject("Order Total", "Number", orders);
        note = model->AddObject("Order Note", "Text", orders);
        customers = model->AddObject("Customers", "Folder");
        customerName = model->AddObject("Customer Name", "Text", customers);
        ship = model->AddProcess("Ship");
        pack = model->AddProcess("Pack", ship);
        clerk = model->AddActor("Clerk");
        trainee = model->AddActor("Trainee", clerk);
    }
    void TearDown() override
    {
        model.reset();
        DialogTest::TearDown();
    }
    std::string Log() { return ReadFileBytes(model->ModelPath() + "_Log"); }

    SavedValue<CString> modelPath{theApp.m_strModelPath};
    SavedValue<int> nameDisplay{NativeNameDisplay};
    SavedValue<int> pickedCount{PickedElementCount};
    std::unique_ptr<DirectoryModelFixture> model;
    long orders = 0, date = 0, total = 0, note = 0, customers = 0, customerName = 0;
    long ship = 0, pack = 0, clerk = 0, trainee = 0;
};

TEST_F(NewMultiExistedTest, EachModeShowsWhatItsChoiceNeeds)
{
    model->OpenDirectories();
    struct Case
    {
        int newAllowed, useList, choice, kind;
        bool newShown, listShown, treeShown, acceptShown;
    };
    const Case cases[] = {
        {1, 0, 0, 1, true, false, false, true},  {1, 1, 0, 0, true, false, false, true},
        {1, 0, 1, 1, false, false, true, false}, {1, 1, 1, 0, false, true, false, true},
        {0, 1, 0, 0, false, true, false, true},  {0, 0, 1, 1, false, false, true, false},
        {0, 1, 1, 2, false, false, true, false}, {0, 0, 0, 1, false, false, false, false},
    };
    ItemList items({{"Alpha", "", 1}, {"Beta", "", 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.newAllowed << " L " << c.useList << " C " << c.choice);
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            for (int nID : {IDC_NME_NEW_NAME, IDC_NME_DESCRIPTION, IDC_NME_DESCRIPTION_LABEL})
                EXPECT_EQ(Shown(dlg, nID), c.newShown) << nID;
            EXPECT_EQ(Shown(dlg, IDC_NME_LIST), c.listShown);
            // The find field's label goes with its field.
            for (int nID : {IDC_NME_TREE, IDC_NME_FIND_TEXT, IDC_NME_NAME_LABEL, IDC_NME_ID, IDC_NME_FIND_NEXT, IDC_NME_FIND_PREVIOUS})
                EXPECT_EQ(Shown(dlg, nID), c.treeShown) << nID;
            EXPECT_EQ(Shown(dlg, IDC_NME_ACCEPT), c.acceptShown);
            EXPECT_TRUE(Shown(dlg, IDCANCEL));
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_NME_NEW_RADIO), c.choice == 0 ? 1u : 0u);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_NME_EXISTING_RADIO), c.choice == 1 ? 1u : 0u);
            EXPECT_EQ(Enabled(dlg, IDC_NME_TREE), c.choice == 1);
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Pick One");
            EXPECT_EQ(ControlText(dlg, IDC_NME_NEW_RADIO), "New Object");
            EXPECT_EQ(ControlText(dlg, IDC_NME_EXISTING_RADIO), "Existing Object");
            CancelDialog(boxes);
        });
        CNewMultiExistedDlg dlg(c.kind);
        dlg.m_bNewAllowed = c.newAllowed;
        dlg.m_bUseList = c.useList;
        dlg.m_nChoice = c.choice;
        dlg.m_pItemList = items.Get();
        dlg.m_strNewName = "Beta";
        dlg.m_strTitle = "Pick One";
        dlg.m_strNewRadioText = "New Object";
        dlg.m_strExistingRadioText = "Existing Object";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{kCancelQuestion});
    }
}

TEST_F(NewMultiExistedTest, AFixedChoiceHidesTheRadiosAndLabelsTheDescription)
{
    model->OpenDirectories();
    ItemList items({{"Alpha", "", 1}});
    struct Case
    {
        int newAllowed, useList;
        bool labelShown;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 1, false}}) {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            for (int nID : {IDC_NME_CHOICE_GROUP, IDC_NME_NEW_RADIO, IDC_NME_EXISTING_RADIO})
                EXPECT_FALSE(Shown(dlg, nID)) << nID;
            EXPECT_EQ(Shown(dlg, IDC_NME_DESCRIPTION_LABEL), c.labelShown);
            EXPECT_EQ(ControlText(dlg, IDC_NME_DESCRIPTION_LABEL), "Notes:");
            EXPECT_EQ(Shown(dlg, IDC_NME_LIST), c.useList == 1);
            CancelDialog(boxes);
        });
        CNewMultiExistedDlg dlg(0);
        dlg.m_bNewAllowed = c.newAllowed;
        dlg.m_bUseList = c.useList;
        dlg.m_pItemList = items.Get();
        dlg.m_bFixedChoice = 1;
        dlg.m_strDescriptionLabel = "Notes:";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(NewMultiExistedTest, TheTreeShowsItsDirectoryToTheDepthAndFromTheRootAsked)
{
    // A damaged directory that nests Customers under its own member must still fill the tree.
    model->OpenDirectories();
    FindDirectoryNode(model->ObjectDirectory(), customerName)->AddChildName(Id(customers));
    ItemList marks({{"(used)", "", note}});

    struct Case
    {
        int elementKind;
        int depth;
        long root;
        std::vector<CString> lines;
    };
    const std::vector<CString> allObjects = {
        Label("Orders", orders),
        "  " + Label("Order Date", date),
        "  " + Label("Order Total", total),
        "  " + Label("Order Note", note) + " (used)",
        Label("Customers", customers),
        "  " + Label("Customer Name", customerName),
    };
    const Case cases[] = {
        {1, -1, -1, allObjects},
        {1, 0, -1, allObjects},
        {1, 1, -1, {Label("Orders", orders), Label("Customers", customers)}},
        {1, 2, orders, {allObjects[0], allObjects[1], allObjects[2], allObjects[3]}},
        {1, 1, orders, {allObjects[0]}},
        {1, -1, 9999, {}},
        {2, -1, -1, {Label("Ship", ship), "  " + Label("Pack", pack)}},
        {3, -1, clerk, {Label("Clerk", clerk), "  " + Label("Trainee", trainee)}},
        {5, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.elementKind << " depth " << c.depth << " root " << c.root);
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(TreeLines(dlg), c.lines);
            CTreeCtrl* pTree = TreeOf(dlg);
            if (!c.lines.empty()) {
                int image = -1, selected = -1;
                pTree->GetItemImage(pTree->GetRootItem(), image, selected);
                EXPECT_EQ(image, 0);
                EXPECT_EQ(selected, 1);
                EXPECT_EQ(pTree->GetIndent(), 5u);
                const ImageListData* images = AfxGetImageListData(*pTree->GetImageList(TVSIL_NORMAL));
                ASSERT_NE(images, nullptr);
                EXPECT_EQ(images->images.size(), 4u);
                EXPECT_EQ(images->cx, 13);
                EXPECT_EQ(images->bkColor, RGB(255, 255, 255));
            }
            CancelDialog(boxes);
        });
        CNewMultiExistedDlg dlg(c.elementKind);
        dlg.m_nChoice = 1;
        dlg.m_nTreeDepth = c.depth;
        dlg.m_nRootID = c.root;
        // Marks go by id alone: the object marks are handed to the object tree only.
        dlg.m_pMarkedList = c.elementKind == 1 ? marks.Get() : nullptr;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    // A mark without a shown text takes its name as that text.
    EXPECT_EQ(marks.At(0)->m_strSecondText, "(used)");
}

TEST_F(NewMultiExistedTest, TheCallersListSelectsItsPreselectedEntryAndGivesTheEntryOnAccept)
{
    model->OpenDirectories();
    struct Case
    {
        int newAllowed, choice, sorted;
        const char* newName;
        const char* preselect;
        std::vector<CString> lines;
        const char* selected;
        long resultId;
    };
    const Case cases[] = {
        // Existing choice: the last entry whose shown text holds the preselect text.
        {1, 1, 0, "", "", {"Gamma", "Alpha one", "Beta two"}, "Beta two", 2},
        {1, 1, 1, "", "one", {"Alpha one", "Beta two", "Gamma"}, "Alpha one", 1},
        // List without the new choice: the first line that begins with the new name wins.
        {0, 0, 0, "be", "", {"Gamma", "Alpha one", "Beta two"}, "Beta two", 2},
        {0, 0, 0, "GAM", "one", {"Gamma", "Alpha one", "Beta two"}, "Gamma", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        ItemList items({{"Gamma", "", -7}, {"Alpha", "Alpha one", 1}, {"Beta", "Beta two", 2}});
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(Lines(dlg, IDC_NME_LIST), c.lines);
            CListBox* pList = static_cast<CListBox*>(dlg.GetDlgItem(IDC_NME_LIST));
            ASSERT_GE(pList->GetCurSel(), 0);
            CString line;
            pList->GetText(pList->GetCurSel(), line);
            EXPECT_EQ(line, c.selected);
            EXPECT_TRUE(Shown(dlg, IDC_NME_ACCEPT));
            UserClick(IDC_NME_ACCEPT);
        });
        CNewMultiExistedDlg dlg(0);
        dlg.m_bNewAllowed = c.newAllowed;
        dlg.m_bUseList = 1;
        dlg.m_nChoice = c.choice;
        dlg.m_bAddSorted = c.sorted;
        dlg.m_pItemList = items.Get();
        dlg.m_strNewName = c.newName;
        dlg.m_strPreselectText = c.preselect;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strResultName, c.selected);
        EXPECT_EQ(dlg.m_nResultID, c.resultId);
        EXPECT_EQ(dlg.m_strIdText, Id(c.resultId));
    }
}

TEST_F(NewMultiExistedTest, AcceptWithoutAChoiceSaysSoLogsItAndStays)
{
    model->OpenDirectories();
    struct Case
    {
        int elementKind, useList;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.useList ? "list" : "tree");
        ItemList items({{"Alpha", "", 1}});
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            // Accept is hidden without a choice; Enter still reaches it.
            EXPECT_FALSE(Shown(dlg, IDC_NME_ACCEPT));
            boxes.Answer(IDOK);
            UserKey(VK_RETURN);
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{kNoSelection});
            EXPECT_TRUE(dlg.ContinueModal());
            if (c.useList)
                UserSelect(IDC_NME_LIST, 0);
            else
                UserSelect(IDC_NME_TREE, ItemOf(dlg, date));
            UserClick(IDC_NME_ACCEPT);
        });
        CNewMultiExistedDlg dlg(c.elementKind);
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = c.useList;
        dlg.m_nChoice = c.useList ? 0 : 1;
        dlg.m_pItemList = items.Get();
        dlg.m_strPreselectText = "no such entry";
        dlg.m_strNewName = "no such entry";
        // Without the check an empty find text gets as far as the missing tree item.
        dlg.m_bNoCheck = 1;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nResultID, c.useList ? 1 : date);
        EXPECT_EQ(dlg.m_strResultName, c.useList ? "Alpha" : "Order Date");
    }
    EXPECT_NE(Log().find(kNoSelection.GetString()), std::string::npos);
}

TEST_F(NewMultiExistedTest, FindNextByIdOrTextAndBackToPrevious)
{
    model->OpenDirectories();
    // The folder's mark holds ":<id of Order Total>" as well.
    CString mark = "see :" + Id(total);
    ItemList marks({{"", mark, orders}});
    DialogScript dialogs;
    MessageBoxScript boxes;
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        auto findNext = [&] {
            UserClick(IDC_NME_FIND_NEXT);
            EXPECT_FALSE(Shown(dlg, IDC_NME_ACCEPT));
            return SelectedId(dlg);
        };
        UserType(IDC_NME_FIND_TEXT, ":" + Id(total));
        EXPECT_EQ(findNext(), total);
        EXPECT_EQ(ControlText(dlg, IDC_NME_FIND_TEXT), ":" + Id(total));
        // No further item has that id: nothing changes.
        EXPECT_EQ(findNext(), total);
        EXPECT_EQ(TreeFindHistory.GetCount(), 1);

        // The id's digits alone are found in the first label that holds them.
        UserType(IDC_NME_FIND_TEXT, Id(total));
        EXPECT_EQ(findNext(), orders);

        // Blanks around the find text do not count.
        UserType(IDC_NME_FIND_TEXT, " Order ");
        EXPECT_EQ(findNext(), orders);
        EXPECT_EQ(findNext(), date);
        EXPECT_EQ(findNext(), total);
        EXPECT_EQ(findNext(), note);
        EXPECT_EQ(findNext(), note);
        UserClick(IDC_NME_FIND_PREVIOUS);
        EXPECT_EQ(SelectedId(dlg), total);
        UserClick(IDC_NME_FIND_PREVIOUS);
        EXPECT_EQ(SelectedId(dlg), date);
        UserClick(IDC_NME_FIND_PREVIOUS);
        UserClick(IDC_NME_FIND_PREVIOUS);
        EXPECT_EQ(SelectedId(dlg), orders);
        EXPECT_EQ(findNext(), date);
        EXPECT_EQ(ControlText(dlg, IDC_NME_FIND_TEXT), " Order ");
        EXPECT_EQ(TreeFindHistory.GetCount(), 4);
        CancelDialog(boxes);
    });
    CNewMultiExistedDlg dlg(1);
    dlg.m_nChoice = 1;
    dlg.m_pMarkedList = marks.Get();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(NewMultiExistedTest, SiblingLeavesCollectAFolderSuspendsAndAnotherParentRestarts)
{
    model->OpenDirectories();
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        UserSelect(IDC_NME_TREE, ItemOf(dlg, orders));
        EXPECT_EQ(PickedElementCount, -1);
        for (long id : {date, total, note})
            UserSelect(IDC_NME_TREE, ItemOf(dlg, id));
        EXPECT_EQ(PickedElementCount, 3);
        EXPECT_EQ(PickedNames(), (std::vector<CString>{"Order Date", "Order Total", "Order Note"}));
        EXPECT_EQ(PickedIds(), (std::vector<long>{date, total, note}));
        // An object whose type has a class shows it beside its id.
        EXPECT_EQ(ControlText(dlg, IDC_NME_ID), Id(note) + " <<CString*>>");

        UserSelect(IDC_NME_TREE, ItemOf(dlg, customerName));
        EXPECT_EQ(PickedNames(), std::vector<CString>{"Customer Name"});
        UserSelect(IDC_NME_TREE, ItemOf(dlg, customers));
        EXPECT_EQ(PickedElementCount, -1);
        UserSelect(IDC_NME_TREE, ItemOf(dlg, customerName));
        EXPECT_EQ(PickedIds(), std::vector<long>{customerName});

        EXPECT_EQ(ControlText(dlg, IDC_NME_FIND_TEXT), "Customer Name");
        UserKey(VK_RETURN);
    });
    CNewMultiExistedDlg dlg(1);
    EXPECT_EQ(PickedElementCount, -1);
    PickedElementCount = 0;
    dlg.m_nChoice = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strResultName, "Customer Name");
    EXPECT_EQ(dlg.m_nResultID, customerName);
    EXPECT_EQ(NativeNameDisplay, 0);
}

TEST_F(NewMultiExistedTest, TheMultiSelectionListHoldsAHundredEntries)
{
    // One transaction for the rows: the test is about the dialog, not about committing each row.
    theModelDatabase.m_pDatabase->BeginTrans();
    long many = model->AddObject("Many", "Folder");
    std::vector<long> leaves;
    for (int i = 0; i < PICKED_ELEMENT_MAX + 1; ++i)
        leaves.push_back(model->AddObject("Leaf" + IntToText(i), "Folder", many));
    theModelDatabase.m_pDatabase->CommitTrans();
    model->OpenDirectories();
    DialogScript dialogs;
    MessageBoxScript boxes;
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        UserSelect(IDC_NME_TREE, ItemOf(dlg, many));
        for (long id : leaves)
            UserSelect(IDC_NME_TREE, ItemOf(dlg, id));
        CancelDialog(boxes);
    });
    CNewMultiExistedDlg dlg(1);
    PickedElementCount = 0;
    dlg.m_nChoice = 1;
    dlg.m_nRootID = many;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(PickedElementCount, PICKED_ELEMENT_MAX);
    EXPECT_EQ(PickedElementIds[PICKED_ELEMENT_MAX - 1], leaves[PICKED_ELEMENT_MAX - 1]);
    EXPECT_EQ(PickedElementNames[PICKED_ELEMENT_MAX - 1], "Leaf99");
}

TEST_F(NewMultiExistedTest, ANewNameIsCheckedAsAnIdentifierInTheEnglishInterfaceOnly)
{
    model->OpenDirectories();
    const CString chinese = "订单";
    struct Case
    {
        int native, noCheck;
        CString typed;
        bool accepted;
        int nameDisplay;
    };
    const Case cases[] = {
        {0, 0, chinese, false, 0}, {1, 0, chinese, true, 1},    {0, 0, "  Order_Form ", true, 0},
        {0, 0, "   ", false, 0},   {0, 1, "Order Form", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.native << " '" << c.typed.GetString() << "'");
        NativeLanguageMode = c.native;
        NativeNameDisplay = 1 - c.nameDisplay;
        if (c.native)
            DialogIdTable[17] = IDD_NEW_MULTI_EXISTED + 10000;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(dlg.GetTemplateID(), c.native ? 10202u : 202u);
            EXPECT_FALSE(Shown(dlg, IDC_NME_ACCEPT));
            UserType(IDC_NME_DESCRIPTION, "What it is");
            UserType(IDC_NME_NEW_NAME, c.typed);
            if (!c.accepted && !c.typed.IsEmpty() && c.typed != "   ")
                boxes.Answer(IDOK);
            UserClick(IDC_NME_NEW_NAME);
            UserKey(VK_RETURN); // the default button: Accept
            if (!c.accepted) {
                EXPECT_TRUE(dlg.ContinueModal());
                boxes.Answer(IDYES);
                UserClick(IDCANCEL);
            }
        });
        CNewMultiExistedDlg dlg(1);
        dlg.m_bNoCheck = c.noCheck;
        INT_PTR result = dlg.DoModal();
        if (!c.accepted) {
            EXPECT_EQ(result, IDCANCEL);
            if (c.typed == chinese) {
                EXPECT_EQ(boxes.Texts().front(), "Warning! An Illegal identifier '" + chinese + "'\nA name begins with a letter (A to Z, a to z) or '_', not with '订'.");
            }
            continue;
        }
        EXPECT_EQ(result, IDOK);
        CString expected = c.typed;
        expected.Trim();
        EXPECT_EQ(dlg.m_strResultName, expected);
        EXPECT_EQ(dlg.m_nResultID, -1);
        EXPECT_EQ(dlg.m_strIdText, "-1");
        EXPECT_EQ(dlg.m_strDescription, "What it is");
        EXPECT_EQ(NativeNameDisplay, c.nameDisplay);
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

TEST_F(NewMultiExistedTest, CancelAndEscAskAndNoKeepsTheDialog)
{
    model->OpenDirectories();
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        UserType(IDC_NME_NEW_NAME, "Invoice");
        boxes.Answer(IDNO);
        UserClick(IDCANCEL);
        EXPECT_TRUE(dlg.ContinueModal());
        boxes.Answer(IDNO);
        UserKey(VK_ESCAPE);
        EXPECT_TRUE(dlg.ContinueModal());
        EXPECT_EQ(ControlText(dlg, IDC_NME_NEW_NAME), "Invoice");
        // An IDOK from anywhere but Accept does nothing.
        dlg.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(dlg.ContinueModal());
        boxes.Answer(IDYES);
        UserKey(VK_ESCAPE);
    });
    CNewMultiExistedDlg dlg(1);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>(3, kCancelQuestion));
}

TEST_F(NewMultiExistedTest, APreselectedIdOpensOnTheExistingChoiceWithItsItemFound)
{
    model->OpenDirectories();
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_NME_EXISTING_RADIO), 1u);
        EXPECT_TRUE(Shown(dlg, IDC_NME_TREE));
        EXPECT_EQ(SelectedId(dlg), total);
        EXPECT_EQ(TreeFindHistory.GetCount(), 1);
        // The find goes on from the preselected item.
        UserType(IDC_NME_FIND_TEXT, "Order");
        UserClick(IDC_NME_FIND_NEXT);
        EXPECT_EQ(SelectedId(dlg), orders);
        UserSelect(IDC_NME_TREE, ItemOf(dlg, total));
        UserClick(IDC_NME_ACCEPT);
    });
    CNewMultiExistedDlg dlg(1);
    dlg.m_nPreselectID = total;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nResultID, total);
    EXPECT_EQ(dlg.m_strResultName, "Order Total");
}

TEST_F(NewMultiExistedTest, MultiNewCreatesAMemberObjectForEachListedName)
{
    model->OpenDirectories();
    const CString chinese = "订单 ID";
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& names) {
        CString caption;
        names.GetWindowText(caption);
        EXPECT_EQ(caption, "Add new non-database object data");
        EXPECT_EQ(ControlText(names, IDC_FIELD_NAME_HEADING), "New Name List:");
        UserType(IDC_FIELD_NAME_FIRST + 0, "Ship Date");
        UserType(IDC_FIELD_NAME_FIRST + 1, "Remark Text");
        UserType(IDC_FIELD_NAME_FIRST + 2, chinese);
        // A name the object's class could not declare keeps the list open until it goes.
        UserType(IDC_FIELD_NAME_FIRST + 3, "new");
        boxes.Answer(IDOK);
        UserClick(IDOK);
        ASSERT_TRUE(names.ContinueModal());
        EXPECT_EQ(boxes.LastText().Find("Error! The name of the object 'new' of the object 'Orders' (ID = " +
                                        IntToText((int)orders) + ") is a word that C++"),
                  0);
        UserType(IDC_FIELD_NAME_FIRST + 3, "");
        boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        EXPECT_FALSE(Enabled(dlg, IDC_NME_NEW_NAME));
        EXPECT_EQ(ControlText(dlg, IDC_NME_NEW_NAME), chinese);
        // Accept in multi-new mode needs a tree item.
        boxes.Answer(IDOK);
        UserClick(IDC_NME_ACCEPT);
        EXPECT_EQ(boxes.LastText(), kNoSelection);
        UserClick(IDC_NME_EXISTING_RADIO);
        // The parent item is chosen by program, as a caller's preselection does: a click would
        // give the tree the focus, whose selection of the first item makes the clicked leaf a
        // second selection that starts a new collection in place of the listed names.
        TreeOf(dlg)->SelectItem(ItemOf(dlg, date));
        UserClick(IDC_NME_ACCEPT);
    });
    CNewMultiExistedDlg dlg(1);
    dlg.m_bMultiNew = 1;
    dlg.m_nParentID = orders;
    EXPECT_EQ(dlg.DoModal(), IDOK);

    ASSERT_EQ(PickedElementCount, 3);
    EXPECT_EQ(PickedNames(), (std::vector<CString>{"Ship Date", "Remark Text", chinese}));
    EXPECT_EQ(dlg.m_nResultID, PickedElementIds[2]);
    struct Expected
    {
        CString name, showName, dataType;
    };
    const Expected expected[] = {{"Ship Date", "Ship Date", "Date"},
                                 {"Remark Text", "Remark Text", "Text"},
                                 {"Object__" + Id(PickedElementIds[2]), chinese, "Long"}};
    for (int i = 0; i < 3; ++i) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(PickedElementIds[i]);
        set.Open();
        ASSERT_FALSE(set.IsEOF()) << i;
        EXPECT_EQ(set.m_Name, expected[i].name);
        EXPECT_EQ(set.m_FormShow_Name, expected[i].showName);
        EXPECT_EQ(set.m_Data_Type, expected[i].dataType);
        set.Close();
        EXPECT_EQ(model->CountRows("Matter_SubMatter", "Matter_ID = " + Id(orders) + " AND SubMatter_ID = " +
                                                           Id(PickedElementIds[i])),
                  1);
    }
}

// Two runs of the list on one database table, each with a name of one Chinese character, which has
// no programming name of its own: each member is named by its id, so that the table's two columns
// have two names, no "Error In Convert" box is shown, and Generate takes the table.
TEST_F(NewMultiExistedTest, ChineseNamesOfTwoRunsOfTheListAreNamedByTheirIds)
{
    const long depot = model->AddObject("Depot", "Database");
    const long stock = model->AddObject("Stock", "Database Table", depot);
    model->OpenDirectories();
    MessageBoxScript boxes;
    std::vector<long> made;
    for (const char* name : {"货", "价"}) {
        DialogScript dialogs;
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
            UserType(IDC_FIELD_NAME_FIRST, name);
            boxes.Answer(IDYES);
            UserClick(IDOK);
        });
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            UserClick(IDC_NME_EXISTING_RADIO);
            TreeOf(dlg)->SelectItem(ItemOf(dlg, date));
            UserClick(IDC_NME_ACCEPT);
        });
        PickedElementCount = 0;
        CNewMultiExistedDlg dlg(1);
        dlg.m_bMultiNew = 1;
        dlg.m_nParentID = stock;
        EXPECT_EQ(dlg.DoModal(), IDOK) << name;
        ASSERT_EQ(PickedElementCount, 1) << name;
        made.push_back(PickedElementIds[0]);
    }
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], made[1]);
    for (long id : made) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(id);
        set.Open();
        ASSERT_FALSE(set.IsEOF());
        EXPECT_EQ(set.m_Name, "Object__" + Id(id));
        EXPECT_EQ(set.m_Programming_Object_Name, "Object__" + Id(id));
        set.Close();
        EXPECT_EQ(model->CountRows("Matter_SubMatter", "Matter_ID = " + Id(stock) + " AND SubMatter_ID = " + Id(id)),
                  1);
    }
    for (const CString& box : boxes.Texts())
        EXPECT_LT(box.Find("Error In Convert"), 0) << box;
    // The preparation of Generate judges the model's names: it refuses none of them.
    for (const CString& box : NameRefusalsOfGenerate("Names"))
        ADD_FAILURE() << box;
}

TEST_F(NewMultiExistedTest, ColoursFollowTheDirectoryShown)
{
    model->OpenDirectories();
    struct Case
    {
        int elementKind;
        COLORREF background;
    };
    const Case cases[] = {{1, RGB(255, 255, 204)}, {2, RGB(204, 255, 255)}, {3, RGB(255, 204, 255)}, {0, RGB(152, 255, 204)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elementKind);
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(PaintColors(dlg, IDC_NME_CHOICE_GROUP).first, c.background);
            EXPECT_EQ(PaintColors(dlg, IDC_NME_NEW_NAME), std::make_pair(GetSysColor(COLOR_INFOBK), true));
            CancelDialog(boxes);
        });
        CNewMultiExistedDlg dlg(c.elementKind);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}
