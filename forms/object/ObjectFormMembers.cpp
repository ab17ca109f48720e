// The Object Definition Form's members (list 335), relation pairs (list 337) and methods
// (list 355): opening, adding and deleting them.

#include "forms/object/ObjectForms.h"

#include "forms/object/ObjectFormControls.h"
#include "forms/object/ObjectFormText.h"

#include "common/ShellServices.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/ResourceStrings.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "forms/relation/RelationDialogs.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"
#include "workflow/WorkflowProcessObject.h"

#include <memory>

namespace {

void ShowFormatted(UINT nID, const CString& argument)
{
    CString text;
    AfxFormatString1(text, nID, argument);
    AfxMessageBox(text, MB_OK);
}

} // namespace

// ---- Members ----

void CMatterFormBase::OpenOrAddMember(int index)
{
    SaveToModel();
    CListBox* pList = List(IDC_OF_MEMBERS);
    if (index >= 0) {
        auto* pLink = pList ? static_cast<CSubMatterLink*>(pList->GetItemDataPtr(index)) : nullptr;
        if (pLink && pLink != (void*)-1 && pLink->m_nSubMatterID > 0 && Shell()) {
            long id = pLink->m_nSubMatterID;
            Shell()->OpenObjectForm(id);
        }
        return;
    }
    CMatterObject* p = m_pMatter;
    if (!p)
        return;
    CObList* pItems = CMatterObject::ListAllMatters();
    BOOL bChosen = FALSE;
    CString name;
    CString description;
    long chosenID = -1;
    {
        CNewMultiExistedDlg dlg(1);
        dlg.m_pItemList = pItems;
        const CString label = LoadResString(IDS_DATA_OBJECT_LABEL);
        dlg.m_strKindWord = label;
        AfxFormatString1(dlg.m_strNewRadioText, IDS_NEW_ELEMENT, label);
        AfxFormatString1(dlg.m_strExistingRadioText, IDS_EXISTING_ELEMENT, label);
        dlg.m_strTitle = LoadResString(NativeLanguageMode ? 11226 : IDS_CHOOSE_OBJECT_DATA);
        dlg.m_strNameLabel = NativeLanguageMode ? "名字:" : "Name:";
        dlg.m_strDescriptionLabel = NativeLanguageMode ? "说明:" : "Description:";
        dlg.m_bUseList = 1;
        bChosen = RunWithoutReload(dlg);
        name = dlg.m_strResultName;
        chosenID = dlg.m_nResultID;
        description = dlg.m_strDescription;
    }
    auto finish = [&]() {
        if (pItems) {
            DeleteAllObjects(pItems);
            delete pItems;
        }
    };
    if (bChosen) {
        for (POSITION pos = p->m_memberList.GetHeadPosition(); pos != nullptr;)
            if (static_cast<CSubMatterLink*>(p->m_memberList.GetNext(pos))->m_strMemberName == name) {
                CString text;
                AfxFormatString1(text, m_bDesignForm && NativeLanguageMode ? 11756 : IDS_MEMBER_NAME_IN_USE, name);
                AfxMessageBox(text, MB_OK);
                theApp.WriteLog(text);
                finish();
                return;
            }
        long memberID = chosenID;
        std::unique_ptr<CMatterObject> pMember(CMatterObject::LoadOrCreate(memberID));
        if (!pMember) {
            // The chosen Object's row is gone: nothing is added.
            ShowFormatted(IDS_ELEMENT_CANNOT_OPEN, name);
            CString log;
            log.Format("The Object (ID= %ld) chosen as member has no row.", chosenID);
            theApp.WriteLog(log);
            finish();
            return;
        }
        auto* pLink = new CSubMatterLink;
        pLink->m_nTag = -1;
        pLink->m_nMatterID = p->m_nMatterID;
        pLink->m_nSubMatterID = memberID;
        pLink->m_strMemberName = name;
        pLink->m_strText = name;
        p->m_memberList.AddTail(pLink);
        pMember->m_strShowName = name;
        if (pMember->m_strName.IsEmpty() || pMember->m_strName == " ")
            pMember->m_strName = name;
        pMember->m_strAccessType = "public";
        if (chosenID == -1)
            pMember->m_strDescription = description;
        CMatterObject::Save(pMember.get());
        pLink->m_strText = pMember->m_strShowName;
        pLink->m_strMemberName = pMember->m_strName;
        const BOOL bGenerated =
            m_bDesignForm ? NativeLanguageMode || pMember->m_strName.IsEmpty() || HasDoubleByteChars(pMember->m_strName)
                          : NativeLanguageMode && (pMember->m_strName.IsEmpty() || HasDoubleByteChars(pMember->m_strName));
        if (bGenerated) {
            pMember->m_strName = MakeElementProgramName("", memberID, 1);
            pLink->m_strMemberName = pMember->m_strName;
            CMatterObject::Save(pMember.get());
        }
        if (pList) {
            const int row = pList->AddString(name);
            if (row >= 0)
                pList->SetItemDataPtr(row, pLink);
        }
        p->m_bModified = TRUE;
    }
    finish();
    PutMembers();
    m_bFormModified = TRUE;
    SaveToModel();
}

