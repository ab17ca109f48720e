// The designer's window commands as a user works them: resizing the window, moving items between
// the main and the extension page, switching pages, Object Definition from the context menu, and
// Find ID; rows read back after the window closes.

#include "designer/DesignerViewTestSupport_test.h"

#include "dialogs/ComponentListDlg.h"
#include "dialogs/NameInputDlg.h"
#include "designer/DesignerText.h"
#include "model/MatterObject.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageQueue.h"
#include "resource.h"
#include "testing/DialogScript.h"

namespace {

using F = DesignerFixture;

class DesignerWindowCommandsTest : public DesignerViewTest
{
protected:
    // The order entry form has items: its designer opens without the opening hint.
    CFormingMatterView* Open(int page = 0)
    {
        CView* pView = frame->OpenFormDesigner(0, "", model.LoadForm(F::kOrderEntry), page);
        auto* pDesigner = dynamic_cast<CFormingMatterView*>(pView);
        if (pDesigner)
            pDesigner->UpdateWindow();
        return pDesigner;
    }
    void SelectItem(CFormingMatterView* pView, long id)
    {
        const CFormSubMatterObject* pItem = Item(pView, id);
        ASSERT_NE(pItem, nullptr) << id;
        Click(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
    }
    // A right click at a point in form units that picks the command from the context menu.
    void ContextCommand(CFormingMatterView* pView, int x, int y, UINT command)
    {
        AfxQueuePopupMenuChoice(command);
        Click(pView, x, y, WM_RBUTTONDOWN);
        AfxPumpPendingMessages();
    }
    int DesignerCount()
    {
        int count = 0;
        for (HWND hChild = GetWindow(frame->m_hWndMDIClient, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
            if (auto* pChild = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hChild)))
                if (dynamic_cast<CFormingMatterView*>(pChild->GetActiveView()))
                    ++count;
        return count;
    }

    SavedValue<double> scaleX{theApp.m_dScaleX};
    SavedValue<double> scaleY{theApp.m_dScaleY};
    SavedValue<CString> findText{FindIdText};
    SavedValue<int> findMode{FindIdMode};
};

TEST_F(DesignerWindowCommandsTest, ResizingStoresTheFramesSizeOnlyFromTheMainPage)
{
    ExecuteModelSql("UPDATE Matter SET Name = 'Order_Entry', Programming_Object_Name = 'Kept_Name' WHERE Matter_ID = 100");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    theApp.m_dScaleX = theApp.m_dScaleY = 1.0;
    CWnd* pFrame = pView->GetParent();
    pFrame->MoveWindow(0, 0, 768, 613);
    EXPECT_EQ(Rows("SELECT X, Y, Programming_Object_Name FROM Matter WHERE Matter_ID = 100"),
              (std::vector<std::string>{"768|612|Kept_Name"}));
    EXPECT_FALSE(pView->m_bFrameMaximized);
    frame->CloseAllChildren();

    // A window on the extension page leaves the stored size alone.
    pView = Open(1);
    ASSERT_NE(pView, nullptr);
    theApp.m_dScaleX = theApp.m_dScaleY = 1.0;
    pView->GetParent()->MoveWindow(0, 0, 500, 400);
    frame->CloseAllChildren();
    EXPECT_EQ(Rows("SELECT X, Y FROM Matter WHERE Matter_ID = 100"), (std::vector<std::string>{"768|612"}));
}

TEST_F(DesignerWindowCommandsTest, OnlyAnItemWithARealHidingConditionChangesPage)
{
    struct Case
    {
        const char* hiding;
        int pageBefore, pageAfter;
        bool refused;
    };
    const Case cases[] = {{"TRUE", 0, 1, false}, {"!TRUE", 0, 1, false}, {"Customer:52 = \"x\"", 1, 0, false},
                          {"FALSE", 0, 0, true},  {"", 0, 0, true},       {"0", 0, 0, true},
                          {"TRUE", 2, 2, false}};
    for (const Case& c : cases) {
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = '%s', Form_PageNo = %d WHERE SubMatter_ID = 52",
                   c.hiding, c.pageBefore);
        ExecuteModelSql(sql);
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        RealFormViewMode = 0; // hidden items are hit too
        Item(pView, F::kCustomer)->Form_PageNo = 0; // shown, so that a click selects it
        SelectItem(pView, F::kCustomer);
        Item(pView, F::kCustomer)->Form_PageNo = c.pageBefore;
        theSelectedItem.Form_PageNo = c.pageBefore;
        if (c.refused)
            boxes.Answer(IDOK);
        const size_t shown = boxes.Boxes().size();
        // The menu entry stays disabled, so no message reaches the handler: it is called itself.
        pView->OnMoveToExtensionPage();
        EXPECT_EQ(boxes.Boxes().size() > shown, c.refused) << c.hiding;
        if (c.refused) {
            EXPECT_EQ(boxes.LastText(), "Note, must click a hiding data !");
        }
        frame->CloseAllChildren();
        EXPECT_EQ(Row(F::kOrderEntry, F::kCustomer, "Form_PageNo"), std::to_string(c.pageAfter)) << c.hiding;
    }
}

TEST_F(DesignerWindowCommandsTest, TheExtensionPageOpensOnlyWhenItHoldsItemsAndAlwaysCloses)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(AfxQueryCommandState(23235).bEnabled) << "no item on the extension page";
    frame->CloseAllChildren();
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Form_PageNo = 1 WHERE SubMatter_ID = 52");
    pView = Open();
    ASSERT_NE(pView, nullptr);
    CommandState state = AfxQueryCommandState(23235);
    EXPECT_TRUE(state.bEnabled);
    EXPECT_EQ(state.nCheck, 0);
    ASSERT_TRUE(UserCommand(23235));
    EXPECT_EQ(pView->GetDocument()->m_nPageNo, 1);
    EXPECT_EQ(RealFormViewMode, 0);
    state = AfxQueryCommandState(23235);
    EXPECT_TRUE(state.bEnabled);
    EXPECT_EQ(state.nCheck, 1);
    // Back on the main page even when the extension page has been emptied meanwhile.
    Item(pView, F::kCustomer)->Form_PageNo = 0;
    EXPECT_TRUE(AfxQueryCommandState(23235).bEnabled);
    ASSERT_TRUE(UserCommand(23235));
    EXPECT_EQ(pView->GetDocument()->m_nPageNo, 0);
}

