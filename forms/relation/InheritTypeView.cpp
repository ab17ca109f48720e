#include "forms/relation/InheritTypeView.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/ModelItem.h"
#include "model/RelationObject.h"
#include "platform/core/KeyText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CInheritTypeView, COrvoFormView)

BEGIN_MESSAGE_MAP(CInheritTypeView, COrvoFormView)
    ON_BN_CLICKED(IDC_DEF_OK, OnOk)
    ON_WM_DESTROY()
    ON_EN_CHANGE(IDC_DEF_NAME, OnChangeName)
    ON_EN_CHANGE(IDC_DEF_DESCRIPTION, OnChangeDescription)
    ON_CBN_SELCHANGE(IDC_RELATION_DIRECTION, OnSelectDirection)
    ON_BN_CLICKED(IDC_RELATION_HELP, OnHelp)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_DEF_CANCEL, OnCancelForm)
    ON_BN_CLICKED(IDC_RELATION_EDIT_DESCRIPTION, OnEditDescription)
END_MESSAGE_MAP()

CInheritTypeView::CInheritTypeView() : COrvoFormView((UINT)DialogIdTable[5])
{
    ResetDialogIdTable();
}

void CInheritTypeView::DoDataExchange(CDataExchange* pDX)
{
    COrvoFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RELATION_DIRECTION, m_cbDirection);
    DDX_Text(pDX, IDC_DEF_NAME, m_strName);
    DDX_Text(pDX, IDC_DEF_DESCRIPTION, m_strDescription);
}

void CInheritTypeView::OnInitialUpdate()
{
    auto* pDoc = dynamic_cast<COrvoDoc*>(GetDocument());
    m_pRelation = pDoc ? dynamic_cast<CRelationObject*>(pDoc->m_pElement) : nullptr;
    COrvoFormView::OnInitialUpdate();
    // The direction entries, in the order of their values.
    if (m_cbDirection.GetSafeHwnd() && m_cbDirection.GetCount() == 0) {
        m_cbDirection.AddString("To");
        m_cbDirection.AddString("From To");
    }
}

int CInheritTypeView::SelectedDirection()
{
    const int index = m_cbDirection.GetSafeHwnd() ? m_cbDirection.GetCurSel() : CB_ERR;
    return index < 0 ? 0 : index;
}

void CInheritTypeView::LoadFromModel()
{
    if (!m_pRelation)
        return;
    if (m_pRelation->Load(m_pRelation->m_nRelaID) == 2) {
        PostMessage(WM_COMMAND, IDC_DEF_OK);
        return;
    }
    if (m_pRelation->m_nDirection >= 2) {
        m_pRelation->m_nDirection = 0;
        m_pRelation->m_bModified = TRUE;
    }
    m_strName = m_pRelation->m_strName;
    m_strDescription = m_pRelation->m_strDescription;
    PutMembers();
    m_cbDirection.SetCurSel(m_pRelation->m_nDirection);
}

void CInheritTypeView::OnOk()
{
    UpdateData(TRUE);
    // A name is taken without what shows nothing at its ends.
    m_strName = AfxTrimName(m_strName);
    if (!theApp.CheckIdentifier(m_strName))
        return;
    CInheritTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_Name == m_strName && m_pRelation && set.m_Rela_ID != m_pRelation->m_nRelaID) {
                set.Close();
                CString text;
                AfxFormatString1(text, IDS_NAME_ALREADY_IN_USE, m_strName);
                AfxMessageBox(text, MB_OK);
                return;
            }
        set.Close();
    }
    m_bCommit = 1;
    CloseFrame();
}