void CMatterFormBase::OnAddMember()
{
    OpenOrAddMember(-1);
    MarkObjectModified();
}

void CMatterFormBase::OnDblclkMemberList()
{
    if (!(theApp.m_nWorkingPhase & (2 | 32)))
        return;
    CListBox* pList = List(IDC_OF_MEMBERS);
    OpenOrAddMember(pList ? pList->GetCurSel() : -1);
}

void CMatterFormBase::OnDeleteMember()
{
    CListBox* pList = List(IDC_OF_MEMBERS);
    m_bIgnoreActivation = 1;
    if (!pList || pList->GetCurSel() < 0 || !m_pMatter) {
        ShowStringResource(IDS_NO_ITEM_SELECTED);
        // Every way out clears the guard, so that the form reloads again later.
        m_bIgnoreActivation = 0;
        return;
    }
    auto* pLink = static_cast<CSubMatterLink*>(pList->GetItemDataPtr(pList->GetCurSel()));
    long processId = -1;
    {
        CProcessMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(pLink ? pLink->m_nSubMatterID : -1);
        if (set.Open()) {
            if (!set.IsEOF())
                processId = set.m_Process_ID;
            set.Close();
        }
    }
    if (processId == -1 && pLink) {
        CMatterObject::RemoveSelectedListItem(pList, m_pMatter, &m_pMatter->m_memberList);
        m_bIgnoreActivation = 0;
        return;
    }
    CString text;
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + DecimalText(processId);
    if (set.Open()) {
        if (!set.IsEOF()) {
            AfxFormatString1(text, m_bDesignForm && NativeLanguageMode ? 11101 : 1101,
                             set.m_Name + ":" + DecimalText(set.m_Process_ID));
            AfxMessageBox(text, MB_OK);
        }
        set.Close();
    }
    theApp.WriteLog(text);
    m_bIgnoreActivation = 0;
}

// ---- Relation pairs ----

void CMatterFormBase::OnAddInheritedFrom()
{
    AddRelationPair();
    m_bFormModified = TRUE;
}

void CMatterFormBase::AddRelationPair()
{
    SaveToModel();
    if (m_bDesignForm)
        DialogIdTable[6] = NativeLanguageMode ? 10118 : 118;
    CObList* pTypes = CRelationObject::ListRelationTypes();
    {
        CTargetRelationDlg dlg;
        dlg.m_nMode = 0;
        dlg.m_pRelationTypes = pTypes;
        dlg.m_pContext = m_pMatter;
        dlg.m_pTargetObject = m_pMatter;
        const BOOL bOk = RunWithoutReload(dlg);
        if (bOk && m_pMatter) {
            auto* pLink = new CInheritMatterLink;
            pLink->m_nTag = -1;
            pLink->m_nRelaID = dlg.m_nChosenRelaID;
            pLink->m_strRelationName = dlg.m_strRelationName;
            pLink->m_nFromID = dlg.m_nTargetID;
            pLink->m_strFromName = dlg.m_strTargetText;
            pLink->m_nToID = dlg.m_nSourceID;
            pLink->m_strToName = dlg.m_strSourceText;
            pLink->m_nDirection = 0;
            m_pMatter->m_relationList.AddTail(pLink);
            FillInheritedFromList();
            m_pMatter->m_bModified = TRUE;
        }
    }
    if (pTypes) {
        DeleteAllObjects(pTypes);
        delete pTypes;
    }
}

void CMatterFormBase::OnDeleteInheritedFrom()
{
    SaveToModel();
    m_bIgnoreActivation = 1;
    CMatterObject::RemoveSelectedListItem(List(IDC_OF_INHERITED), m_pMatter,
                                          m_pMatter ? &m_pMatter->m_relationList : nullptr);
    m_bIgnoreActivation = 0;
}

// ---- Methods ----

