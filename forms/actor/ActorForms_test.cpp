// The actor definition forms as a person meets them in the main frame: names, sub-actors, duties
// and the description go into the model through OK, the choosers refuse cycles silently, the phase
// rules undo what they refuse, and Cancel keeps further edits out of the model.

#include "forms/actor/ActorForms.h"

#include "app/MainFrameTestSupport_test.h"
#include "app/StartupDialogs.h"
#include "app/WorkingCopy.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/HelpEditDlg.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsObject.h"
#include "diagram/GraphicsContainer.h"
#include "model/ActorObject.h"
#include "platform/core/Path.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A filter with numbers.
CString Where(const char* format, long a, long b = 0)
{
    CString text;
    text.Format(format, a, b);
    return text;
}

// What a control of the active form shows.
CString ControlText(int nID)
{
    CString text;
    CWnd::FromHandle(AfxFindUserControl(nID))->GetWindowText(text);
    return text;
}

using Pairs = std::vector<std::pair<long, long>>;

TEST(ActorClimbTest, ReachesAnAncestorAndEndsAtMissingParentsAndStoredCycles)
{
    struct Case
    {
        Pairs pairs; // (parent, child)
        long start;
        long sought;
        BOOL reaches;
    };
    const Case cases[] = {
        {{{1, 2}, {2, 3}}, 3, 1, TRUE},
        {{{1, 2}, {2, 3}}, 3, 2, TRUE},
        {{{1, 2}, {2, 3}}, 3, 4, FALSE},
        {{{1, 2}, {2, 3}}, 1, 3, FALSE},
        {{{0, 2}}, 2, 0, FALSE},
        // Only the first pair of a child counts.
        {{{5, 3}, {1, 3}}, 3, 1, FALSE},
        // A two-actor cycle stored in the table ends the climb.
        {{{7, 8}, {8, 7}}, 7, 9, FALSE},
        {{{7, 8}, {8, 7}}, 7, 8, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClimbReaches(c.pairs, c.start, c.sought), c.reaches) << c.start << "->" << c.sought;
}

TEST(PictureFileNameTest, CharactersFilesCannotHoldBecomeUnderscores)
{
    EXPECT_EQ(PictureFileName("Sales/North:Desk?"), "Sales_North_Desk_");
    EXPECT_EQ(PictureFileName("Clerk"), "Clerk");
}

class ActorFormTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        boss = model->AddActor("Boss");
        clerk = model->AddActor("Clerk", boss);
        cashier = model->AddActor("Cashier");
        model->OpenDirectories();
        folder = std::make_unique<SavedValue<CString>>(theApp.m_strProjectFolder);
        theApp.m_strProjectFolder = model->Folder().Path();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        folder.reset();
        model.reset();
        MainFrameTest::TearDown();
    }
    CActorFormBase* Open(long id, int phase)
    {
        theApp.m_nWorkingPhase = phase;
        frame->OpenActorForm(id);
        return dynamic_cast<CActorFormBase*>(frame->GetActiveView());
    }
    static CString Text(int nID) { return ControlText(nID); }
    static int Count(int nID)
    {
        return static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(nID)))->GetCount();
    }
    // A chooser script that takes an existing element or a new name.
    static void Choose(DialogScript& dialogs, CString name, long id, CString description = "")
    {
        dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = name;
            dlg.m_nResultID = id;
            dlg.m_strDescription = description;
            dlg.EndDialog(IDOK);
        });
    }
    CString ActorColumn(long id, CString column)
    {
        CActorSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Actor_ID = %ld", id);
        set.Open();
        CString value = column == "Name"                  ? set.m_Name
                        : column == "ActorShow_Name"      ? set.m_ActorShow_Name
                        : column == "Description"         ? set.m_Description
                                                          : set.m_Programming_Actor_Name;
        set.Close();
        return value;
    }

    // The parent of an actor in the actor directory, and in ACTOR_SUBACTOR once the directory is
    // stored (as Save Project does).
    long DirectoryParent(long id)
    {
        auto* pNode = dynamic_cast<CGraphicsTreeNode*>(model->ActorDirectory()->FindNode(Where("%ld", id)));
        return pNode ? atol(pNode->m_strParentName) : -2;
    }
    long StoredSubActorRows(long parent, long child)
    {
        SavedValue<int> allowed(theApp.m_bDirectorySaveAllowed);
        theApp.m_bDirectorySaveAllowed = 1;
        theApp.m_pActorDiagram->SaveToModel();
        return model->CountRows("ACTOR_SUBACTOR", Where("Actor_ID = %ld AND SubActor_ID = %ld", parent, child));
    }
    std::unique_ptr<DirectoryModelFixture> model;
    std::unique_ptr<SavedValue<CString>> folder;
    long boss = 0, clerk = 0, cashier = 0;
};

