// The handlers of the Process Design Form's designing section: classes, actors, category, names
// and workflow choice, planning fields and the comment diary.

#include "forms/process/ProcessDesignView.h"

#include "dialogs/HelpEditDlg.h"
#include "common/ShellServices.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/ResourceStrings.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "diagram/TreeView.h"
#include "editor/ColorEditWnd.h"
#include "forms/process/ProcessFormControls.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/core/KeyText.h"
#include "platform/core/Time.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cstring>
#include <memory>

namespace {

const char kProcessFormHandlersEmptyStatement[] = "Name is a semicolon \";\". It is an 'empty' statement.";
const char kProcessFormHandlersEmptyStatementNative[] = "名字是分号 \";\"， 它表示一条 '空' 语句. ";

BOOL IsFormCategory(const CString& c)
{
    return BeginsWith(c, "Program Form") || BeginsWith(c, "Program Dialog") || BeginsWith(c, "Process Web Page");
}

// TRUE when some sub-process of the process has a class of its own.
BOOL SubProcessHasClass(long processID)
{
    BOOL bFound = FALSE;
    CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
    subs.m_strFilter.Format("Process_ID = %ld", processID);
    if (subs.Open()) {
        for (; !subs.IsEOF() && !bFound; subs.MoveNext()) {
            CProcessMatterSet matters(theModelDatabase.m_pDatabase);
            matters.m_strFilter.Format("Process_ID = %ld", subs.m_Sub_ID);
            if (matters.Open()) {
                bFound = !matters.IsEOF();
                matters.Close();
            }
        }
        subs.Close();
    }
    return bFound;
}

// The parent of the process in PROCESS_SUBPROCESS, -1 without one.
long ParentProcess(long processID)
{
    long parent = -1;
    CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
    subs.m_strFilter.Format("Sub_ID = %ld", processID);
    if (subs.Open()) {
        if (!subs.IsEOF() && subs.m_Process_ID > 0)
            parent = subs.m_Process_ID;
        subs.Close();
    }
    return parent;
}

// Points the process's first PROCESS_MATTER row at the object, or adds one (at the form's step,
// with the next free Tag, as the process's own store adds them).
BOOL ProcessFormHandlersMatterRowExists(long matterID)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Matter_ID = %ld", matterID);
    if (!set.Open())
        return FALSE;
    const BOOL bFound = !set.IsEOF();
    set.Close();
    return bFound;
}

// An object the class choice needs has no row (deleted meanwhile): named, nothing written.
void ReportMissingClassObject(long matterID)
{
    AfxMessageBox("Wrong! The object (ID= " + DecimalText(matterID) + ") is not in the model any more.\n" +
                      "Nothing has been changed.",
                  MB_OK);
}

// Deletes every class row of the process; the Matter_ID of the last one deleted, -1 without any.
long DeleteClassRows(long processID)
{
    long lastMatter = -1;
    CProcessMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Process_ID = %ld", processID);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext()) {
            lastMatter = set.m_Matter_ID;
            set.Delete();
        }
        set.Close();
    }
    return lastMatter;
}

void WriteClassRow(long processID, long stepTag, long matterID)
{
    CProcessMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Process_ID = %ld", processID);
    if (!set.Open())
        return;
    if (!set.IsEOF()) {
        set.Edit();
    } else {
        set.AddNew();
        set.m_Process_ID = processID;
        set.m_Process_Tag = stepTag;
        set.m_Tag = NextProcessMatterTag();
    }
    set.m_Matter_ID = matterID;
    set.Update();
    set.Close();
}

void RelabelClassNodes(long processID)
{
    const CString t = theApp.GetMatterIdOfProcessNode(DecimalText(processID));
    if (!t.IsEmpty())
        theApp.GetProcessIdOfMatterNode(t);
}

} // namespace

// ---- Classes ----

void CProcessDesignView::OnDblclkClassList()
{
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        UpdateFormData(FALSE);
        return;
    }
    CListBox* pClasses = List(IDC_PD_CLASSES);
    OpenOrChooseClass(pClasses ? pClasses->GetCurSel() : -1);
}

void CProcessDesignView::OnAddClass()
{
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        UpdateFormData(FALSE);
        ShowString(IDS_MODEL_DESIGN_PHASE_ONLY, FALSE);
        return;
    }
    ChooseClassUnderParent();
    if (m_pProcess)
        RelabelClassNodes(m_pProcess->m_nProcessID);
}

void CProcessDesignView::ChooseClassUnderParent()
{
    SaveToModel();
    if (!m_pProcess || m_pProcess->m_nProcessID <= 0)
        return;
    CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
    subs.m_strFilter.Format("Sub_ID = %ld", m_pProcess->m_nProcessID);
    if (!subs.Open()) {
        ShowString(IDS_CANNOT_OPEN_SUB_PROCESSES, FALSE);
        return;
    }
    long parent = -1;
    if (!subs.IsEOF() && subs.m_Process_ID > 0)
        parent = subs.m_Process_ID;
    subs.Close();
    if (parent > 0) {
        CProcessMatterSet matters(theModelDatabase.m_pDatabase);
        matters.m_strFilter.Format("Process_ID = %ld", parent);
        BOOL bClass = FALSE;
        if (matters.Open()) {
            if (!matters.IsEOF()) {
                bClass = TRUE;
                m_nClassMatterId = matters.m_Matter_ID;
            }
            matters.Close();
        }
        if (!bClass) {
            ShowString(1713, FALSE);
            return;
        }
    } else {
        m_nClassMatterId = -1;
    }
    OpenOrChooseClass(-1);
}

