#include "browser/IEHtmlFrame.h"

#include "platform/core/FileFind.h"
#include "platform/html/HtmlView.h"
#include "platform/sys/Profile.h"
#include "platform/sys/Registry.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CIEHtmlFrame, CFrameWnd)

namespace {

enum : UINT {
    ID_ADDRESS_BOX = 59393,
    ID_ANIMATION = 59394,
    ID_FAVORITE_FIRST = 3584,
    ID_FAVORITE_LAST = 4095,
    ID_FAVORITES_BUTTON = 2133,
    ID_FONT_BUTTON = 2134,
    IDR_FONT_MENU = 2095,
    IDB_TOOLBAR_NORMAL = 2098,
    IDB_TOOLBAR_HOT = 2099,
    IDR_LOADING_ANIMATION = 2094,
    IDS_TOOLBAR_FIRST_TEXT = 2110,
    IDS_ADDRESS_LABEL = 2119,
};
// The Favorites menu is the fourth pop-up of the menu bar.
const int kFavoritesPopup = 3;
const int kToolbarImageWidth = 22;
const COLORREF kToolbarMask = RGB(255, 0, 255);

struct ToolbarButton
{
    UINT id;
    UINT style;
};
const ToolbarButton kButtons[] = {{2128, TBSTYLE_BUTTON}, {2129, TBSTYLE_BUTTON},       {2121, TBSTYLE_BUTTON},
                                  {2122, TBSTYLE_BUTTON}, {2130, TBSTYLE_BUTTON},       {2131, TBSTYLE_BUTTON},
                                  {2133, TBSTYLE_DROPDOWN}, {57607, TBSTYLE_BUTTON}, {2134, TBSTYLE_DROPDOWN}};

std::vector<CIEHtmlFrame*>& Frames()
{
    static std::vector<CIEHtmlFrame*> frames;
    return frames;
}

// %NAME% and $HOME in a folder named by the registry, from the environment; a variable that is
// not set stays as written.
CString ExpandVariables(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength();) {
        if (text[i] == '%') {
            const int end = text.Find('%', i + 1);
            if (end > i + 1) {
                const CString name = text.Mid(i + 1, end - i - 1);
                if (const char* value = std::getenv(name)) {
                    result += value;
                    i = end + 1;
                    continue;
                }
            }
        } else if (text.Mid(i, 5) == "$HOME") {
            if (const char* value = std::getenv("HOME")) {
                result += value;
                i += 5;
                continue;
            }
        }
        result += text[i];
        ++i;
    }
    return result;
}

} // namespace