TEST_F(ActorFormTest, ADesignerDefinesClerkWithASubActorADutyAndADescription)
{
    CActorFormBase* pForm = Open(clerk, 2);
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsKindOf(RUNTIME_CLASS(CActorDesignView)));
    EXPECT_EQ(Text(IDC_DEF_NAME), "Clerk");
    EXPECT_EQ(Text(IDC_ACTOR_NATIVE_NAME), "Clerk");

    UserType(IDC_DEF_NAME, "Sales Clerk");
    // The programming name follows the name while it is typed.
    EXPECT_EQ(Text(IDC_ACTOR_PROGRAMMING_NAME), "Sales_Clerk");
    UserType(IDC_ACTOR_NATIVE_NAME, "Verkaeufer");
    // Typing in the description box changes nothing.
    UserType(IDC_DEF_DESCRIPTION, "typed");
    EXPECT_EQ(Text(IDC_DEF_DESCRIPTION), "");
    EXPECT_EQ(Text(IDC_ACTOR_NATIVE_NAME), "Verkaeufer");

    {
        DialogScript dialogs;
        Choose(dialogs, "Cashier", cashier);
        pForm->OpenOrAddSubActor(-1);
    }
    EXPECT_EQ(Count(IDC_ACTOR_SUBACTORS), 1);
    // The sub-actor is stored at once, under the actor in the directory.
    EXPECT_EQ(DirectoryParent(cashier), clerk);
    {
        DialogScript dialogs;
        Choose(dialogs, "Approve Order", -1, "checks the order");
        EXPECT_TRUE(UserClick(IDC_ACTOR_ADD_DUTY));
    }
    EXPECT_EQ(Count(IDC_ACTOR_DUTIES), 1);
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            dlg.m_strText = "a\nb";
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(IDC_ACTOR_EDIT_DESCRIPTION));
    }
    EXPECT_EQ(pForm->m_strDescription, "a\r\nb\r\n");
    EXPECT_EQ(Text(IDC_ACTOR_NATIVE_NAME), "Verkaeufer");
    EXPECT_TRUE(UserClick(IDC_DEF_OK));

    EXPECT_EQ(ActorColumn(clerk, "Name"), "Sales Clerk");
    EXPECT_EQ(ActorColumn(clerk, "ActorShow_Name"), "Verkaeufer");
    EXPECT_EQ(ActorColumn(clerk, "Description"), "a\r\nb\r\n");
    EXPECT_EQ(ActorColumn(clerk, "Programming_Actor_Name"), "Sales_Clerk");
    EXPECT_EQ(model->CountRows("PROCESS", "Name = 'Approve Order' AND Description = 'checks the order'"), 1);
    EXPECT_EQ(model->CountRows("PROCESS_ACTOR", Where("Actor_ID = %ld", clerk)), 1);
    EXPECT_EQ(StoredSubActorRows(clerk, cashier), 1);
}

TEST_F(ActorFormTest, ChoosingTheActorItselfOrAnAncestorAddsNothingAndSaysNothing)
{
    CActorFormBase* pForm = Open(clerk, 2);
    ASSERT_NE(pForm, nullptr);
    MessageBoxScript boxes;
    for (long id : {clerk, boss}) {
        DialogScript dialogs;
        Choose(dialogs, id == clerk ? "Clerk" : "Boss", id);
        pForm->OpenOrAddSubActor(-1);
    }
    EXPECT_EQ(Count(IDC_ACTOR_SUBACTORS), 0);
    EXPECT_TRUE(boxes.Texts().empty());
    // A name already in the list is refused with a message.
    {
        DialogScript dialogs;
        Choose(dialogs, "Cashier", cashier);
        pForm->OpenOrAddSubActor(-1);
    }
    {
        boxes.Answer(IDOK);
        DialogScript dialogs;
        Choose(dialogs, "Cashier", cashier);
        pForm->OpenOrAddSubActor(-1);
    }
    EXPECT_EQ(Count(IDC_ACTOR_SUBACTORS), 1);
    EXPECT_EQ(boxes.LastText(),
              "Warning! The name 'Cashier' is already in use. Use a different name or remove the already use.");
}