void CProcessDesignView::OpenOrChooseClass(int index)
{
    SaveToModel();
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    CListBox* pClasses = List(IDC_PD_CLASSES);
    if (index >= 0) {
        auto* pLink = pClasses ? static_cast<CMatterLink*>(pClasses->GetItemDataPtr(index)) : nullptr;
        if (pLink && pLink != (void*)-1 && pLink->m_nMatterID > 0 && Shell()) {
            long id = pLink->m_nMatterID;
            Shell()->OpenObjectForm(id);
        }
        return;
    }

    CString name, description;
    long id = -1;
    {
        CNewMultiExistedDlg dlg(1);
        dlg.m_nPreselectID = m_nClassMatterId;
        dlg.m_nRootID = m_nClassMatterId;
        dlg.m_nChoice = 1;
        dlg.m_bNewAllowed = 1;
        dlg.m_bUseList = 0;
        dlg.m_strNewName = "Ob_" + p->m_strName;
        const CString kind = LoadInterfaceString(IDS_MODULAR_DATA_OBJECT_LABEL);
        dlg.m_strNameLabel = kind;
        AfxFormatString1(dlg.m_strNewRadioText, NativeLanguageMode ? IDS_NEW_ELEMENT + 10000 : IDS_NEW_ELEMENT, kind);
        AfxFormatString1(dlg.m_strExistingRadioText,
                         NativeLanguageMode ? IDS_EXISTING_ELEMENT + 10000 : IDS_EXISTING_ELEMENT, kind);
        dlg.m_strTitle = LoadInterfaceString(IDS_SELECT_DATA_OBJECT);
        m_bIgnoreActivation = 1;
        const BOOL bChosen = dlg.DoModal() == IDOK;
        m_bIgnoreActivation = 0;
        if (!bChosen)
            return;
        name = dlg.m_strResultName;
        name.Trim();
        id = dlg.m_nResultID;
        description = dlg.m_strDescription;
    }
    const BOOL bNew = id < 0;
    CString listedName = name;
    // Every question comes before anything is written: a refused or cancelled choice leaves the
    // process's class row as it was.
    if (!bNew) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        if (set.Open()) {
            if (set.IsEOF()) {
                set.Close();
                ReportMissingClassObject(id);
                return;
            }
            listedName = set.m_Name;
            if (set.m_Data_Type.IsEmpty()) {
                set.Close();
                AfxMessageBox("Wrong! This object (ID= " + DecimalText(id) + ") has empty 'Data_Type'\n" +
                                  "Please add its Data_Type value first in its object definition form !",
                              MB_OK);
                return;
            }
            CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
            types.m_strFilter = "Data_Type = '" + SqlQuote(set.m_Data_Type) + "'";
            BOOL bLibraryClass = FALSE;
            if (types.Open()) {
                bLibraryClass = !types.IsEOF() && !types.m_Class_Name.IsEmpty();
                types.Close();
            }
            if (bLibraryClass) {
                if (AfxMessageBox("Caution! This object is a '" + set.m_Data_Type +
                                      "', and can not add in new member function.\n" +
                                      "Do you want to change the object type be 'folder' ?",
                                  MB_YESNO) != IDYES) {
                    set.Close();
                    return;
                }
                set.Edit();
                set.m_Data_Type = "Folder";
                set.Update();
            }
            set.Close();
        }
    } else if (m_nClassMatterId > -1 && !ProcessFormHandlersMatterRowExists(m_nClassMatterId)) {
        ReportMissingClassObject(m_nClassMatterId);
        return;
    }

    for (POSITION pos = p->m_matterList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CMatterLink*>(p->m_matterList.GetNext(pos));
        CMatterObject* pObject = pLink->GetMatter();
        if (!pObject) {
            ReportMissingClassObject(pLink->m_nMatterID);
            return;
        }
        const BOOL bSame = pObject->m_strName == name;
        delete pObject;
        if (bSame) {
            CString text;
            AfxFormatString1(text, IDS_NAME_ALREADY_IN_USE, name);
            AfxMessageBox(text, MB_OK);
            return;
        }
    }

    if (bNew) {
        CString owner, classNode;
        theApp.FindClassNodeOfProcess(DecimalText(ParentProcess(p->m_nProcessID)), owner, classNode);
        long newID = -1;
        CTreeView tree;
        if (!tree.AddSubClass(atol(classNode), name, &newID))
            return;
        tree.AddClassNodeProcess(atol(classNode), name, newID);
        id = newID;
    }

    if (pClasses && pClasses->GetCount() > 0) {
        // The removal frees the replaced link with its entry.
        m_bIgnoreActivation = 1;
        const BOOL bRemoved = CProcessObject::RemoveSelectedListItem(pClasses, p, &p->m_matterList);
        m_bIgnoreActivation = 0;
        if (!bRemoved)
            return;
    }

    // Change replaces every class row of the process by the chosen one; Add rewrites the first.
    if (m_bReplacingClass)
        DeleteClassRows(p->m_nProcessID);
    WriteClassRow(p->m_nProcessID, p->m_nStepTag, id);

    auto* pLink = new CMatterLink;
    pLink->m_nMatterID = id;
    {
        CProcessMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", p->m_nProcessID);
        if (set.Open()) {
            if (!set.IsEOF())
                pLink->m_nTag = set.m_Tag;
            set.Close();
        }
    }
    pLink->m_strName = pLink->m_strText = name;
    p->m_matterList.AddHead(pLink);
    if (CMatterObject* pObject = pLink->GetMatter()) {
        const BOOL bKeepsEnglish = m_role.bClassChoiceKeepsEnglishName;
        pObject->m_strShowName = name;
        if (!bKeepsEnglish || pObject->m_strName.IsEmpty())
            pObject->m_strName = name;
        if (id == -1)
            pObject->m_strDescription = description;
        CMatterObject::Save(pObject);
        if (!bKeepsEnglish) {
            // The link keeps the chosen name; in native mode only the link is renamed.
            if (NativeLanguageMode)
                pLink->m_strName = "Object__" + DecimalText(pObject->m_nMatterID);
        } else {
            pLink->m_strText = pObject->m_strShowName;
            pLink->m_strName = pObject->m_strName;
        }
        if (bKeepsEnglish && NativeLanguageMode &&
            (pObject->m_strName.IsEmpty() || HasDoubleByteChars(pObject->m_strName))) {
            pObject->m_strName = MakeElementProgramName(nullptr, pObject->m_nMatterID, 1);
            pLink->m_strName = pObject->m_strName;
            CMatterObject::Save(pObject);
        }
        delete pObject;
    }
    if (id == -1 && m_nClassMatterId > -1) {
        long parentID = m_nClassMatterId;
        if (CMatterObject* pParent = CMatterObject::LoadOrCreate(parentID)) {
            auto* pMember = new CSubMatterLink;
            pMember->m_nMatterID = m_nClassMatterId;
            pMember->m_nSubMatterID = pLink->m_nMatterID;
            pParent->m_memberList.AddTail(pMember);
            if (pLink->m_nMatterID >= 0) {
                CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
                if (pairs.Open()) {
                    pairs.AddNew();
                    pairs.m_Matter_ID = m_nClassMatterId;
                    pairs.m_SubMatter_ID = pLink->m_nMatterID;
                    pairs.Update();
                    pairs.Close();
                }
            }
            theModelService.DeleteMatterIfUnnamed(m_nClassMatterId);
            theModelService.DeleteMatterIfUnnamed(pLink->m_nMatterID);
            CMatterObject::Save(pParent);
            delete pParent;
        }
    }
    if (pClasses) {
        const int row = pClasses->AddString(ProcessClassRowText(name, listedName, pLink->m_nMatterID));
        pClasses->SetItemDataPtr(row, pLink);
    }
    p->m_bModified = TRUE;
    CProcessObject::Save(p);
    ApplyCategoryLayout();
}

