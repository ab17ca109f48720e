// The main frame's openers of the model's windows, the directory commands and the element
// pickers. Every window is a document, a child frame and a view made through a template; the
// frame places the window in the MDI client area.
#include "app/ModelWindows.h"

#include "app/DefinitionViews.h"
#include "dialogs/ListOpenDlg.h"
#include "app/MainFrame.h"
#include "app/OpenedModel.h"
#include "dialogs/OrvoFormView.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/ResourceStrings.h"
#include "designer/FormingMatterView.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/TreeDoc.h"
#include "model/ActorObject.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"
#include "platform/core/List.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/View.h"
#include "resource.h"
#include "workflow/DataAssignmentView.h"
#include "workflow/ProcessDirectoryDlg.h"
#include "workflow/WorkflowListView.h"
#include "workflow/WorkflowView.h"

#include <algorithm>
#include <functional>

namespace {

// The English text of a string, whatever the language flag.
CString EnglishText(UINT nID)
{
    const int saved = NativeLanguageMode;
    NativeLanguageMode = 0;
    CString text = LoadResString(nID);
    NativeLanguageMode = saved;
    return text;
}

void ModelWindowsShowMessage(UINT nID)
{
    AfxMessageBox(LoadResString(nID), MB_OK);
}

int ClientWidth(CMainFrame* pFrame)
{
    CRect rect;
    pFrame->GetClientRect(&rect);
    return rect.Width();
}

// Makes the frame of the document, places it (unless bMove is false) and shows it; NULL (with
// the document destroyed) when the frame could not be made.
CView* ShowDocument(CDocTemplate* pTemplate, CDocument* pDoc, BOOL bMove, int x, int y, int cx, int cy)
{
    CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
    if (!pChild) {
        delete pDoc;
        return nullptr;
    }
    if (bMove)
        ::SetWindowPos(pChild->m_hWnd, HWND_TOP, x, y, cx, cy, SWP_FRAMECHANGED);
    pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
    return pChild->GetActiveView();
}

struct DefinitionForm
{
    CObject* pElement;
    CString name;  // for the message of a window that cannot be made
    CString title;
    CRuntimeClass* pView;
    bool bProcess;
    int cx, cy;
};

CView* OpenDefinitionForm(CMainFrame* pFrame, const DefinitionForm& form)
{
    ResetDialogIdTable();
    const UINT nMenu = DefinitionFormMenu(theApp.m_nWorkingPhase, NativeLanguageMode, form.bProcess);
    auto* pTemplate = new CMultiDocTemplate(nMenu, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd), form.pView);
    auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
    if (!pDoc) {
        delete pTemplate;
        delete form.pElement;
        CString text;
        AfxFormatString1(text, IDS_ELEMENT_CANNOT_OPEN, form.name);
        AfxMessageBox(text, MB_OK);
        theApp.WriteLog(text);
        return nullptr;
    }
    pDoc->m_pOwnTemplate = pTemplate;
    pDoc->SetTitle(form.title);
    pDoc->m_pElement = form.pElement;
    return ShowDocument(pTemplate, pDoc, TRUE, DefinitionFormLeft(ClientWidth(pFrame)), 0, form.cx, form.cy);
}

// An id that names no row: string 55 with the id, nothing opened.
CView* ReportMissingElement(long id)
{
    CString idText;
    idText.Format("%ld", id);
    CString text;
    AfxFormatString1(text, IDS_ELEMENT_CANNOT_OPEN, idText);
    AfxMessageBox(text, MB_OK);
    theApp.WriteLog(text);
    return nullptr;
}

CString FormTitle(UINT nKind, const CString& label)
{
    return EnglishText(nKind) + EnglishText(IDS_DEFINITION_FORM) + label;
}

BOOL IsDesigning()
{
    return (theApp.m_nWorkingPhase & 2) != 0;
}

