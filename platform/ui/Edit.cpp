#include "platform/ui/Edit.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/EditState.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowStyles.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

// Byte positions where the lines of a multi-line text begin.
std::vector<int> LineStarts(const CString& text)
{
    std::vector<int> starts{0};
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n')
            starts.push_back(i + 2);
    }
    return starts;
}

int LineOf(const std::vector<int>& starts, int pos)
{
    int line = 0;
    while (line + 1 < (int)starts.size() && starts[(size_t)line + 1] <= pos)
        ++line;
    return line;
}

int LineEnd(const CString& text, const std::vector<int>& starts, int line)
{
    return line + 1 < (int)starts.size() ? starts[(size_t)line + 1] - 2 : text.GetLength();
}

class EditProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        bool multiLine = (w.style & ES_MULTILINE) != 0;
        switch (message) {
        case WM_NCCREATE:
            if (w.style & ES_PASSWORD)
                m_passwordChar = '*';
            return TRUE;
        case WM_SETTEXT:
            w.text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
            m_state.Reset();
            // Windows tells the parent of a text set by program, except for a multi-line box.
            if (!multiLine)
                NotifyChange(w.hWnd);
            return TRUE;
        case EM_GETSEL:
            if (wParam)
                *reinterpret_cast<DWORD*>(wParam) = (DWORD)m_state.selStart;
            if (lParam)
                *reinterpret_cast<DWORD*>(lParam) = (DWORD)m_state.selEnd;
            return MAKELRESULT(std::min(m_state.selStart, 0xFFFF), std::min(m_state.selEnd, 0xFFFF));
        case EM_SETSEL:
            m_state.SetSel(w.text, (int)wParam, (int)lParam);
            return 0;
        case EM_REPLACESEL: {
            BOOL hitLimit = FALSE;
            HWND hWnd = w.hWnd;
            BOOL changed = m_state.ReplaceSelection(w.text, lParam ? reinterpret_cast<LPCTSTR>(lParam) : "", FALSE, &hitLimit);
            if (hitLimit)
                AfxNotifyParent(hWnd, EN_MAXTEXT);
            if (changed)
                NotifyChange(hWnd);
            return 0;
        }
        case EM_GETMODIFY:
            return m_state.modified;
        case EM_SETMODIFY:
            m_state.modified = wParam != 0;
            return 0;
        case EM_LIMITTEXT:
            m_state.limit = wParam ? (int)wParam : 0x7FFFFFFE;
            return 0;
        case EM_GETLIMITTEXT:
            return m_state.limit;
        case EM_SETREADONLY:
            if (wParam)
                w.style |= ES_READONLY;
            else
                w.style &= ~ES_READONLY;
            return TRUE;
        case EM_CANUNDO:
            return m_state.canUndo;
        case EM_UNDO:
            if (!m_state.canUndo)
                return FALSE;
            {
                CString previous = m_state.undoText;
                m_state.undoText = w.text;
                w.text = previous;
                m_state.selStart = m_state.selEnd = w.text.GetLength();
                m_state.modified = TRUE;
                NotifyChange(w.hWnd);
            }
            return TRUE;
        case EM_EMPTYUNDOBUFFER:
            m_state.canUndo = FALSE;
            m_state.undoText.Empty();
            return 0;
        case EM_GETLINECOUNT:
            return multiLine ? (LRESULT)LineStarts(w.text).size() : 1;
        case EM_LINEINDEX: {
            std::vector<int> starts = LineStarts(w.text);
            int line = (int)wParam == -1 ? LineOf(starts, m_state.selEnd) : (int)wParam;
            return line >= 0 && line < (int)starts.size() ? starts[(size_t)line] : -1;
        }
        case EM_LINELENGTH: {
            std::vector<int> starts = LineStarts(w.text);
            int pos = (int)wParam == -1 ? m_state.selStart : (int)wParam;
            int line = LineOf(starts, pos);
            return LineEnd(w.text, starts, line) - starts[(size_t)line];
        }
        case EM_LINEFROMCHAR:
            return LineOf(LineStarts(w.text), (int)wParam == -1 ? m_state.selStart : (int)wParam);
        case EM_GETLINE: {
            std::vector<int> starts = LineStarts(w.text);
            char* buffer = reinterpret_cast<char*>(lParam);
            if (!buffer || (int)wParam < 0 || (int)wParam >= (int)starts.size())
                return 0;
            WORD size;
            std::memcpy(&size, buffer, sizeof(WORD));
            CString line = w.text.Mid(starts[wParam], LineEnd(w.text, starts, (int)wParam) - starts[wParam]);
            int length = WholeCharPrefixLength(line, size);
            std::memcpy(buffer, line.GetString(), (size_t)length);
            return length;
        }
        case EM_GETFIRSTVISIBLELINE:
        case EM_LINESCROLL:
        case EM_SCROLLCARET:
            return 0;
        case EM_SETPASSWORDCHAR:
            m_passwordChar = (char)wParam;
            return 0;
        case EM_GETPASSWORDCHAR:
            return (unsigned char)m_passwordChar;
        case WM_CHAR:
            return OnChar(w, (UINT)wParam);
        case WM_KEYDOWN:
            return OnKeyDown(w, (UINT)wParam);
        case WM_COPY:
            if (m_state.selStart != m_state.selEnd && !m_passwordChar)
                AfxSetClipboardText(m_state.Selected(w.text));
            return 0;
        case WM_CUT:
            if (m_state.selStart != m_state.selEnd && !m_passwordChar && !(w.style & ES_READONLY)) {
                AfxSetClipboardText(m_state.Selected(w.text));
                UserEdit(w, CString());
            }
            return 0;
        case WM_CLEAR:
            if (!(w.style & ES_READONLY))
                UserEdit(w, CString());
            return 0;
        case WM_PASTE:
            if (!(w.style & ES_READONLY) && AfxClipboardHasText()) {
                CString text = AfxGetClipboardText();
                // A single-line box takes the clipboard's first line.
                if (!multiLine) {
                    int end = text.FindOneOf("\r\n");
                    if (end >= 0)
                        text = text.Left(end);
                }
                UserEdit(w, text);
            }
            return 0;
        case WM_SETFOCUS:
            AfxNotifyParent(w.hWnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            AfxNotifyParent(w.hWnd, EN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(w.hWnd);
            return 0;
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            // A multi-line box with ES_WANTRETURN keeps Enter for a new line.
            if (multiLine && (w.style & ES_WANTRETURN))
                code |= DLGC_WANTALLKEYS;
            return code;
        }
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    static void NotifyChange(HWND hWnd)
    {
        AfxNotifyParent(hWnd, EN_UPDATE);
        AfxNotifyParent(hWnd, EN_CHANGE);
    }

    // A change made by the user: marks the box modified and tells the parent.
    void UserEdit(WindowRecord& w, const CString& insert)
    {
        HWND hWnd = w.hWnd;
        BOOL hitLimit = FALSE;
        BOOL changed = m_state.ReplaceSelection(w.text, insert, TRUE, &hitLimit);
        if (hitLimit)
            AfxNotifyParent(hWnd, EN_MAXTEXT);
        if (changed)
            NotifyChange(hWnd);
    }

    LRESULT OnChar(WindowRecord& w, UINT ch)
    {
        bool multiLine = (w.style & ES_MULTILINE) != 0;
        switch (ch) {
        case 3: // Ctrl+C
            return SendMessage(w.hWnd, WM_COPY);
        case 22: // Ctrl+V
            return SendMessage(w.hWnd, WM_PASTE);
        case 24: // Ctrl+X
            return SendMessage(w.hWnd, WM_CUT);
        case 26: // Ctrl+Z
            return SendMessage(w.hWnd, EM_UNDO);
        }
        if (w.style & ES_READONLY)
            return 0;
        if (ch == 8) {
            HWND hWnd = w.hWnd;
            if (m_state.DeleteBackward(w.text))
                NotifyChange(hWnd);
            return 0;
        }
        if (ch == '\r') {
            if (multiLine)
                UserEdit(w, "\r\n");
            return 0;
        }
        if (ch == '\t' && !multiLine)
            return 0;
        if (ch < 32 && ch != '\t')
            return 0;
        if ((w.style & ES_NUMBER) && (ch < '0' || ch > '9'))
            return 0;
        CString text = AfxTextOfChar(ch);
        if (w.style & ES_UPPERCASE)
            text.MakeUpper();
        else if (w.style & ES_LOWERCASE)
            text.MakeLower();
        UserEdit(w, text);
        return 0;
    }

    LRESULT OnKeyDown(WindowRecord& w, UINT vk)
    {
        BOOL extend = GetKeyState(VK_SHIFT) < 0;
        int caret = m_state.selEnd;
        switch (vk) {
        case VK_DELETE:
            if (!(w.style & ES_READONLY)) {
                HWND hWnd = w.hWnd;
                if (m_state.DeleteForward(w.text))
                    NotifyChange(hWnd);
            }
            break;
        case VK_LEFT:
            m_state.MoveCaret(w.text, caret > 0 ? PrevCharPos(w.text, caret) : 0, extend);
            break;
        case VK_RIGHT:
            m_state.MoveCaret(w.text, NextCharPos(w.text, caret), extend);
            break;
        case VK_HOME:
            m_state.MoveCaret(w.text, 0, extend);
            break;
        case VK_END:
            m_state.MoveCaret(w.text, w.text.GetLength(), extend);
            break;
        case VK_ESCAPE:
            // A multi-line box keeps every key from its dialog, so it passes Esc on as Windows does:
            // the dialog is asked to close, which means Cancel.
            if ((w.style & ES_MULTILINE) && w.hParent) {
                char className[16] = {};
                GetClassName(w.hParent, className, sizeof className);
                if (CString(className) == AFX_DIALOG_CLASS)
                    PostMessage(w.hParent, WM_CLOSE, 0, 0);
            }
            break;
        }
        return 0;
    }

    EditState m_state;
    char m_passwordChar = 0;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewEditProc()
{
    return std::make_unique<EditProc>();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    SendMessage(EM_SETSEL, (WPARAM)nStartChar, (LPARAM)nEndChar);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    nStartChar = (int)start;
    nEndChar = (int)end;
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    WORD size = (WORD)std::min(nMaxLength, 0xFFFF);
    std::memcpy(lpszBuffer, &size, sizeof(WORD));
    return (int)SendMessage(EM_GETLINE, (WPARAM)nIndex, (LPARAM)lpszBuffer);
}