void CProcessDesignView::OnDeleteClass()
{
    SaveToModel();
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    CListBox* pClasses = List(IDC_PD_CLASSES);
    if (pClasses && pClasses->GetCount() > 0)
        pClasses->SetCurSel(0);
    if (SubProcessHasClass(p->m_nProcessID)) {
        ShowString(1710);
        return;
    }
    // The removal frees the link it takes out of the process's class list.
    m_bIgnoreActivation = 1;
    const BOOL bRemoved = CProcessObject::RemoveSelectedListItem(pClasses, p, &p->m_matterList);
    m_bIgnoreActivation = 0;
    if (!bRemoved)
        return;
    const long lastMatter = DeleteClassRows(p->m_nProcessID);
    ShowControl(IDC_PD_DELETE_CLASS, FALSE);
    ShowControl(IDC_PD_ADD_CLASS, TRUE);
    theApp.GetMatterIdOfProcessNode(DecimalText(p->m_nProcessID));
    if (lastMatter != -1)
        theApp.GetProcessIdOfMatterNode(DecimalText(lastMatter));
}

void CProcessDesignView::OnChangeClass()
{
    SaveToModel();
    if (!m_pProcess)
        return;
    CListBox* pClasses = List(IDC_PD_CLASSES);
    if (pClasses && pClasses->GetCount() > 0)
        pClasses->SetCurSel(0);
    if (SubProcessHasClass(m_pProcess->m_nProcessID)) {
        ShowString(1710);
        return;
    }
    // The old rows go only when the new class is written: a cancelled or refused choice keeps them.
    m_bReplacingClass = TRUE;
    ChooseClassUnderParent();
    m_bReplacingClass = FALSE;
}

// ---- Actors ----

