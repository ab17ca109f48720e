#include "forms/relation/RelationDialogs.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/ResourceStrings.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "platform/core/KeyText.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <set>

namespace {

CString FormatId(UINT nID, long id)
{
    CString number;
    number.Format("%ld", id);
    CString text;
    AfxFormatString1(text, nID, number);
    return text;
}

} // namespace

void FillRelationTypeCombo(CComboBox& combo, CObList* pTypes, BOOL bIdAsData)
{
    if (!pTypes)
        return;
    for (POSITION pos = pTypes->GetHeadPosition(); pos != nullptr;) {
        auto* pItem = static_cast<CModelItem*>(pTypes->GetNext(pos));
        if (pItem->m_strSecondText.IsEmpty())
            pItem->m_strSecondText = pItem->m_strName;
        const int index = combo.AddString(pItem->m_strSecondText);
        if (index < 0)
            continue;
        if (bIdAsData)
            combo.SetItemData(index, (DWORD_PTR)pItem->m_nID);
        else
            combo.SetItemDataPtr(index, pItem);
    }
}

BOOL MemberTreeClimbReaches(long nStartID, long nSoughtID)
{
    std::set<long> seen;
    long current = nStartID;
    while (current > 0 && seen.insert(current).second) {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("SubMatter_ID = %ld", current);
        if (!set.Open())
            return FALSE;
        if (set.IsEOF()) {
            set.Close();
            return FALSE;
        }
        const long parent = set.m_Matter_ID;
        set.Close();
        if (parent == nSoughtID)
            return TRUE;
        current = parent;
    }
    return FALSE;
}

// ---- CRelationDefinitionDlg ----

BEGIN_MESSAGE_MAP(CRelationDefinitionDlg, CDialog)
    ON_BN_CLICKED(IDC_RD_EXISTING, OnExistingMode)
    ON_BN_CLICKED(IDC_RD_NEW, OnNewMode)
    ON_BN_CLICKED(IDC_RD_OK, OnOk)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CRelationDefinitionDlg::CRelationDefinitionDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[4], pParent)
{
    ResetDialogIdTable();
}

void CRelationDefinitionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RD_EXISTING_LIST, m_cbExisting);
    DDX_Control(pDX, IDC_RD_DIRECTION, m_cbDirection);
    DDX_Text(pDX, IDC_RD_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_RD_NEW_NAME, m_strRelationName);
}

BOOL CRelationDefinitionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillRelationTypeCombo(m_cbExisting, m_pRelationTypes, FALSE);
    m_cbDirection.AddString("To");
    m_cbDirection.AddString("From To");
    m_cbDirection.SetCurSel(m_nDirection);
    if (m_nMode == 1)
        for (int i = 0; i < m_cbExisting.GetCount(); ++i) {
            CString text;
            m_cbExisting.GetLBText(i, text);
            if (text.Left(m_strRelationName.GetLength()) == m_strRelationName) {
                m_cbExisting.SetCurSel(i);
                break;
            }
        }
    Refresh();
    return TRUE;
}

void CRelationDefinitionDlg::Refresh()
{
    m_cbExisting.EnableWindow(m_nMode == 1);
    for (int id : {IDC_RD_DESCRIPTION, IDC_RD_NEW_NAME, IDC_RD_DIRECTION})
        GetDlgItem(id)->EnableWindow(m_nMode == 0);
    CheckDlgButton(IDC_RD_EXISTING, m_nMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_RD_NEW, m_nMode == 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CRelationDefinitionDlg::OnExistingMode()
{
    m_nMode = 1;
    Refresh();
}

void CRelationDefinitionDlg::OnNewMode()
{
    m_nMode = 0;
    Refresh();
}

void CRelationDefinitionDlg::OnOk()
{
    UpdateData(TRUE);
    m_strRelationName = AfxTrimName(m_strRelationName);
    m_nDirection = m_cbDirection.GetCurSel();
    if (m_nMode == 1) {
        const int index = m_cbExisting.GetCurSel();
        if (index < 0) {
            AfxMessageBox(LoadResString(IDS_NO_SELECTION), MB_OK);
            theApp.LogStringResource(IDS_NO_SELECTION);
            return;
        }
        auto* pItem = static_cast<CModelItem*>(m_cbExisting.GetItemDataPtr(index));
        m_nChosenRelaID = pItem->m_nID;
        m_strRelationName = pItem->m_strName;
    } else if (!theApp.CheckIdentifier(m_strRelationName)) {
        return;
    }
    m_strResultName = AfxTrimName(m_strRelationName);
    EndDialog(IDOK);
}

HBRUSH CRelationDefinitionDlg::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

// ---- CTargetRelationDlg ----

BEGIN_MESSAGE_MAP(CTargetRelationDlg, CDialog)
    ON_BN_CLICKED(IDC_RD_OK, OnOk)
    ON_BN_CLICKED(IDC_TR_BROWSER, OnBrowser)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTargetRelationDlg::CTargetRelationDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[6], pParent)
{
    ResetDialogIdTable();
}

void CTargetRelationDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_TR_SOURCE, m_strSourceText);
    DDX_CBString(pDX, IDC_TR_RELATION, m_strRelationName);
    DDX_Text(pDX, IDC_TR_TARGET, m_strTargetText);
}