void OpenDirectory(CMainFrame* pFrame, CMultiDocTemplate* pTemplate, int kind, CDirectoryDiagram* pDiagram,
                   const CString& title, int x, int cx)
{
    ResetDialogIdTable();
    auto* pDoc = static_cast<CTreeDoc*>(pTemplate->CreateNewDocument());
    if (!pDoc) {
        ModelWindowsShowMessage(IDS_CANNOT_OPEN_TREE);
        return;
    }
    pDoc->SetTitle(title);
    pDoc->m_nDeletionKind = kind;
    pDoc->m_pDiagram = pDiagram;
    pDoc->m_pContainer = pDiagram ? pDiagram->m_pContainer : nullptr;
    (void)pFrame;
    ShowDocument(pTemplate, pDoc, TRUE, x, 0, cx, 770);
}

CString DirectoryTitle(UINT nKind)
{
    return " " + EnglishText(nKind) + " " + EnglishText(IDS_DIRECTORY_WORD);
}

// Asks whether the element is to be deleted (string 1627 with its name).
BOOL ConfirmDelete(const CString& name)
{
    CString text;
    AfxFormatString1(text, IDS_DELETE_ITEM_QUESTION, name);
    return AfxMessageBox(text, MB_YESNO) == IDYES;
}

// A picker's answer: the button that ended it and the element selected then (none for New).
struct PickerAnswer
{
    int result = IDCANCEL;
    long selected = -1;
    CString name;
};

template <class TDialog>
PickerAnswer RunPicker(TDialog& dlg)
{
    PickerAnswer answer;
    answer.result = (int)dlg.DoModal();
    if (answer.result != IDC_LIST_NEW && dlg.m_pSelectedItem) {
        answer.selected = dlg.m_pSelectedItem->m_nID;
        answer.name = dlg.m_pSelectedItem->m_strName;
    }
    return answer;
}

// What both pickers do with their answer: OK on an element gives its id, New gives -1 (both
// answer 1); Delete on an element runs deleteElement with its id and name; everything else, and
// OK without a selection, answers 0.
int ActOnPickerAnswer(const PickerAnswer& answer, long& id,
                      const std::function<void(long selected, const CString& name)>& deleteElement)
{
    if (answer.result == IDOK) {
        if (answer.selected == -1)
            return 0;
        id = answer.selected;
        return 1;
    }
    if (answer.result == IDC_LIST_NEW) {
        id = -1;
        return 1;
    }
    if (answer.result == IDC_LIST_DELETE && answer.selected != -1)
        deleteElement(answer.selected, answer.name);
    return 0;
}

int PickRelationType(long& id)
{
    CObList* pList = CRelationObject::ListRelationTypes();
    CObList empty;
    CListOpenDlg dlg;
    dlg.m_strTitle = "继承关系的定义说明单";
    dlg.m_pItemList = pList ? pList : &empty;
    const PickerAnswer answer = RunPicker(dlg);
    if (pList) {
        DeleteAllObjects(pList);
        delete pList;
    }
    return ActOnPickerAnswer(answer, id, [](long selected, const CString& name) {
        CInheritMatterSet uses(theModelDatabase.m_pDatabase);
        uses.m_strFilter.Format("Rela_ID = %ld", selected);
        uses.Open();
        const BOOL bUsed = !uses.IsEOF();
        uses.Close();
        if (bUsed) {
            ModelWindowsShowMessage(IDS_RELATION_IN_USE);
            return;
        }
        if (!ConfirmDelete(name))
            return;
        long key = selected;
        if (CRelationObject* pType = CRelationObject::LoadOrCreate(key))
            if (CRelationObject::DeleteFromModel(pType))
                ++theApp.m_nModelVersion;
    });
}

} // namespace

int DefinitionFormLeft(int clientWidth)
{
    return std::min(clientWidth - 724, 270);
}

void WorkflowWindowSize(long width, long height, int& cx, int& cy)
{
    const bool fits = width >= 1 && width <= 10000 && height >= 1 && height <= 10000;
    cx = fits ? (int)width : 750;
    cy = fits ? (int)height : 770;
}

UINT DefinitionFormMenu(int phase, int nativeLanguage, bool bProcessForm)
{
    if (phase & 2)
        return bProcessForm ? (nativeLanguage == 1 ? 10052 : 32) : (nativeLanguage == 1 ? 10048 : 28);
    if (phase & 32)
        return 52;
    if (phase & 4)
        return 42;
    if (phase & 8)
        return 46;
    return 37;
}