void CProcessDesignView::OnDblclkActorList()
{
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        UpdateFormData(FALSE);
        return;
    }
    CListBox* pActors = List(IDC_PD_ACTORS);
    OpenOrChooseActor(pActors ? pActors->GetCurSel() : -1);
}

void CProcessDesignView::OnAddActor()
{
    if (!(theApp.m_nWorkingPhase & 2)) {
        UpdateFormData(FALSE);
        ShowString(IDS_MODEL_DESIGN_PHASE_ONLY, FALSE);
        return;
    }
    OpenOrChooseActor(-1);
}

namespace {

// A process that is a program's command, form or dialog.
BOOL IsProgramElementCategory(const CString& category)
{
    return category == "Program Command" || BeginsWith(category, "Program Form") || BeginsWith(category, "Program Dialog");
}

} // namespace

void CProcessDesignView::OpenOrChooseActor(int index)
{
    SaveToModel();
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    CListBox* pActors = List(IDC_PD_ACTORS);
    if (index >= 0) {
        auto* pLink = pActors ? static_cast<CActorLink*>(pActors->GetItemDataPtr(index)) : nullptr;
        if (pLink && pLink != (void*)-1 && pLink->m_nActorID > 0 && Shell()) {
            long id = pLink->m_nActorID;
            Shell()->OpenActorForm(id);
        }
        return;
    }
    CObList* pAll = CActorObject::ListAllActors();
    CString name, description;
    long id = -1;
    BOOL bChosen;
    {
        CNewMultiExistedDlg dlg(3);
        dlg.m_pItemList = pAll;
        const CString kind = LoadInterfaceString(1246);
        dlg.m_strNameLabel = kind;
        AfxFormatString1(dlg.m_strNewRadioText, NativeLanguageMode ? IDS_NEW_ELEMENT + 10000 : IDS_NEW_ELEMENT, kind);
        AfxFormatString1(dlg.m_strExistingRadioText,
                         NativeLanguageMode ? IDS_EXISTING_ELEMENT + 10000 : IDS_EXISTING_ELEMENT, kind);
        dlg.m_strTitle = LoadInterfaceString(1229);
        m_bIgnoreActivation = 1;
        bChosen = dlg.DoModal() == IDOK;
        m_bIgnoreActivation = 0;
        name = dlg.m_strResultName;
        name.Trim();
        id = dlg.m_nResultID;
        description = dlg.m_strDescription;
    }
    auto freeList = [pAll] {
        if (pAll) {
            DeleteAllObjects(pAll);
            delete pAll;
        }
    };
    if (!bChosen) {
        freeList();
        return;
    }
    for (POSITION pos = p->m_actorList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CActorLink*>(p->m_actorList.GetNext(pos));
        CActorObject* pActor = pLink->GetActor();
        const BOOL bSame = pActor && pActor->m_strName == name;
        delete pActor;
        if (bSame) {
            CString text;
            AfxFormatString1(text, IDS_NAME_ALREADY_IN_USE, name);
            AfxMessageBox(text, MB_OK);
            freeList();
            return;
        }
    }
    const BOOL bNativeName = m_role.bActorChoiceIsNativeName;
    auto* pLink = new CActorLink;
    pLink->m_nActorID = id;
    if (bNativeName)
        pLink->m_strName = pLink->m_strText = name;
    p->m_actorList.AddHead(pLink);
    if (CActorObject* pActor = pLink->GetActor()) {
        if (bNativeName) {
            pActor->m_strShowName = name;
            if (pActor->m_strName.IsEmpty())
                pActor->m_strName = name;
        } else {
            // The English name is the chosen one; the native name stays as it was.
            pActor->m_strName = name;
        }
        if (id == -1)
            pActor->m_strDescription = description;
        CActorObject::Save(pActor);
        if (!bNativeName && IsProgramElementCategory(p->m_strCategory)) {
            // The save derives the programming name from the name; the actor of a program's
            // command, form or dialog keeps the chosen name as it stands.
            pActor->m_strProgrammingName = name;
            std::unique_ptr<CActorSet> pSet(CActorObject::OpenActorSet(pActor->m_nActorID));
            if (pSet->IsOpen() && !pSet->IsEOF()) {
                pSet->Edit();
                pSet->m_Programming_Actor_Name = name;
                pSet->Update();
            }
            pSet->Close();
        }
        if (bNativeName) {
            pLink->m_strText = pActor->m_strShowName;
            pLink->m_strName = pActor->m_strName;
        }
        if (bNativeName && NativeLanguageMode &&
            (pActor->m_strName.IsEmpty() || HasDoubleByteChars(pActor->m_strName))) {
            pActor->m_strName = MakeElementProgramName(nullptr, pActor->m_nActorID, 3);
            pLink->m_strName = pActor->m_strName;
            CActorObject::Save(pActor);
        }
        delete pActor;
    }
    if (pActors) {
        const int row = pActors->AddString(name);
        pActors->SetItemDataPtr(row, pLink);
    }
    p->m_bModified = TRUE;
    freeList();
}