BEGIN_MESSAGE_MAP(CIEHtmlFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_CBN_SELENDOK(ID_ADDRESS_BOX, OnAddressSelected)
    ON_COMMAND_RANGE(ID_FAVORITE_FIRST, ID_FAVORITE_LAST, OnFavorite)
    ON_COMMAND(IDOK, OnAddressEnter)
    ON_NOTIFY(TBN_DROPDOWN, AFX_IDW_TOOLBAR, OnToolbarDropDown)
    ON_COMMAND(ID_FAVORITES_BUTTON, OnDropDownButtonFace)
    ON_COMMAND(ID_FONT_BUTTON, OnDropDownButtonFace)
END_MESSAGE_MAP()

const std::vector<CIEHtmlFrame*>& CIEHtmlFrame::OpenFrames() { return Frames(); }

void CIEHtmlFrame::CloseAll()
{
    const std::vector<CIEHtmlFrame*> frames = Frames();
    for (CIEHtmlFrame* pFrame : frames)
        if (std::find(Frames().begin(), Frames().end(), pFrame) != Frames().end() && pFrame->GetSafeHwnd())
            pFrame->DestroyWindow();
}

int CIEHtmlFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndReBar.Create(this))
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP))
        return -1;
    m_wndToolBar.SetButtonWidth(50, 150);
    m_wndToolBar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    m_wndToolBar.SetImageStrip(IDB_TOOLBAR_HOT, kToolbarImageWidth, kToolbarMask, TRUE);
    m_wndToolBar.SetImageStrip(IDB_TOOLBAR_NORMAL, kToolbarImageWidth, kToolbarMask);
    m_wndToolBar.ModifyStyle(0, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT);
    const int count = (int)(sizeof(kButtons) / sizeof(kButtons[0]));
    m_wndToolBar.SetButtons(nullptr, count);
    for (int i = 0; i < count; ++i) {
        m_wndToolBar.SetButtonInfo(i, kButtons[i].id, kButtons[i].style, i);
        CString text;
        text.LoadString(IDS_TOOLBAR_FIRST_TEXT + (UINT)i);
        m_wndToolBar.SetButtonText(i, text);
    }
    CRect button;
    m_wndToolBar.GetItemRect(0, &button);
    m_wndToolBar.SetSizes(button.Size(), CSize(30, 20));

    if (!m_wndAddress.Create(CBS_DROPDOWN | WS_CHILD, CRect(0, 0, 200, 120), this, ID_ADDRESS_BOX))
        return -1;
    // Without its picture the window still opens, with an empty animation.
    if (m_wndAnimate.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, ID_ANIMATION))
        m_wndAnimate.Open(IDR_LOADING_ANIMATION);

    CString label;
    label.LoadString(IDS_ADDRESS_LABEL);
    m_wndReBar.AddBar(&m_wndToolBar, nullptr, nullptr, RBBS_FIXEDBMP | RBBS_GRIPPERALWAYS);
    m_wndReBar.AddBar(&m_wndAnimate, nullptr, nullptr, RBBS_FIXEDSIZE | RBBS_FIXEDBMP);
    m_wndReBar.AddBar(&m_wndAddress, label, nullptr, RBBS_FIXEDBMP | RBBS_BREAK);
    REBARBANDINFO band;
    band.fMask = RBBIM_CHILDSIZE | RBBIM_IDEALSIZE | RBBIM_SIZE;
    band.cxMinChild = (UINT)button.Width();
    band.cyMinChild = (UINT)button.Height();
    // Nine buttons wide (the drop-down ones with their arrows).
    CRect last;
    m_wndToolBar.GetItemRect(count - 1, &last);
    band.cx = band.cxIdeal = (UINT)last.right;
    m_wndReBar.SetBandInfo(0, &band);
    CRect animation;
    m_wndAnimate.GetWindowRect(&animation);
    band.cxMinChild = band.cx = band.cxIdeal = (UINT)animation.Width();
    band.cyMinChild = (UINT)animation.Height();
    m_wndReBar.SetBandInfo(1, &band);
    band.cxMinChild = 0;
    band.cyMinChild = (UINT)(m_wndAddress.GetEditHeight() + 10);
    band.cx = band.cxIdeal = 200;
    m_wndReBar.SetBandInfo(2, &band);

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);

    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4))
        return -1;

    CMenu* pFavorites = GetFavoritesMenu();
    if (pFavorites) {
        while (pFavorites->GetMenuItemCount() > 0)
            pFavorites->DeleteMenu(0, MF_BYPOSITION);
        const CString folder = FavoritesFolder();
        if (!folder.IsEmpty())
            BuildFavoritesMenu(folder, 0, pFavorites);
    }
    Frames().push_back(this);
    RecalcLayout();
    return 0;
}

void CIEHtmlFrame::OnDestroy()
{
    auto& frames = Frames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    CFrameWnd::OnDestroy();
}

CMenu* CIEHtmlFrame::GetFavoritesMenu() const
{
    CMenu* pBar = GetMenu();
    return pBar ? pBar->GetSubMenu(kFavoritesPopup) : nullptr;
}

CString CIEHtmlFrame::FavoritesFolder()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", 0,
                     KEY_READ, &hKey) != ERROR_SUCCESS)
        return CString();
    char buffer[261] = {};
    DWORD size = 260;
    DWORD type = 0;
    CString folder;
    if (RegQueryValueEx(hKey, "Favorites", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS)
        folder = CString(buffer);
    RegCloseKey(hKey);
    return ExpandVariables(folder);
}

