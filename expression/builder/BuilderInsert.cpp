// The Program Builder's item at the caret: finding it, Send (its rule and alternatives into the
// lists), replacing it by a chosen entry, and Insert (an entry at the selection, unchecked).

#include "expression/builder/ProgramBuilderDlg.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "platform/edit/ScriptText.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

namespace {

// At most this many lines of one alternative are inserted.
const int kAlternativeLineLimit = 100;

// Whether the character at a position of the text (false outside it) is an identifier character;
// the second also takes the "-" of a hyphenated name.
bool IsIdentifierCharAt(const CString& text, int at)
{
    return at >= 0 && at < text.GetLength() && IsIdentifierChar(text[at]);
}

bool IsHyphenatedNameCharAt(const CString& text, int at)
{
    return IsIdentifierCharAt(text, at) || (at >= 0 && at < text.GetLength() && text[at] == '-');
}

bool HasPair(const CString& text, int at, char c)
{
    return at >= 0 && at + 1 < text.GetLength() && text[at] == c && text[at + 1] == c;
}

// A printable ASCII character other than the blank.
bool IsMarkChar(char c)
{
    const unsigned char u = (unsigned char)c;
    return u >= 33 && u <= 127;
}

CString BuilderInsertBlanks(int count)
{
    CString text;
    for (int i = 0; i < count; ++i)
        text += ' ';
    return text;
}

} // namespace

BOOL CProgramBuilderDlg::FindFocusedItem(CPoint& start, CPoint& end, CString& name, CString& type, CString& selected)
{
    CPoint selStart, selEnd;
    CString selText;
    m_pEditor->GetSelection(selStart, selEnd, selText);
    start = selStart;
    end = selEnd;
    const CString line = m_pEditor->GetLineText(start.y);
    name = line;
    if (line.IsEmpty()) {
        start = CPoint(0, 0);
        end = CPoint(0, 0);
        return FALSE;
    }
    const int length = line.GetLength();
    int s = ScriptColumnToByte(line, start.x);
    int e = ScriptColumnToByte(line, end.x);
    // The word around the caret: s on its first character, e on its last.
    if (IsIdentifierCharAt(line, s)) {
        while (IsIdentifierCharAt(line, s - 1))
            --s;
    } else
        ++s;
    if (IsIdentifierCharAt(line, e)) {
        while (IsIdentifierCharAt(line, e + 1))
            ++e;
    } else
        --e;
    if (s > length)
        s = length;

    auto useSelection = [&]() {
        start = selStart;
        end = selEnd;
        name = selText;
        FindNameType(type, name);
        selected = name;
    };
    if (m_pEditor->GetClickedFlag()) {
        if (HasPair(line, s - 2, '<'))
            while (IsHyphenatedNameCharAt(line, e + 1))
                ++e;
        if (HasPair(line, e + 1, '>'))
            while (IsHyphenatedNameCharAt(line, s - 1))
                --s;
        if (HasPair(line, s - 2, '<') && HasPair(line, e + 1, '>')) {
            name = line.Mid(s - 2, (e + 3) - (s - 2));
            start = CPoint(ScriptByteToColumn(line, s - 2), start.y);
            end = CPoint(ScriptByteToColumn(line, e + 3), start.y);
        } else
            useSelection();
    } else {
        const int close = s >= 0 ? line.Find(">>", s) : -1;
        if (close > 2 && selStart.y == selEnd.y) {
            CString head = line.Left(close + 2);
            const int lastOpen = head.ReverseFind('<');
            if (lastOpen < 1 || head[lastOpen - 1] != '<')
                return FALSE;
            name = head.Mid(lastOpen - 1);
            start = CPoint(ScriptByteToColumn(line, lastOpen - 1), start.y);
            end = CPoint(ScriptByteToColumn(line, close + 2), start.y);
        } else {
            useSelection();
            name = type;
        }
    }
    m_pEditor->SetSel(start.x, start.y, end.x, end.y);
    return TRUE;
}

