#include "platform/ui/Menu.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/Wnd.h"

#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace {

struct MenuItem
{
    UINT flags = 0;
    UINT_PTR id = 0;
    CString text;
    HMENU hSubMenu = nullptr;
};

struct MenuData
{
    std::vector<MenuItem> items;
};

struct MenuTable
{
    std::map<HMENU, MenuData> menus;
    std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
    uintptr_t next = 0x50000;
    std::deque<UINT> choices;
    std::function<UINT(HMENU, int, int)> presenter;
};

MenuTable& TheMenuTable()
{
    // Never destroyed: menus are still released while the program's globals go (the application's
    // document templates take their shared menus with them).
    static MenuTable* table = new MenuTable;
    return *table;
}

MenuData* Find(HMENU hMenu)
{
    auto it = TheMenuTable().menus.find(hMenu);
    return it == TheMenuTable().menus.end() ? nullptr : &it->second;
}

HMENU NewMenu()
{
    HMENU h = reinterpret_cast<HMENU>(TheMenuTable().next);
    TheMenuTable().next += 4;
    TheMenuTable().menus[h];
    return h;
}

// The item an operation names: by position, or by command id searched through the submenus.
MenuItem* Locate(HMENU hMenu, UINT nPosition, UINT nFlags, HMENU* pOwner = nullptr, size_t* pIndex = nullptr)
{
    MenuData* data = Find(hMenu);
    if (!data)
        return nullptr;
    if (nFlags & MF_BYPOSITION) {
        if (nPosition >= data->items.size())
            return nullptr;
        if (pOwner)
            *pOwner = hMenu;
        if (pIndex)
            *pIndex = nPosition;
        return &data->items[nPosition];
    }
    for (size_t i = 0; i < data->items.size(); ++i) {
        MenuItem& item = data->items[i];
        if (item.hSubMenu) {
            if (MenuItem* found = Locate(item.hSubMenu, nPosition, nFlags, pOwner, pIndex))
                return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == nPosition) {
            if (pOwner)
                *pOwner = hMenu;
            if (pIndex)
                *pIndex = i;
            return &item;
        }
    }
    return nullptr;
}

MenuItem MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuItem item;
    item.flags = nFlags & ~(MF_BYPOSITION | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
    if (nFlags & MF_POPUP)
        item.hSubMenu = reinterpret_cast<HMENU>(nIDNewItem);
    else
        item.id = nIDNewItem;
    if (!(nFlags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && lpszNewItem)
        item.text = lpszNewItem;
    return item;
}

} // namespace

HMENU CreateMenu()
{
    return NewMenu();
}

HMENU CreatePopupMenu()
{
    return NewMenu();
}

BOOL IsMenu(HMENU hMenu)
{
    return Find(hMenu) != nullptr;
}

BOOL DestroyMenu(HMENU hMenu)
{
    MenuData* data = Find(hMenu);
    if (!data)
        return FALSE;
    std::vector<HMENU> subMenus;
    for (const MenuItem& item : data->items)
        if (item.hSubMenu)
            subMenus.push_back(item.hSubMenu);
    TheMenuTable().menus.erase(hMenu);
    auto w = TheMenuTable().wrappers.find(hMenu);
    if (w != TheMenuTable().wrappers.end()) {
        w->second->m_hMenu = nullptr;
        TheMenuTable().wrappers.erase(w);
    }
    for (HMENU sub : subMenus)
        DestroyMenu(sub);
    return TRUE;
}

