// The expression builder's OK: the text is checked where its kind asks for it and written into the
// model row the parameter document names; a failed check keeps the dialog open.

#include "expression/coding/ProgramCodingDlg.h"

#include "dialogs/SelectOneDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "expression/checker/ExpressionChecker.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

#include <vector>

namespace {

// The stored form of a text: labels keep only colon and id, white space at the end goes.
CString ReducedLabels(CString text)
{
    StripLabelNamesInPlace(0, text);
    text.TrimRight();
    return text;
}

// The words of a text with where they begin: runs of letters, digits, "_" and the bytes of wide
// characters (inside quotes too).
struct Word
{
    int pos;
    CString text;
};

bool ProgramCodingOkIsWordByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           (unsigned char)ch > 127;
}

std::vector<Word> WordsOf(const CString& text)
{
    std::vector<Word> words;
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        if (!ProgramCodingOkIsWordByte(text[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < length && ProgramCodingOkIsWordByte(text[end]))
            ++end;
        words.push_back({i, text.Mid(i, end - i)});
        i = end;
    }
    return words;
}

// The first word of the checked text that its translation no longer holds in the same order, or
// -1 when it holds them all. A translation only adds (conversions, brackets) and drops blanks;
// a word it drops is something the user typed that would be lost.
int FirstDroppedWord(const std::vector<Word>& checked, const CString& translated)
{
    const std::vector<Word> kept = WordsOf(translated);
    size_t next = 0;
    for (size_t i = 0; i < checked.size(); ++i) {
        while (next < kept.size() && kept[next].text.CompareNoCase(checked[i].text) != 0)
            ++next;
        if (next == kept.size())
            return (int)i;
        ++next;
    }
    return -1;
}

// Line and column (counted from 1, in characters: a character of several bytes counts once) of
// the byte at pos.
CString LineAndColumn(const CString& text, int pos)
{
    const int lineStart = text.Left(pos).ReverseFind('\n') + 1;
    int line = 1;
    for (int i = 0; i < lineStart; ++i)
        line += text[i] == '\n';
    int column = 1;
    for (int i = lineStart; i < pos; ++i)
        column += ((unsigned char)text[i] & 0xC0) != 0x80;
    return "Line " + IntToText(line) + ", column " + IntToText(column);
}

// Where the index-th word of the checked text stands in the typed text, of which the checked text
// is a copy with the names of its labels left out.
int PositionInTyped(const std::vector<Word>& checked, int index, const CString& typed)
{
    const std::vector<Word> words = WordsOf(typed);
    size_t at = 0;
    for (int i = 0; i <= index; ++i) {
        while (at < words.size() && words[at].text != checked[i].text)
            ++at;
        if (at == words.size())
            return checked[index].pos < typed.GetLength() ? checked[index].pos : 0;
        if (i < index)
            ++at;
    }
    return words[at].pos;
}

// What the checker wanted, in the user's words; a class word typed before a name is a declaration,
// which the checker reads as the name's class and leaves out of the code.
CString Expected(const CString& cls, const CString& dropped)
{
    static const char* const kClassWords[] = {"int", "long", "char", "BOOL", "double", "CString", "CTime"};
    for (const char* word : kClassWords)
        if (dropped == word)
            return "A statement (an assignment or a call) was expected there;\n"
                   "variables are declared in the Variable Definition Dialog, not in the code.";
    if (cls.CompareNoCase("Statement") == 0)
        return "A statement (an assignment or a call) was expected there.";
    if (cls.CompareNoCase("BOOL") == 0)
        return "A condition was expected there.";
    return (cls.IsEmpty() ? CString("A value") : "A value of class '" + cls + "'") + " was expected there.";
}

// Checks the text for the class; on success the text becomes its translation. The checker has
// shown its message on failure. The checker also succeeds with a translation that leaves out what
// it could not read (after an error it has shown, or silently: the class word of a declaration
// such as "long n = 1"): a translation is taken only when it keeps every word of the text;
// otherwise the user is told where the text loses which word and the check fails, so that the
// editor stays with the text as typed (typed: the editor's text before its labels were reduced).
BOOL Check(CString& text, const CString& cls, const CString& spareId, const CString& spareText,
           const CString& processId, BOOL* pbShowMessage = nullptr, const CString* pTyped = nullptr)
{
    CExpressionChecker checker;
    checker.m_strSpareId = spareId;
    checker.m_strSpareText = spareText;
    checker.m_strProcessId = processId;
    CString translated = text;
    CString type = cls;
    int success = 1;
    checker.TranslateExpression(-1, translated, type, 0, &success, 0);
    if (!success)
        return FALSE;
    const std::vector<Word> checked = WordsOf(text);
    const int dropped = FirstDroppedWord(checked, translated);
    if (dropped >= 0) {
        const CString& typed = pTyped != nullptr ? *pTyped : text;
        AfxMessageBox(LineAndColumn(typed, PositionInTyped(checked, dropped, typed)) + ": the check drops '" +
                          checked[dropped].text + "'.\n" + Expected(cls, checked[dropped].text) +
                          "\nNothing is stored: the text stays as typed, to be corrected.",
                      MB_OK);
        return FALSE;
    }
    if (pbShowMessage != nullptr)
        *pbShowMessage = checker.m_bShowMessage;
    text = translated;
    return TRUE;
}

// A button attribute's separators: the character after an unescaped ";" goes when it is a blank.
CString ProcessSeparators(const CString& text)
{
    CString result;
    int pos = 0;
    for (;;) {
        const int semi = text.Find(';', pos);
        if (semi < 0) {
            result += text.Mid(pos);
            return result;
        }
        if (semi > 0 && text[semi - 1] == '\\') {
            result += text.Mid(pos, semi + 2 - pos);
            pos = semi + 2;
            continue;
        }
        result += text.Mid(pos, semi + 1 - pos);
        pos = semi + 1;
        if (pos < text.GetLength() && text[pos] == ' ')
            ++pos;
    }
}

CString FormItemFilter(long formId, long itemId)
{
    return "FormingMatter_ID = " + IntToText((int)formId) + " AND   SubMatter_ID= " + IntToText((int)itemId);
}

// Whether process code may end with the character: the statement's own end, a name, a number, a
// text or a closing bracket.
bool IsStatementEnd(char last)
{
    return (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || (last >= '0' && last <= '9') ||
           last == '_' || last == ' ' || last == '\'' || last == '"' || last == ')' || last == '\r' || last == '\n' ||
           last == '\0';
}

// Where process code ends wrongly and what belongs there, for the lines under the end-of-text
// message: the line and column (counted from 1, in characters) of the text's last character.
CString EndOfTextPlace(const CString& text)
{
    const int last = text.GetLength() - 1;
    // A character of several bytes is named whole.
    int start = last;
    while (start > 0 && ((unsigned char)text[start] & 0xC0) == 0x80)
        --start;
    return LineAndColumn(text, start) + ": the text ends with '" + text.Mid(start, last + 1 - start) +
           "', where the end of a statement was expected: ';', a name, a number, a text in quotes or ')'.";
}

// The texts of a form item are read by the generated form's code, where no process is running: they
// are checked with no process known, as the generator checks them. A process picked last in a
// directory would otherwise let any plain name through here that the generation then refuses.
const CString kNoProcess = "-1";

} // namespace

void CProgramCodingDlg::OnOkButton()
{
    if (m_pParams == nullptr || m_pEditor == nullptr)
        return;
    ::SetCursor(WaitCursor);
    // The arrow comes back on every path out of here.
    struct Arrow
    {
        ~Arrow() { ::SetCursor(ArrowCursor); }
    } arrow;
    CString text;
    m_pEditor->GetText(text);
    m_strText = NormalizeLineEnds(text);
    if (m_strText.GetLength() > 1 && (unsigned char)m_strText[m_strText.GetLength() - 1] < 0x20)
        m_strText = m_strText.Left(m_strText.GetLength() - 1);
    m_strText.TrimRight();
    const long kind = m_pParams->m_nTargetKind;
    if (kind == -8 && !m_strText.IsEmpty()) {
        const char last = m_strText[m_strText.GetLength() - 1];
        if (last == ';') {
            m_strText = m_strText.Left(m_strText.GetLength() - 1);
        } else if (!IsStatementEnd(last)) {
            AfxMessageBox("Error ocurred at the end of the text. Please check it.\n" + EndOfTextPlace(m_strText),
                          MB_OK);
            return;
        }
    }

    if (kind >= 0) {
        CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Process_ID = " + IntToText((int)kind) + " AND   SubMatter_ID= " +
                           IntToText((int)m_pParams->m_nElementId);
        if (rows.Open() && !rows.IsEOF()) {
            rows.Edit();
            rows.m_ResetData = StripLabelNames(0, m_strText);
            rows.Update();
        }
        rows.Close();
    } else if (kind == -7) {
        const CString typed = m_strText;
        m_strText = ReducedLabels(m_strText);
        if (!Check(m_strText, "BOOL", "", "", m_strSearchKey3, nullptr, &typed)) {
            m_strText = typed;
            return;
        }
        CWorkflowStateSet states(theModelDatabase.m_pDatabase);
        states.m_strFilter = "Tag = " + IntToText((int)m_pParams->m_nElementId);
        if (states.Open() && !states.IsEOF()) {
            states.Edit();
            states.m_Condition = m_strText;
            states.Update();
        }
        states.Close();
    } else if (kind == -8) {
        if (m_pParams->m_nElementId < 0)
            return;
        const CString typed = m_strText;
        m_strText = ReducedLabels(m_strText);
        if (m_strText.GetLength() < 1000) {
            if (!Check(m_strText, "Statement", m_strSearchKey1, m_strSearchKey2, m_strSearchKey3, nullptr, &typed)) {
                m_strText = typed;
                return;
            }
        } else {
            AfxMessageBox(CString("This big size text version seems to be a standard modular data.\n") +
                              "It should be a tested before. Its grammer correctness will be checked again in compiling "
                              "time.",
                          MB_OK);
        }
        theModelService.GetProcessCommandText(m_pParams->m_nElementId, -1, m_strText, TRUE);
    } else if (kind == -1 || kind == -10) {
        if (!StoreResetValue(kind))
            return;
    } else {
        if (kind == -2 || kind == -3 || kind == -5)
            if (!Check(m_strText, "BOOL", "", "", kNoProcess))
                return;
        if (!StoreFormItem(kind))
            return;
    }
    CDialog::OnOK();
}

BOOL CProgramCodingDlg::StoreFormItem(long kind)
{
    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = FormItemFilter(FormId(), m_pParams->m_nElementId);
    if (!rows.Open() || rows.IsEOF()) {
        rows.Close();
        return TRUE;
    }
    rows.Edit();
    m_strText = ReducedLabels(m_strText);
    if (kind == -2) {
        rows.m_Condition_Of_Hiding = m_strText;
    } else if (kind == -3) {
        rows.m_Condition_Of_Unable = m_strText;
    } else if (kind == -4) {
        rows.m_Run_Process_Form_Dialog = m_strText;
    } else if (kind == -6) {
        rows.m_Button_Attribute = ProcessSeparators(m_strText);
    } else if (kind == -5) {
        rows.m_Filter_Rule = m_strText;
        // Which table the 'Button Select' loads from.
        CString choices;
        int count = m_pParams->m_nTableIdCount;
        for (int i = 0; i < count; ++i) {
            CMatterSet table(theModelDatabase.m_pDatabase);
            table.m_strFilter = "Matter_ID = " + IntToText((int)TextToLong(m_pParams->m_strTableIds[i]));
            if (table.Open() && !table.IsEOF())
                choices += (choices.IsEmpty() ? "" : ";") + table.m_Name + ":" + m_pParams->m_strTableIds[i];
            table.Close();
        }
        const CString dataItems = theModelService.ListFormDataItems(FormId());
        if (m_nSelectedId > -1) {
            rows.m_Run_A_Dialog_Form = m_nSelectedId;
        } else if (count > 1) {
            CSelectOneDlg chooser;
            chooser.m_strTitle = "Select a database table from which the 'Button Select' loads data:";
            chooser.m_strNameList = choices;
            chooser.m_strCompareList = dataItems;
            if (chooser.DoModal() == IDOK && chooser.m_nSelectedID > -1)
                rows.m_Run_A_Dialog_Form = chooser.m_nSelectedID;
        } else if (count == 1 && IsIntegerText(m_pParams->m_strTableIds[0])) {
            rows.m_Run_A_Dialog_Form = TextToLong(m_pParams->m_strTableIds[0]);
        }
    }
    rows.Update();
    rows.Close();
    return TRUE;
}

BOOL CProgramCodingDlg::StoreResetValue(long kind)
{
    const long formId = FormId();
    const long itemId = m_pParams->m_nElementId;
    CString cls;
    {
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.m_strFilter = "Data_Type = '" + SqlQuote(m_pParams->m_strKindText) + "'";
        if (types.Open() && !types.IsEOF())
            cls = types.m_Class_Name;
        types.Close();
    }
    if (m_pParams->m_pForm != nullptr)
        m_pParams->m_pForm->m_bModified = TRUE;
    if (cls == "CTime")
        AfxMessageBox("Warning! This item (ID= " + m_strSearchKey1 + " ) data type is 'CTime',\n" +
                          "It is not good for your 'Reste Data' itam.\n" +
                          "Must change the data type be 'Text' for your 'Reste Data' item !",
                      MB_OK);
    BOOL shown = TRUE;
    if (!Check(m_strText, cls, m_strSearchKey1, m_strSearchKey2, kNoProcess, &shown))
        return FALSE;
    m_bReturnText = shown;
    if (!theModelService.CheckResetCircularDefinition(formId, itemId, m_strText))
        return FALSE;

    // A label of the form itself: ":" and the form id, with no digit after it.
    const CString self = ":" + IntToText((int)formId);
    for (int at = m_strText.Find(self); at >= 0; at = m_strText.Find(self, at + 1)) {
        const int after = at + self.GetLength();
        if (after < m_strText.GetLength() && m_strText[after] >= '0' && m_strText[after] <= '9')
            continue;
        CString head, name, id, rest;
        SplitLabelAt(m_strText, at, head, name, id, rest);
        if (id != "-1") {
            AfxMessageBox(CString("Error! it can not be occurded in itself 'Reset Definition'.\n") +
                              "Please revise its 'Reset Definition'.\n",
                          MB_OK);
            return FALSE;
        }
        break;
    }

    // An item that receives data returned by a dialog takes no reset value.
    CString returns;
    {
        CFormAndTransferSet transfer(theModelDatabase.m_pDatabase);
        transfer.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        if (transfer.Open() && !transfer.IsEOF())
            returns = transfer.m_Dialog_Return_Variables + ";";
        transfer.Close();
    }
    const CString ownLabel = ":" + IntToText((int)itemId);
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (rows.m_Form_Special.IsEmpty())
                continue;
            CString special = rows.m_Form_Special + ";";
            CString list = returns;
            for (;;) {
                const int s = special.Find(';');
                const int r = list.Find(';');
                if (s < 0 || r < 0)
                    break;
                CString specialEntry = special.Left(s);
                specialEntry.TrimLeft();
                CString returnEntry = list.Left(r);
                returnEntry.TrimLeft();
                special = special.Mid(s + 1);
                list = list.Mid(r + 1);
                if (!specialEntry.IsEmpty() && returnEntry == ownLabel) {
                    rows.Close();
                    AfxMessageBox("Caution!  This item will receive returning data, so can not do 'Reset-Value' !",
                                  MB_OK);
                    return FALSE;
                }
            }
        }
        rows.Close();
    }

    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = FormItemFilter(formId, itemId);
    if (!rows.Open() || rows.IsEOF()) {
        rows.Close();
        return TRUE;
    }
    m_strText = StripLabelNames(0, m_strText);
    const long mirrored = rows.m_Equal_To_Data;
    if (mirrored != -1 && (m_strText.IsEmpty() || mirrored != itemId || m_strText == ownLabel)) {
        rows.Edit();
        rows.m_ResetData.Empty();
        rows.m_Para_Var = 0;
        rows.Update();
        rows.Close();
        if (m_strText.IsEmpty())
            return TRUE;
        const CString message = "Error! This reset definition can not be changed except changing be empty:\n";
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
        return FALSE;
    }
    rows.Edit();
    rows.m_ResetData = m_strText;
    const BOOL once = IsArgumentlessCall(rows.m_ResetData);
    if (kind == -1 && once)
        AfxMessageBox(CString("This function has no variable, \n") + "It need not to reset many time. \n" +
                          "It rest one time is enough!",
                      MB_OK);
    if (kind == -10)
        rows.m_Para_Var = 1;
    else if (!rows.m_ResetData.IsEmpty())
        rows.m_Para_Var = once ? 1 : 0;
    rows.Update();
    rows.Close();
    return TRUE;
}
