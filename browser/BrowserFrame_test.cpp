// The browser's own window: the Favorites menu from the user's folder, the address box, the
// toolbar's drop-down menus and the loading animation.

#include "browser/CaptureFixture_test.h"
#include "platform/sys/Registry.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinThread.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An environment variable set for one test.
class EnvValue
{
public:
    EnvValue(const char* name, const CString& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        setenv(name, value, 1);
    }
    ~EnvValue()
    {
        if (m_had)
            setenv(m_name, m_old, 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    CString m_old;
    bool m_had = false;
};

class BrowserFrameTest : public CaptureFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        m_config = std::make_unique<EnvValue>("XDG_CONFIG_HOME", m_folder.File("config"));
    }
    void TearDown() override
    {
        AfxSetPopupMenuPresenter(nullptr);
        CIEHtmlFrame::CloseAll();
        AfxPumpPendingMessages();
        m_config.reset();
        CaptureFixture::TearDown();
    }
    void SetFavoritesValue(const CString& value)
    {
        HKEY hKey = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                                 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(hKey, "Favorites", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                      (DWORD)value.GetLength() + 1);
        RegCloseKey(hKey);
    }
    void Shortcut(const char* name, const char* url)
    {
        m_folder.Write(CString("Favs/") + name, std::string("[InternetShortcut]\r\nURL=") + url + "\r\n");
    }
    // A browser window as the web page template makes it, on the shop page.
    CIEHtmlFrame* Open(const CString& path)
    {
        auto* pDoc = static_cast<CIEHtmlDoc*>(theApp.GetWebPageTemplate()->CreateNewDocument());
        long id = page;
        pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
        pDoc->m_strPagePath = path;
        auto* pFrame = dynamic_cast<CIEHtmlFrame*>(theApp.GetWebPageTemplate()->CreateNewFrame(pDoc, nullptr));
        if (pFrame)
            theApp.GetWebPageTemplate()->InitialUpdateFrame(pFrame, pDoc, TRUE);
        return pFrame;
    }
    static CString MenuText(CMenu* pMenu, int pos)
    {
        CString text;
        pMenu->GetMenuString((UINT)pos, text, MF_BYPOSITION);
        return text;
    }

    TempFolder m_folder;
    std::unique_ptr<EnvValue> m_config;
};

} // namespace

TEST_F(BrowserFrameTest, FavoritesAreSortedWithSubFoldersAboveAndOddFilesLeftOut)
{
    Shortcut("b.url", "file:///b.html");
    Shortcut("C.url", "file:///C.html");
    Shortcut("a.url", "file:///a.html");
    Shortcut(".a.url", "file:///hidden.html");
    Shortcut("x.URL", "file:///capitals.html");
    Shortcut("Links/z.url", "file:///z.html");
    m_folder.Write("Favs/Empty/readme.txt", "no shortcut here");
    m_folder.Write("Favs/Deep/Deeper/none.txt", "none");
    EnvValue home("ORVO_TEST_FAVORITES", m_folder.Path());
    SetFavoritesValue("%ORVO_TEST_FAVORITES%/Favs");

    CIEHtmlFrame* pFrame = Open(CString(ORVO_BROWSER_TESTDATA) + "/links.html");
    ASSERT_NE(pFrame, nullptr);
    CMenu* pFavorites = pFrame->GetFavoritesMenu();
    ASSERT_NE(pFavorites, nullptr);
    ASSERT_EQ(pFavorites->GetMenuItemCount(), 4u);
    EXPECT_EQ(MenuText(pFavorites, 0), "Links");
    ASSERT_NE(pFavorites->GetSubMenu(0), nullptr);
    EXPECT_EQ(pFavorites->GetSubMenu(0)->GetMenuItemID(0), 3587u);
    const char* names[] = {"a", "b", "C"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MenuText(pFavorites, i + 1), names[i]);
        EXPECT_EQ(pFavorites->GetMenuItemID(i + 1), 3584u + (UINT)i);
        EXPECT_EQ(pFrame->m_astrFavoriteURLs[i], CString("file:///") + names[i] + ".html");
    }
    ASSERT_EQ(pFrame->m_astrFavoriteURLs.GetSize(), 4);
    EXPECT_EQ(pFrame->m_astrFavoriteURLs[3], "file:///z.html");

    // A favourite takes the view to its address.
    const CString target = m_folder.Write("target.html", "<html><body>t</body></html>");
    pFrame->m_astrFavoriteURLs[1] = target;
    pFrame->SendMessage(WM_COMMAND, 3585);
    auto* pView = dynamic_cast<CIEHtmlView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetLocationURL(), target);
    // Ids past the favourites do nothing.
    pFrame->SendMessage(WM_COMMAND, 4000);
    EXPECT_EQ(pView->GetLocationURL(), target);
}

TEST_F(BrowserFrameTest, NoFavoritesFolderLeavesTheMenuEmpty)
{
    CIEHtmlFrame* pFrame = Open(CString(ORVO_BROWSER_TESTDATA) + "/links.html");
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetFavoritesMenu()->GetMenuItemCount(), 0u);
    EXPECT_EQ(pFrame->m_astrFavoriteURLs.GetSize(), 0);
}

