#include "forms/actor/ActorForms.h"

#include "dialogs/HelpEditDlg.h"
#include "common/ShellServices.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "books/WindowPicture.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "model/ActorObject.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/core/KeyText.h"
#include "platform/core/Path.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <cstring>
#include <set>

IMPLEMENT_DYNAMIC(CActorFormBase, COrvoFormView)
IMPLEMENT_DYNCREATE(CActorDesignView, CActorFormBase)
IMPLEMENT_DYNCREATE(CActorView, CActorFormBase)

BEGIN_MESSAGE_MAP(CActorFormBase, COrvoFormView)
    ON_BN_CLICKED(IDC_DEF_OK, OnOk)
    ON_LBN_DBLCLK(IDC_ACTOR_SUBACTORS, OnSubActorDoubleClick)
    ON_BN_CLICKED(IDC_ACTOR_ADD_SUBACTOR, OnAddSubActor)
    ON_BN_CLICKED(IDC_ACTOR_DELETE_SUBACTOR, OnDeleteSubActor)
    ON_WM_DESTROY()
    ON_EN_CHANGE(IDC_DEF_NAME, OnChangeName)
    ON_EN_CHANGE(IDC_DEF_DESCRIPTION, OnChangeDescription)
    ON_LBN_DBLCLK(IDC_ACTOR_DUTIES, OnDutyDoubleClick)
    ON_BN_CLICKED(IDC_ACTOR_DELETE_DUTY, OnDeleteDuty)
    ON_BN_CLICKED(IDC_ACTOR_ADD_DUTY, OnAddDuty)
    ON_EN_CHANGE(IDC_ACTOR_PROGRAMMING_NAME, OnChangeProgrammingName)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_ACTOR_EDIT_DESCRIPTION, OnEditDescription)
    ON_BN_CLICKED(IDC_DEF_CANCEL, OnCancelForm)
END_MESSAGE_MAP()

namespace {

BOOL ActorFormsDesigning()
{
    return (theApp.m_nWorkingPhase & 2) != 0;
}

void ShowString(UINT nID)
{
    CString text;
    text.LoadString(nID);
    AfxMessageBox(text, MB_OK);
}

void ShowNameInUse(const CString& name)
{
    CString text;
    AfxFormatString1(text, IDS_NAME_ALREADY_IN_USE, name);
    AfxMessageBox(text, MB_OK);
}

CString EnglishString(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

} // namespace

BOOL ClimbReaches(const std::vector<std::pair<long, long>>& pairs, long nStartID, long nSoughtID)
{
    std::set<long> seen;
    long current = nStartID;
    while (current > 0 && seen.insert(current).second) {
        const std::pair<long, long>* pFound = nullptr;
        for (const auto& pair : pairs)
            if (pair.second == current) {
                pFound = &pair;
                break;
            }
        if (!pFound || pFound->first <= 0)
            return FALSE;
        if (pFound->first == nSoughtID)
            return TRUE;
        current = pFound->first;
    }
    return FALSE;
}

CString PictureFileName(const CString& name)
{
    return SafeFileName(name);
}

CActorFormBase::CActorFormBase(UINT nIDTemplate, BOOL bDesignForm)
    : COrvoFormView(nIDTemplate), m_bDesignForm(bDesignForm)
{
}

CActorDesignView::CActorDesignView() : CActorFormBase((UINT)DialogIdTable[0], TRUE)
{
    ResetDialogIdTable();
}

CActorView::CActorView() : CActorFormBase(IDD_ACTOR_FORM, FALSE) {}

void CActorFormBase::DoDataExchange(CDataExchange* pDX)
{
    COrvoFormView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DEF_NAME, m_strName);
    DDX_Text(pDX, IDC_DEF_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_ACTOR_PROGRAMMING_NAME, m_strProgrammingName);
    if (m_bDesignForm)
        DDX_Text(pDX, IDC_ACTOR_NATIVE_NAME, m_strNativeName);
}

CListBox* CActorFormBase::List(int nID)
{
    return static_cast<CListBox*>(GetDlgItem(nID));
}