void CProgramBuilderDlg::OnSendItemName()
{
    CPoint start(0, 0), end(0, 0);
    CString name, type, selected;
    if (!FindFocusedItem(start, end, name, type, selected))
        return;
    CListBox* pRules = List(913);
    pRules->ResetContent();
    int first = -1;
    for (int i = 0; i < m_nRuleCount; ++i) {
        CString ruleName = m_Rules[i].m_strName;
        ruleName.TrimLeft();
        const bool match = name.Left(2) == "<<" ? ruleName == name : ruleName == type;
        if (!match)
            continue;
        const int at = pRules->InsertString(0, type.IsEmpty() ? ruleName : selected);
        pRules->SetItemDataPtr(at, &m_Rules[i]);
        first = m_Rules[i].m_nID;
        break;
    }
    if (pRules->GetCount() == 1 && pRules->GetCurSel() < 0)
        pRules->SetCurSel(0);
    ShowExpressions(name, first, type, selected);
    FillSectionList();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
}

BOOL CProgramBuilderDlg::EntryLines(int nIndex, std::vector<CString>& lines, BOOL& bSingle)
{
    lines.clear();
    bSingle = FALSE;
    CListBox* pList = List(914);
    void* pData = pList->GetItemDataPtr(nIndex);
    if (pData == nullptr) {
        // An entry of the Defined, Include File or Net Host button: its own text.
        CString text;
        pList->GetText(nIndex, text);
        lines.push_back(text);
        bSingle = TRUE;
        return !text.IsEmpty();
    }
    auto* pItem = (CModelItemEx*)pData;
    if (pItem >= &m_Alternatives[0] && pItem < &m_Alternatives[BUILDER_ALTERNATIVE_LIMIT]) {
        for (int i = (int)(pItem - &m_Alternatives[0]); i < m_nAlternativeCount; ++i) {
            const CString& text = m_Alternatives[i].m_strName;
            if (text.IsEmpty() || (int)lines.size() >= kAlternativeLineLimit)
                break;
            CString part = text.Left(text.GetLength() - 1);
            part.TrimRight();
            lines.push_back(part);
            if (text.Right(1) == "|")
                break;
        }
    } else
        lines.push_back(pItem->m_strFirstExtra);
    return !lines.empty();
}

void CProgramBuilderDlg::InsertIntoEmptyEditor(const std::vector<CString>& lines)
{
    for (int i = m_pEditor->GetLineCount() - 1; i >= 0; --i)
        m_pEditor->DeleteLine(i, FALSE, FALSE);
    for (int i = 0; i < (int)lines.size(); ++i)
        m_pEditor->InsertLine(lines[(size_t)i], i, TRUE, FALSE);
}

CPoint CProgramBuilderDlg::ReplaceItem(int nLine, int nStartCol, int nEndCol, const std::vector<CString>& lines,
                                       BOOL bSpacing)
{
    const CString text = m_pEditor->GetLineText(nLine);
    const CString before = text.Left(ScriptColumnToByte(text, nStartCol));
    const CString after = text.Mid(ScriptColumnToByte(text, nEndCol));
    std::vector<CString> out = lines;
    const bool blankAfter = bSpacing && !after.IsEmpty() && IsMarkChar(after[0]);
    const bool blankBefore = bSpacing && !before.IsEmpty() && IsMarkChar(before[before.GetLength() - 1]);
    out.back() += (blankAfter ? CString(" ") : CString()) + after;
    out.front() = before + (blankBefore ? CString(" ") : CString()) + out.front();
    const CString indent = BuilderInsertBlanks(DbcsLength(before) + (blankBefore ? 1 : 0));
    for (size_t k = 1; k < out.size(); ++k)
        out[k] = indent + out[k];
    if (m_pEditor->GetLineCount() > nLine)
        m_pEditor->DeleteLine(nLine, FALSE, FALSE);
    for (size_t k = 0; k < out.size(); ++k)
        m_pEditor->InsertLine(out[k], nLine + (int)k, TRUE, FALSE);
    for (size_t k = 0; k < out.size(); ++k) {
        const int at = out[k].Find("<<");
        if (at >= 0)
            return CPoint(ScriptByteToColumn(out[k], at) + 2, nLine + (int)k);
    }
    return CPoint(-1, -1);
}