TEST_F(BrowserFrameTest, AddressBoxEntersSelectsAndShowsPercentAsBlank)
{
    const CString start = CString(ORVO_BROWSER_TESTDATA) + "/links.html";
    CIEHtmlFrame* pFrame = Open(start);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CIEHtmlView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pFrame->m_wndAddress.GetEditText(), start);
    // The window is a top-level one and the page it completed last is the remembered one.
    EXPECT_EQ(pFrame->GetParent(), nullptr);
    EXPECT_EQ(theWebPageFrame, pFrame);

    const CString typed = m_folder.Write("typed.html", "<html><body>typed</body></html>");
    for (int i = 0; i < 2; ++i) {
        pFrame->m_wndAddress.SetWindowText(typed);
        pFrame->m_wndAddress.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    }
    EXPECT_EQ(pView->GetLocationURL(), typed);
    ASSERT_EQ(pFrame->m_wndAddress.GetCount(), 2);
    CString first, second;
    pFrame->m_wndAddress.GetLBText(0, first);
    pFrame->m_wndAddress.GetLBText(1, second);
    EXPECT_EQ(first, typed);
    EXPECT_EQ(second, typed);
    // The view's own address is the page it opened with.
    EXPECT_EQ(pView->m_strAddress, start);

    // A pick from the list goes there too.
    pView->Navigate2(start);
    pFrame->m_wndAddress.SendMessage(WM_AFX_COMBOPICK, 1, 0);
    EXPECT_EQ(pView->GetLocationURL(), typed);

    // The keys of the menu: Alt+Left goes back, Alt+Right forward again.
    pView->SetFocus();
    UserKey(VK_LEFT, AFX_MK_ALT);
    AfxPumpPendingMessages();
    EXPECT_EQ(pView->GetLocationURL(), start);
    UserKey(VK_RIGHT, AFX_MK_ALT);
    AfxPumpPendingMessages();
    EXPECT_EQ(pView->GetLocationURL(), typed);

    pView->Navigate2(m_folder.File("a%20b.html"));
    EXPECT_EQ(pFrame->m_wndAddress.GetEditText(), m_folder.File("a 20b.html"));
}

TEST_F(BrowserFrameTest, DropDownMenusOpenBelowTheirButtonsAndTheAnimationPlaysWhileLoading)
{
    CIEHtmlFrame* pFrame = Open(CString(ORVO_BROWSER_TESTDATA) + "/links.html");
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CIEHtmlView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CToolBar& bar = pFrame->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 9);
    EXPECT_EQ(bar.GetButtonText(6), "Favorites");
    EXPECT_EQ(bar.GetButtonStyle(8), TBSTYLE_DROPDOWN);

    struct Shown
    {
        HMENU hMenu = nullptr;
        CPoint at;
        UINT firstId = 0;
    } shown;
    UINT choice = 0;
    AfxSetPopupMenuPresenter([&](HMENU hMenu, int x, int y) {
        shown.hMenu = hMenu;
        shown.at = CPoint(x, y);
        shown.firstId = ::GetMenuItemID(hMenu, 0);
        return choice;
    });
    for (UINT id : {2134u, 2133u}) {
        const int index = bar.CommandToIndex(id);
        CRect rect;
        bar.GetItemRect(index, &rect);
        CPoint corner(rect.left, rect.bottom);
        bar.ClientToScreen(&corner);
        shown = Shown();
        choice = id == 2134 ? 2123 : 0;  // Largest from the Font menu
        bar.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rect.right - 3, rect.top + 5));
        AfxPumpPendingMessages();
        ASSERT_NE(shown.hMenu, nullptr) << id;
        EXPECT_EQ(shown.at, corner) << id;
        if (id == 2134)
            EXPECT_EQ(shown.firstId, 2123u);
        else
            EXPECT_EQ(shown.hMenu, pFrame->GetFavoritesMenu()->m_hMenu);
    }
    EXPECT_EQ(pView->GetZoomLevel(), 4);
    // The face of a drop-down button opens nothing.
    shown = Shown();
    CRect face;
    bar.GetItemRect(bar.CommandToIndex(2133), &face);
    bar.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(face.left + 3, face.top + 5));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(face.left + 3, face.top + 5));
    EXPECT_EQ(shown.hMenu, nullptr);

    // View > Toolbar hides the toolbar in its rebar; View > Status Bar the status bar, not the
    // address box of the same id.
    const int barsHigh = pFrame->m_wndReBar.GetBarHeight();
    pFrame->SendMessage(WM_COMMAND, 59392);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    EXPECT_LT(pFrame->m_wndReBar.GetBarHeight(), barsHigh);
    EXPECT_EQ(AfxQueryCommandState(pFrame, 59392).nCheck, 0);
    pFrame->SendMessage(WM_COMMAND, 59392);
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(pFrame->m_wndReBar.GetBarHeight(), barsHigh);
    pFrame->SendMessage(WM_COMMAND, 59393);
    EXPECT_FALSE(pFrame->m_wndStatusBar.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(pFrame->m_wndAddress.GetStyle() & WS_VISIBLE);

    CAnimateCtrl& animation = pFrame->m_wndAnimate;
    EXPECT_EQ(animation.GetFrameCount(), 12);
    EXPECT_FALSE(animation.IsPlaying());
    BOOL cancel = FALSE;
    pView->OnBeforeNavigate2("file:///x.html", 0, nullptr, nullptr, &cancel);
    EXPECT_TRUE(animation.IsPlaying());
    AdvanceClock(3 * CAnimateCtrl::s_nFrameMs + 10);
    AfxPumpPendingMessages();
    EXPECT_GT(animation.GetFrame(), 0);
    pView->OnDocumentComplete("file:///x.html");
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.GetFrame(), 0);
}