TEST_F(ActorFormTest, CancelAnsweredYesAfterAddingASubActorStoresNothingFurther)
{
    CActorFormBase* pForm = Open(clerk, 2);
    ASSERT_NE(pForm, nullptr);
    {
        DialogScript dialogs;
        Choose(dialogs, "Cashier", cashier);
        pForm->OpenOrAddSubActor(-1);
    }
    UserType(IDC_DEF_NAME, "Changed");
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    EXPECT_TRUE(UserClick(IDC_DEF_CANCEL));
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Close without save?"}));
    EXPECT_EQ(ActorColumn(clerk, "Name"), "Clerk");
    // What the addition stored at once stays.
    EXPECT_EQ(DirectoryParent(cashier), clerk);
}

// A name typed with invisible characters or blanks at its ends is stored without them, with the
// programming name made of it: a zero-width space after it is no character above 127 of the name.
TEST_F(ActorFormTest, ANameTypedWithInvisibleCharactersAtItsEndsIsStoredWithoutThem)
{
    ASSERT_NE(Open(clerk, 2), nullptr);
    MessageBoxScript boxes;
    UserType(IDC_DEF_NAME, "\xC2\xA0Sales Clerk\xE2\x80\x8B ");
    EXPECT_EQ(Text(IDC_ACTOR_PROGRAMMING_NAME), "Sales_Clerk");
    EXPECT_TRUE(UserClick(IDC_DEF_OK));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_EQ(ActorColumn(clerk, "Name"), "Sales Clerk");
    EXPECT_EQ(ActorColumn(clerk, "Programming_Actor_Name"), "Sales_Clerk");
}

TEST_F(ActorFormTest, NameRulesOnOkAndByPhase)
{
    // A name with a character above 127 is refused; the design form shows the loaded name again.
    CActorFormBase* pForm = Open(clerk, 2);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        // The programming name cannot be made from the name, then OK refuses it.
        boxes.Answer(IDOK).Answer(IDOK);
        UserType(IDC_DEF_NAME, "Kass\xC3\xA9");
        UserClick(IDC_DEF_OK);
        EXPECT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.LastText(), "Warning! the 'Name' must be made of English/Latin characters.");
    }
    EXPECT_EQ(Text(IDC_DEF_NAME), "Clerk");
    frame->CloseAllChildren();

    // Outside the Designing phase the name cannot be typed, and the programming name only in the
    // Technical Specification phase.
    struct Case
    {
        int phase;
        int control;
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        {4, IDC_DEF_NAME, "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. "},
        {4, IDC_ACTOR_PROGRAMMING_NAME,
         "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. "},
        {32, IDC_ACTOR_PROGRAMMING_NAME, nullptr},
    };
    for (const Case& c : cases) {
        CActorFormBase* pView = Open(clerk, c.phase);
        ASSERT_NE(pView, nullptr);
        EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CActorView)));
        CWnd::FromHandle(AfxFindUserControl(c.control))->EnableWindow(TRUE);
        const CString before = Text(c.control);
        MessageBoxScript boxes;
        if (c.message)
            boxes.Answer(IDOK);
        UserType(c.control, "X");
        if (c.message) {
            EXPECT_EQ(boxes.LastText(), c.message) << c.phase;
            EXPECT_EQ(Text(c.control), before);
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
        frame->CloseAllChildren();
    }
}

// A screen that shows every window as a small grey picture, so that the form's picture is written
// without a real screen.
class GreyScreen : public CFrontEnd
{
public:
    GreyScreen() { AfxAttachFrontEnd(this); }
    ~GreyScreen() override { AfxAttachFrontEnd(nullptr); }
    void WindowChanged(HWND, WindowChange) override {}
    CSize DialogBaseUnits(const LOGFONT&) override { return CSize(6, 13); }
    BOOL RenderWindow(HWND, BitmapPixels& pixels) override
    {
        pixels.width = pixels.height = 2;
        pixels.pixels.assign(4, 0x808080);
        return TRUE;
    }
};

// The whole round as a person makes it: the model is opened from its file in the Designing phase,
// Clerk is defined on screen, the project is saved, closed and opened again, and the form, the
// rows and the directory show every value.
class ActorProjectTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        theApp.RegisterModelDsn();
        m_strModel = m_folder.Path() + "/shop.mdb";
        DirectoryModelFixture rows;
        boss = rows.AddActor("Boss");
        clerk = rows.AddActor("Clerk", boss);
        cashier = rows.AddActor("Cashier");
        theModelDatabase.Close();
        ASSERT_TRUE(CopyToModelFile(rows.ModelPath(), m_strModel));
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        theModelDatabase.Close();
        theApp.FreeDirectoryDiagrams();
        AfxDeleteFile(theApp.m_strWorkingCopyPath);
        RemoveModelDataSource(ModelDataSourceName);
        UnlockWorkingCopy(theApp.m_nWorkingCopyLock, theApp.m_strWorkingCopyPath, TRUE);
        theApp.m_nWorkingCopyLock = -1;
        theApp.m_bSaveModel = 0;
        theApp.m_bKeepWorkingCopy = 0;
        MainFrameTest::TearDown();
    }
    void OpenModel()
    {
        DialogScript dialogs;
        dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
        ASSERT_TRUE(theApp.OpenDocumentFile(m_strModel));
        ASSERT_TRUE(COrvoApp::IsModelOpen());
    }
    CActorFormBase* OpenClerk()
    {
        frame->OpenActorForm(clerk);
        return dynamic_cast<CActorFormBase*>(frame->GetActiveView());
    }
    static CString Line(int nID, int index)
    {
        CString text;
        auto* pList = static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(nID)));
        if (index < pList->GetCount())
            pList->GetText(index, text);
        return text;
    }
    TempFolder m_folder;
    CString m_strModel;
    long boss = 0, clerk = 0, cashier = 0;
};