TEST_F(DesignerWindowCommandsTest, ObjectDefinitionOpensTheItemsFormOrTheExtensionPage)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    // Over an item: the object's definition form.
    ContextCommand(pView, 100, -80, 23548);
    CView* pActive = frame->GetActiveView();
    ASSERT_NE(pActive, nullptr);
    EXPECT_EQ(dynamic_cast<CFormingMatterView*>(pActive), nullptr);
    EXPECT_NE(pActive->GetDocument()->GetTitle().Find("Customer"), -1) << pActive->GetDocument()->GetTitle().GetString();
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    frame->CloseAllChildren();

    // Over an empty place of the main page (no context menu of an empty place offers the command,
    // so it comes as its message): a second designer on the extension page.
    pView = Open();
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    pView->m_ptRightClick = ClientPoint(pView, 600, -560);
    SendMessage(pView->m_hWnd, WM_COMMAND, 23548, 0);
    EXPECT_EQ(DesignerCount(), 2);
    auto* pSecond = dynamic_cast<CFormingMatterView*>(frame->GetActiveView());
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pView);
    EXPECT_EQ(pSecond->GetDocument()->m_nPageNo, 1);
    frame->CloseAllChildren();

    // Outside the Designing and Technical phases only the selection and the pending Add go.
    pView = Open();
    ASSERT_NE(pView, nullptr);
    SelectItem(pView, F::kCustomer);
    ASSERT_TRUE(UserCommand(3003));
    EXPECT_FALSE(pView->m_strPendingKinds.IsEmpty());
    theApp.m_nWorkingPhase = 1;
    pView->m_ptRightClick = ClientPoint(pView, 600, -560);
    SendMessage(pView->m_hWnd, WM_COMMAND, 23548, 0);
    EXPECT_TRUE(pView->m_strPendingKinds.IsEmpty());
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(DesignerCount(), 1);
    theApp.m_nWorkingPhase = 2;
}

TEST_F(DesignerWindowCommandsTest, FindIdTakesATrimmedNumberOnly)
{
    FindIdText = "7";
    FindIdMode = 0;
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        const char* typed;
        bool ok;
        const char* expected;
    };
    const Case cases[] = {{" 12 ", true, "12"}, {"12a", true, "12"}, {"", true, "12"}, {"99", false, "12"}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Search ID");
            UserType(IDC_NAME_EDIT, c.typed);
            if (!c.ok)
                boxes.Answer(IDYES); // "Are You Sure To Cancel  ?"
            UserClick(c.ok ? IDC_NAME_OK : IDC_NAME_CANCEL);
        });
        ASSERT_TRUE(UserCommand(23578));
        EXPECT_EQ(FindIdText, c.expected) << c.typed;
    }
    EXPECT_EQ(FindIdMode, 1);
    EXPECT_EQ(RealFormViewMode, 0);
}