BOOL CTargetRelationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nMode == 0) {
        auto* pRelations = static_cast<CComboBox*>(GetDlgItem(IDC_TR_RELATION));
        FillRelationTypeCombo(*pRelations, m_pRelationTypes, TRUE);
        pRelations->SetCurSel(0);
        if (auto* pSource = dynamic_cast<CMatterObject*>(m_pContext)) {
            auto* pSources = static_cast<CComboBox*>(GetDlgItem(IDC_TR_SOURCE));
            const int index = pSources->AddString(pSource->m_strName);
            if (index >= 0) {
                pSources->SetItemData(index, (DWORD_PTR)pSource->m_nMatterID);
                pSources->SetCurSel(index);
            }
        }
    }
    return TRUE;
}

void CTargetRelationDlg::OnBrowser()
{
    // The inheritable classes, each once.
    CObList classes;
    std::set<CString> names;
    {
        CClassSourceSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                if (set.m_Class_Name.IsEmpty() || !set.m_Inheritable || !names.insert(set.m_Class_Name).second)
                    continue;
                auto* pItem = new CModelItemEx;
                pItem->m_strName = set.m_Class_Name;
                pItem->m_strSecondText = set.m_Class_Name;
                pItem->m_strFirstExtra = set.m_Include_Source;
                pItem->m_strSecondExtra = set.m_Net_Host;
                pItem->m_nID = 1;
                classes.AddTail(pItem);
            }
            set.Close();
        }
    }
    CNewMultiExistedDlg dlg(1);
    dlg.m_pItemList = &classes;
    const CString label = LoadResString(IDS_DATA_OBJECT_LABEL);
    dlg.m_strNameLabel = label;
    AfxFormatString1(dlg.m_strNewRadioText, IDS_NEW_ELEMENT, label);
    AfxFormatString1(dlg.m_strExistingRadioText, IDS_EXISTING_ELEMENT, label);
    dlg.m_strTitle = LoadResString(NativeLanguageMode ? IDS_CHOOSE_OBJECT_DATA + 10000 : IDS_CHOOSE_OBJECT_DATA);
    dlg.m_nChoice = 1;
    dlg.m_bUseList = 1;
    dlg.m_bNewAllowed = 0;
    if (dlg.DoModal() == IDOK) {
        // Every class item carries the id 1; the target is the first Object named like the class.
        m_strTargetText = dlg.m_strResultName;
        m_nTargetID = -1;
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = '" + SqlQuote(m_strTargetText) + "'";
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_Name == m_strTargetText) {
                    m_nTargetID = set.m_Matter_ID;
                    break;
                }
            set.Close();
        }
    }
    DeleteAllObjects(&classes);
    UpdateData(FALSE);
}

void CTargetRelationDlg::OnOk()
{
    UpdateData(TRUE);
    m_strRelationName.Trim();
    if (!theApp.CheckIdentifier(m_strRelationName) || !theApp.CheckIdentifier(m_strSourceText))
        return;
    auto* pSources = static_cast<CComboBox*>(GetDlgItem(IDC_TR_SOURCE));
    auto* pRelations = static_cast<CComboBox*>(GetDlgItem(IDC_TR_RELATION));
    if (pSources->GetCurSel() >= 0)
        m_nSourceID = (long)pSources->GetItemData(pSources->GetCurSel());
    if (pRelations->GetCurSel() >= 0)
        m_nChosenRelaID = (long)pRelations->GetItemData(pRelations->GetCurSel());
    if (!m_pTargetObject) {
        EndDialog(IDOK);
        return;
    }
    // A pair needs a target Object that exists.
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", m_nTargetID);
        const BOOL bExists = m_nTargetID > 0 && set.Open() && !set.IsEOF();
        if (set.IsOpen())
            set.Close();
        if (!bExists) {
            AfxMessageBox(LoadResString(IDS_CHOOSE_TARGET_WITH_BROWSER), MB_OK);
            return;
        }
    }
    for (POSITION pos = m_pTargetObject->m_relationList.GetHeadPosition(); pos != nullptr;) {
        auto* pPair = static_cast<CInheritMatterLink*>(m_pTargetObject->m_relationList.GetNext(pos));
        if (pPair->m_nRelaID == m_nChosenRelaID && pPair->m_nFromID == m_nTargetID && pPair->m_nToID == m_nSourceID) {
            AfxMessageBox(LoadResString(IDS_RELATION_PAIR_EXISTS), MB_OK);
            return;
        }
    }
    if (m_nSourceID == m_nTargetID) {
        if (!AllowSelfInheritance) {
            const CString text = FormatId(IDS_RELATION_TO_ITSELF, m_nTargetID);
            AfxMessageBox(text, MB_OK);
            theApp.WriteLog(text);
            return;
        }
        const CString text = FormatId(IDS_RELATION_TO_ITSELF_QUESTION, m_nTargetID);
        if (AfxMessageBox(text, MB_YESNO) == IDYES) {
            theApp.WriteLog(text);
            return;
        }
    }
    if (!CheckAncestry())
        return;
    EndDialog(IDOK);
}

BOOL CTargetRelationDlg::CheckAncestry()
{
    const std::pair<long, long> climbs[] = {{m_nTargetID, m_nSourceID}, {m_nSourceID, m_nTargetID}};
    for (const auto& climb : climbs) {
        if (!MemberTreeClimbReaches(climb.first, climb.second))
            continue;
        if (!AllowSelfInheritance) {
            AfxMessageBox(LoadResString(IDS_ANCESTOR_WRONG), MB_OK);
            return FALSE;
        }
        if (AfxMessageBox(LoadResString(IDS_ANCESTOR_QUESTION), MB_YESNO) == IDYES)
            return FALSE;
    }
    return TRUE;
}

HBRUSH CTargetRelationDlg::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