void CActorFormBase::OnInitialUpdate()
{
    auto* pDoc = dynamic_cast<COrvoDoc*>(GetDocument());
    m_pActor = pDoc ? dynamic_cast<CActorObject*>(pDoc->m_pElement) : nullptr;
    if (m_bDesignForm && m_pActor && m_pActor->Load(m_pActor->m_nActorID) == 2)
        PostMessage(WM_COMMAND, IDC_DEF_OK);
    COrvoFormView::OnInitialUpdate();
}

void CActorFormBase::LoadFromModel()
{
    if (!m_pActor)
        return;
    m_pActor->m_bModified = FALSE;
    if (m_pActor->Load(m_pActor->m_nActorID) == 2) {
        PostMessage(WM_COMMAND, IDC_DEF_OK);
        return;
    }
    if (m_bDesignForm || m_strName.IsEmpty())
        m_strName = m_pActor->m_strName;
    if (m_bDesignForm) {
        m_strNameAtLoad = m_strName;
        if (m_pActor->m_strShowName.IsEmpty())
            m_pActor->m_strShowName = m_pActor->m_strName;
        m_strNativeName = m_pActor->m_strShowName;
    }
    m_strProgrammingName = m_pActor->m_strProgrammingName;
    const BOOL bConverted = MakeProgrammingName(m_strName, m_strProgrammingName);
    if (!bConverted && m_strProgrammingName.IsEmpty())
        m_strProgrammingName = m_strName;
    if (CWnd* pBox = GetDlgItem(IDC_ACTOR_PROGRAMMING_NAME))
        pBox->EnableWindow(!bConverted);
    if (m_strDescription.IsEmpty())
        m_strDescription = m_pActor->m_strDescription;

    if (CListBox* pList = List(IDC_ACTOR_SUBACTORS)) {
        pList->ResetContent();
        for (POSITION pos = m_pActor->m_subActorList.GetHeadPosition(); pos != nullptr;) {
            auto* pLink = static_cast<CActorLink*>(m_pActor->m_subActorList.GetNext(pos));
            const int row = pList->AddString(pLink->m_strName);
            if (row >= 0)
                pList->SetItemDataPtr(row, pLink);
        }
    }
    m_pActor->LoadDuties();
    if (CListBox* pList = List(IDC_ACTOR_DUTIES)) {
        pList->ResetContent();
        for (POSITION pos = m_pActor->m_dutyList.GetHeadPosition(); pos != nullptr;) {
            auto* pLink = static_cast<CProcessLink*>(m_pActor->m_dutyList.GetNext(pos));
            const int row = pList->AddString(pLink->m_strName);
            if (row >= 0)
                pList->SetItemDataPtr(row, pLink);
        }
    }
    PutMembers();
}

void CActorFormBase::OnOk()
{
    UpdateData(TRUE);
    m_strName = AfxTrimName(m_strName);
    if (HasDoubleByteChars(m_strName)) {
        AfxMessageBox("Warning! the 'Name' must be made of English/Latin characters.", MB_OK);
        if (m_bDesignForm) {
            m_strName = m_strNameAtLoad;
            PutMembers();
        }
        return;
    }
    if (!theApp.CheckIdentifier(m_strName)) {
        if (m_bDesignForm) {
            m_strName = m_strNameAtLoad;
            PutMembers();
        }
        return;
    }
    if (m_bDesignForm && m_pActor) {
        m_pActor->m_strName = m_strName;
        if (m_strNativeName.IsEmpty())
            m_strNativeName = m_strName;
        m_pActor->m_strShowName = m_strNativeName;
        m_pActor->m_strProgrammingName = m_strProgrammingName;
        m_pActor->m_strDescription = m_strDescription;
        m_pActor->m_bModified = TRUE;
    }
    m_pParentFrame = GetParentFrame();
    if (m_bDesignForm && m_pParentFrame)
        SaveFormPicture();
    m_bCommit = 1;
    CloseFrame();
}

void CActorFormBase::SaveFormPicture()
{
    if (!m_pActor)
        return;
    CString path = theApp.m_strProjectFolder + "\\" + PictureFileName(theModelDatabase.m_projectInfo.m_strProjectName);
    for (LPCTSTR folder : {"", "\\Window_JPEG_Book", "\\ActorFormJPEGs"}) {
        path += folder;
        AfxCreateDirectory(path);
    }
    CString id;
    id.Format("%ld", m_pActor->m_nActorID);
    path += "\\" + PictureFileName(m_strName) + "_" + id + ".jpg";
    CWindowPicture picture;
    picture.SaveWindowPicture(path, this, 0);
}