void CProcessDesignView::OnDeleteActor()
{
    if (!(theApp.m_nWorkingPhase & 2)) {
        UpdateFormData(FALSE);
        ShowString(IDS_MODEL_DESIGN_PHASE_ONLY, FALSE);
        return;
    }
    CListBox* pActors = List(IDC_PD_ACTORS);
    const int selected = pActors ? pActors->GetCurSel() : -1;
    if (selected < 0 || !m_pProcess)
        return;
    auto* pLink = static_cast<CActorLink*>(pActors->GetItemDataPtr(selected));
    pActors->DeleteString(selected);
    m_bIgnoreActivation = 1;
    if (POSITION pos = m_pProcess->m_actorList.Find(pLink)) {
        m_pProcess->m_actorList.RemoveAt(pos);
        delete pLink;
    }
    m_pProcess->SaveProcessActors();
    // The links are stored: activations may reload the form again.
    m_bIgnoreActivation = 0;
}

// ---- Category, names and workflow ----

void CProcessDesignView::OnSelchangeCategory()
{
    if (!RequirePhase(2 | 32, IDS_TECHNICAL_PHASE_ONLY) || !m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    const CString old = m_strCategory;
    CComboBox* pCombo = Combo(IDC_PD_CATEGORY);
    if (pCombo && pCombo->GetCurSel() >= 0) {
        pCombo->GetLBText(pCombo->GetCurSel(), m_strCategory);
        m_strCategory = EnglishCategory(m_strCategory);
    }
    const CString idText = DecimalText(p->m_nProcessID);
    if (m_strCategory != old) {
        CString question;
        if (NativeLanguageMode == 1)
            question = "这个进程的新类别是: '" + m_strCategory + " '.\n它是不同于原始类别'" + old + " '\n你一定要改变?";
        else
            question = "This process's new category is  '" + m_strCategory + " '.\nIt is different with its original category '" +
                       old + " '\nAre you sure to change ?.";
        if (AfxMessageBox(question, MB_YESNO) != IDYES) {
            m_strCategory = old;
            // The combo shows the kept category again, so that the next reading of the form does
            // not take the refused one from it.
            UpdateFormData(FALSE);
            return;
        }
        if (m_strCategory == "Program Command") {
            p->m_strCategory = "Program Command";
            p->m_strName = p->m_strProcessShowName = p->m_strProgrammingName = ";";
            p->m_strDescription = NativeLanguageMode ? kProcessFormHandlersEmptyStatementNative : kProcessFormHandlersEmptyStatement;
            m_strName = m_strProgrammingName = m_strNativeName = ";";
            m_strDescription = NativeLanguageMode ? CString(kProcessFormHandlersEmptyStatementNative) : CString(kProcessFormHandlersEmptyStatement) + " ";
        }
    }
    if (!p->m_strName.IsEmpty()) {
        BOOL bStatement = FALSE;
        {
            CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "List_Name = 'Program Command End Symbol'";
            const CString last = p->m_strName.Right(1);
            if (set.Open()) {
                for (; !set.IsEOF() && !bStatement; set.MoveNext())
                    bStatement = set.m_Item_Name == last;
                set.Close();
            }
        }
        if (!bStatement) {
            if ((m_strCategory == "Program Command" && m_strName.Find("::") >= 0) || IsFormCategory(m_strCategory)) {
                CString text;
                AfxFormatString1(text, 376, idText);
                if (AfxMessageBox(text, MB_YESNO) == IDYES) {
                    m_strCategory = old;
                    if (pCombo)
                        pCombo->SelectString(0, old);
                    UpdateFormData(FALSE);
                    theApp.WriteLog(text);
                    return;
                }
            }
        } else {
            if (p->m_strCategory.GetLength() > 10 && m_strCategory.GetLength() > 10 && BeginsWith(m_strCategory, "Program") &&
                strncmp(p->m_strCategory, m_strCategory, 11) == 0) {
                p->m_strCategory = m_strCategory;
                p->m_bModified = TRUE;
                m_bModified = TRUE;
            } else {
                m_strCategory = p->m_strCategory;
                AfxMessageBox(LoadResString(374), MB_OK);
                if (pCombo) {
                    pCombo->SelectString(-1, m_strCategory);
                    pCombo->SetWindowText(m_strCategory);
                }
                UpdateFormData(FALSE);
                return;
            }
        }
    }
    BOOL bOwnsWorkflow = FALSE;
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("WorkflowProcess_ID = %ld", p->m_nProcessID);
        if (set.Open()) {
            bOwnsWorkflow = !set.IsEOF();
            set.Close();
        }
    }
    if (bOwnsWorkflow && ((m_strCategory == "Program Command" && m_strName.Find("::") >= 0) ||
                          IsFormCategory(m_strCategory) || m_strCategory == "Program Coding")) {
        CString text;
        AfxFormatString1(text, 356, idText);
        AfxMessageBox(text, MB_OK);
        theApp.WriteLog(text);
        m_strCategory = old;
        if (pCombo)
            pCombo->SelectString(0, old);
        UpdateFormData(FALSE);
        return;
    }
    // The confirmed category is the process's from now on: reading the combo back turns only a
    // native display into the English name, so an English choice would otherwise be lost.
    if (p->m_strCategory != m_strCategory) {
        p->m_strCategory = m_strCategory;
        p->m_bModified = TRUE;
    }
    ApplyCategoryLayout();
    if (m_strCategory == "Program Command" || IsFormCategory(m_strCategory)) {
        ApplyCategoryLayout();
        UpdateFormData(FALSE);
    } else if (theApp.m_pProcessDiagram && theApp.m_pProcessDiagram->m_pContainer) {
        // A node taken out of the diagram and waiting for deletion keeps its old category.
        CGraphicsObject* pNode = theApp.m_pProcessDiagram->m_pContainer->FindNode(idText);
        if (pNode && !pNode->m_bRemoved)
            pNode->SetText(m_strCategory);
    }
}