CString CalculationTitle(long processId, const CString& processLabel, const CString& formShowName, long formId)
{
    CString text;
    if (processId != -1 && processId != -10)
        text.Format("Calculation for The Data Assignment:   ***   %s :%ld   ( :%ld)   ***", (LPCTSTR)processLabel,
                    processId, formId);
    else
        text.Format("Calculation For The Form Item:   ***   %s  :%ld   ***", (LPCTSTR)formShowName, formId);
    return text;
}

int PickModelElement(int kind, long& id)
{
    if (kind == PICK_KIND_RELATION)
        return PickRelationType(id);
    CModelItemTree* pTree = kind == PICK_KIND_OBJECT    ? CMatterObject::BuildMatterTree()
                            : kind == PICK_KIND_PROCESS ? CProcessObject::BuildProcessTree()
                            : kind == PICK_KIND_ACTOR   ? CActorObject::BuildActorTree()
                                                        : nullptr;
    if (!pTree)
        return 0;
    CProcessDirectoryDlg dlg;
    dlg.m_strTitle = GetElementKindName(kind - 1) + LoadResString(IDS_DEFINITION_LIST);
    dlg.m_pTree = pTree;
    dlg.m_bShowNewDelete = TRUE;
    const PickerAnswer answer = RunPicker(dlg);
    delete pTree;
    return ActOnPickerAnswer(answer, id, [kind](long selected, const CString& name) {
        if (!ConfirmDelete(name))
            return;
        long key = selected;
        BOOL bDeleted = FALSE;
        if (kind == PICK_KIND_OBJECT) {
            if (CMatterObject* pObject = CMatterObject::LoadOrCreate(key)) {
                bDeleted = pObject->DeleteRecords();
                delete pObject;
            }
        } else if (kind == PICK_KIND_PROCESS) {
            if (CProcessObject* pProcess = CProcessObject::LoadOrCreate(key))
                bDeleted = CProcessObject::DeleteFromModel(pProcess);
        } else if (CActorObject* pActor = CActorObject::LoadOrCreate(key)) {
            bDeleted = CActorObject::DeleteFromModel(pActor);
        }
        if (bDeleted)
            ++theApp.m_nModelVersion;
    });
}

// ---- The frame's openers ----

CView* CMainFrame::OpenObjectForm(long& id)
{
    const bool bNew = id == -1;
    CMatterObject* pObject = CMatterObject::LoadOrCreate(id);
    if (!pObject)
        return ReportMissingElement(id);
    if (bNew)
        AddDirectoryNode(DIRECTORY_CONTAINER_OBJECT, id, pObject->m_strName, pObject->m_strShowName, "Matter", "", "");
    pObject->m_bModified = FALSE;
    return OpenDefinitionForm(this, {pObject, pObject->m_strName, FormTitle(IDS_KIND_DATA_OBJECT, pObject->m_strShowName),
                                     IsDesigning() ? RUNTIME_CLASS(CMatterDesignView) : RUNTIME_CLASS(CMatterView),
                                     false, 880, 600});
}

CView* CMainFrame::OpenProcessForm(long& id, int)
{
    CProcessObject* pProcess = CProcessObject::LoadOrCreate(id);
    if (!pProcess)
        return ReportMissingElement(id);
    pProcess->m_bModified = FALSE;
    const int phase = theApp.m_nWorkingPhase;
    CRuntimeClass* pView = (phase & 2)    ? RUNTIME_CLASS(CProcessDesignView)
                           : (phase & 4)  ? RUNTIME_CLASS(CProcessDevelopView)
                           : (phase & 8)  ? RUNTIME_CLASS(CProcessValidateView)
                           : (phase & 32) ? RUNTIME_CLASS(CProcessSpecifyView)
                                          : RUNTIME_CLASS(CProcessView);
    return OpenDefinitionForm(this, {pProcess, pProcess->m_strName,
                                     FormTitle(IDS_KIND_PROCESS, pProcess->m_strProcessShowName), pView, true, 850, 770});
}

