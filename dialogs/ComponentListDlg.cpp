#include "dialogs/ComponentListDlg.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

BOOL ComponentListIsIdentifierByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

// The id texts that stand in the list as ":" and the id with no letter, digit or "_" right after
// them. Read once per Add, so that each test of an id is a look-up.
std::unordered_set<std::string> ComponentListListedIdTexts(const CString& list)
{
    std::unordered_set<std::string> listed;
    const int length = list.GetLength();
    for (int colon = list.Find(':'); colon >= 0; colon = list.Find(':', colon + 1)) {
        int end = colon + 1;
        if (end < length && list[end] == '-')
            ++end;
        const int digits = end;
        while (end < length && list[end] >= '0' && list[end] <= '9')
            ++end;
        if (end == digits || (end < length && ComponentListIsIdentifierByte(list[end])))
            continue;
        listed.insert(std::string((LPCTSTR)list.Mid(colon + 1, end - colon - 1)));
    }
    return listed;
}

CString ComponentListEntryText(const CString& name, long id)
{
    CString entry;
    entry.Format("%s:%ld", (LPCTSTR)name, id);
    return entry;
}

// The wait cursor and the mouse captured by the dialog, both given back on every way out of Add.
class CBusyDialog
{
public:
    explicit CBusyDialog(CWnd* pDialog)
    {
        AfxDoWaitCursor(1);
        pDialog->SetCapture();
    }
    ~CBusyDialog() { Release(); }
    void Release()
    {
        if (m_bReleased)
            return;
        m_bReleased = TRUE;
        ::ReleaseCapture();
        AfxDoWaitCursor(-1);
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    }
    CBusyDialog(const CBusyDialog&) = delete;
    CBusyDialog& operator=(const CBusyDialog&) = delete;

private:
    BOOL m_bReleased = FALSE;
};

const char* const kFormTypePrefixes[] = {"Form", "Dialog", "Web Form"};

} // namespace

BEGIN_MESSAGE_MAP(CComponentListDlg, CDialog)
    ON_BN_CLICKED(IDC_COMPONENT_ADD, OnAdd)
    ON_BN_CLICKED(IDC_COMPONENT_DELETE, OnDelete)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CComponentListDlg::CComponentListDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kTemplateEntry], pParent)
{
    ResetDialogIdTable();
}

CListBox* CComponentListDlg::List() const
{
    return static_cast<CListBox*>(GetDlgItem(IDC_COMPONENT_LIST));
}

BOOL CComponentListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    FillListBoxFromText(m_strList, List(), ";");
    return TRUE;
}

void CComponentListDlg::OnAdd()
{
    CNewMultiExistedDlg chooser(m_nElementKind);
    const BOOL native = NativeLanguageMode != 0;
    switch (m_nElementKind) {
    case 1:
        chooser.m_strNewRadioText.LoadString(native ? 11228 : IDS_SELECT_DATA_OBJECT);
        break;
    case 2:
        chooser.m_strNewRadioText.LoadString(native ? 11237 : IDS_SELECTING_PROCESS);
        break;
    case 3:
        chooser.m_strNewRadioText.LoadString(native ? 11229 : 1229);
        break;
    default:
        AfxFormatString1(chooser.m_strNewRadioText, IDS_NEW_ELEMENT, "");
        break;
    }
    AfxFormatString1(chooser.m_strExistingRadioText, IDS_EXISTING_ELEMENT, "");
    chooser.m_nChoice = 1;
    if (m_bPickOnly)
        chooser.m_bFixedChoice = 1;
    if (chooser.DoModal() != IDOK)
        return;

    CBusyDialog busy(this);
    CString entry = ComponentListEntryText(chooser.m_strResultName, chooser.m_nResultID);
    if (m_nElementKind == 1 && m_bComponentClosure) {
        if (CollectComponentClosure(m_strList, chooser.m_nResultID, chooser.m_strResultName, entry) == 0) {
            busy.Release();
            AfxMessageBox("No 'form' or 'database table' component has been taken !", MB_OK);
            return;
        }
    }
    if (!m_strList.IsEmpty() && !m_bSingleEntry)
        m_strList += ";" + entry;
    else
        m_strList = entry;
    FillListBoxFromText(m_strList, List(), ";");
}

void CComponentListDlg::OnDelete()
{
    if ((theApp.m_nWorkingPhase & (2 | 32)) == 0) {
        CString text;
        text.LoadString(IDS_TECHNICAL_PHASE_ONLY);
        AfxMessageBox(text, MB_OK);
        return;
    }
    CListBox* pList = List();
    const int selected = pList->GetCurSel();
    if (selected < 0)
        return;
    pList->DeleteString(selected);
    ListBoxToText(m_strList, pList, ";");
}

HBRUSH CComponentListDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