void CActorFormBase::CloseFrame()
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        pChild->MDIDestroy();
}

BOOL CActorFormBase::SaveToModel()
{
    if (!m_bCommit || !m_pActor || !m_pActor->m_bModified)
        return FALSE;
    m_pActor->m_strName = m_strName;
    m_pActor->m_strProgrammingName = m_strProgrammingName;
    if (m_bDesignForm)
        m_pActor->m_strShowName = m_strNativeName;
    m_pActor->m_strDescription = m_strDescription;
    CActorObject::Save(m_pActor);
    return TRUE;
}

void CActorFormBase::OpenOrAddSubActor(int index)
{
    // What the user typed into the name boxes stays when the members are put back afterwards.
    UpdateData(TRUE);
    SaveToModel();
    CListBox* pList = List(IDC_ACTOR_SUBACTORS);
    if (index >= 0) {
        auto* pLink = pList ? static_cast<CActorLink*>(pList->GetItemDataPtr(index)) : nullptr;
        if (pLink && pLink != (void*)-1 && pLink->m_nActorID > 0 && Shell()) {
            long id = pLink->m_nActorID;
            Shell()->OpenActorForm(id);
        }
        return;
    }
    m_pActor = CActorObject::NewIfNull(m_pActor);
    CString chosenName;
    long chosenID = -1;
    CString typedDescription;
    if (!RunChooser(3, CActorObject::ListAllActors(), IDS_ACTOR_LABEL, EnglishString(IDS_SELECTING_SUBACTOR),
                    chosenName, chosenID, typedDescription))
        return;
    for (POSITION pos = m_pActor->m_subActorList.GetHeadPosition(); pos != nullptr;)
        if (static_cast<CActorLink*>(m_pActor->m_subActorList.GetNext(pos))->m_strName == chosenName) {
            ShowNameInUse(chosenName);
            return;
        }

    // The actor itself or one of its ancestors would make the actor tree a cycle: refused silently.
    if (chosenID == m_pActor->m_nActorID)
        return;
    if (chosenID > 0) {
        std::vector<std::pair<long, long>> pairs;
        CActorSubActorSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                pairs.emplace_back(set.m_Actor_ID, set.m_SubActor_ID);
            set.Close();
        }
        if (ClimbReaches(pairs, m_pActor->m_nActorID, chosenID))
            return;
    }

    auto* pLink = new CActorLink;
    pLink->m_nActorID = chosenID;
    pLink->m_strName = chosenName;
    pLink->m_strText = chosenName;
    m_pActor->m_subActorList.AddTail(pLink);
    if (CActorObject* pSubActor = pLink->GetActor()) {
        pSubActor->m_strShowName = chosenName;
        if (pSubActor->m_strName.IsEmpty() || pSubActor->m_strName == " ")
            pSubActor->m_strName = chosenName;
        if (m_bDesignForm ? chosenID < 0 : chosenID == -1)
            pSubActor->m_strDescription = typedDescription;
        CActorObject::Save(pSubActor);
        pLink->m_strText = pSubActor->m_strShowName;
        pLink->m_strName = pSubActor->m_strName;
        delete pSubActor;
    }
    if (pList) {
        const int row = pList->AddString(chosenName);
        if (row >= 0)
            pList->SetItemDataPtr(row, pLink);
    }
    m_pActor->m_bModified = TRUE;
    PutMembers();
    m_bCommit = 1;
    SaveToModel();
}