void CProgramBuilderDlg::OnSelchangeExpressions()
{
    CListBox* pRules = List(913);
    if (pRules->GetCount() == 1 && pRules->GetCurSel() < 0)
        pRules->SetCurSel(0);
    const int chosen = List(914)->GetCurSel();
    if (chosen < 0)
        return;
    std::vector<CString> lines;
    BOOL bSingle = FALSE;
    if (!EntryLines(chosen, lines, bSingle))
        return;
    if (bSingle) {
        // A single name goes in place of the selection, or at the caret, as it stands.
        OnInsertExpression();
        return;
    }

    if (EditorIsEmpty()) {
        m_pEditor->UpdateCaret(FALSE);
        m_pEditor->BeginUndoGroup();
        InsertIntoEmptyEditor(lines);
        CPoint caret(0, 0);
        for (int k = 0; k < (int)lines.size(); ++k) {
            const int at = lines[(size_t)k].Find("<<");
            if (at >= 0) {
                caret = CPoint(ScriptByteToColumn(lines[(size_t)k], at) + 2, k);
                break;
            }
        }
        m_pEditor->SetSel(caret.x, caret.y, caret.x, caret.y);
        m_pEditor->Invalidate(TRUE);
        m_pEditor->EndUndoGroup();
        m_pEditor->UpdateCaret(TRUE);
        FocusEditor();
        OnSendItemName();
        return;
    }

    CPoint start(0, 0), end(0, 0);
    CString name, type, selected;
    if (!FindFocusedItem(start, end, name, type, selected))
        return;
    const int ruleAt = pRules->GetCurSel();
    if (ruleAt < 0)
        return;
    auto* pRule = (CModelItemEx*)pRules->GetItemDataPtr(ruleAt);
    CString ruleName = pRule != nullptr ? pRule->m_strName : CString();
    ruleName.TrimLeft();
    bool belongs = false;
    if (name.Left(2) == "<<")
        belongs = name == ruleName;
    else if (!name.IsEmpty() && name[0] != '<')
        belongs = type == ruleName;
    if (!belongs) {
        CString text = NativeLanguageMode == 1 ? CString("注意! ") : CString("Caution! ");
        text += "You did not focus on an item name in the 'Builded  Program  And  Expression:' text box\n";
        text += "or the item name is not the same as the text name in the 'Expression Name' text box.\n";
        text += "Please focus on an item name and send the name into the 'Expression Name' text box via a 'Send' "
                "button.\n";
        AfxMessageBox(text, MB_OK);
        return;
    }
    if (start.y != end.y || end.x > DbcsLength(m_pEditor->GetLineText(start.y)))
        return;
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    CPoint caret = ReplaceItem(start.y, start.x, end.x, lines, TRUE);
    if (caret.x < 0)
        caret = start;
    m_pEditor->SetSel(caret.x, caret.y, caret.x, caret.y);
    m_pEditor->Invalidate(TRUE);
    m_pEditor->EndUndoGroup();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
    OnSendItemName();
}

void CProgramBuilderDlg::OnInsertExpression()
{
    const int chosen = List(914)->GetCurSel();
    if (chosen < 0)
        return;
    std::vector<CString> lines;
    BOOL bSingle = FALSE;
    if (!EntryLines(chosen, lines, bSingle))
        return;
    if (EditorIsEmpty()) {
        m_pEditor->UpdateCaret(FALSE);
        m_pEditor->BeginUndoGroup();
        InsertIntoEmptyEditor(lines);
        const CString& last = lines.back();
        if (bSingle)
            m_pEditor->SetSel(DbcsLength(last), (int)lines.size() - 1, DbcsLength(last), (int)lines.size() - 1);
        else
            m_pEditor->SetSel(0, 0, 0, 0);
        m_pEditor->EndUndoGroup();
        m_pEditor->UpdateCaret(TRUE);
        FocusEditor();
        return;
    }
    CPoint start, end;
    CString text;
    m_pEditor->GetSelection(start, end, text);
    if (start.y != end.y || end.x > DbcsLength(m_pEditor->GetLineText(start.y)))
        return;
    const CString line = m_pEditor->GetLineText(start.y);
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    ReplaceItem(start.y, start.x, end.x, lines, TRUE);
    if (bSingle) {
        // The caret follows the name put in.
        const int lastLine = start.y + (int)lines.size() - 1;
        const CString after = line.Mid(ScriptColumnToByte(line, end.x));
        const CString now = m_pEditor->GetLineText(lastLine);
        int column = DbcsLength(now) - DbcsLength(after);
        if (!after.IsEmpty() && IsMarkChar(after[0]))
            --column;
        m_pEditor->SetSel(column, lastLine, column, lastLine);
    } else
        m_pEditor->SetSel(start.x, start.y, start.x, start.y);
    m_pEditor->Invalidate(TRUE);
    m_pEditor->EndUndoGroup();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
}