BOOL AppendMenu(HMENU hMenu, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData* data = Find(hMenu);
    if (!data)
        return FALSE;
    data->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL InsertMenu(HMENU hMenu, UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData* data = Find(hMenu);
    if (!data)
        return FALSE;
    if (nFlags & MF_BYPOSITION) {
        if (nPosition == (UINT)-1 || nPosition >= data->items.size())
            data->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
        else
            data->items.insert(data->items.begin() + nPosition, MakeItem(nFlags, nIDNewItem, lpszNewItem));
        return TRUE;
    }
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Locate(hMenu, nPosition, nFlags, &owner, &index))
        return FALSE;
    MenuData* ownerData = Find(owner);
    ownerData->items.insert(ownerData->items.begin() + (long)index, MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL ModifyMenu(HMENU hMenu, UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuItem* item = Locate(hMenu, nPosition, nFlags);
    if (!item)
        return FALSE;
    *item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    return TRUE;
}

static BOOL TakeOut(HMENU hMenu, UINT nPosition, UINT nFlags, bool destroySubMenu)
{
    HMENU owner = nullptr;
    size_t index = 0;
    MenuItem* item = Locate(hMenu, nPosition, nFlags, &owner, &index);
    if (!item)
        return FALSE;
    HMENU sub = item->hSubMenu;
    MenuData* ownerData = Find(owner);
    ownerData->items.erase(ownerData->items.begin() + (long)index);
    if (destroySubMenu && sub)
        DestroyMenu(sub);
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT nPosition, UINT nFlags)
{
    return TakeOut(hMenu, nPosition, nFlags, true);
}

BOOL RemoveMenu(HMENU hMenu, UINT nPosition, UINT nFlags)
{
    return TakeOut(hMenu, nPosition, nFlags, false);
}

int GetMenuItemCount(HMENU hMenu)
{
    MenuData* data = Find(hMenu);
    return data ? (int)data->items.size() : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos)
{
    MenuData* data = Find(hMenu);
    if (!data || nPos < 0 || nPos >= (int)data->items.size())
        return (UINT)-1;
    const MenuItem& item = data->items[(size_t)nPos];
    if (item.hSubMenu)
        return (UINT)-1;
    return item.flags & MF_SEPARATOR ? 0 : (UINT)item.id;
}

UINT GetMenuState(HMENU hMenu, UINT nID, UINT nFlags)
{
    MenuItem* item = Locate(hMenu, nID, nFlags);
    if (!item)
        return (UINT)-1;
    if (item->hSubMenu)
        return ((UINT)GetMenuItemCount(item->hSubMenu) << 8) | (item->flags & 0xFF) | MF_POPUP;
    return item->flags;
}

int GetMenuString(HMENU hMenu, UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags)
{
    MenuItem* item = Locate(hMenu, nIDItem, nFlags);
    if (!item)
        return 0;
    int length = WholeCharPrefixLength(item->text, nMaxCount > 0 ? nMaxCount - 1 : 0);
    if (lpString && nMaxCount > 0) {
        std::memcpy(lpString, item->text.GetString(), (size_t)length);
        lpString[length] = '\0';
    }
    return lpString ? length : item->text.GetLength();
}

HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    MenuData* data = Find(hMenu);
    if (!data || nPos < 0 || nPos >= (int)data->items.size())
        return nullptr;
    return data->items[(size_t)nPos].hSubMenu;
}

UINT EnableMenuItem(HMENU hMenu, UINT nIDEnableItem, UINT nEnable)
{
    MenuItem* item = Locate(hMenu, nIDEnableItem, nEnable);
    if (!item)
        return (UINT)-1;
    UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU hMenu, UINT nIDCheckItem, UINT nCheck)
{
    MenuItem* item = Locate(hMenu, nIDCheckItem, nCheck);
    if (!item)
        return (DWORD)-1;
    DWORD previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return previous;
}

void AfxQueuePopupMenuChoice(UINT nID)
{
    TheMenuTable().choices.push_back(nID);
}

void AfxSetPopupMenuPresenter(std::function<UINT(HMENU, int, int)> presenter)
{
    TheMenuTable().presenter = std::move(presenter);
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, LPCRECT)
{
    if (!IsMenu(hMenu))
        return FALSE;
    if (hWnd)
        ::SendMessage(hWnd, WM_INITMENUPOPUP, (WPARAM)hMenu, 0);
    MenuTable& table = TheMenuTable();
    UINT choice = 0;
    if (!table.choices.empty()) {
        choice = table.choices.front();
        table.choices.pop_front();
    } else if (table.presenter) {
        choice = table.presenter(hMenu, x, y);
    } else {
        AfxReportUiFault("a popup menu opened with no choice queued");
    }
    if (choice != 0) {
        MenuItem* item = Locate(hMenu, choice, MF_BYCOMMAND);
        if (!item || (item->flags & (MF_GRAYED | MF_DISABLED))) {
            AfxReportUiFault(item ? "a disabled popup menu item was chosen" : "a popup menu choice that the menu does not hold");
            choice = 0;
        }
    }
    if (uFlags & TPM_RETURNCMD)
        return (BOOL)choice;
    if (choice != 0 && hWnd)
        ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(choice, 0), 0);
    return TRUE;
}

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!IsMenu(hMenu))
        return nullptr;
    auto& slot = TheMenuTable().wrappers[hMenu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_hMenu = hMenu;
    }
    return slot.get();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (!hMenu)
        return FALSE;
    DestroyMenu();
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    HMENU h = Detach();
    // A wrapper handed out by FromHandle never destroys its menu.
    auto w = TheMenuTable().wrappers.find(h);
    if (w != TheMenuTable().wrappers.end() && w->second.get() == this)
        return TRUE;
    return ::DestroyMenu(h);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    CString text;
    ::GetMenuString(m_hMenu, nIDItem, text.GetBuffer(length), length + 1, nFlags);
    text.ReleaseBuffer();
    rString = text;
    return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : nullptr, lpRect);
}

static void AppendResourceItems(HMENU hMenu, const std::vector<ResMenuItem>& items)
{
    for (const ResMenuItem& item : items) {
        if (item.flags & MF_POPUP) {
            HMENU hPopup = CreatePopupMenu();
            AppendResourceItems(hPopup, item.items);
            AppendMenu(hMenu, item.flags, reinterpret_cast<UINT_PTR>(hPopup), item.text);
        } else {
            AppendMenu(hMenu, item.flags, item.id, item.text);
        }
    }
}

HMENU LoadMenu(UINT nIDResource)
{
    const ResMenu* menu = AfxGetResourceTable().FindMenu(nIDResource);
    if (!menu)
        return nullptr;
    HMENU hMenu = CreateMenu();
    AppendResourceItems(hMenu, menu->items);
    return hMenu;
}