int CIEHtmlFrame::BuildFavoritesMenu(const CString& strPath, int nStartPos, CMenu* pMenu)
{
    CString folder = strPath;
    if (folder.IsEmpty() || (folder.Right(1) != "/" && folder.Right(1) != "\\"))
        folder += "/";
    CFileFind finder;
    if (!finder.FindFile(folder + "*.*"))
        return nStartPos;
    // Files first: the shortcuts of this folder, sorted without regard to case (after equals).
    std::vector<CString> titles;
    for (BOOL more = TRUE; more;) {
        more = finder.FindNextFile();
        const CString name = finder.GetFileName();
        // A name beginning with "." is a hidden file here; the suffix must be ".url" exactly.
        if (finder.IsDirectory() || name.IsEmpty() || name[0] == '.' || name.GetLength() <= 4 ||
            name.Right(4) != ".url")
            continue;
        const CString title = name.Left(name.GetLength() - 4);
        CString url = AfxGetPrivateProfileString("InternetShortcut", "URL", "", finder.GetFilePath());
        if (url.GetLength() > 2048)
            url = url.Left(2048);
        size_t at = 0;
        while (at < titles.size() && titles[at].CompareNoCase(title) <= 0)
            ++at;
        titles.insert(titles.begin() + (std::ptrdiff_t)at, title);
        m_astrFavoriteURLs.InsertAt(nStartPos + (int)at, url);
    }
    finder.Close();
    for (size_t i = 0; i < titles.size(); ++i)
        pMenu->AppendMenu(MF_STRING, ID_FAVORITE_FIRST + (UINT)nStartPos + (UINT)i, titles[i]);
    int nEndPos = nStartPos + (int)titles.size();

    // Then the sub-folders that hold a favourite somewhere below, above the shortcuts.
    std::vector<CString> folders;
    if (!finder.FindFile(folder + "*.*"))
        return nEndPos;
    for (BOOL more = TRUE; more;) {
        more = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        const CString name = finder.GetFileName();
        CMenu sub;
        sub.CreatePopupMenu();
        const int end = BuildFavoritesMenu(folder + name, nEndPos, &sub);
        if (end > nEndPos) {
            size_t at = 0;
            while (at < folders.size() && folders[at].CompareNoCase(name) <= 0)
                ++at;
            folders.insert(folders.begin() + (std::ptrdiff_t)at, name);
            pMenu->InsertMenu((UINT)at, MF_BYPOSITION | MF_POPUP, (UINT_PTR)sub.Detach(), name);
            nEndPos = end;
        } else {
            sub.DestroyMenu();
        }
    }
    finder.Close();
    return nEndPos;
}

void CIEHtmlFrame::NavigateActiveView(const CString& strUrl)
{
    if (auto* pView = dynamic_cast<CHtmlView*>(GetActiveView()))
        pView->Navigate2(strUrl);
}

void CIEHtmlFrame::OnFavorite(UINT nID)
{
    const int index = (int)(nID - ID_FAVORITE_FIRST);
    if (index >= 0 && index < m_astrFavoriteURLs.GetSize())
        NavigateActiveView(m_astrFavoriteURLs[index]);
}

void CIEHtmlFrame::OnAddressSelected()
{
    const int selected = m_wndAddress.GetCurSel();
    if (selected < 0)
        return;
    CString text;
    m_wndAddress.GetLBText(selected, text);
    NavigateActiveView(text);
}

void CIEHtmlFrame::OnAddressEnter()
{
    const CString text = m_wndAddress.GetEditText();
    NavigateActiveView(text);
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT;
    item.iItem = m_wndAddress.GetCount();
    item.pszText = text;
    m_wndAddress.InsertItem(&item);
}

void CIEHtmlFrame::OnToolbarDropDown(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    *pResult = TBDDRET_DEFAULT;
    auto* pToolBar = reinterpret_cast<NMTOOLBAR*>(pNotifyStruct);
    const int index = m_wndToolBar.CommandToIndex((UINT)pToolBar->iItem);
    if (index < 0)
        return;
    CRect rect;
    m_wndToolBar.GetItemRect(index, &rect);
    m_wndToolBar.ClientToScreen(&rect);
    // The menu opens left-aligned just below the button; its commands come to this frame.
    if (pToolBar->iItem == (int)ID_FONT_BUTTON) {
        CMenu menu;
        if (menu.LoadMenu(IDR_FONT_MENU))
            if (CMenu* pPopup = menu.GetSubMenu(0))
                pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, rect.left, rect.bottom, this);
    } else if (pToolBar->iItem == (int)ID_FAVORITES_BUTTON) {
        if (CMenu* pFavorites = GetFavoritesMenu())
            pFavorites->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, rect.left, rect.bottom, this);
    }
}

void CIEHtmlFrame::SetAddress(LPCTSTR lpszUrl)
{
    CString shown = lpszUrl ? lpszUrl : "";
    shown.Replace('%', ' ');
    m_wndAddress.SetWindowText(shown);
    m_wndAnimate.Stop();
    m_wndAnimate.Seek(0);
}

void CIEHtmlFrame::StartAnimation() { m_wndAnimate.Play(0, (UINT)-1, (UINT)-1); }
