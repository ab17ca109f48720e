#include "platform/ui/TreeCtrl.h"

#include "platform/ui/ControlProcs.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

const int kItemHeight = 16;

struct TreeNode
{
    CString text;
    LPARAM data = 0;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    int cChildren = 0;
    TreeNode* parent = nullptr;
    std::vector<TreeNode*> children;
};

HTREEITEM Handle(TreeNode* node)
{
    return reinterpret_cast<HTREEITEM>(node);
}

class TreeProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case TVM_INSERTITEM:
            return (LRESULT)Insert(reinterpret_cast<TVINSERTSTRUCT*>(lParam));
        case TVM_DELETEITEM:
            return Delete(w, reinterpret_cast<HTREEITEM>(lParam));
        case TVM_GETCOUNT:
            return (LRESULT)m_nodes.size();
        case TVM_GETNEXTITEM:
            return (LRESULT)Next(reinterpret_cast<HTREEITEM>(lParam), (UINT)wParam);
        case TVM_SELECTITEM:
            if (wParam == TVGN_DROPHILITE) {
                m_dropHilite = Find(reinterpret_cast<HTREEITEM>(lParam));
                return TRUE;
            }
            return Select(w, Find(reinterpret_cast<HTREEITEM>(lParam)), TVC_UNKNOWN);
        case TVM_EXPAND:
            return Expand(w, Find(reinterpret_cast<HTREEITEM>(lParam)), (UINT)wParam, false);
        case TVM_ENSUREVISIBLE:
            for (TreeNode* p = Find(reinterpret_cast<HTREEITEM>(lParam)); p && p->parent; p = p->parent)
                p->parent->state |= TVIS_EXPANDED;
            return TRUE;
        case TVM_GETITEM:
            return GetItem(reinterpret_cast<TVITEM*>(lParam));
        case TVM_SETITEM:
            return SetItem(reinterpret_cast<TVITEM*>(lParam));
        case TVM_GETITEMRECT:
        {
            HTREEITEM hItem = nullptr;
            std::memcpy(&hItem, reinterpret_cast<void*>(lParam), sizeof(hItem));
            return ItemRect(w, hItem, reinterpret_cast<RECT*>(lParam), wParam != 0);
        }
        case TVM_HITTEST: {
            TVHITTESTINFO* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
            info->hItem = Handle(HitTest(w, info->pt, &info->flags));
            return (LRESULT)info->hItem;
        }
        case TVM_SORTCHILDREN: {
            TreeNode* node = Find(reinterpret_cast<HTREEITEM>(lParam));
            std::vector<TreeNode*>& list = node ? node->children : m_roots;
            std::stable_sort(list.begin(), list.end(), [](TreeNode* a, TreeNode* b) { return a->text.CompareNoCase(b->text) < 0; });
            return TRUE;
        }
        case TVM_GETINDENT:
            return m_indent;
        case TVM_SETINDENT:
            m_indent = (int)wParam;
            return 0;
        case TVM_SETIMAGELIST:
        case TVM_GETIMAGELIST: {
            if (wParam != TVSIL_NORMAL && wParam != TVSIL_STATE)
                return 0;
            HIMAGELIST& list = wParam == TVSIL_NORMAL ? m_normalImages : m_stateImages;
            HIMAGELIST previous = list;
            if (message == TVM_SETIMAGELIST)
                list = reinterpret_cast<HIMAGELIST>(lParam);
            return (LRESULT)previous;
        }
        case TVM_GETVISIBLECOUNT: {
            CRect client;
            GetClientRect(w.hWnd, &client);
            return client.Height() / kItemHeight;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            HWND hWnd = w.hWnd;
            SetFocus(hWnd);
            UINT flags = 0;
            TreeNode* hit = HitTest(w, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), &flags);
            if (message == WM_RBUTTONDOWN) {
                Notify(w, NM_RCLICK);
                return 0;
            }
            // The click is told before the selection moves.
            Notify(w, NM_CLICK);
            if (!IsWindow(hWnd))
                return 0;
            if (hit && (flags & TVHT_ONITEMBUTTON))
                Expand(w, hit, TVE_TOGGLE, true);
            else if (hit)
                Select(w, hit, TVC_BYMOUSE);
            return 0;
        }
        case WM_LBUTTONDBLCLK: {
            HWND hWnd = w.hWnd;
            TreeNode* hit = HitTest(w, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), nullptr);
            LRESULT handled = Notify(w, NM_DBLCLK);
            if (!handled && hit && IsWindow(hWnd))
                Expand(w, hit, TVE_TOGGLE, true);
            return 0;
        }
        case WM_KEYDOWN:
            return OnKeyDown(w, (UINT)wParam);
        case WM_SETFOCUS: {
            // A tree with no selection selects its first visible item when it gets the focus, as
            // the Windows tree does, so the keyboard has an item to start from; the parent hears
            // of it as any selection change.
            HWND hWnd = w.hWnd;
            if (!m_selected && !m_roots.empty())
                Select(w, m_roots.front(), TVC_UNKNOWN);
            if (IsWindow(hWnd))
                Notify(w, NM_SETFOCUS);
            return 0;
        }
        case WM_KILLFOCUS:
            Notify(w, NM_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    TreeNode* Find(HTREEITEM hItem) const
    {
        TreeNode* node = reinterpret_cast<TreeNode*>(hItem);
        return m_live.count(node) ? node : nullptr;
    }

    std::vector<TreeNode*>& SiblingsOf(TreeNode* node) { return node->parent ? node->parent->children : m_roots; }

    TreeNode* Insert(const TVINSERTSTRUCT* is)
    {
        if (!is)
            return nullptr;
        TreeNode* parent = is->hParent == TVI_ROOT || !is->hParent ? nullptr : Find(is->hParent);
        if (is->hParent && is->hParent != TVI_ROOT && !parent)
            return nullptr;
        auto owned = std::make_unique<TreeNode>();
        TreeNode* node = owned.get();
        node->parent = parent;
        ApplyItem(node, is->item);
        std::vector<TreeNode*>& list = parent ? parent->children : m_roots;
        if (is->hInsertAfter == TVI_FIRST) {
            list.insert(list.begin(), node);
        } else if (is->hInsertAfter == TVI_SORT) {
            auto at = std::find_if(list.begin(), list.end(), [&](TreeNode* n) { return n->text.CompareNoCase(node->text) > 0; });
            list.insert(at, node);
        } else if (TreeNode* after = Find(is->hInsertAfter); after && after->parent == parent) {
            list.insert(std::find(list.begin(), list.end(), after) + 1, node);
        } else {
            list.push_back(node);
        }
        m_live.insert(node);
        m_nodes.push_back(std::move(owned));
        return node;
    }

    void ApplyItem(TreeNode* node, const TVITEM& item)
    {
        if (item.mask & TVIF_TEXT)
            node->text = item.pszText ? item.pszText : "";
        if (item.mask & TVIF_PARAM)
            node->data = item.lParam;
        if (item.mask & TVIF_IMAGE)
            node->image = item.iImage;
        if (item.mask & TVIF_SELECTEDIMAGE)
            node->selectedImage = item.iSelectedImage;
        if (item.mask & TVIF_STATE)
            node->state = (node->state & ~item.stateMask) | (item.state & item.stateMask);
        if (item.mask & TVIF_CHILDREN)
            node->cChildren = item.cChildren;
    }

    BOOL GetItem(TVITEM* item) const
    {
        TreeNode* node = item ? Find(item->hItem) : nullptr;
        if (!node)
            return FALSE;
        if (item->mask & TVIF_TEXT) {
            if (item->pszText && item->cchTextMax > 0) {
                int length = WholeCharPrefixLength(node->text, item->cchTextMax - 1);
                std::memcpy(item->pszText, node->text.GetString(), (size_t)length);
                item->pszText[length] = '\0';
            }
        }
        if (item->mask & TVIF_PARAM)
            item->lParam = node->data;
        if (item->mask & TVIF_IMAGE)
            item->iImage = node->image;
        if (item->mask & TVIF_SELECTEDIMAGE)
            item->iSelectedImage = node->selectedImage;
        if (item->mask & TVIF_STATE)
            item->state = node->state & item->stateMask;
        if (item->mask & TVIF_CHILDREN)
            item->cChildren = node->children.empty() ? node->cChildren : 1;
        return TRUE;
    }

    BOOL SetItem(const TVITEM* item)
    {
        TreeNode* node = item ? Find(item->hItem) : nullptr;
        if (!node)
            return FALSE;
        ApplyItem(node, *item);
        return TRUE;
    }

    LRESULT Notify(WindowRecord& w, UINT code)
    {
        NMHDR hdr = {w.hWnd, w.nID, code};
        return w.hParent ? SendMessage(w.hParent, WM_NOTIFY, w.nID, (LPARAM)&hdr) : 0;
    }

    LRESULT NotifyTree(WindowRecord& w, UINT code, UINT action, TreeNode* oldNode, TreeNode* newNode)
    {
        NMTREEVIEW nm = {};
        nm.hdr = {w.hWnd, w.nID, code};
        nm.action = action;
        auto fill = [](TVITEM& item, TreeNode* node) {
            item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
            item.hItem = Handle(node);
            item.lParam = node ? node->data : 0;
            item.state = node ? node->state : 0;
        };
        fill(nm.itemOld, oldNode);
        fill(nm.itemNew, newNode);
        return w.hParent ? SendMessage(w.hParent, WM_NOTIFY, w.nID, (LPARAM)&nm) : 0;
    }

    BOOL Select(WindowRecord& w, TreeNode* node, UINT action)
    {
        if (node == m_selected)
            return TRUE;
        HWND hWnd = w.hWnd;
        TreeNode* old = m_selected;
        if (NotifyTree(w, TVN_SELCHANGING, action, old, node))
            return FALSE;
        if (!IsWindow(hWnd))
            return FALSE;
        if (old && m_live.count(old))
            old->state &= ~TVIS_SELECTED;
        m_selected = node;
        if (node) {
            node->state |= TVIS_SELECTED;
            for (TreeNode* p = node->parent; p; p = p->parent)
                p->state |= TVIS_EXPANDED;
        }
        NotifyTree(w, TVN_SELCHANGED, action, old && m_live.count(old) ? old : nullptr, node);
        return TRUE;
    }

    BOOL Expand(WindowRecord& w, TreeNode* node, UINT code, bool byUser)
    {
        if (!node)
            return FALSE;
        bool expanded = (node->state & TVIS_EXPANDED) != 0;
        UINT op = code & 0x3;
        bool expand = op == TVE_EXPAND || (op == TVE_TOGGLE && !expanded);
        if (expand == expanded)
            return TRUE;
        // By program, only the first expansion tells the parent; the user's always do.
        bool notify = byUser || !(node->state & TVIS_EXPANDEDONCE);
        HWND hWnd = w.hWnd;
        if (notify && NotifyTree(w, TVN_ITEMEXPANDING, expand ? TVE_EXPAND : TVE_COLLAPSE, nullptr, node))
            return FALSE;
        if (!IsWindow(hWnd) || !m_live.count(node))
            return FALSE;
        if (expand)
            node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        else
            node->state &= ~TVIS_EXPANDED;
        if (notify)
            NotifyTree(w, TVN_ITEMEXPANDED, expand ? TVE_EXPAND : TVE_COLLAPSE, nullptr, node);
        return TRUE;
    }

    BOOL Delete(WindowRecord& w, HTREEITEM hItem)
    {
        if (hItem == TVI_ROOT || !hItem) {
            std::vector<TreeNode*> roots = m_roots;
            for (TreeNode* root : roots)
                DeleteNode(w, root);
            return TRUE;
        }
        TreeNode* node = Find(hItem);
        if (!node)
            return FALSE;
        DeleteNode(w, node);
        return TRUE;
    }

    void DeleteNode(WindowRecord& w, TreeNode* node)
    {
        std::vector<TreeNode*> children = node->children;
        for (TreeNode* child : children)
            DeleteNode(w, child);
        NotifyTree(w, TVN_DELETEITEM, 0, node, nullptr);
        std::vector<TreeNode*>& siblings = SiblingsOf(node);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
        if (m_selected == node)
            m_selected = nullptr;
        if (m_dropHilite == node)
            m_dropHilite = nullptr;
        m_live.erase(node);
        m_nodes.erase(std::remove_if(m_nodes.begin(), m_nodes.end(), [&](const std::unique_ptr<TreeNode>& n) { return n.get() == node; }),
                      m_nodes.end());
    }

    // The items shown, top to bottom: roots and the children of expanded items.
    std::vector<TreeNode*> VisibleItems() const
    {
        std::vector<TreeNode*> out;
        std::vector<TreeNode*> stack(m_roots.rbegin(), m_roots.rend());
        while (!stack.empty()) {
            TreeNode* node = stack.back();
            stack.pop_back();
            out.push_back(node);
            if (node->state & TVIS_EXPANDED)
                stack.insert(stack.end(), node->children.rbegin(), node->children.rend());
        }
        return out;
    }

    static int Depth(const TreeNode* node)
    {
        int depth = 0;
        for (const TreeNode* p = node->parent; p; p = p->parent)
            ++depth;
        return depth;
    }

    int LabelLeft(const WindowRecord& w, const TreeNode* node) const
    {
        int levels = Depth(node) + ((w.style & TVS_LINESATROOT) ? 1 : 0);
        return levels * m_indent + 16;
    }

    BOOL ItemRect(WindowRecord& w, HTREEITEM hItem, RECT* rect, bool textOnly) const
    {
        TreeNode* node = Find(hItem);
        std::vector<TreeNode*> visible = VisibleItems();
        auto at = std::find(visible.begin(), visible.end(), node);
        if (!node || at == visible.end() || !rect)
            return FALSE;
        int row = (int)(at - visible.begin());
        CRect client;
        GetClientRect(w.hWnd, &client);
        int left = textOnly ? LabelLeft(w, node) : 0;
        int right = textOnly ? left + 6 * std::max(1, CharCount(node->text)) + 4 : client.right;
        *rect = CRect(left, row * kItemHeight, right, (row + 1) * kItemHeight);
        return TRUE;
    }

    TreeNode* HitTest(WindowRecord& w, POINT pt, UINT* flags) const
    {
        std::vector<TreeNode*> visible = VisibleItems();
        int row = pt.y / kItemHeight;
        if (pt.y < 0 || row >= (int)visible.size()) {
            if (flags)
                *flags = pt.y < 0 ? TVHT_ABOVE : TVHT_NOWHERE;
            return nullptr;
        }
        TreeNode* node = visible[(size_t)row];
        int label = LabelLeft(w, node);
        if (flags) {
            if (pt.x < label - 16)
                *flags = (pt.x >= label - 16 - m_indent && (w.style & TVS_HASBUTTONS) && !node->children.empty()) ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
            else if (pt.x < label)
                *flags = TVHT_ONITEMICON;
            else if (pt.x < label + 6 * std::max(1, CharCount(node->text)) + 4)
                *flags = TVHT_ONITEMLABEL;
            else
                *flags = TVHT_ONITEMRIGHT;
        }
        return node;
    }

    HTREEITEM Next(HTREEITEM hItem, UINT code) const
    {
        TreeNode* node = Find(hItem);
        switch (code) {
        case TVGN_ROOT:
            return m_roots.empty() ? nullptr : Handle(m_roots.front());
        case TVGN_CARET:
            return Handle(m_selected);
        case TVGN_DROPHILITE:
            return Handle(m_dropHilite);
        case TVGN_CHILD:
            if (!hItem || hItem == TVI_ROOT)
                return m_roots.empty() ? nullptr : Handle(m_roots.front());
            return node && !node->children.empty() ? Handle(node->children.front()) : nullptr;
        case TVGN_PARENT:
            return node ? Handle(node->parent) : nullptr;
        case TVGN_NEXT:
        case TVGN_PREVIOUS: {
            if (!node)
                return nullptr;
            const std::vector<TreeNode*>& list = node->parent ? node->parent->children : m_roots;
            auto at = std::find(list.begin(), list.end(), node);
            if (code == TVGN_NEXT)
                return at + 1 < list.end() ? Handle(*(at + 1)) : nullptr;
            return at > list.begin() ? Handle(*(at - 1)) : nullptr;
        }
        case TVGN_FIRSTVISIBLE:
            return m_roots.empty() ? nullptr : Handle(m_roots.front());
        case TVGN_NEXTVISIBLE:
        case TVGN_PREVIOUSVISIBLE: {
            std::vector<TreeNode*> visible = VisibleItems();
            auto at = std::find(visible.begin(), visible.end(), node);
            if (at == visible.end())
                return nullptr;
            if (code == TVGN_NEXTVISIBLE)
                return at + 1 < visible.end() ? Handle(*(at + 1)) : nullptr;
            return at > visible.begin() ? Handle(*(at - 1)) : nullptr;
        }
        case TVGN_LASTVISIBLE: {
            std::vector<TreeNode*> visible = VisibleItems();
            return visible.empty() ? nullptr : Handle(visible.back());
        }
        }
        return nullptr;
    }

    LRESULT OnKeyDown(WindowRecord& w, UINT vk)
    {
        std::vector<TreeNode*> visible = VisibleItems();
        if (visible.empty())
            return 0;
        auto at = std::find(visible.begin(), visible.end(), m_selected);
        TreeNode* to = nullptr;
        switch (vk) {
        case VK_UP:
            to = at == visible.end() ? visible.front() : at > visible.begin() ? *(at - 1) : nullptr;
            break;
        case VK_DOWN:
            to = at == visible.end() ? visible.front() : at + 1 < visible.end() ? *(at + 1) : nullptr;
            break;
        case VK_RIGHT:
            if (m_selected)
                Expand(w, m_selected, TVE_EXPAND, true);
            return 0;
        case VK_LEFT:
            if (m_selected)
                Expand(w, m_selected, TVE_COLLAPSE, true);
            return 0;
        }
        if (to)
            Select(w, to, TVC_BYKEYBOARD);
        return 0;
    }

    std::vector<std::unique_ptr<TreeNode>> m_nodes;
    std::set<TreeNode*> m_live;
    std::vector<TreeNode*> m_roots;
    TreeNode* m_selected = nullptr;
    TreeNode* m_dropHilite = nullptr;
    int m_indent = 19;
    HIMAGELIST m_normalImages = nullptr;
    HIMAGELIST m_stateImages = nullptr;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewTreeProc()
{
    return std::make_unique<TreeProc>();
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                                LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT is = {};
    is.hParent = hParent;
    is.hInsertAfter = hInsertAfter;
    is.item.mask = nMask;
    is.item.pszText = const_cast<LPTSTR>(lpszItem);
    is.item.iImage = nImage;
    is.item.iSelectedImage = nSelectedImage;
    is.item.state = nState;
    is.item.stateMask = nStateMask;
    is.item.lParam = lParam;
    return InsertItem(&is);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent, hInsertAfter);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // Grow the buffer until the whole text fits.
    for (int size = 256;; size *= 4) {
        CString text;
        TVITEM item = {};
        item.mask = TVIF_TEXT;
        item.hItem = hItem;
        item.pszText = text.GetBuffer(size);
        item.cchTextMax = size + 1;
        if (!GetItem(&item))
            return CString();
        text.ReleaseBuffer();
        if (text.GetLength() < size - 4)
            return text;
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    TVITEM item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    return GetItem(&item) ? (DWORD_PTR)item.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEM item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = (LPARAM)dwData;
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TVITEM item = {};
    item.mask = TVIF_STATE;
    item.hItem = hItem;
    item.stateMask = nStateMask;
    return GetItem(&item) ? item.state : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEM item = {};
    item.mask = TVIF_STATE;
    item.hItem = hItem;
    item.state = nState;
    item.stateMask = nStateMask;
    return SetItem(&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    TVITEM item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    // The item travels in the rectangle's first bytes, as the control's message has it.
    std::memcpy(lpRect, &hItem, sizeof(hItem));
    return (BOOL)SendMessage(TVM_GETITEMRECT, bTextOnly, (LPARAM)lpRect);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info = {pt, 0, nullptr};
    HTREEITEM hItem = (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)&info);
    if (pFlags)
        *pFlags = info.flags;
    return hItem;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    HIMAGELIST previous = (HIMAGELIST)SendMessage(TVM_SETIMAGELIST, (WPARAM)nImageListType, (LPARAM)(pImageList ? pImageList->GetSafeHandle() : nullptr));
    return CImageList::FromHandle(previous);
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return CImageList::FromHandle((HIMAGELIST)SendMessage(TVM_GETIMAGELIST, (WPARAM)nImageListType));
}
