// The program's start-up in this process: the application object, its frames, its resources and
// its commands, headless, in a program folder of its own.

#include "AppDatabase.h"
#include "Halvane.h"
#include "MainFrame.h"
#include "resource.h"

#include "platform/sys/Module.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/Printing.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// "&File: &New\tCtrl+N 57600, ..." for each popup of a menu resource: text and command of each item.
std::string MenuTable(UINT id)
{
    const ResMenu* menu = AfxGetResourceTable().FindMenu(id);
    if (!menu)
        return "<none>";
    std::string table;
    for (const ResMenuItem& popup : menu->items) {
        table += std::string(popup.text.GetString()) + ":";
        for (const ResMenuItem& item : popup.items)
            if (item.id != 0)
                table += " " + std::string(item.text.GetString()) + "=" + std::to_string(item.id);
        table += "\n";
    }
    return table;
}

TEST(Startup, MainWindowChildMenusBarsAndCommands)
{
    const fs::path folder = fs::path(std::getenv("TMP")) / "halvane_startup" / "Release";
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder.parent_path() / "db");
    fs::copy_file(HALVANE_DATABASE, folder.parent_path() / "db" / "Object__3.mdb");
    fs::create_directories(folder);
    // The program file lies in a folder named Release: the data lives in its parent.
    AfxSetModuleFileName((folder / "Halvane").c_str());

    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(fs::current_path(), folder.parent_path());
    EXPECT_TRUE(theAppDatabase.m_pDatabase->IsOpen());

    auto* pMain = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(theApp.m_nCmdShow, 3);
    EXPECT_TRUE(pMain->IsZoomed());
    EXPECT_TRUE(pMain->IsWindowVisible());

    // One child window, titled after the document type.
    CMDIChildWnd* pChild = pMain->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    CString title;
    pChild->GetWindowText(title);
    EXPECT_EQ(title, "Genera1");
    ASSERT_NE(pChild->GetActiveDocument(), nullptr);
    EXPECT_EQ(pChild->GetActiveDocument()->GetTitle(), "Genera1");

    // The menus as the resources give them.
    EXPECT_EQ(MenuTable(IDR_MAINFRAME),
              "&File: &New\tCtrl+N=57600 &Open...\tCtrl+O=57601 P&rint Setup...=57606 Recent File=57616 E&xit=57665\n"
              "&View: &Toolbar=59392 &Status Bar=59393\n"
              "&Form: &Vaccination Form=10000\n"
              "&Help: &About Halvane...=57664\n");
    EXPECT_EQ(MenuTable(IDR_GENERATYPE),
              "&File: &New\tCtrl+N=57600 &Open...\tCtrl+O=57601 &Close=57602 &Save\tCtrl+S=57603 Save &As...=57604 "
              "&Print...\tCtrl+P=57607 Print Pre&view=57609 P&rint Setup...=57606 Recent File=57616 E&xit=57665\n"
              "&Edit: &Undo\tCtrl+Z=57643 Cu&t\tCtrl+X=57635 &Copy\tCtrl+C=57634 &Paste\tCtrl+V=57637\n"
              "&View: &Toolbar=59392 &Status Bar=59393\n"
              "&Window: &New Window=57648 &Cascade=57650 &Tile=57651 &Arrange Icons=57649\n"
              "&Form: &Vaccination Form=10000\n"
              "&Help: &About Halvane...=57664\n");

    // The toolbar's buttons (0 a separator), docked at the top; the four status panes.
    const UINT buttons[] = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, 57664};
    ASSERT_EQ(pMain->m_wndToolBar.GetCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(pMain->m_wndToolBar.GetItemID(i), buttons[i]) << i;
    EXPECT_EQ(pMain->m_wndToolBar.GetButtonSize().cx, 16);
    EXPECT_EQ(pMain->m_wndToolBar.GetButtonSize().cy, 15);
    EXPECT_EQ(pMain->m_wndToolBar.GetDlgCtrlID(), 0xE800);
    EXPECT_EQ(pMain->m_wndToolBar.GetDockedSide(), (DWORD)CBRS_ALIGN_TOP);
    EXPECT_EQ(pMain->GetDockingSides(), (DWORD)CBRS_ALIGN_ANY);
    const UINT panes[] = {0, 59137, 59138, 59139};
    ASSERT_EQ(pMain->m_wndStatusBar.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pMain->m_wndStatusBar.GetItemID(i), panes[i]) << i;
    EXPECT_EQ(pMain->m_wndStatusBar.GetDlgCtrlID(), 0xE801);

    // The accelerators: key, modifiers, command.
    struct Key { WORD key; BYTE modifiers; WORD cmd; };
    const Key keys[] = {{'N', FCONTROL, 57600}, {'O', FCONTROL, 57601}, {'S', FCONTROL, 57603}, {'P', FCONTROL, 57607},
                        {'Z', FCONTROL, 57643}, {'X', FCONTROL, 57635}, {'C', FCONTROL, 57634}, {'V', FCONTROL, 57637},
                        {VK_BACK, FALT, 57643}, {VK_DELETE, FSHIFT, 57635}, {VK_INSERT, FCONTROL, 57634},
                        {VK_INSERT, FSHIFT, 57637}, {VK_F6, 0, 57680}, {VK_F6, FSHIFT, 57681}};
    const ResAcceleratorTable* table = AfxGetResourceTable().FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries.size(), sizeof keys / sizeof keys[0]);
    for (size_t i = 0; i < table->entries.size(); ++i) {
        EXPECT_EQ(table->entries[i].key, keys[i].key) << i;
        EXPECT_EQ(table->entries[i].fVirt & (FCONTROL | FSHIFT | FALT), keys[i].modifiers) << i;
        EXPECT_EQ(table->entries[i].cmd, keys[i].cmd) << i;
    }

    // Help > About shows template 100; Form > Vaccination Form runs with a document window open
    // and with none.
    UINT aboutTemplate = 0;
    CModalScripts::Instance().AddMatching([](const CDialog& d) { return d.GetTemplateID() == IDD_ABOUTBOX; },
                                          [&](CDialog& dialog) {
                                              aboutTemplate = dialog.GetTemplateID();
                                              UserClick(IDOK);
                                          });
    EXPECT_TRUE(UserCommand(ID_APP_ABOUT));
    EXPECT_EQ(aboutTemplate, 100u);
    int formsRun = 0;
    for (int round = 0; round < 2; ++round) {
        CModalScripts::Instance().AddMatching([](const CDialog& d) { return d.GetTemplateID() == IDD_VACCINATION_FORM; },
                                              [&](CDialog&) {
                                                  ++formsRun;
                                                  // Esc ends the list form without a question.
                                                  UserKey(VK_ESCAPE);
                                              });
        EXPECT_TRUE(UserCommand(ID_FORM_VACCINATION_FORM)) << round;
        // Then again with the document window closed.
        if (round == 0)
            pChild->SendMessage(WM_CLOSE);
    }
    EXPECT_EQ(formsRun, 2);
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(CModalScripts::Instance().Pending(), 0u);

    // The toolbar lies across the top of the frame, above the document area.
    CRect barRect, areaRect;
    pMain->m_wndToolBar.GetWindowRect(&barRect);
    ::GetWindowRect(pMain->m_hWndMDIClient, &areaRect);
    EXPECT_GT(barRect.Height(), 15);
    EXPECT_EQ(barRect.bottom, areaRect.top);

    // With no document window: the document's commands are off on the toolbar, the others on.
    auto enabledButtons = [&] {
        theApp.OnIdle(0);
        std::string ids;
        for (int i = 0; i < pMain->m_wndToolBar.GetCount(); ++i) {
            UINT id = pMain->m_wndToolBar.GetItemID(i);
            if (id && !(pMain->m_wndToolBar.GetButtonState(i) & TBBS_DISABLED))
                ids += std::to_string(id) + " ";
        }
        return ids;
    };
    EXPECT_EQ(enabledButtons(), "57600 57601 57634 57637 57664 ");

    // A click on a toolbar button runs its command: New opens a document window.
    auto clickButton = [&](UINT id) {
        CRect button;
        pMain->m_wndToolBar.GetItemRect(pMain->m_wndToolBar.CommandToIndex(id), &button);
        UserMouse(pMain->m_wndToolBar.m_hWnd, WM_LBUTTONDOWN, button.CenterPoint(), MK_LBUTTON);
        UserMouse(pMain->m_wndToolBar.m_hWnd, WM_LBUTTONUP, button.CenterPoint(), 0);
    };
    clickButton(ID_FILE_NEW);
    ASSERT_NE(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(pMain->MDIGetActive()->GetActiveDocument()->GetTitle(), "Genera2");
    EXPECT_EQ(enabledButtons(), "57600 57601 57603 57634 57637 57607 57664 ");

    // View > Toolbar hides the bar and gives its room to the document area, and shows it again.
    EXPECT_TRUE(UserCommand(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(pMain->m_wndToolBar.IsWindowVisible());
    ::GetWindowRect(pMain->m_hWndMDIClient, &areaRect);
    EXPECT_EQ(areaRect.top, barRect.top);
    EXPECT_TRUE(UserCommand(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(pMain->m_wndToolBar.IsWindowVisible());

    // File > Save writes an empty file under the name given; File > Open reads one back as an
    // empty document named after it.
    const fs::path saved = folder.parent_path() / "records.gen";
    CModalScripts::Instance().AddMatching([](const CDialog& d) { return dynamic_cast<const CFileDialog*>(&d) != nullptr; },
                                          [&](CDialog&) {
                                              UserType(edt1, saved.c_str());
                                              UserClick(IDOK);
                                          });
    EXPECT_TRUE(UserCommand(ID_FILE_SAVE));
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(fs::file_size(saved), 0u);
    EXPECT_EQ(pMain->MDIGetActive()->GetActiveDocument()->GetTitle(), "records.gen");
    EXPECT_TRUE(UserCommand(ID_FILE_CLOSE));
    // Any file opens, whatever it holds.
    std::ofstream(saved) << "not a document of this program";
    CModalScripts::Instance().AddMatching([](const CDialog& d) { return dynamic_cast<const CFileDialog*>(&d) != nullptr; },
                                          [&](CDialog&) {
                                              UserType(edt1, saved.c_str());
                                              UserClick(IDOK);
                                          });
    EXPECT_TRUE(UserCommand(ID_FILE_OPEN));
    ASSERT_NE(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(pMain->MDIGetActive()->GetActiveDocument()->GetPathName(), saved.c_str());
    EXPECT_EQ(pMain->MDIGetActive()->GetActiveDocument()->GetTitle(), "records.gen");
    EXPECT_EQ(CModalScripts::Instance().Pending(), 0u);

    // Print Setup, Print and Print Preview without a printer each say so.
    AfxSetPrinterSource([] { return std::vector<CString>(); });
    CMessageBoxService& boxes = CMessageBoxService::Instance();
    boxes.ClearRecords();
    for (UINT id : {ID_FILE_PRINT_SETUP, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW})
        EXPECT_TRUE(UserCommand(id)) << id;
    ASSERT_EQ(boxes.Records().size(), 3u);
    for (const MessageBoxRecord& box : boxes.Records())
        EXPECT_EQ(box.text, AfxNoPrinterMessage);
    AfxSetPrinterSource(nullptr);

    pMain->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    theAppDatabase.m_pDatabase->Close();
    AfxSetModuleFileName(nullptr);
}

} // namespace
