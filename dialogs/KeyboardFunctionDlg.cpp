#include "dialogs/KeyboardFunctionDlg.h"

#include "common/Globals.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <vector>

namespace {

const UINT kLists[4] = {IDC_KEYBOARD_TARGET_LIST, IDC_KEYBOARD_KEY_LIST, IDC_KEYBOARD_TYPE_LIST,
                        IDC_KEYBOARD_MODIFIER_LIST};
const UINT kCombos[4] = {IDC_KEYBOARD_TARGET, IDC_KEYBOARD_KEY, IDC_KEYBOARD_TYPE, IDC_KEYBOARD_MODIFIER};

// The entries of a ";" list; an empty list has none.
std::vector<CString> Entries(const CString& list)
{
    std::vector<CString> entries;
    if (list.IsEmpty())
        return entries;
    int start = 0;
    for (;;) {
        const int at = list.Find(';', start);
        entries.push_back(at < 0 ? list.Mid(start) : list.Mid(start, at - start));
        if (at < 0)
            return entries;
        start = at + 1;
    }
}

CString ComboText(CWnd* pDlg, UINT id)
{
    auto* pCombo = static_cast<CComboBox*>(pDlg->GetDlgItem(id));
    CString text;
    const int sel = pCombo->GetCurSel();
    if (sel >= 0)
        pCombo->GetLBText(sel, text);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CKeyboardFunctionDlg, CDialog)
    ON_BN_CLICKED(IDC_KEYBOARD_ADD, OnAdd)
    ON_BN_CLICKED(IDC_KEYBOARD_REMOVE, OnRemove)
    ON_LBN_SELCHANGE(IDC_KEYBOARD_TARGET_LIST, OnTargetChange)
    ON_LBN_SELCHANGE(IDC_KEYBOARD_KEY_LIST, OnKeyChange)
    ON_LBN_SELCHANGE(IDC_KEYBOARD_TYPE_LIST, OnTypeChange)
    ON_LBN_SELCHANGE(IDC_KEYBOARD_MODIFIER_LIST, OnModifierChange)
END_MESSAGE_MAP()

CKeyboardFunctionDlg::CKeyboardFunctionDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[48], pParent)
{
}

CListBox* CKeyboardFunctionDlg::List(int column) const
{
    return static_cast<CListBox*>(GetDlgItem(kLists[column]));
}

BOOL CKeyboardFunctionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString lists[4] = {m_strTargetList, m_strKeyList, m_strTypeList, m_strModifierList};
    const size_t rows = Entries(m_strTargetList).size();
    for (int c = 0; c < 4; ++c) {
        std::vector<CString> entries = Entries(lists[c]);
        entries.resize(rows);
        for (const CString& entry : entries)
            List(c)->AddString(entry);
    }
    auto* pTarget = static_cast<CComboBox*>(GetDlgItem(IDC_KEYBOARD_TARGET));
    for (const CString& button : Entries(m_strButtonList))
        pTarget->AddString(button);
    auto* pKey = static_cast<CComboBox*>(GetDlgItem(IDC_KEYBOARD_KEY));
    for (const char* key : {"VK_RETURN", "VK_ESCAPE", "VK_DELETE"})
        pKey->AddString(key);
    for (int f = 1; f <= 12; ++f) {
        CString key;
        key.Format("VK_F%d", f);
        pKey->AddString(key);
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        pKey->AddString(CString(c));
    for (char c = '0'; c <= '9'; ++c)
        pKey->AddString(CString(c));
    auto* pType = static_cast<CComboBox*>(GetDlgItem(IDC_KEYBOARD_TYPE));
    pType->AddString("VIRTKEY");
    pType->AddString("ASCII");
    auto* pModifier = static_cast<CComboBox*>(GetDlgItem(IDC_KEYBOARD_MODIFIER));
    for (const char* modifier : {"", "CONTROL", "SHIFT", "ALT", "CONTROL+SHIFT"})
        pModifier->AddString(modifier);
    for (UINT id : kCombos)
        static_cast<CComboBox*>(GetDlgItem(id))->SetCurSel(0);
    return TRUE;
}

void CKeyboardFunctionDlg::OnAdd()
{
    const CString target = ComboText(this, IDC_KEYBOARD_TARGET);
    if (target.IsEmpty())
        return;
    for (int c = 0; c < 4; ++c)
        List(c)->AddString(ComboText(this, kCombos[c]));
    SelectRow(List(0)->GetCount() - 1);
}

void CKeyboardFunctionDlg::OnRemove()
{
    const int row = List(0)->GetCurSel();
    if (row < 0)
        return;
    for (int c = 0; c < 4; ++c)
        List(c)->DeleteString((UINT)row);
    SelectRow(row < List(0)->GetCount() ? row : row - 1);
}

void CKeyboardFunctionDlg::SelectRow(int row)
{
    for (int c = 0; c < 4; ++c)
        List(c)->SetCurSel(row);
}

void CKeyboardFunctionDlg::OnTargetChange()
{
    SelectRow(List(0)->GetCurSel());
}

void CKeyboardFunctionDlg::OnKeyChange()
{
    SelectRow(List(1)->GetCurSel());
}

void CKeyboardFunctionDlg::OnTypeChange()
{
    SelectRow(List(2)->GetCurSel());
}

void CKeyboardFunctionDlg::OnModifierChange()
{
    SelectRow(List(3)->GetCurSel());
}

void CKeyboardFunctionDlg::OnOK()
{
    CString* lists[4] = {&m_strTargetList, &m_strKeyList, &m_strTypeList, &m_strModifierList};
    for (int c = 0; c < 4; ++c) {
        lists[c]->Empty();
        for (int row = 0; row < List(c)->GetCount(); ++row) {
            CString text;
            List(c)->GetText(row, text);
            if (row > 0)
                *lists[c] += ";";
            *lists[c] += text;
        }
    }
    CDialog::OnOK();
}
