// The component list dialog as its callers run it: Add through the element chooser, with and
// without component mode, single entry and pick only; Delete by working phase; and the component
// closure of tables and forms on a model with its directories.
#include "dialogs/ComponentListDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/ModelTables.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

CString Entry(const char* name, long id)
{
    CString text;
    text.Format("%s:%ld", name, id);
    return text;
}

HTREEITEM TreeItemOfId(CWnd& dlg, long id)
{
    CTreeCtrl* pTree = static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_NME_TREE));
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

const CString kNothingTaken = "No 'form' or 'database table' component has been taken !";
const CString kPhaseOnly =
    "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ";

} // namespace

// Tables Clients (Client Name) and Products (Price) under "Database"; the form Orders shows
// Client Name and has a button that opens the dialog Picker, whose own part is Products; Notes
// is a plain object.
class ComponentListDlgTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        theApp.m_strModelPath = model->ModelPath();
        database = model->AddObject("Database", "Folder");
        clients = model->AddObject("Clients", "Database Table", database);
        clientName = model->AddObject("Client Name", "Text", clients);
        products = model->AddObject("Products", "Database Table Matter", database);
        price = model->AddObject("Price", "Number", products);
        ui = model->AddObject("User Interface", "Folder");
        orders = model->AddObject("Orders", "Form", ui);
        picker = model->AddObject("Picker", "Dialog", ui);
        notes = model->AddObject("Notes", "Text");
        AddMemberRow(picker, products);
        AddFormItemRow(orders, clientName, "EditBox");
        AddFormItemRow(orders, 777, "Button");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = " + Id(picker) +
                        " WHERE SubMatter_ID = 777");
        model->OpenDirectories();
        theApp.m_nWorkingPhase = 2;
    }
    void TearDown() override
    {
        model.reset();
        DialogTest::TearDown();
    }
    static CString Id(long id)
    {
        CString text;
        text.Format("%ld", id);
        return text;
    }
    // The next chooser picks the element from its tree.
    static void Choose(DialogScript& dialogs, long id)
    {
        dialogs.Add<CNewMultiExistedDlg>([id](CNewMultiExistedDlg& dlg) {
            HTREEITEM hItem = TreeItemOfId(dlg, id);
            ASSERT_NE(hItem, nullptr);
            UserSelect(IDC_NME_TREE, hItem);
            UserClick(IDC_NME_ACCEPT);
        });
    }

    SavedValue<CString> modelPath{theApp.m_strModelPath};
    std::unique_ptr<DirectoryModelFixture> model;
    long database = 0, clients = 0, clientName = 0, products = 0, price = 0, ui = 0, orders = 0, picker = 0,
         notes = 0;
};

TEST_F(ComponentListDlgTest, AddInComponentModeTakesTheClosureTablesFirst)
{
    const CString all = Entry("Products", products) + ";" + Entry("Clients", clients) + ";" +
                        Entry("Picker", picker) + ";" + Entry("Orders", orders);
    struct Case
    {
        const char* what;
        CString start;
        long chosen;
        CString list;
    };
    const Case cases[] = {
        {"a table alone", "", clients, Entry("Clients", clients)},
        {"a form with its item's table, its button's dialog and that dialog's part", "", orders, all},
        {"what is listed is not taken again", Entry("Clients", clients),
         orders, Entry("Clients", clients) + ";" + Entry("Products", products) + ";" + Entry("Picker", picker) + ";" +
                     Entry("Orders", orders)},
        {"an id followed by a letter is not listed", "Clients:" + Id(clients) + "x", clients,
         "Clients:" + Id(clients) + "x;" + Entry("Clients", clients)},
        {"everything listed adds an empty entry", all, orders, all + ";"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxScript boxes;
        DialogScript dialogs;
        std::vector<CString> shown;
        dialogs.Add<CComponentListDlg>([&](CComponentListDlg& dlg) {
            Choose(dialogs, c.chosen);
            UserClick(IDC_COMPONENT_ADD);
            shown = Lines(dlg, IDC_COMPONENT_LIST);
            EXPECT_EQ(GetCapture(), nullptr);
            EXPECT_EQ(AfxGetWaitCursorCount(), 0);
            UserClick(IDOK);
        });
        CComponentListDlg dlg;
        dlg.m_nElementKind = 1;
        dlg.m_bComponentClosure = TRUE;
        dlg.m_strList = c.start;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strList, c.list);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.list.Mid(c.list.ReverseFind(';') + 1));
    }
}