void CActorFormBase::OpenOrAddDuty(int index)
{
    UpdateData(TRUE);
    SaveToModel();
    CListBox* pList = List(IDC_ACTOR_DUTIES);
    if (index >= 0) {
        auto* pLink = pList ? static_cast<CProcessLink*>(pList->GetItemDataPtr(index)) : nullptr;
        if (pLink && pLink != (void*)-1 && pLink->m_nProcessID > 0 && Shell()) {
            long id = pLink->m_nProcessID;
            Shell()->OpenProcessForm(id, 0);
        }
        return;
    }
    if (!m_pActor)
        return;
    CString caption = EnglishString(IDS_SELECTING_PROCESS);
    if (!m_bDesignForm && NativeLanguageMode)
        caption.LoadString(IDS_SELECTING_PROCESS + 10000);
    CString chosenName;
    long chosenID = -1;
    CString typedDescription;
    if (!RunChooser(2, CProcessObject::ListAllProcesses(), IDS_PROCESS_LABEL, caption, chosenName, chosenID,
                    typedDescription))
        return;
    for (POSITION pos = m_pActor->m_dutyList.GetHeadPosition(); pos != nullptr;) {
        auto* pDuty = static_cast<CProcessLink*>(m_pActor->m_dutyList.GetNext(pos));
        CProcessObject* pProcess = pDuty->GetProcess();
        const bool bSame = pProcess && pProcess->m_strName == chosenName;
        delete pProcess;
        if (bSame) {
            ShowNameInUse(chosenName);
            return;
        }
    }
    auto* pLink = new CProcessLink;
    pLink->m_nProcessID = chosenID;
    pLink->m_strName = chosenName;
    pLink->m_strSecondText = chosenName;
    m_pActor->m_dutyList.AddHead(pLink);
    if (CProcessObject* pProcess = pLink->GetProcess()) {
        pProcess->m_strProcessShowName = chosenName;
        if (pProcess->m_strName.IsEmpty() || pProcess->m_strName == " ")
            pProcess->m_strName = chosenName;
        if (chosenID == -1)
            pProcess->m_strDescription = typedDescription;
        CProcessObject::Save(pProcess);
        pLink->m_strSecondText = pProcess->m_strProcessShowName;
        pLink->m_strName = pProcess->m_strName;
        delete pProcess;
    }
    if (pList) {
        const int row = pList->AddString(chosenName);
        if (row >= 0)
            pList->SetItemDataPtr(row, pLink);
    }
    m_pActor->m_bModified = TRUE;
}

BOOL CActorFormBase::RunChooser(int nKind, CObList* pItems, UINT nLabel, const CString& caption, CString& name,
                                long& id, CString& description)
{
    BOOL bChosen;
    {
        CNewMultiExistedDlg dlg(nKind);
        dlg.m_pItemList = pItems;
        const CString label = EnglishString(nLabel);
        dlg.m_strNameLabel = label;
        AfxFormatString1(dlg.m_strNewRadioText, IDS_NEW_ELEMENT, label);
        AfxFormatString1(dlg.m_strExistingRadioText, IDS_EXISTING_ELEMENT, label);
        dlg.m_strTitle = caption;
        // The chooser's activations must not reload the form.
        m_bIgnoreActivation = 1;
        bChosen = dlg.DoModal() == IDOK;
        m_bIgnoreActivation = 0;
        name = dlg.m_strResultName;
        id = dlg.m_nResultID;
        description = dlg.m_strDescription;
    }
    if (pItems) {
        DeleteAllObjects(pItems);
        delete pItems;
    }
    return bChosen;
}

void CActorFormBase::OnSubActorDoubleClick()
{
    CListBox* pList = List(IDC_ACTOR_SUBACTORS);
    OpenOrAddSubActor(pList ? pList->GetCurSel() : -1);
}

void CActorFormBase::OnAddSubActor()
{
    OpenOrAddSubActor(-1);
}

void CActorFormBase::OnDutyDoubleClick()
{
    CListBox* pList = List(IDC_ACTOR_DUTIES);
    OpenOrAddDuty(pList ? pList->GetCurSel() : -1);
}

BOOL CActorFormBase::RequireDesigning()
{
    if (ActorFormsDesigning())
        return TRUE;
    PutMembers();
    ShowString(IDS_MODEL_DESIGN_PHASE_ONLY);
    return FALSE;
}

void CActorFormBase::OnAddDuty()
{
    if (RequireDesigning())
        OpenOrAddDuty(-1);
}