namespace {

// Names of these categories are changed at their object in the Object directory.
BOOL IsLockedNameCategory(const CString& c, const CString& name)
{
    return (BeginsWith(c, "Program Command") && name.Find("::") >= 0) || BeginsWith(c, "Program Form") ||
           BeginsWith(c, "Program Dialog") || BeginsWith(c, "Process Web Page") || BeginsWith(c, "Process Web Form") ||
           BeginsWith(c, "Submit") || BeginsWith(c, "submit");
}

} // namespace

void CProcessDesignView::OnChangeEnglishName()
{
    if (m_nPuttingMembers || !m_pProcess)
        return;
    if (!RequirePhase(2, IDS_MODEL_DESIGN_PHASE_ONLY))
        return;
    if (IsLockedNameCategory(m_strCategory, m_strName)) {
        UpdateFormData(FALSE);
        AfxMessageBox(NativeLanguageMode ? "请到物件目录中相关的项目里，去改变它的值。"
                                         : "Please change its name at related object of Object Directory !",
                      MB_OK);
        return;
    }
    SetCapture();
    UpdateFormData(TRUE);
    CProcessObject* p = m_pProcess;
    // The box keeps what is typed; the process takes the name without what shows nothing at its
    // ends.
    const CString name = AfxTrimName(m_strName);
    if (p->m_strCategory != "Program Command" && !BeginsWith(p->m_strCategory, "Program Form") &&
        !BeginsWith(p->m_strCategory, "Program Dialog"))
        MakeProgrammingName(name, m_strProgrammingName);
    else
        m_strProgrammingName = name;
    if (!name.IsEmpty() && m_strCategory == "Program Command") {
        const char last = name[name.GetLength() - 1];
        if (last != ';' && last != '?')
            m_strCategory = "Process";
    }
    if (m_strFunctionCall.IsEmpty())
        m_strFunctionCall = p->m_strMethodFunction;
    m_strFunctionCall = CallWithName(m_strFunctionCall, m_strProgrammingName);
    UpdateFormData(FALSE);
    p->m_strName = name;
    p->m_strProgrammingName = m_strProgrammingName;
    p->m_strMethodFunction = m_strFunctionCall;
    p->m_strCategory = m_strCategory;
    p->m_bModified = TRUE;
    ReleaseCapture();
}

void CProcessDesignView::OnChangeNativeName()
{
    if (m_nPuttingMembers)
        return;
    if (!RequirePhase(2, IDS_MODEL_DESIGN_PHASE_ONLY))
        return;
    if (IsLockedNameCategory(m_strCategory, m_strName)) {
        UpdateFormData(FALSE);
        AfxMessageBox(NativeLanguageMode ? "请到物件目录中相关的项目里，去改变它的值。"
                                         : "Please change its name at related object of Object Directory !",
                      MB_OK);
        return;
    }
    // The typed name goes into its member at once: a later writing of the members into the
    // controls (a diary entry, a class or actor choice) would otherwise put the old name back.
    GetDlgItemText(IDC_PD_NATIVE_NAME, m_strNativeName);
    if (m_pProcess)
        m_pProcess->m_bModified = TRUE;
}

void CProcessDesignView::OnChangeProgrammingName()
{
    if (m_nPuttingMembers)
        return;
    if (!RequirePhase(2 | 32, IDS_TECHNICAL_PHASE_ONLY) || !m_pProcess)
        return;
    // Kept at once, as the native name is.
    GetDlgItemText(IDC_PD_PROGRAMMING_NAME, m_strProgrammingName);
    m_pProcess->m_bModified = TRUE;
}

