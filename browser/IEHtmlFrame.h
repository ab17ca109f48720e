#pragma once
// CIEHtmlFrame: the top-level window of a web page: the browser menu, a rebar with the toolbar,
// the loading animation and the address box, a status bar, and a Favorites menu made from the
// user's Favorites folder. It navigates its view for the address box and the favourites and
// shows the address of each completed page.

#include "platform/core/StringArray.h"
#include "platform/ui/AnimateCtrl.h"
#include "platform/ui/ComboBoxEx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ReBar.h"
#include "platform/ui/StatusBar.h"

#include <vector>

class CIEHtmlFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CIEHtmlFrame)
    DECLARE_MESSAGE_MAP()

public:
    CIEHtmlFrame() { m_bAutoDelete = TRUE; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    // Adds the favourites under strPath to pMenu (sub-folders above the folder's own shortcuts),
    // numbering them from nStartPos; returns the number after the last one added.
    int BuildFavoritesMenu(const CString& strPath, int nStartPos, CMenu* pMenu);
    void OnFavorite(UINT nID);
    void OnAddressSelected();
    void OnAddressEnter();
    void OnToolbarDropDown(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnDropDownButtonFace() {}
    // Shows a completed page's address (every "%" as a blank) and rewinds the animation.
    void SetAddress(LPCTSTR lpszUrl);
    // Plays the animation until SetAddress stops it.
    void StartAnimation();

    // The browser frames that are open, oldest first.
    static const std::vector<CIEHtmlFrame*>& OpenFrames();
    // Closes every open browser frame (the program's end: no page window outlives the main one).
    static void CloseAll();
    // The Favorites folder named by the registry, its variables expanded; "" when none is named.
    static CString FavoritesFolder();

    CStringArray m_astrFavoriteURLs;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;
    CComboBoxEx m_wndAddress;
    CAnimateCtrl m_wndAnimate;
    // The Favorites pop-up of the menu bar.
    CMenu* GetFavoritesMenu() const;

private:
    void NavigateActiveView(const CString& strUrl);
};
