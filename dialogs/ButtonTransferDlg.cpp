#include "dialogs/ButtonTransferDlg.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/WebFormHelpers.h"
#include "model/ModelService.h"
#include "platform/core/FileFind.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>

namespace {

// The entry of DialogIdTable the dialog takes its template from.
const int kButtonTransferDialogIdEntry = 45;

// A line without a sent entry begins with ten blanks, so that the arrows stay in one column.
const char kNoEntry[] = "          ";
const char kArrow[] = "    -->  ";

// The segments of a transfer list, each trimmed; empty ones keep their place.
std::vector<CString> SentEntries(const CString& transferList)
{
    std::vector<CString> entries = SplitListEntries(transferList);
    for (CString& entry : entries)
        entry.Trim();
    return entries;
}

// One segment per target: the sent entries of the first count positions joined with ";".
CString JoinSent(const std::vector<CString>& sent, size_t count)
{
    CString list;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            list += ";";
        if (i < sent.size())
            list += sent[i];
    }
    return list;
}

// The HTML pages of the project's "WWW" folder, by name.
std::vector<CString> ProjectWebPages()
{
    std::vector<CString> pages;
    if (theApp.m_strProjectFolder.IsEmpty())
        return pages;
    CFileFind finder;
    BOOL more = finder.FindFile(theApp.m_strProjectFolder + "\\WWW\\*.*");
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        CString name = finder.GetFileName();
        CString extension = name.Mid(name.ReverseFind('.') + 1);
        extension.MakeLower();
        if (name.Find('.') >= 0 && (extension == "htm" || extension == "html"))
            pages.push_back(name);
    }
    finder.Close();
    std::sort(pages.begin(), pages.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return pages;
}

} // namespace

CString TargetPageAddress(CString address)
{
    address.MakeLower();
    if (address.Find("://") >= 0)
        return address;
    const int dot = address.ReverseFind('.');
    const CString extension = dot < 0 ? CString() : address.Mid(dot + 1);
    if (extension != "htm" && extension != "html")
        return address;
    const int cut = std::max(address.ReverseFind('\\'), address.ReverseFind('/'));
    return theApp.m_strProjectFolder + "\\WWW\\" + address.Mid(cut + 1);
}

CString TargetPageDataNames(const CString& page, long& pageId)
{
    pageId = -1;
    CMatterSet pages(theModelDatabase.m_pDatabase);
    pages.m_strFilter = "FormShow_Name = '" + SqlQuote(page) + "'";
    pages.Open();
    if (!pages.IsEOF())
        pageId = pages.m_Matter_ID;
    pages.Close();
    if (pageId < 0)
        return CString();
    auto subObjects = [](long ownerId) {
        std::vector<long> ids;
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "Matter_ID = " + IntToText((int)ownerId);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            ids.push_back(links.m_SubMatter_ID);
        links.Close();
        return ids;
    };
    std::vector<long> items;
    for (long member : subObjects(pageId))
        for (long item : subObjects(member))
            items.push_back(item);
    std::vector<CString> names(items.size());
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        if (objects.m_Data_Type == "Submit" || objects.m_Data_Type.Find("Button") == 0)
            continue;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == objects.m_Matter_ID) {
                names[i] = objects.m_Name;
                break;
            }
    }
    objects.Close();
    CString dataNames;
    for (const CString& name : names) {
        if (name.IsEmpty() || name.Left(1) == "_" || name == "Password" || name == "password" || name == "PASSWORD")
            continue;
        if (!dataNames.IsEmpty())
            dataNames += ";";
        dataNames += name;
    }
    return dataNames;
}

BEGIN_MESSAGE_MAP(CButtonTransferDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_TRANSFER_PAGES, OnPagePicked)
    ON_EN_CHANGE(IDC_TRANSFER_TARGET_DATA, OnTargetDataChanged)
    ON_BN_CLICKED(IDC_TRANSFER_SET, OnSet)
    ON_BN_CLICKED(IDC_TRANSFER_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_TRANSFER_MATCH, OnMatch)
END_MESSAGE_MAP()

CButtonTransferDlg::CButtonTransferDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kButtonTransferDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

INT_PTR CButtonTransferDlg::DoModal()
{
    if (!m_bAutomaticMode)
        return CDialog::DoModal();
    if (SplitTransferTargets(m_strTargetDataList).empty()) {
        long pageId = -1;
        m_strTargetDataList = TargetPageDataNames(m_strTargetAddress, pageId);
    }
    const std::vector<CString> targets = SplitTransferTargets(m_strTargetDataList);
    m_strTransferList = JoinSent(MatchTargets(targets), targets.size());
    return IDOK;
}

int CButtonTransferDlg::SourceKind() const
{
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = "FormingMatter_ID = " + IntToText((int)m_nFormId);
    items.Open();
    const BOOL bForm = !items.IsEOF();
    items.Close();
    return bForm ? 0 : 1;
}