CView* CMainFrame::OpenActorForm(long& id)
{
    const bool bNew = id == -1;
    CActorObject* pActor = CActorObject::LoadOrCreate(id);
    if (!pActor)
        return ReportMissingElement(id);
    if (bNew)
        AddDirectoryNode(DIRECTORY_CONTAINER_ACTOR, id, pActor->m_strName, pActor->m_strShowName, "Actor", "", "");
    pActor->m_bModified = FALSE;
    return OpenDefinitionForm(this, {pActor, pActor->m_strName, FormTitle(IDS_KIND_ACTOR, pActor->m_strShowName),
                                     IsDesigning() ? RUNTIME_CLASS(CActorDesignView) : RUNTIME_CLASS(CActorView),
                                     false, 724, 770});
}

CView* CMainFrame::OpenRelationForm(long& id)
{
    CRelationObject* pType = CRelationObject::LoadOrCreate(id);
    if (!pType)
        return ReportMissingElement(id);
    pType->m_bModified = FALSE;
    return OpenDefinitionForm(this, {pType, pType->m_strName, FormTitle(IDS_KIND_RELATION, pType->m_strName),
                                     RUNTIME_CLASS(CInheritTypeView), false, 724, 770});
}

CView* CMainFrame::OpenSubProcessUsageList(long& id)
{
    CProcessObject* pProcess = CProcessObject::LoadOrCreate(id);
    if (!pProcess)
        return ReportMissingElement(id);
    pProcess->m_bModified = FALSE;
    CString title;
    title.Format("This Process ( id = %ld ) As Sub Process Is Used In The Following Process Wokflows:", id);
    return OpenDefinitionForm(this, {pProcess, pProcess->m_strName, title, RUNTIME_CLASS(CWorkflowListView), false,
                                     724, 770});
}

void CMainFrame::OnObjectDirectory()
{
    OpenDirectory(this, theApp.GetObjectTreeTemplate(), 1, theApp.m_pObjectDiagram,
                  DirectoryTitle(IDS_KIND_DATA_OBJECT) + "        Show [ Database Key Words ] In Some Pink Node", 0,
                  440);
}

void CMainFrame::OnProcessDirectory()
{
    OpenDirectory(this, theApp.GetProcessTreeTemplate(), 2, theApp.m_pProcessDiagram, DirectoryTitle(IDS_KIND_PROCESS),
                  440, 440);
}

void CMainFrame::OnActorDirectory()
{
    OpenDirectory(this, theApp.GetActorTreeTemplate(), 3, theApp.m_pActorDiagram, DirectoryTitle(IDS_KIND_ACTOR), 270,
                  880);
}

// The open window of a directory (1 objects, 2 processes, 3 actors), or null.
static CMDIChildWnd* FindDirectoryWindow(CMainFrame* pFrame, int kind)
{
    for (HWND hChild = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        auto* pChild = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hChild));
        auto* pDoc = pChild ? dynamic_cast<CTreeDoc*>(pChild->GetActiveDocument()) : nullptr;
        if (pDoc && pDoc->m_nDeletionKind == kind)
            return pChild;
    }
    return nullptr;
}

void CMainFrame::OpenDirectoryWindows()
{
    // A phase chosen again finds the directories open: they come forward, with the menus of the
    // phase now chosen (its templates are new), and none is opened twice.
    const struct
    {
        int kind;
        CMultiDocTemplate* (COrvoApp::*templateOf)();
        void (CMainFrame::*open)();
    } directories[] = {{2, &COrvoApp::GetProcessTreeTemplate, &CMainFrame::OnProcessDirectory},
                       {3, &COrvoApp::GetActorTreeTemplate, &CMainFrame::OnActorDirectory},
                       {1, &COrvoApp::GetObjectTreeTemplate, &CMainFrame::OnObjectDirectory}};
    for (const auto& directory : directories) {
        CMDIChildWnd* pChild = FindDirectoryWindow(this, directory.kind);
        if (!pChild) {
            (this->*directory.open)();
            continue;
        }
        CDocument* pDoc = pChild->GetActiveDocument();
        CMultiDocTemplate* pTemplate = (theApp.*directory.templateOf)();
        if (pTemplate && pDoc->GetDocTemplate() != pTemplate) {
            if (CDocTemplate* pOld = pDoc->GetDocTemplate())
                pOld->RemoveDocument(pDoc);
            pTemplate->AddDocument(pDoc);
            pChild->m_hMenuShared = pTemplate->m_hMenuShared;
        }
        pChild->MDIActivate();
    }
}