TEST_F(DesignerWindowCommandsTest, UsedByActorNeedsTheUserFieldsOfItsFormKind)
{
    struct Case
    {
        const char* formKind;
        const char* added;    // objects put on the form, ';'-separated
        long selected;        // -1 for none
        bool enabled;
    };
    const Case cases[] = {
        {"Form", "", F::kFirstButton, false},
        {"Form", "User_Name", F::kFirstButton, false},
        {"Form", "User_Name;Position", F::kFirstButton, true},
        {"Form", "USER NAME;User_Actor", F::kFirstButton, true},
        {"Form", "User_Name;Position", -1, false},
        {"Web Form", "", -1, true},
        {"Web Form", "USER NAME", F::kCustomer, false},
    };
    long id = 700;
    for (const Case& c : cases) {
        CString kind;
        kind.Format("UPDATE Matter SET Data_Type = '%s' WHERE Matter_ID = 100", c.formKind);
        ExecuteModelSql(kind);
        ExecuteModelSql("UPDATE Matter SET Data_Type = 'Submit' WHERE Matter_ID = 52");
        for (const CString& name : SplitList(c.added)) {
            if (name.IsEmpty())
                continue;
            CString sql;
            sql.Format("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (%ld, '%s', '%s', 'Text')", id,
                       name.GetString(), name.GetString());
            ExecuteModelSql(sql);
            model.AddItem(F::kOrderEntry, id, "EditBox", 300, -600 - (id - 700) * 40, 400, -636 - (id - 700) * 40);
            ++id;
        }
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        ClearSelectionCopy(theSelectedItem);
        if (c.selected > 0)
            SelectItem(pView, c.selected);
        EXPECT_EQ(AfxQueryCommandState(3058).bEnabled, c.enabled) << c.formKind << " " << c.added << " " << c.selected;
        frame->CloseAllChildren();
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE SubMatter_ID >= 700");
    }
    // Outside the Designing phase the command says where it belongs.
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Form' WHERE Matter_ID = 100");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    theApp.m_nWorkingPhase = 32;
    boxes.Answer(IDOK);
    pView->OnUsedByActor();
    EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    theApp.m_nWorkingPhase = 2;
}

TEST_F(DesignerWindowCommandsTest, UsedByActorStoresTheActorIdsOfAButtonOrOfTheForm)
{
    // A password table with its user name: the login the actors are checked by.
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (80, 'Password', "
                    "'Password', 'Database Table'), (81, 'User_Name', 'User Name', 'Text')");
    AddMemberRow(80, 81);
    model.OpenDirectories();
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    // The form's own list, through the component list of actors.
    ClearSelectionCopy(theSelectedItem);
    {
        DialogScript dialogs;
        dialogs.Add<CComponentListDlg>([](CComponentListDlg& dlg) {
            EXPECT_EQ(dlg.m_nElementKind, 3);
            EXPECT_EQ(dlg.m_strTitle, "Add Actors: the form 'Order_Entry:100' is waiting for actors to open:");
            dlg.m_strList = "Clerk:7;Manager:8";
            dlg.EndDialog(IDOK);
        });
        pView->OnUsedByActor();
    }
    EXPECT_EQ(pView->GetDocument()->m_strUsedBy, ":7;:8");
    EXPECT_EQ(Rows("SELECT Used_By FROM Form_And_Transfer WHERE FormingMatter_ID = 100"),
              (std::vector<std::string>{":7;:8"}));
    // A button's list; Cancel keeps what it had.
    SelectItem(pView, F::kFirstButton);
    {
        DialogScript dialogs;
        dialogs.Add<CComponentListDlg>([](CComponentListDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Add Actors:  for  Save120");
            dlg.m_strList = "Clerk:7";
            dlg.EndDialog(IDOK);
        });
        pView->OnUsedByActor();
        dialogs.Add<CComponentListDlg>([](CComponentListDlg& dlg) {
            dlg.m_strList = "Manager:8";
            dlg.EndDialog(IDCANCEL);
        });
        pView->OnUsedByActor();
    }
    frame->CloseAllChildren();
    EXPECT_EQ(Row(F::kOrderEntry, F::kFirstButton, "Button_Used_By"), ":7");
}

TEST_F(DesignerWindowCommandsTest, TheRealFormViewAlternatesWithTheDesignView)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    struct Step
    {
        UINT command;
        BOOL maximizedAfter;
        int realAfter;
    };
    // From the view's first state (maximised flag 1, real form 1).
    pView->m_bRealViewMaximized = TRUE;
    RealFormViewMode = 1;
    const Step steps[] = {{3072, TRUE, 0}, {3072, FALSE, 1}, {3072, TRUE, 0}, {23200, FALSE, 1}, {3072, TRUE, 0}};
    for (const Step& s : steps) {
        ASSERT_TRUE(UserCommand(s.command)) << s.command;
        EXPECT_EQ(pView->m_bRealViewMaximized, s.maximizedAfter) << s.command;
        EXPECT_EQ(RealFormViewMode, s.realAfter) << s.command;
        EXPECT_EQ(pView->GetParent()->IsZoomed(), s.command == 3072 && s.realAfter == 0) << s.command;
    }
    // The extension page goes back to the main page.
    pView->GetDocument()->m_nPageNo = 1;
    ASSERT_TRUE(UserCommand(3072));
    EXPECT_EQ(pView->GetDocument()->m_nPageNo, 0);
    // During a dynamic button test the view stays as it is.
    SavedValue<int> testing{DynamicButtonTestMode};
    DynamicButtonTestMode = 1;
    const int real = RealFormViewMode;
    boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(3072));
    EXPECT_EQ(boxes.LastText(), "Not show hiding items at Dynamic Testing status!");
    EXPECT_EQ(RealFormViewMode, real);
}

} // namespace
