// Window classes a program registers: the registry's rules, a dialog template making a window of
// such a class, and the program's object taking the window over.

#include "platform/testdata/WindowTestIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowClass.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

namespace {

WNDCLASS ClassNamed(LPCTSTR name, WNDPROC proc = &::DefWindowProc)
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    wc.lpszClassName = name;
    return wc;
}

// The program's object of the panel: counts what reaches it once it is attached.
class CPanel : public CWnd
{
public:
    void PreSubclassWindow() override
    {
        ++m_nPreSubclass;
        m_hWndSeen = m_hWnd;
    }
    int m_nPreSubclass = 0;
    HWND m_hWndSeen = nullptr;
};

class CCustomDlg : public CDialog
{
public:
    CCustomDlg() : CDialog(IDD_CUSTOM) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_CUSTOM_PANEL, m_panel); }
    CPanel m_panel;
};

int g_nProcCalls = 0;
LRESULT CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETTEXTLENGTH)
        ++g_nProcCalls;
    return DefWindowProc(hWnd, message, wParam, lParam);
}

} // namespace

TEST(WindowClass, TheRegistryKeepsOneClassPerNameAndLeavesTheBuiltInClassesAlone)
{
    WNDCLASS wc = ClassNamed("Test_Registry");
    EXPECT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0) << "registered twice";
    WNDCLASS other = ClassNamed("test_REGISTRY");
    EXPECT_EQ(RegisterClass(&other), 0) << "names compare without regard to case";
    EXPECT_TRUE(AfxRegisterClass(&other)) << "the class library's registration accepts a class that is there";

    WNDCLASS read = {};
    ASSERT_TRUE(GetClassInfo(nullptr, "TEST_registry", &read));
    EXPECT_STREQ(read.lpszClassName, "Test_Registry");
    EXPECT_EQ(read.style, (UINT)(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(read.hCursor, wc.hCursor);

    for (const char* builtIn : {"BUTTON", "edit", AFX_DIALOG_CLASS}) {
        WNDCLASS clash = ClassNamed(builtIn);
        EXPECT_EQ(RegisterClass(&clash), 0) << builtIn;
    }
    WNDCLASS unnamed = ClassNamed("");
    EXPECT_EQ(RegisterClass(&unnamed), 0);
    EXPECT_FALSE(GetClassInfo(nullptr, "Test_NeverRegistered", &read));

    EXPECT_TRUE(UnregisterClass("Test_Registry", nullptr));
    EXPECT_FALSE(GetClassInfo(nullptr, "Test_Registry", &read));
    EXPECT_FALSE(UnregisterClass("Test_Registry", nullptr));
}

TEST(WindowClass, ATemplateControlOfARegisteredClassIsTakenOverByTheProgramsObject)
{
    WNDCLASS wc = ClassNamed("Test_PanelClass");
    ASSERT_TRUE(AfxRegisterClass(&wc));
    DialogScript dialogs;
    dialogs.Add<CCustomDlg>([](CCustomDlg& dlg) {
        CWnd* pPanel = dlg.GetDlgItem(IDC_CUSTOM_PANEL);
        EXPECT_EQ(pPanel, &dlg.m_panel);
        EXPECT_EQ(dlg.m_panel.m_nPreSubclass, 1);
        EXPECT_EQ(dlg.m_panel.m_hWndSeen, dlg.m_panel.m_hWnd) << "the hook runs with the window attached";
        char name[64];
        GetClassName(dlg.m_panel.m_hWnd, name, sizeof name);
        EXPECT_STREQ(name, "Test_PanelClass");
        EXPECT_EQ(dlg.m_panel.GetWindowTextLength(), 5) << "the shared default behaviour keeps the text";
        // A second exchange does not attach again.
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.m_panel.m_nPreSubclass, 1);
        UserClick(IDCANCEL);
    });
    CCustomDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(WindowClass, AClassProcedureHandlesWindowsWithoutAnObjectAndReachesTheDefaultThroughDefWindowProc)
{
    WNDCLASS wc = ClassNamed("Test_Counting", &CountingProc);
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hWnd = CreateWindowEx(0, "Test_Counting", "abc", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    g_nProcCalls = 0;
    EXPECT_EQ(GetWindowTextLength(hWnd), 3);
    EXPECT_EQ(g_nProcCalls, 1);
    DestroyWindow(hWnd);
}