void CMainFrame::OnSimpleProcessDirectory()
{
    CModelItemTree* pTree = CProcessObject::BuildProcessTree();
    CProcessDirectoryDlg dlg;
    dlg.m_strTitle = LoadResString(IDS_PROCESS_FLOW_CHART_LIST);
    dlg.m_pTree = pTree;
    const int result = (int)dlg.DoModal();
    long id = dlg.m_pSelectedItem ? dlg.m_pSelectedItem->m_nID : -1;
    delete pTree;
    if (result == IDC_LIST_NEW || result == IDC_LIST_DELETE) {
        ModelWindowsShowMessage(IDS_NO_NEW_DELETE_IN_DIAGRAM);
        return;
    }
    if (result == IDCANCEL)
        return;
    if (id == -1) {
        ModelWindowsShowMessage(IDS_NO_OBJECT_SELECTED);
        return;
    }
    if (CProcessObject* pProcess = CProcessObject::LoadOrCreate(id))
        OpenProcessWorkflow(pProcess, -1);
    else
        ReportMissingElement(id);
}

void CMainFrame::PickAndOpenElement(int kind)
{
    long id = -1;
    if (!PickModelElement(kind, id))
        return;
    switch (kind) {
    case PICK_KIND_OBJECT:
        OpenObjectForm(id);
        break;
    case PICK_KIND_PROCESS:
        OpenProcessForm(id, 0);
        break;
    case PICK_KIND_ACTOR:
        OpenActorForm(id);
        break;
    case PICK_KIND_RELATION:
        OpenRelationForm(id);
        break;
    }
}

void CMainFrame::OpenProcessWorkflow(CProcessObject* pProcess, long nSelect)
{
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetWorkflowTemplate();
    auto* pDoc = static_cast<CWorkflowDoc*>(pTemplate->CreateNewDocument());
    if (!pDoc) {
        delete pProcess;
        ModelWindowsShowMessage(IDS_CANNOT_OPEN_STATE_DIAGRAM);
        return;
    }
    CString title;
    title.Format("A Detailed Explanation for Process:   ***   %s  :%ld   ***   ", (LPCTSTR)pProcess->m_strName,
                 pProcess->m_nProcessID);
    if (!pProcess->m_strPlanningDate.IsEmpty())
        title += "completed by  " + pProcess->m_strPlanningDate;
    pDoc->SetTitle(title);
    pDoc->m_pProcess = pProcess;
    if (nSelect > 0)
        pDoc->m_strObjectId.Format("%ld", nSelect);
    else
        pDoc->m_strObjectId = CProcessObject::GetOwnerMatterOfProcess(pProcess->m_nProcessID);
    theSelectedElementId = pDoc->m_strObjectId;
    pDoc->m_pParentFrame = WorkflowNavigationFrame;
    int cx = 0;
    int cy = 0;
    WorkflowWindowSize(pProcess->m_nWidth, pProcess->m_nHeight, cx, cy);
    ShowDocument(pTemplate, pDoc, TRUE, 270, 0, cx, cy);
}