void CProcessDesignView::OnSelchangeWorkflow()
{
    if (!m_pProcess)
        return;
    if (!theApp.CheckIdentifier(m_strName)) {
        m_strName = m_strOldName;
        UpdateFormData(FALSE);
        return;
    }
    if (theApp.m_nWorkingPhase & 8) {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                if (m_bSelectModelChecking)
                    set.m_Proc_Tag_To_Start_GSTest = m_pProcess->m_nStepTag;
                else if (set.m_Proc_Tag_To_Start_GSTest == m_pProcess->m_nStepTag)
                    set.m_Proc_Tag_To_Start_GSTest = -1;
                set.Update();
            }
            set.Close();
        }
    }
    MarkModified();
    SaveToModel();
    MarkModified();
    SaveToModel();
    m_pProcess->m_bModified = TRUE;

    CComboBox* pCombo = Combo(IDC_PD_WORKFLOW);
    if (!pCombo) {
        m_strWorkflow.Empty();
    } else if (pCombo->GetCurSel() >= 0) {
        pCombo->GetLBText(pCombo->GetCurSel(), m_strWorkflow);
        auto* pEntry = static_cast<CModelItemEx*>(pCombo->GetItemDataPtr(pCombo->GetCurSel()));
        if (pEntry && pEntry != (void*)-1) {
            const CString& text = pEntry->m_strFirstExtra;
            const int colon = FindOutsideQuotes(text, ":");
            CString owner = colon >= 0 ? text.Mid(colon + 1) : CString();
            owner.Trim();
            if (IsIntegerText(owner) && atol(owner) >= 0) {
                long ownerID = atol(owner);
                if (CProcessObject* pOwner = CProcessObject::LoadOrCreate(ownerID)) {
                    if (Shell())
                        Shell()->OpenProcessWorkflow(pOwner, -1);
                    else
                        delete pOwner;
                }
            }
        }
    }
    ApplyCategoryLayout();
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnSelchangeProcessIs()
{
    RequirePhase(4 | 32, IDS_TECHNICAL_PHASE_ONLY);
}