void CMatterFormBase::OnDblclkMethodList()
{
    if (!(theApp.m_nWorkingPhase & (2 | 32)))
        return;
    CListBox* pList = List(IDC_OF_METHODS);
    OpenOrAddMethod(pList, pList ? pList->GetCurSel() : -1);
}

void CMatterFormBase::OnAddMethod()
{
    if (!RequirePhase(2 | 32, IDS_DESIGN_PHASE_ONLY))
        return;
    AddNewOrExistingMethod();
}

void CMatterFormBase::OpenOrAddMethod(CListBox* pList, int index)
{
    SaveToModel();
    if (index >= 0) {
        const long id = pList ? (long)(intptr_t)pList->GetItemData(index) : -1;
        if (id > 0 && Shell()) {
            long processId = id;
            Shell()->OpenProcessForm(processId, 0);
        }
        return;
    }
    CMatterObject* p = m_pMatter;
    if (!p || p->m_nFirstProcessID <= 0)
        return;
    const long classProcess = p->m_nFirstProcessID;
    DialogIdTable[14] = NativeLanguageMode ? 10125 : 125;
    CString name;
    {
        CNameInputDlg dlg;
        dlg.m_strTitle = LoadResString(m_bDesignForm && NativeLanguageMode ? 11247 : 1247);
        dlg.m_strPrompt = LoadResString(IDS_KIND_PROCESS);
        if (NativeLanguageMode) {
            dlg.m_strTitle = "子进程";
            dlg.m_strPrompt = "进程名:";
        }
        const BOOL bOk = RunWithoutReload(dlg);
        if (!bOk)
            return;
        name = dlg.m_strName;
    }
    for (POSITION pos = p->m_processList.GetHeadPosition(); pos != nullptr;)
        if (static_cast<CProcessLink*>(p->m_processList.GetNext(pos))->m_strName == name) {
            ShowFormatted(m_bDesignForm && NativeLanguageMode ? 11693 : IDS_NAME_ALREADY_IN_USE, name);
            return;
        }
    auto* pLink = new CProcessLink;
    pLink->m_nProcessID = -1;
    std::unique_ptr<CProcessObject> pProcess(pLink->GetProcess());
    if (!pProcess) {
        delete pLink;
        return;
    }
    pProcess->m_strName = name;
    pLink->m_strName = name;
    if (m_bDesignForm) {
        pProcess->m_strProcessShowName = name;
        pLink->m_strSecondText = name;
    }
    const long newId = pProcess->m_nProcessID;
    pLink->m_nProcessID = newId;
    p->m_processList.AddTail(pLink);
    p->SaveToDatabase();
    CProcessObject::Save(pProcess.get());
    if (CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(0))
        pProcesses->SetNodeParent(DecimalText(newId), DecimalText(classProcess));
    {
        CProcessSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        if (set.Open()) {
            set.AddNew();
            set.m_Process_ID = classProcess;
            set.m_Sub_ID = newId;
            set.Update();
            set.Close();
        }
    }
    std::unique_ptr<CWorkflowProcessObject> pBox(NewWorkflowBox(newId, name, CRect(400, 0, 450, -50)));
    InsertWorkflowBoxRow(*pBox, classProcess);
    if (pList) {
        // The line names the process and its id, as the loaded lines do; its data is the id.
        const int row = pList->AddString(name + "  :" + DecimalText(newId));
        if (row >= 0)
            pList->SetItemData(row, (DWORD_PTR)newId);
    }
}

