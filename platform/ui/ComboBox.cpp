#include "platform/ui/ComboBox.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/EditState.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ListItems.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

class ComboBoxProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        bool listOnly = (w.style & 0x3) == CBS_DROPDOWNLIST;
        int index = (int)wParam;
        LPCTSTR text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        switch (message) {
        case CB_GETCOUNT:
            return m_items.Count();
        case CB_ADDSTRING: {
            int at = m_items.Add(text, (w.style & CBS_SORT) != 0);
            m_cur = AfxShiftIndexForInsert(m_cur, at);
            return at;
        }
        case CB_INSERTSTRING: {
            int at = m_items.Insert(index, text);
            if (at < 0)
                return CB_ERR;
            m_cur = AfxShiftIndexForInsert(m_cur, at);
            return at;
        }
        case CB_DELETESTRING: {
            int left = m_items.Delete(index);
            if (left < 0)
                return CB_ERR;
            m_cur = AfxShiftIndexForDelete(m_cur, index);
            if (listOnly && m_cur < 0)
                w.text.Empty();
            return left;
        }
        case CB_RESETCONTENT:
            m_items.Clear();
            m_cur = -1;
            w.text.Empty();
            m_edit.Reset();
            return CB_OKAY;
        case CB_GETLBTEXT:
            if (!m_items.IsValid(index))
                return CB_ERR;
            if (lParam)
                std::memcpy(reinterpret_cast<char*>(lParam), m_items.At(index).text.GetString(), (size_t)m_items.At(index).text.GetLength() + 1);
            return m_items.At(index).text.GetLength();
        case CB_GETLBTEXTLEN:
            return m_items.IsValid(index) ? m_items.At(index).text.GetLength() : CB_ERR;
        case CB_GETITEMDATA:
            return m_items.IsValid(index) ? (LRESULT)m_items.At(index).data : CB_ERR;
        case CB_SETITEMDATA:
            if (!m_items.IsValid(index))
                return CB_ERR;
            m_items.At(index).data = (DWORD_PTR)lParam;
            return CB_OKAY;
        case CB_GETCURSEL:
            return m_cur;
        case CB_SETCURSEL:
            Select(w, m_items.IsValid(index) ? index : -1);
            return m_items.IsValid(index) ? index : CB_ERR;
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT: {
            int found = m_items.Find(index, text, message == CB_FINDSTRINGEXACT);
            return found < 0 ? CB_ERR : found;
        }
        case CB_SELECTSTRING: {
            int found = m_items.Find(index, text, false);
            if (found < 0)
                return CB_ERR;
            Select(w, found);
            return found;
        }
        case CB_LIMITTEXT:
            m_edit.limit = wParam ? (int)wParam : 0x7FFFFFFE;
            return TRUE;
        case CB_GETEDITSEL:
            if (listOnly)
                return CB_ERR;
            return MAKELRESULT(m_edit.selStart, m_edit.selEnd);
        case CB_SETEDITSEL:
            if (listOnly)
                return CB_ERR;
            m_edit.SetSel(w.text, (short)LOWORD(lParam), (short)HIWORD(lParam));
            return TRUE;
        case CB_SHOWDROPDOWN:
            SetDropped(w.hWnd, wParam != 0);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return m_dropped;
        case WM_SETTEXT: {
            // The edit part takes the text; a list-only box selects the line that matches it.
            int found = m_items.Find(-1, text, true);
            if (listOnly) {
                if (found < 0)
                    return CB_ERR;
                Select(w, found);
                return TRUE;
            }
            w.text = text;
            m_edit.Reset();
            m_cur = found;
            return TRUE;
        }
        case WM_AFX_COMBOPICK: {
            HWND hWnd = w.hWnd;
            if (!m_items.IsValid(index))
                return FALSE;
            SetDropped(hWnd, true);
            Select(w, index);
            AfxNotifyParent(hWnd, CBN_SELENDOK);
            SetDropped(hWnd, false);
            AfxNotifyParent(hWnd, CBN_SELCHANGE);
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            SetFocus(w.hWnd);
            SetDropped(w.hWnd, !m_dropped);
            return 0;
        case WM_CHAR:
            return listOnly ? PickByLetter(w, (UINT)wParam) : OnEditChar(w, (UINT)wParam);
        case WM_KEYDOWN:
            return OnKeyDown(w, (UINT)wParam, listOnly);
        case WM_COPY:
            if (!listOnly && m_edit.selStart != m_edit.selEnd)
                AfxSetClipboardText(m_edit.Selected(w.text));
            return 0;
        case WM_CUT:
        case WM_CLEAR:
            if (!listOnly && m_edit.selStart != m_edit.selEnd) {
                if (message == WM_CUT)
                    AfxSetClipboardText(m_edit.Selected(w.text));
                UserEdit(w, CString());
            }
            return 0;
        case WM_PASTE:
            if (!listOnly && AfxClipboardHasText())
                UserEdit(w, AfxGetClipboardText());
            return 0;
        case WM_SETFOCUS:
            AfxNotifyParent(w.hWnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS: {
            HWND hWnd = w.hWnd;
            if (m_dropped) {
                AfxNotifyParent(hWnd, CBN_SELENDCANCEL);
                SetDropped(hWnd, false);
            }
            AfxNotifyParent(hWnd, CBN_KILLFOCUS);
            return 0;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_WANTARROWS | (listOnly ? 0 : DLGC_HASSETSEL);
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    void Select(WindowRecord& w, int index)
    {
        m_cur = index;
        w.text = m_items.IsValid(index) ? m_items.At(index).text : CString();
        m_edit.Reset();
        m_edit.SetSel(w.text, 0, -1);
    }

    void SetDropped(HWND hWnd, bool dropped)
    {
        if (m_dropped == dropped)
            return;
        m_dropped = dropped;
        AfxNotifyParent(hWnd, dropped ? CBN_DROPDOWN : CBN_CLOSEUP);
    }

    void UserEdit(WindowRecord& w, const CString& insert)
    {
        HWND hWnd = w.hWnd;
        if (!m_edit.ReplaceSelection(w.text, insert, TRUE))
            return;
        AfxNotifyParent(hWnd, CBN_EDITUPDATE);
        AfxNotifyParent(hWnd, CBN_EDITCHANGE);
    }

    LRESULT OnEditChar(WindowRecord& w, UINT ch)
    {
        switch (ch) {
        case 3:
            return SendMessage(w.hWnd, WM_COPY);
        case 22:
            return SendMessage(w.hWnd, WM_PASTE);
        case 24:
            return SendMessage(w.hWnd, WM_CUT);
        case 8: {
            HWND hWnd = w.hWnd;
            if (m_edit.DeleteBackward(w.text)) {
                AfxNotifyParent(hWnd, CBN_EDITUPDATE);
                AfxNotifyParent(hWnd, CBN_EDITCHANGE);
            }
            return 0;
        }
        }
        if (ch < 32)
            return 0;
        CString text = AfxTextOfChar(ch);
        if (w.style & CBS_UPPERCASE)
            text.MakeUpper();
        else if (w.style & CBS_LOWERCASE)
            text.MakeLower();
        UserEdit(w, text);
        return 0;
    }

    // In a list-only box a typed letter picks the next line that begins with it.
    LRESULT PickByLetter(WindowRecord& w, UINT ch)
    {
        if (ch < 32)
            return 0;
        int found = m_items.Find(m_cur, AfxTextOfChar(ch), false);
        if (found < 0 || found == m_cur)
            return 0;
        HWND hWnd = w.hWnd;
        Select(w, found);
        AfxNotifyParent(hWnd, CBN_SELCHANGE);
        return 0;
    }

    LRESULT OnKeyDown(WindowRecord& w, UINT vk, bool listOnly)
    {
        HWND hWnd = w.hWnd;
        int count = m_items.Count();
        int to = m_cur;
        switch (vk) {
        case VK_F4:
            SetDropped(hWnd, !m_dropped);
            return 0;
        case VK_UP:
            to = m_cur <= 0 ? 0 : m_cur - 1;
            break;
        case VK_DOWN:
            to = m_cur < 0 ? 0 : std::min(count - 1, m_cur + 1);
            break;
        case VK_DELETE:
            if (!listOnly && m_edit.DeleteForward(w.text)) {
                AfxNotifyParent(hWnd, CBN_EDITUPDATE);
                AfxNotifyParent(hWnd, CBN_EDITCHANGE);
            }
            return 0;
        default:
            return 0;
        }
        if (count == 0 || to == m_cur)
            return 0;
        Select(w, to);
        AfxNotifyParent(hWnd, CBN_SELCHANGE);
        return 0;
    }

    ListItems m_items;
    int m_cur = -1;
    bool m_dropped = false;
    EditState m_edit;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewComboBoxProc()
{
    return std::make_unique<ComboBoxProc>();
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int length = GetLBTextLen(nIndex);
    if (length < 0) {
        rString.Empty();
        return;
    }
    CString text;
    GetLBText(nIndex, text.GetBuffer(length));
    text.ReleaseBuffer(length);
    rString = text;
}