void CProcessDesignView::OnParallelProcess()
{
    if (!RequirePhase(2 | 32, IDS_MODEL_DESIGN_PHASE_ONLY) || !m_pProcess)
        return;
    UpdateFormData(TRUE);
    const char* waiting = nullptr;
    if (BeginsWith(m_strCategory, "Program Dialog"))
        waiting = "Program Dialog Waiting";
    else if (BeginsWith(m_strCategory, "Program Form"))
        waiting = "Program Form Waiting";
    else if (BeginsWith(m_strCategory, "Process Web Page"))
        waiting = "Program Web Page Waiting";
    if (waiting) {
        m_strCategory = m_pProcess->m_strCategory = waiting;
        m_pProcess->m_bModified = TRUE;
        m_bModified = TRUE;
    }
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnSetfocusDescription()
{
    if (m_bDescriptionShown)
        return;
    m_bDescriptionShown = TRUE;
    CHelpEditDlg dlg;
    dlg.m_strText = m_strDescription;
    dlg.m_strTitle = "Process Definition Edit";
    dlg.DoModal();
}

// ---- Planning ----

void CProcessDesignView::ComposeCompletedDate()
{
    m_strCompletedDate = m_strMonth + "/" + m_strDay + "/" + m_strYear;
}

namespace {

// The text of the combo's selected row into the member (no selection: unchanged), with the
// empty default; FALSE, after a message, for a text that is not a whole number, which leaves the
// member as it was.
BOOL TakeDateChoice(CComboBox* pCombo, CString& member, const char* emptyDefault)
{
    CString text = member;
    if (pCombo && pCombo->GetCurSel() >= 0)
        pCombo->GetLBText(pCombo->GetCurSel(), text);
    if (text.IsEmpty())
        text = emptyDefault;
    if (!IsIntegerText(text)) {
        AfxMessageBox("Error ! The following string does not represent a number: " + text, MB_OK);
        return FALSE;
    }
    member = text;
    return TRUE;
}

} // namespace

void CProcessDesignView::OnSelchangeDay()
{
    if (!TakeDateChoice(Combo(IDC_PD_DAY), m_strDay, "1")) {
        UpdateFormData(FALSE);
        return;
    }
    if (m_strMonth.IsEmpty())
        m_strMonth = "1";
    if (m_strYear.IsEmpty())
        m_strYear = "2000";
    ComposeCompletedDate();
    m_bDateChanging = TRUE;
    UpdateFormData(FALSE);
    m_bDateChanging = FALSE;
}

void CProcessDesignView::OnSelchangeMonth()
{
    if (!TakeDateChoice(Combo(IDC_PD_MONTH), m_strMonth, "1")) {
        UpdateFormData(FALSE);
        return;
    }
    if (m_strDay.IsEmpty())
        m_strDay = "1";
    if (m_strYear.IsEmpty())
        m_strYear = "2000";
    ComposeCompletedDate();
    m_bDateChanging = TRUE;
    UpdateFormData(FALSE);
    m_bDateChanging = FALSE;
}

void CProcessDesignView::OnSelchangeYear()
{
    const CString oldYear = m_strYear;
    const CString oldDate = m_strCompletedDate;
    if (!TakeDateChoice(Combo(IDC_PD_YEAR), m_strYear, "2000")) {
        UpdateFormData(FALSE);
        return;
    }
    if (m_strDay.IsEmpty())
        m_strDay = "1";
    if (m_strMonth.IsEmpty())
        m_strMonth = "1";
    ComposeCompletedDate();
    if (AfxMessageBox(NativeLanguageMode ? "你是确定要改变此进程的完成日期 ?" : "Are sure to change your completed date setting ?",
                      MB_YESNO) == IDYES) {
        if (m_pProcess) {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter.Format("Process_ID = %ld", m_pProcess->m_nProcessID);
            if (set.Open()) {
                if (!set.IsEOF()) {
                    set.Edit();
                    set.m_Planning_Date = m_strCompletedDate;
                    set.Update();
                }
                set.Close();
            }
            CTreeView tree;
            tree.RollUpProcessPlanning(m_pProcess->m_nProcessID);
        }
    } else {
        m_strYear = oldYear;
        m_strCompletedDate = oldDate;
    }
    m_bDateChanging = TRUE;
    UpdateFormData(FALSE);
    m_bDateChanging = FALSE;
}

void CProcessDesignView::OnChangeCompletedDate()
{
    // The form's own writing of the members is no change of the date, except after a choice in
    // the date combos.
    if (m_nPuttingMembers && !m_bDateChanging)
        return;
    if (theApp.m_nWorkingPhase & (1 | 2)) {
        if (m_pProcess)
            theApp.WriteLog("Process (ID= " + CString(IntToText((int)m_pProcess->m_nProcessID)) +
                            ") planning date has been changed. Original planning date is:  " +
                            m_pProcess->m_strPlanningDate);
    } else if (!m_nPuttingMembers) {
        UpdateFormData(FALSE);
    }
}

void CProcessDesignView::OnChangePlannedDays()
{
    if (m_nPuttingMembers || !m_pProcess)
        return;
    if (!m_pProcess->m_subProcessList.IsEmpty() || !(theApp.m_nWorkingPhase & (1 | 2)))
        UpdateFormData(FALSE);
    else
        UpdateFormData(TRUE);
}

void CProcessDesignView::OnChangeBudget()
{
    if (m_nPuttingMembers)
        return;
    UpdateFormData(theApp.m_nWorkingPhase & (1 | 2) ? TRUE : FALSE);
}

void CProcessDesignView::OnSelchangeStaffEquipment()
{
    CComboBox* pCombo = Combo(IDC_PD_STAFF_EQUIPMENT);
    if (pCombo && pCombo->GetCurSel() >= 0)
        pCombo->GetLBText(pCombo->GetCurSel(), m_strStaffEquipment);
    UpdateFormData(FALSE);
}

// ---- The comment diary ----

namespace {

CString DiaryDate()
{
    return CTime::GetCurrentTime().Format("%A, %B %d, %Y");
}

CString MemberName()
{
    return theApp.m_strMemberName.IsEmpty() ? CString("no name") : theApp.m_strMemberName;
}

} // namespace

void CProcessDesignView::OnAppendComment()
{
    ResetDialogIdTable();
    CString text;
    {
        CHelpEditDlg dlg;
        dlg.m_strTitle = "Update Comment Edit";
        if (dlg.DoModal() != IDOK)
            return;
        text = dlg.m_strText;
    }
    CString entry;
    while (!text.IsEmpty()) {
        const int lineFeed = text.Find('\n');
        CString line = lineFeed < 0 ? text : text.Left(lineFeed);
        text = lineFeed < 0 ? CString() : text.Mid(lineFeed + 1);
        if (!line.IsEmpty() && line[line.GetLength() - 1] == '\r')
            line = line.Left(line.GetLength() - 1);
        entry += line + "\r\n";
    }
    CString diary = m_strComments.IsEmpty() ? entry : m_strComments + "\r\n" + entry;
    if (entry.IsEmpty())
        diary += "\r\n";
    diary += "____ " + MemberName() + ", " + DiaryDate();
    m_strComments = diary;
    UpdateFormData(FALSE);
    if (m_pCommentEditor)
        m_pCommentEditor->SetText(m_strComments);
}

void CProcessDesignView::OnRespondComment()
{
    if (!RequirePhase(1 | 32, IDS_TECHNICAL_PHASE_ONLY) || !m_pCommentEditor)
        return;
    CPoint start, end;
    CString selected;
    m_pCommentEditor->GetSelection(start, end, selected);
    const int line = start.y;
    if (line < 0 || line >= m_pCommentEditor->GetLineCount())
        return;
    CString text = m_pCommentEditor->GetLineText(line);
    if (text.GetLength() < 12 || text.Left(12) != "        ____")
        return;
    text += " ____ responded by " + MemberName() + ", " + DiaryDate() + ".";
    m_pCommentEditor->DeleteLine(line, FALSE, FALSE);
    m_pCommentEditor->InsertLine(text, line, TRUE, FALSE);
    m_pCommentEditor->Invalidate();
    m_pCommentEditor->GetText(m_strComments);
}

void CProcessDesignView::OnEditTechnicalDescription()
{
    if (!RequirePhase(32, IDS_TECHNICAL_PHASE_ONLY))
        return;
    UpdateFormData(FALSE);
    ResetDialogIdTable();
    CHelpEditDlg dlg;
    dlg.m_strText = m_strTechnicalDescription;
    dlg.m_strTitle = "Process Definition Edit";
    if (dlg.DoModal() == IDOK)
        m_strTechnicalDescription = NormalizeLineEnds(dlg.m_strText);
    UpdateFormData(FALSE);
    if (m_pProcess)
        m_pProcess->m_bModified = TRUE;
}