int CComponentListDlg::CollectComponentClosure(CString list, long nChosenID, CString chosenName, CString& entries)
{
    entries.Empty();
    struct Candidate
    {
        long id;
        CString showName;
        BOOL isForm;
    };
    std::vector<Candidate> candidates;
    std::unordered_map<long, size_t> candidateOf;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& type = set.m_Data_Type;
            BOOL isForm = FALSE;
            for (const char* prefix : kFormTypePrefixes)
                isForm = isForm || type.Left((int)strlen(prefix)) == prefix;
            if (!isForm && type.Left(14) != "Database Table")
                continue;
            if (candidateOf.emplace(set.m_Matter_ID, candidates.size()).second)
                candidates.push_back({set.m_Matter_ID, set.m_FormShow_Name, isForm});
        }
        set.Close();
    }
    // Matter_SubMatter once, indexed by member: the candidates that hold each member, in
    // candidate order, and the members of each form in table order.
    std::unordered_map<long, std::vector<size_t>> holdersOf;
    std::unordered_map<long, std::vector<long>> membersOf;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto owner = candidateOf.find(set.m_Matter_ID);
            if (owner == candidateOf.end())
                continue;
            std::vector<size_t>& holders = holdersOf[set.m_SubMatter_ID];
            if (holders.empty() || holders.back() != owner->second)
                holders.push_back(owner->second);
            membersOf[set.m_Matter_ID].push_back(set.m_SubMatter_ID);
        }
        set.Close();
    }
    for (auto& [member, holders] : holdersOf) {
        std::sort(holders.begin(), holders.end());
        holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    }

    const std::unordered_set<std::string> listed = ComponentListListedIdTexts(list);
    auto isListed = [&](long id) { return listed.count(std::string((LPCTSTR)IntToText((int)id))) > 0; };

    std::vector<std::pair<long, CString>> work{{nChosenID, chosenName}};
    std::unordered_set<long> inWork{nChosenID};
    CString tables;
    CString forms;
    for (size_t position = 0; position < work.size(); ++position) {
        const long id = work[position].first;
        const CString name = work[position].second;
        if (isListed(id))
            continue;
        auto found = candidateOf.find(id);
        if (found == candidateOf.end()) {
            CString text;
            text.Format("The ID =%ld is not a database not a form, jump over it.", id);
            AfxMessageBox(text, MB_OK);
            entries.Empty();
            return 0;
        }
        const Candidate& element = candidates[found->second];
        CString& group = element.isForm ? forms : tables;
        group = group.IsEmpty() ? ComponentListEntryText(name, id) : ComponentListEntryText(name, id) + ";" + group;
        if (!element.isForm)
            continue;

        std::unordered_set<long> taken;
        auto append = [&](long ref) {
            taken.insert(ref);
            inWork.insert(ref);
            work.emplace_back(ref, candidates[candidateOf[ref]].showName);
        };
        auto acceptable = [&](long ref) { return !taken.count(ref) && ref != id && !inWork.count(ref); };

        struct Item
        {
            long subMatter;
            long runDialog;
            CString runList;
            CString type;
        };
        std::vector<Item> items;
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + IntToText((int)id);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                items.push_back({set.m_SubMatter_ID, set.m_Run_A_Dialog_Form, set.m_Run_Process_Form_Dialog,
                                 set.m_Item_Type});
            set.Close();
        }
        for (const Item& item : items) {
            std::vector<long> references;
            auto collect = [&](const CString& text) {
                std::vector<long> ids(text.GetLength() + 1);
                int count = 0;
                CollectLabelIdArray(text, ids.data(), count, (int)ids.size());
                references.insert(references.end(), ids.begin(), ids.begin() + count);
            };
            if (item.runDialog >= 0) {
                references.push_back(item.runDialog);
                collect(item.runList);
            } else if (!item.runList.IsEmpty()) {
                const CString& type = item.type;
                if (type.Left(6) == "Button" || type.Left(7) == "EditBox" || type.Left(7) == "ListBox" ||
                    type.Left(8) == "ComboBox" || type.Left(10) == "Grid Table" || type == "Edit Window" ||
                    type == "Directory Tree")
                    collect(item.runList);
            }
            for (long ref : references)
                if (candidateOf.count(ref) && acceptable(ref) && !isListed(ref))
                    append(ref);

            auto holders = holdersOf.find(item.subMatter);
            if (holders == holdersOf.end())
                continue;
            for (size_t index : holders->second) {
                const long holder = candidates[index].id;
                if (isListed(holder))
                    continue;
                if (acceptable(holder))
                    append(holder);
                break;
            }
        }
        auto members = membersOf.find(id);
        if (members != membersOf.end())
            for (long member : members->second)
                if (candidateOf.count(member) && !isListed(member) && acceptable(member))
                    append(member);
    }
    if (!tables.IsEmpty() && !forms.IsEmpty())
        entries = tables + ";" + forms;
    else
        entries = tables.IsEmpty() ? forms : tables;
    return 1;
}