TEST_F(ComponentListDlgTest, AnElementThatIsNoTableOrFormIsRefusedWithTwoMessages)
{
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CComponentListDlg>([&](CComponentListDlg& dlg) {
        Choose(dialogs, notes);
        boxes.Answer(IDOK).Answer(IDOK);
        UserClick(IDC_COMPONENT_ADD);
        EXPECT_EQ(Lines(dlg, IDC_COMPONENT_LIST), std::vector<CString>{Entry("Clients", clients)});
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(AfxGetWaitCursorCount(), 0);
        UserClick(IDOK);
    });
    CComponentListDlg dlg;
    dlg.m_nElementKind = 1;
    dlg.m_bComponentClosure = TRUE;
    dlg.m_strList = Entry("Clients", clients);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strList, Entry("Clients", clients));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{"The ID =" + Id(notes) + " is not a database not a form, jump over it.", kNothingTaken}));
}

TEST_F(ComponentListDlgTest, PlainAddAppendsOrReplacesAndPickOnlyHidesTheNewChoice)
{
    struct Case
    {
        BOOL singleEntry;
        BOOL pickOnly;
        CString list;
    };
    const Case cases[] = {
        {FALSE, FALSE, "Old:1;" + Entry("Notes", notes) + ";" + Entry("Orders", orders)},
        {TRUE, TRUE, Entry("Orders", orders)},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        DialogScript dialogs;
        std::vector<bool> radiosShown;
        dialogs.Add<CComponentListDlg>([&](CComponentListDlg& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Users");
            EXPECT_EQ(Lines(dlg, IDC_COMPONENT_LIST), std::vector<CString>{"Old:1"});
            for (long id : {notes, orders}) {
                dialogs.Add<CNewMultiExistedDlg>([&, id](CNewMultiExistedDlg& chooser) {
                    radiosShown.push_back(Shown(chooser, IDC_NME_NEW_RADIO));
                    EXPECT_EQ(ControlText(chooser, IDC_NME_NEW_RADIO), c.pickOnly ? "Input New Element:"
                                                                                  : "Selecting A Data_Object:");
                    UserSelect(IDC_NME_TREE, TreeItemOfId(chooser, id));
                    UserClick(IDC_NME_ACCEPT);
                });
                UserClick(IDC_COMPONENT_ADD);
            }
            UserClick(IDOK);
        });
        CComponentListDlg dlg;
        dlg.m_strTitle = "Users";
        dlg.m_strList = "Old:1";
        dlg.m_nElementKind = 1;
        dlg.m_bSingleEntry = c.singleEntry;
        dlg.m_bPickOnly = c.pickOnly;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strList, c.list);
        EXPECT_EQ(radiosShown, std::vector<bool>(2, !c.pickOnly));
    }
}

TEST_F(ComponentListDlgTest, DeleteNeedsADesigningPhaseAndASelection)
{
    struct Case
    {
        int phase;
        int select; // -1: nothing selected
        CString list;
        std::vector<CString> boxes;
    };
    const Case cases[] = {
        {2, 1, "A:1;C:3", {}},
        {32, 0, "B:2;C:3", {}},
        {2, -1, "A:1;B:2;C:3", {}},
        {4, 1, "A:1;B:2;C:3", {kPhaseOnly}},
    };
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.phase;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CComponentListDlg>([&](CComponentListDlg&) {
            if (c.select >= 0)
                UserSelect(IDC_COMPONENT_LIST, c.select);
            if (!c.boxes.empty())
                boxes.Answer(IDOK);
            UserClick(IDC_COMPONENT_DELETE);
            // Cancel still leaves the list as Delete made it.
            UserClick(IDCANCEL);
        });
        CComponentListDlg dlg;
        dlg.m_strList = "A:1;B:2;C:3";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_strList, c.list) << c.phase << " " << c.select;
        EXPECT_EQ(boxes.Texts(), c.boxes);
    }
}

TEST_F(ComponentListDlgTest, TheNativeTemplateIsTakenOnceFromTheTable)
{
    for (int templateId : {13010, 3010}) {
        DialogScript dialogs;
        std::vector<CString> texts;
        dialogs.Add<CComponentListDlg>([&](CComponentListDlg& dlg) {
            for (int id : {IDOK, IDCANCEL, IDC_COMPONENT_ADD, IDC_COMPONENT_DELETE})
                texts.push_back(ControlText(dlg, id));
            UserClick(IDCANCEL);
        });
        if (templateId == 13010)
            DialogIdTable[CComponentListDlg::kTemplateEntry] = 13010;
        CComponentListDlg dlg;
        EXPECT_EQ(DialogIdTable[CComponentListDlg::kTemplateEntry], 3010);
        dlg.DoModal();
        const std::vector<CString> expected =
            templateId == 13010 ? std::vector<CString>{"确定 OK", "取消", "加进", "删除 "}
                                : std::vector<CString>{"OK", "Cancel", "Add", "Delete"};
        EXPECT_EQ(texts, expected);
    }
}