void CActorFormBase::OnDeleteSubActor()
{
    SaveToModel();
    m_bIgnoreActivation = 1;
    CActorObject::RemoveSelectedListItem(List(IDC_ACTOR_SUBACTORS), m_pActor,
                                         m_pActor ? &m_pActor->m_subActorList : nullptr);
    m_bIgnoreActivation = 0;
}

void CActorFormBase::OnDeleteDuty()
{
    if (!RequireDesigning())
        return;
    SaveToModel();
    m_bIgnoreActivation = 1;
    CActorObject::RemoveSelectedListItem(List(IDC_ACTOR_DUTIES), m_pActor, m_pActor ? &m_pActor->m_dutyList : nullptr);
    m_bIgnoreActivation = 0;
}

void CActorFormBase::PutMembers()
{
    ++m_nPuttingMembers;
    UpdateData(FALSE);
    --m_nPuttingMembers;
}

void CActorFormBase::OnChangeName()
{
    if (m_nPuttingMembers)
        return;
    if (!ActorFormsDesigning()) {
        PutMembers();
        ShowString(IDS_MODEL_DESIGN_PHASE_ONLY);
        return;
    }
    UpdateData(TRUE);
    // The box keeps what is typed; the actor takes the name without what shows nothing at its ends.
    const CString name = AfxTrimName(m_strName);
    MakeProgrammingName(name, m_strProgrammingName);
    if (m_pActor) {
        m_pActor->m_strName = name;
        m_pActor->m_strProgrammingName = m_strProgrammingName;
        m_pActor->m_bModified = TRUE;
    }
    PutMembers();
}

void CActorFormBase::OnChangeDescription()
{
    // Only the description box is put back: what was typed into the other boxes stays.
    if (m_nPuttingMembers)
        return;
    ++m_nPuttingMembers;
    SetDlgItemText(IDC_DEF_DESCRIPTION, m_strDescription);
    --m_nPuttingMembers;
}

void CActorFormBase::OnChangeProgrammingName()
{
    if (m_nPuttingMembers)
        return;
    if (m_bDesignForm || (theApp.m_nWorkingPhase & 32) != 0) {
        if (m_pActor)
            m_pActor->m_bModified = TRUE;
        return;
    }
    PutMembers();
    ShowString(IDS_TECHNICAL_PHASE_ONLY);
}

void CActorFormBase::OnEditDescription()
{
    if (!RequireDesigning())
        return;
    UpdateData(TRUE);
    PutMembers();
    ResetDialogIdTable();
    CHelpEditDlg dlg;
    dlg.m_strText = m_strDescription;
    dlg.m_strTitle = "Object Definition Edit";
    dlg.m_bReadOnly = 0;
    if (dlg.DoModal() == IDOK) {
        // Every line ends with CR LF, the last one too.
        CString text = dlg.m_strText;
        CString description;
        while (!text.IsEmpty()) {
            const int lineFeed = text.Find('\n');
            CString piece = lineFeed < 0 ? text : text.Left(lineFeed);
            text = lineFeed < 0 ? CString() : text.Mid(lineFeed + 1);
            if (!piece.IsEmpty() && piece[piece.GetLength() - 1] == '\r')
                piece = piece.Left(piece.GetLength() - 1);
            description += piece + "\r\n";
        }
        m_strDescription = description;
    }
    PutMembers();
    if (m_pActor)
        m_pActor->m_bModified = TRUE;
}

void CActorFormBase::OnCancelForm()
{
    if (m_pActor && m_pActor->m_bModified) {
        CString text;
        text.LoadString(IDS_CLOSE_WITHOUT_SAVE);
        if (AfxMessageBox(text, MB_YESNO) != IDYES)
            return;
        // What the user leaves without saving stays out of the model; a sub-actor stored when it
        // was added stays.
        m_bCommit = 0;
    }
    CloseFrame();
}

HBRUSH CActorFormBase::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    COrvoFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    m_brush.DeleteObject();
    if (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX)
        m_brush.CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    else
        m_brush.CreateSolidBrush(RGB(255, 173, 255));
    return (HBRUSH)m_brush.GetSafeHandle();
}

void CActorFormBase::OnDestroy()
{
    // The document owns the actor; the form lets go of it.
    COrvoFormView::OnDestroy();
    m_pActor = nullptr;
}