void CMatterFormBase::AddNewOrExistingMethod()
{
    CMatterObject* p = m_pMatter;
    if (!p)
        return;
    long classProcess = -1;
    if (p->m_nMatterID > 0) {
        CProcessMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(p->m_nMatterID);
        if (set.Open()) {
            if (!set.IsEOF())
                classProcess = set.m_Process_ID;
            set.Close();
        }
    }
    BOOL bOk;
    CString name;
    CString description;
    long elementID;
    {
        CNewMultiExistedDlg dlg(2);
        const CString label = LoadResString(1247);
        dlg.m_strKindWord = label;
        AfxFormatString1(dlg.m_strNewRadioText, IDS_NEW_ELEMENT, label);
        AfxFormatString1(dlg.m_strExistingRadioText, IDS_EXISTING_ELEMENT, label);
        dlg.m_strNewName.Empty();
        dlg.m_strTitle = LoadResString(NativeLanguageMode ? 11237 : IDS_SELECTING_PROCESS);
        dlg.m_strNameLabel = NativeLanguageMode ? "名字:" : "Name:";
        dlg.m_strDescriptionLabel = NativeLanguageMode ? (m_bDesignForm ? "说明:" : "说明") : "Description:";
        dlg.m_nChoice = 0;
        dlg.m_bNewAllowed = 1;
        dlg.m_bUseList = 0;
        dlg.m_bFixedChoice = 0;
        bOk = RunWithoutReload(dlg);
        name = dlg.m_strResultName;
        description = dlg.m_strDescription;
        elementID = dlg.m_nResultID;
    }
    if (bOk) {
        if (elementID > 0) {
            CProcessMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Process_ID = " + DecimalText(elementID);
            BOOL bDataProcess = FALSE;
            if (set.Open()) {
                bDataProcess = !set.IsEOF();
                set.Close();
            }
            if (bDataProcess) {
                ShowFormatted(IDS_NAME_ALREADY_IN_USE, name);
                return;
            }
        } else {
            if (theApp.CheckDuplicateNodeName(DecimalText(classProcess), name, DecimalText(elementID)))
                return;
            CProcessLink link;
            link.m_nProcessID = elementID;
            std::unique_ptr<CProcessObject> pProcess(link.GetProcess());
            if (pProcess) {
                pProcess->m_strProcessShowName = name;
                if (pProcess->m_strName.IsEmpty() || pProcess->m_strName == " ")
                    pProcess->m_strName = name;
                if (!m_bDesignForm)
                    pProcess->m_strDescription = description;
                CProcessObject::Save(pProcess.get());
                elementID = pProcess->m_nProcessID;
                if (m_bDesignForm && NativeLanguageMode &&
                    (pProcess->m_strName.IsEmpty() || HasDoubleByteChars(pProcess->m_strName))) {
                    pProcess->m_strName = MakeElementProgramName("", elementID, 2);
                    CProcessObject::Save(pProcess.get());
                }
            }
        }
        if (classProcess > 0 && elementID > 0) {
            CProcessSubProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Sub_ID = " + DecimalText(elementID);
            if (set.Open()) {
                set.AddNew();
                set.m_Process_ID = classProcess;
                set.m_Sub_ID = elementID;
                set.Update();
                set.Close();
            }
            if (CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(0))
                pProcesses->SetNodeParent(DecimalText(elementID), DecimalText(classProcess));
        }
        if (CListBox* pList = List(IDC_OF_METHODS)) {
            const int row = pList->AddString(name + "  :" + DecimalText(elementID));
            if (row >= 0)
                pList->SetItemData(row, (DWORD_PTR)elementID);
        }
        p->m_bModified = TRUE;
    }
    theApp.GetProcessIdOfMatterNode(DecimalText(p->m_nMatterID));
    theApp.GetMatterIdOfProcessNode(DecimalText(elementID));
}

void CMatterFormBase::OnDeleteMethod()
{
    CListBox* pList = List(IDC_OF_METHODS);
    CMatterObject* p = m_pMatter;
    if (!pList || !p || pList->GetCurSel() < 0)
        return;
    const int row = pList->GetCurSel();
    CString line;
    pList->GetText(row, line);
    const int colon = line.ReverseFind(':');
    CString idText = colon >= 0 ? line.Mid(colon + 1) : CString();
    idText.Trim();
    if (idText.IsEmpty() || !IsIntegerText(idText))
        return;
    {
        CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
        subs.m_strFilter = "Process_ID = " + idText;
        if (subs.Open()) {
            for (; !subs.IsEOF() && subs.m_Process_ID > 0; subs.MoveNext()) {
                CProcessMatterSet owned(theModelDatabase.m_pDatabase);
                owned.m_strFilter = "Process_ID = " + DecimalText(subs.m_Sub_ID);
                BOOL bOwned = FALSE;
                if (owned.Open()) {
                    bOwned = !owned.IsEOF();
                    owned.Close();
                }
                if (bOwned) {
                    subs.Close();
                    ShowFormatted(NativeLanguageMode ? 11710 : 1710, "");
                    return;
                }
            }
            subs.Close();
        }
    }
    if (CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(0)) {
        pProcesses->RemoveNode(idText, 2);
        pProcesses->DeleteRemovedNodeRecords(2);
    }
    p->m_nFirstProcessID = -1;
    CMatterObject::Save(p);
    pList->DeleteString(row);
    m_bFormModified = TRUE;
    p->m_bModified = TRUE;
    SaveToModel();
    const CString classProcess = theApp.GetProcessIdOfMatterNode(DecimalText(p->m_nMatterID));
    if (!classProcess.IsEmpty())
        theApp.GetMatterIdOfProcessNode(classProcess);
}