BOOL CInheritTypeView::SaveToModel()
{
    if (!m_bCommit || !m_pRelation || !m_pRelation->m_bModified)
        return FALSE;
    m_strName = AfxTrimName(m_strName);
    const int nDirection = SelectedDirection();
    m_pRelation->m_strName = m_strName;
    m_pRelation->m_strDescription = m_strDescription;
    m_pRelation->m_nDirection = nDirection;
    // The pairs take the type's direction, written with the type row in one transaction.
    for (POSITION pos = m_pRelation->m_pairList.GetHeadPosition(); pos != nullptr;)
        static_cast<CInheritMatterLink*>(m_pRelation->m_pairList.GetNext(pos))->m_nDirection = (short)nDirection;
    if (!CRelationObject::Save(m_pRelation)) {
        m_pRelation->m_bModified = TRUE;
        const CString text = "The relation type '" + m_strName + "' could not be stored.";
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    RelabelDirectoryLinks(nDirection);
    return TRUE;
}

void CInheritTypeView::RelabelDirectoryLinks(int nDirection)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1);
    if (!pContainer)
        return;
    const long nRelaID = m_pRelation->m_nRelaID;
    CInheritMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Rela_ID = %ld", nRelaID);
    if (!set.Open())
        return;
    for (; !set.IsEOF(); set.MoveNext()) {
        for (long id : {set.m_FromMatter_ID, set.m_ToMatter_ID}) {
            if (id <= 0)
                continue;
            CString key;
            key.Format("%ld", id);
            auto* pNode = dynamic_cast<CGraphicsNode*>(pContainer->FindNode(key));
            if (!pNode)
                continue;
            for (POSITION pos = pNode->m_linkNames.GetHeadPosition(); pos != nullptr;) {
                auto* pLink = dynamic_cast<CGraphicsInheritTypeLink*>(pContainer->FindObject(pNode->m_linkNames.GetNext(pos)));
                if (!pLink || pLink->m_nRelationType != nRelaID)
                    continue;
                CString nativeLabel = m_strName;
                pLink->SetLabels(m_strName, nativeLabel);
                pLink->m_nDirection = nDirection >= 0 && nDirection <= 2 ? nDirection : 0;
            }
        }
    }
    set.Close();
}

void CInheritTypeView::PutMembers()
{
    ++m_nPuttingMembers;
    UpdateData(FALSE);
    --m_nPuttingMembers;
}

void CInheritTypeView::OnChangeName()
{
    if (m_pRelation && !m_nPuttingMembers)
        m_pRelation->m_bModified = TRUE;
}

void CInheritTypeView::OnChangeDescription()
{
    // Only the description box is put back: what was typed into the name box stays.
    if (m_nPuttingMembers)
        return;
    ++m_nPuttingMembers;
    SetDlgItemText(IDC_DEF_DESCRIPTION, m_strDescription);
    --m_nPuttingMembers;
}

void CInheritTypeView::OnSelectDirection()
{
    if (m_pRelation)
        m_pRelation->m_bModified = TRUE;
}

void CInheritTypeView::OnHelp()
{
    theApp.EditHelpFile("_Object_Relation_Help_File.help");
}

void CInheritTypeView::OnEditDescription()
{
    if ((theApp.m_nWorkingPhase & 2) == 0) {
        PutMembers();
        CString text;
        text.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
        AfxMessageBox(text, MB_OK);
        return;
    }
    PutMembers();
    ResetDialogIdTable();
    CHelpEditDlg dlg;
    dlg.m_strText = m_strDescription;
    dlg.m_strTitle = "Object Definition Edit";
    dlg.m_bReadOnly = 0;
    if (dlg.DoModal() == IDOK)
        m_strDescription = NormalizeLineEnds(dlg.m_strText);
    PutMembers();
    if (m_pRelation)
        m_pRelation->m_bModified = TRUE;
}

void CInheritTypeView::CloseFrame()
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        pChild->MDIDestroy();
}

void CInheritTypeView::OnCancelForm()
{
    if (!m_pRelation)
        return;
    if (m_pRelation->m_bModified) {
        CString text;
        text.LoadString(IDS_CLOSE_WITHOUT_SAVE);
        if (AfxMessageBox(text, MB_YESNO) != IDYES)
            return;
    }
    if (m_pRelation->m_bNew) {
        m_pRelation->m_bNew = FALSE;
        m_pRelation->DeleteRecords();
    }
    CloseFrame();
}

void CInheritTypeView::OnDestroy()
{
    // A new relation type that never got a name is not kept.
    if (m_pRelation && m_pRelation->m_bNew) {
        if (GetDlgItem(IDC_DEF_NAME))
            GetDlgItemText(IDC_DEF_NAME, m_strName);
        m_strName.Trim();
        if (m_strName.IsEmpty()) {
            m_pRelation->m_bNew = FALSE;
            m_pRelation->DeleteRecords();
        }
    }
    COrvoFormView::OnDestroy();
    m_pRelation = nullptr;
}

HBRUSH CInheritTypeView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    COrvoFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