std::vector<CString> CButtonTransferDlg::MatchTargets(const std::vector<CString>& targets) const
{
    if (targets.empty())
        return {};
    CString names;
    for (size_t i = 0; i < targets.size(); ++i) {
        BOOL bracketed = FALSE;
        if (i > 0)
            names += ";";
        names += TransferTargetName(targets[i], bracketed);
    }
    CString matched;
    theModelService.MatchNamesToItems(SourceKind(), m_nFormId, matched, names);
    // One ";"-ended segment per name; names left empty at the end get none.
    std::vector<CString> proposals = SentEntries(matched);
    proposals.resize(targets.size());
    return proposals;
}

std::vector<CString> CButtonTransferDlg::EditedTargets() const
{
    CString text;
    GetDlgItemText(IDC_TRANSFER_TARGET_DATA, text);
    return SplitTransferTargets(text);
}

BOOL CButtonTransferDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TRANSFER_BUTTON, m_strButtonKind + "  (id=" + IntToText((int)m_nButtonId) + ")");
    SetDlgItemText(IDC_TRANSFER_ADDRESS, m_strTargetAddress);
    if (!m_strListCaption.IsEmpty())
        SetDlgItemText(IDC_TRANSFER_LIST_CAPTION, m_strListCaption);

    auto* pPages = static_cast<CComboBox*>(GetDlgItem(IDC_TRANSFER_PAGES));
    for (const CString& page : ProjectWebPages()) {
        const int at = pPages->AddString(page);
        if (TargetPageAddress(page) == m_strTargetAddress)
            pPages->SetCurSel(at);
    }

    auto* pSend = static_cast<CListBox*>(GetDlgItem(IDC_TRANSFER_SEND));
    for (const CString& item : SplitListEntries(theModelService.ListTransferItems(SourceKind(), m_nFormId)))
        pSend->AddString(item);

    m_sent = SentEntries(m_strTransferList);
    SetDlgItemText(IDC_TRANSFER_TARGET_DATA, m_strTargetDataList);
    ShowLines();
    // The lines are what the user works on; the button's own box is only read.
    GotoDlgCtrl(GetDlgItem(IDC_TRANSFER_LINES));
    return FALSE;
}

void CButtonTransferDlg::ShowLines()
{
    auto* pLines = static_cast<CListBox*>(GetDlgItem(IDC_TRANSFER_LINES));
    if (!pLines)
        return;
    const int selected = pLines->GetCurSel();
    pLines->ResetContent();
    const std::vector<CString> targets = EditedTargets();
    for (size_t i = 0; i < targets.size(); ++i) {
        const CString sent = i < m_sent.size() ? m_sent[i] : CString();
        CString target = targets[i];
        target.TrimLeft();
        pLines->AddString((sent.IsEmpty() ? CString(kNoEntry) : sent) + kArrow + target);
    }
    if (selected >= 0 && !targets.empty())
        pLines->SetCurSel(std::min(selected, (int)targets.size() - 1));
}

void CButtonTransferDlg::OnPagePicked()
{
    auto* pPages = static_cast<CComboBox*>(GetDlgItem(IDC_TRANSFER_PAGES));
    const int at = pPages->GetCurSel();
    if (at < 0)
        return;
    CString page;
    pPages->GetLBText(at, page);
    SetDlgItemText(IDC_TRANSFER_ADDRESS, TargetPageAddress(page));
}

void CButtonTransferDlg::OnTargetDataChanged()
{
    ShowLines();
}

void CButtonTransferDlg::OnSet()
{
    auto* pLines = static_cast<CListBox*>(GetDlgItem(IDC_TRANSFER_LINES));
    auto* pSend = static_cast<CListBox*>(GetDlgItem(IDC_TRANSFER_SEND));
    const int line = pLines->GetCurSel();
    const int source = pSend->GetCurSel();
    if (line < 0 || source < 0)
        return;
    if ((int)m_sent.size() <= line)
        m_sent.resize(line + 1);
    pSend->GetText(source, m_sent[line]);
    ShowLines();
}

void CButtonTransferDlg::OnClear()
{
    const int line = static_cast<CListBox*>(GetDlgItem(IDC_TRANSFER_LINES))->GetCurSel();
    if (line < 0 || line >= (int)m_sent.size())
        return;
    m_sent[line].Empty();
    ShowLines();
}

void CButtonTransferDlg::OnMatch()
{
    const std::vector<CString> proposals = MatchTargets(EditedTargets());
    if (m_sent.size() < proposals.size())
        m_sent.resize(proposals.size());
    std::copy(proposals.begin(), proposals.end(), m_sent.begin());
    ShowLines();
}

void CButtonTransferDlg::OnOK()
{
    GetDlgItemText(IDC_TRANSFER_ADDRESS, m_strTargetAddress);
    GetDlgItemText(IDC_TRANSFER_TARGET_DATA, m_strTargetDataList);
    m_strTransferList = JoinSent(m_sent, EditedTargets().size());
    CDialog::OnOK();
}
