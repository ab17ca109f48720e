#include "platform/ui/ListBox.h"

#include "platform/ui/ControlProcs.h"
#include "platform/ui/ListItems.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

class ListBoxProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        bool multi = (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        int index = (int)wParam;
        LPCTSTR text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        switch (message) {
        case LB_GETCOUNT:
            return m_items.Count();
        case LB_ADDSTRING: {
            int at = m_items.Add(text, (w.style & LBS_SORT) != 0);
            Inserted(at);
            return at;
        }
        case LB_INSERTSTRING: {
            int at = m_items.Insert(index, text);
            if (at < 0)
                return LB_ERR;
            Inserted(at);
            return at;
        }
        case LB_DELETESTRING: {
            int left = m_items.Delete(index);
            if (left < 0)
                return LB_ERR;
            m_cur = AfxShiftIndexForDelete(m_cur, index);
            m_caret = std::min(AfxShiftIndexForDelete(m_caret, index), left - 1);
            if (m_top >= left)
                m_top = std::max(0, left - 1);
            return left;
        }
        case LB_RESETCONTENT:
            m_items.Clear();
            m_cur = -1;
            m_caret = -1;
            m_top = 0;
            return 0;
        case LB_GETTEXT:
            if (!m_items.IsValid(index))
                return LB_ERR;
            if (lParam)
                std::memcpy(reinterpret_cast<char*>(lParam), m_items.At(index).text.GetString(), (size_t)m_items.At(index).text.GetLength() + 1);
            return m_items.At(index).text.GetLength();
        case LB_GETTEXTLEN:
            return m_items.IsValid(index) ? m_items.At(index).text.GetLength() : LB_ERR;
        case LB_GETITEMDATA:
            return m_items.IsValid(index) ? (LRESULT)m_items.At(index).data : LB_ERR;
        case LB_SETITEMDATA:
            if (!m_items.IsValid(index))
                return LB_ERR;
            m_items.At(index).data = (DWORD_PTR)lParam;
            return 0;
        case LB_GETCURSEL:
            return multi ? m_caret : m_cur;
        case LB_SETCURSEL:
            if (multi)
                return LB_ERR;
            if (index == -1) {
                m_cur = -1;
                return LB_ERR;
            }
            if (!m_items.IsValid(index))
                return LB_ERR;
            m_cur = m_caret = index;
            return index;
        case LB_GETSEL:
            if (!m_items.IsValid(index))
                return LB_ERR;
            return multi ? (m_items.At(index).selected ? 1 : 0) : (index == m_cur ? 1 : 0);
        case LB_SETSEL: {
            if (!multi)
                return LB_ERR;
            int which = (int)lParam;
            if (which == -1) {
                for (int i = 0; i < m_items.Count(); ++i)
                    m_items.At(i).selected = wParam != 0;
                return 0;
            }
            if (!m_items.IsValid(which))
                return LB_ERR;
            m_items.At(which).selected = wParam != 0;
            m_caret = which;
            return 0;
        }
        case LB_GETSELCOUNT: {
            if (!multi)
                return LB_ERR;
            int count = 0;
            for (int i = 0; i < m_items.Count(); ++i)
                count += m_items.At(i).selected ? 1 : 0;
            return count;
        }
        case LB_GETSELITEMS: {
            if (!multi)
                return LB_ERR;
            int* out = reinterpret_cast<int*>(lParam);
            int count = 0;
            for (int i = 0; i < m_items.Count() && count < index; ++i) {
                if (m_items.At(i).selected)
                    out[count++] = i;
            }
            return count;
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT: {
            int found = m_items.Find(index, text, message == LB_FINDSTRINGEXACT);
            return found < 0 ? LB_ERR : found;
        }
        case LB_SELECTSTRING: {
            int found = m_items.Find(index, text, false);
            if (found < 0 || multi)
                return LB_ERR;
            m_cur = m_caret = found;
            return found;
        }
        case LB_GETTOPINDEX:
            return m_top;
        case LB_SETTOPINDEX:
            if (index < 0 || (index >= m_items.Count() && index != 0))
                return LB_ERR;
            m_top = index;
            return 0;
        case LB_GETCARETINDEX:
            return m_caret;
        case LB_SETCARETINDEX:
            if (!m_items.IsValid(index))
                return LB_ERR;
            m_caret = index;
            return 0;
        case LB_GETITEMHEIGHT:
            return AFX_LIST_ITEM_HEIGHT;
        case LB_GETHORIZONTALEXTENT:
            return m_extent;
        case LB_SETHORIZONTALEXTENT:
            m_extent = index;
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            HWND hWnd = w.hWnd;
            bool notify = (w.style & LBS_NOTIFY) != 0;
            if (message == WM_LBUTTONDOWN)
                SetFocus(hWnd);
            int item = m_top + GET_Y_LPARAM(lParam) / AFX_LIST_ITEM_HEIGHT;
            if (w.style & LBS_NOSEL)
                return 0;
            // A double click tells the parent even on the blank area below the lines (the
            // selection stays): forms use it to add a first entry to an empty list.
            if (message == WM_LBUTTONDBLCLK) {
                if (notify)
                    AfxNotifyParent(hWnd, LBN_DBLCLK);
                return 0;
            }
            if (!m_items.IsValid(item))
                return 0;
            UserSelect(w, item);
            if (notify)
                AfxNotifyParent(hWnd, LBN_SELCHANGE);
            return 0;
        }
        case WM_KEYDOWN:
            return OnKeyDown(w, (UINT)wParam);
        case WM_SETFOCUS:
            AfxNotifyParent(w.hWnd, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            AfxNotifyParent(w.hWnd, LBN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    void Inserted(int at)
    {
        m_cur = AfxShiftIndexForInsert(m_cur, at);
        m_caret = AfxShiftIndexForInsert(m_caret, at);
    }

    void UserSelect(WindowRecord& w, int item)
    {
        if (w.style & LBS_MULTIPLESEL) {
            m_items.At(item).selected = !m_items.At(item).selected;
        } else if (w.style & LBS_EXTENDEDSEL) {
            for (int i = 0; i < m_items.Count(); ++i)
                m_items.At(i).selected = i == item;
        } else {
            m_cur = item;
        }
        m_caret = item;
    }

    LRESULT OnKeyDown(WindowRecord& w, UINT vk)
    {
        int count = m_items.Count();
        if (count == 0)
            return 0;
        int from = (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? m_caret : m_cur;
        int to = from;
        switch (vk) {
        case VK_UP:
            to = from <= 0 ? 0 : from - 1;
            break;
        case VK_DOWN:
            to = from < 0 ? 0 : std::min(count - 1, from + 1);
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = count - 1;
            break;
        default:
            return 0;
        }
        if (to == from)
            return 0;
        HWND hWnd = w.hWnd;
        bool notify = (w.style & LBS_NOTIFY) != 0;
        if (w.style & LBS_MULTIPLESEL)
            m_caret = to;
        else
            UserSelect(w, to);
        if (notify)
            AfxNotifyParent(hWnd, LBN_SELCHANGE);
        return 0;
    }

    ListItems m_items;
    int m_cur = -1;
    int m_caret = -1;
    int m_top = 0;
    int m_extent = 0;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewListBoxProc()
{
    return std::make_unique<ListBoxProc>();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    int length = GetTextLen(nIndex);
    if (length < 0) {
        rString.Empty();
        return;
    }
    CString text;
    GetText(nIndex, text.GetBuffer(length));
    text.ReleaseBuffer(length);
    rString = text;
}