TEST_F(ActorProjectTest, ClerkDefinedOnScreenIsShownAgainAfterSaveCloseAndOpen)
{
    OpenModel();
    CActorFormBase* pForm = OpenClerk();
    ASSERT_NE(pForm, nullptr);
    ASSERT_TRUE(pForm->IsKindOf(RUNTIME_CLASS(CActorDesignView)));
    UserType(IDC_DEF_NAME, "Clerk");
    UserType(IDC_ACTOR_NATIVE_NAME, "店员");
    {
        // A double click on the empty sub-actor list adds one.
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = "Cashier";
            dlg.m_nResultID = cashier;
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserDoubleClick(IDC_ACTOR_SUBACTORS, -1));
    }
    EXPECT_EQ(Line(IDC_ACTOR_SUBACTORS, 0), "Cashier");
    {
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = "Approve Order";
            dlg.m_nResultID = -1;
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(IDC_ACTOR_ADD_DUTY));
    }
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            dlg.m_strText = "a\nb";
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(IDC_ACTOR_EDIT_DESCRIPTION));
    }
    {
        // OK keeps a picture of the form in the project's book folder.
        GreyScreen screen;
        EXPECT_TRUE(UserClick(IDC_DEF_OK));
    }
    CString picture;
    picture.Format("%s\\%s\\Window_JPEG_Book\\ActorFormJPEGs\\Clerk_%ld.jpg", (LPCTSTR)theApp.m_strProjectFolder,
                   (LPCTSTR)PictureFileName(theModelDatabase.m_projectInfo.m_strProjectName), clerk);
    EXPECT_TRUE(AfxIsRegularFile(picture)) << picture;

    EXPECT_TRUE(UserCommand(ID_SAVE_PROJECT));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        EXPECT_TRUE(UserCommand(ID_CLOSE_PROJECT));
    }
    ASSERT_FALSE(COrvoApp::IsModelOpen());
    OpenModel();

    pForm = OpenClerk();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(ControlText(IDC_DEF_NAME), "Clerk");
    EXPECT_EQ(ControlText(IDC_ACTOR_NATIVE_NAME), "店员");
    EXPECT_EQ(ControlText(IDC_ACTOR_PROGRAMMING_NAME), "Clerk");
    EXPECT_EQ(Line(IDC_ACTOR_SUBACTORS, 0), "Cashier");
    EXPECT_EQ(Line(IDC_ACTOR_DUTIES, 0), "Approve Order");
    EXPECT_EQ(pForm->m_strDescription, "a\r\nb\r\n");

    EXPECT_EQ(CountModelRows("ACTOR", Where("Actor_ID = %ld AND Name = 'Clerk' AND ActorShow_Name = '店员'", clerk)), 1);
    EXPECT_EQ(CountModelRows("ACTOR_SUBACTOR", Where("Actor_ID = %ld AND SubActor_ID = %ld", clerk, cashier)), 1);
    EXPECT_EQ(CountModelRows("ACTOR_SUBACTOR", Where("Actor_ID = %ld AND SubActor_ID = %ld", boss, clerk)), 1);
    EXPECT_EQ(CountModelRows("PROCESS", "Name = 'Approve Order'"), 1);
    EXPECT_EQ(CountModelRows("PROCESS_ACTOR", Where("Actor_ID = %ld", clerk)), 1);
    auto* pNode = dynamic_cast<CGraphicsTreeNode*>(theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR)->FindNode(Where("%ld", clerk)));
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strLabel, "Clerk");
    EXPECT_EQ(pNode->m_strNativeLabel, "店员");
    auto* pSub = dynamic_cast<CGraphicsTreeNode*>(theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR)->FindNode(Where("%ld", cashier)));
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(atol(pSub->m_strParentName), clerk);
}

} // namespace