CView* CMainFrame::OpenFormDesigner(int kind, CString text, CMatterObject* pForm, int nPageNo)
{
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetFormDesignTemplate(kind);
    auto* pDoc = static_cast<CFormingMatterDoc*>(pTemplate->CreateNewDocument());
    if (!pDoc) {
        delete pForm;
        ModelWindowsShowMessage(IDS_CANNOT_OPEN_STATE_DIAGRAM);
        return nullptr;
    }
    CString title;
    title.Format("The Form Object:   ***   %s  :%ld   ***", (LPCTSTR)pForm->m_strShowName, pForm->m_nMatterID);
    pDoc->SetTitle(title + " [Initial Value]=red   [Key Word]=pink   [Reset Value] = green");
    pDoc->m_pFormObject = pForm;
    pDoc->m_strText = text;
    pDoc->m_nPageNo = nPageNo;
    pForm->m_nY = std::abs(pForm->m_nY);
    const int x = nPageNo ? 270 : std::min(ClientWidth(this) - pForm->m_nX, 270);
    const int cx = (int)(pForm->m_nX * theApp.m_dScaleX);
    const int cy = (int)(pForm->m_nY * theApp.m_dScaleY);
    return ShowDocument(pTemplate, pDoc, TRUE, x, 0, cx, cy);
}

void CMainFrame::OpenFormWebPage(CString address, CMatterObject* pForm, int nItem1, int nItem2, int nMode)
{
    if (!GetSafeHwnd()) {
        // No main window (a tool run without the shell): no page window can open.
        delete pForm;
        return;
    }
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetWebPageTemplate();
    auto* pDoc = static_cast<CIEHtmlDoc*>(pTemplate->CreateNewDocument());
    if (!pDoc) {
        delete pForm;
        ModelWindowsShowMessage(IDS_CANNOT_OPEN_STATE_DIAGRAM);
        return;
    }
    pDoc->m_bCaptureAllowed = nMode;
    pDoc->m_pPageObject = pForm;
    pDoc->m_nSourceFormId = nItem1;
    pDoc->m_nSourceButtonId = nItem2;
    CString title;
    title.Format("The Form Object:   ***   %s  :%ld   ***", pForm ? (LPCTSTR)pForm->m_strShowName : "",
                 pForm ? pForm->m_nMatterID : -1L);
    pDoc->SetTitle(title + " [Initial Value]=red   [Key Word]=pink   [Reset Value] = green");
    if (address.IsEmpty()) {
        CFileDialog dlg(TRUE, "MODEL", "*.html;*.htm", OFN_HIDEREADONLY,
                        theApp.MakeFileFilter("Choose A Web Page!", "html", "html;*.htm"));
        dlg.m_ofn.lpstrTitle = "Choose A Web Page Name";
        const CString folder = theApp.m_strProjectFolder + "/WWW";
        dlg.m_ofn.lpstrInitialDir = folder;
        if (dlg.DoModal() == IDOK) {
            address = dlg.GetPathName();
            if (pForm) {
                pForm->m_strShowName = address;
                pForm->m_bModified = TRUE;
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter.Format("Matter_ID = %ld", pForm->m_nMatterID);
                set.Open();
                if (!set.IsEOF()) {
                    set.Edit();
                    set.m_FormShow_Name = address;
                    set.Update();
                }
                set.Close();
            }
        }
    }
    pDoc->m_strPagePath = address;
    ShowDocument(pTemplate, pDoc, FALSE, 0, 0, 0, 0);
}

void CMainFrame::OpenCalculationView(CProcessObject* pProcess, CMatterObject* pForm, long nNumber)
{
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetDataAssignmentTemplate();
    auto* pDoc = static_cast<CDataAssignmentDoc*>(pTemplate->CreateNewDocument());
    if (!pDoc) {
        delete pProcess;
        delete pForm;
        ModelWindowsShowMessage(IDS_CANNOT_OPEN_STATE_DIAGRAM);
        return;
    }
    pDoc->SetTitle(CalculationTitle(pProcess ? pProcess->m_nProcessID : -1,
                                    pProcess ? pProcess->m_strProcessShowName : CString(),
                                    pForm ? pForm->m_strShowName : CString(), pForm ? pForm->m_nMatterID : -1));
    // The document owns both from here on; the number is not used.
    (void)nNumber;
    pDoc->m_pOwnerObject = pForm;
    pDoc->m_pProcess = pProcess;
    ShowDocument(pTemplate, pDoc, TRUE, 270, 0, 850, 810);
}
