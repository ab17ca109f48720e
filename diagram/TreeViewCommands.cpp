// The directory view's right button with its context menus, the double click that opens what a
// node is defined by, the closing checks, the definition and sub-node commands, the find and list
// commands, and the window, add-enabling and tutorial commands.

#include "diagram/TreeView.h"

#include "common/ShellServices.h"
#include "formrules/StatementEditor.h"
#include "dialogs/NameInputDlg.h"
#include "common/BracketScan.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "diagram/TreeDoc.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/sys/Module.h"
#include "platform/sys/Process.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"

#include <memory>
#include <vector>

namespace {

BOOL IsFormLike(const CString& dataType)
{
    return BeginsWith(dataType, "Form") || BeginsWith(dataType, "Dialog") || BeginsWith(dataType, "Web Form") ||
           BeginsWith(dataType, "Web Page");
}

// The tree font and text colour selected into a device context for the life of the object.
class CTreeFontScope
{
public:
    explicit CTreeFontScope(CDC& dc) : m_dc(dc)
    {
        CFont* pFont = theApp.m_pDisplayFont[0];
        m_pOldFont = pFont ? dc.SelectObject(pFont) : nullptr;
        m_oldColor = dc.SetTextColor(theApp.m_crDisplayFont[0]);
    }
    ~CTreeFontScope()
    {
        m_dc.SetTextColor(m_oldColor);
        if (m_pOldFont)
            m_dc.SelectObject(m_pOldFont);
    }
    CTreeFontScope(const CTreeFontScope&) = delete;
    CTreeFontScope& operator=(const CTreeFontScope&) = delete;

private:
    CDC& m_dc;
    CFont* m_pOldFont = nullptr;
    COLORREF m_oldColor = 0;
};

// The form id of a process label "12::Save": the number before "::", -1 without "::" or when
// the text before it is no integer.
long FormIdOfLabel(const CString& label)
{
    const int colons = label.Find("::");
    if (colons < 0)
        return -1;
    CString number = label.Left(colons);
    return IsIntegerText(number) ? TextToLong(number) : -1;
}

} // namespace

// ---- The right button ----

UINT CTreeView::ContextMenuId(int elementKind, int hit, BOOL formLike, int workingPhase, int nativeLanguage)
{
    // Columns: Technical Specification, Organizing, Validating, Assembling, native, English.
    static const UINT processNode[] = {23429, 23425, 23427, 23423, 23601, 23421};
    static const UINT plainObject[] = {23416, 23410, 23413, 23404, 23596, 23404};
    static const UINT formObject[] = {23544, 23542, 23543, 23540, 23598, 23540};
    static const UINT actorNode[] = {23441, 23437, 23439, 23435, 23593, 23433};
    static const UINT relationLink[] = {23418, 23412, 23415, 23409, 23599, 23406};
    static const UINT processSpace[] = {23430, 23426, 23428, 23424, 23602, 23422};
    static const UINT objectSpace[] = {23417, 23411, 23414, 23408, 23597, 23405};
    static const UINT actorSpace[] = {23442, 23438, 23440, 23436, 23594, 23434};
    const UINT* row = nullptr;
    if (hit == 0)
        row = elementKind == 2 ? processSpace : elementKind == 1 ? objectSpace : elementKind == 3 ? actorSpace : nullptr;
    else if (hit == 1)
        row = elementKind == 2   ? processNode
              : elementKind == 1 ? (formLike ? formObject : plainObject)
              : elementKind == 3 ? actorNode
                                 : nullptr;
    else
        row = relationLink;
    if (!row)
        return 0;
    if (workingPhase & 32)
        return row[0];
    if (workingPhase & 16)
        return row[1];
    if (workingPhase & 8)
        return row[2];
    if (workingPhase & 4)
        return row[3];
    if (workingPhase & 3)
        return nativeLanguage == 1 ? row[4] : row[5];
    return 0;
}

void CTreeView::TrackContextMenu(UINT nMenuId, CPoint client, int dx)
{
    CMenu menu;
    if (!nMenuId || !menu.LoadMenu(nMenuId))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    CFrameWnd* pFrame = GetParentFrame();
    if (pPopup && pFrame) {
        CRect frame;
        pFrame->GetWindowRect(&frame);
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, frame.left + client.x + dx, frame.top + client.y, this);
    }
    menu.DestroyMenu();
}

void CTreeView::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_nRightClickFlags = nFlags;
    m_ptRightClick = point;
    OnLButtonDown(nFlags, point);
    m_bRightClickRelease = TRUE;
    OnLButtonUp(nFlags, point);
    m_bRightClickRelease = FALSE;

    CGraphicsContainer* pContainer = GetContainer();
    CTreeDoc* pDoc = GetTreeDoc();
    if (!pContainer || !pDoc)
        return;
    const int kind = pDoc->m_nDeletionKind;
    UINT menuId = 0;
    int dx = 5;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint logical = point;
        dc.DPtoLP(&logical);
        CTreeFontScope font(dc);
        Invalidate(TRUE);
        CPoint hitPoint = logical;
        CGraphicsObject* pHit = pContainer->ObjectAtPoint(hitPoint, 0);
        if (pHit && pContainer->m_bExpandBoxHit) {
            // The press above has opened or closed the node already: one toggle, no popup.
            if (pHit->GetKind() == "Matter")
                ShortDirectoryFilter = 0;
            pDoc->m_bTreeModified = TRUE;
            MarkedNodesMode = 0;
            Default();
            return;
        }
        Default();
        if (!pHit) {
            menuId = ContextMenuId(kind, 0, FALSE, theApp.m_nWorkingPhase, NativeLanguageMode);
        } else {
            if (!pContainer->ClickAt(&dc, &logical, kind)) {
                AfxMessageBox("Wrong right button clicking !", MB_OK);
                return;
            }
            // The press began a drag of the node; nothing moved, and the release ends it here, so
            // that the node and its branch are drawn again while the popup is open.
            pContainer->DropAt(&dc, &logical, kind);
            const long id = GraphicsNameToId(pHit->m_strName);
            if (DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit) && id > 0) {
                BOOL formLike = FALSE;
                if (kind == 1) {
                    long objectId = id;
                    std::unique_ptr<CMatterObject> pObject(CMatterObject::LoadOrCreate(objectId));
                    const CString dataType = pObject ? pObject->m_strDataType : CString();
                    if (dataType == "Web Server") {
                        AfxMessageBox("Please add your web HTML files under this web server WWW !", MB_OK);
                        return;
                    }
                    formLike = IsFormLike(dataType);
                }
                menuId = ContextMenuId(kind, 1, formLike, theApp.m_nWorkingPhase, NativeLanguageMode);
                dx = 25;
            } else {
                menuId = ContextMenuId(kind, 2, FALSE, theApp.m_nWorkingPhase, NativeLanguageMode);
            }
        }
    }
    TrackContextMenu(menuId, point, dx);
}

void CTreeView::OnRButtonUp(UINT, CPoint)
{
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_pSelected = nullptr;
    Default();
}

void CTreeView::OnSetFocus(CWnd* pOldWnd)
{
    CScrollView::OnSetFocus(pOldWnd);
}

// ---- The double click ----

void CTreeView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    m_nRightClickFlags = nFlags;
    m_ptRightClick = point;
    WorkflowBoxMark = -1;
    CGraphicsContainer* pContainer = GetContainer();
    CTreeDoc* pDoc = GetTreeDoc();
    if (!pContainer || !pDoc)
        return;
    if (pContainer->m_bExpandBoxHit) {
        // The first click opened or closed a node: nothing more.
        Default();
        return;
    }
    const int kind = pDoc->m_nDeletionKind;
    BOOL resetScroll = TRUE;
    CGraphicsObject* pHit = nullptr;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint logical = point;
        dc.DPtoLP(&logical);
        CTreeFontScope font(dc);
        pHit = pContainer->ObjectAtPoint(logical, 0);
    }
    if (!pHit || pContainer->m_bExpandBoxHit) {
        pContainer->m_bExpandBoxHit = 0;
        if (!(theApp.m_nWorkingPhase & 2)) {
            TellDesignPhaseOnly();
        } else {
            m_strNewNodeType.Empty();
            m_strNewNodePath.Empty();
            // Without a name (Cancel, a refused name) nothing waits for a click; an empty
            // directory's placement hint has said it already.
            m_bPlacementHintShown = FALSE;
            if (AskNewNode() && !m_bPlacementHintShown)
                AfxMessageBox(PlacementHint(kind), MB_OK);
        }
    } else if (auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pHit)) {
        long relation = pLink->m_nRelationType;
        if (Shell())
            Shell()->OpenRelationForm(relation);
    } else if (!DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit)) {
        long relation = GraphicsNameToId(pHit->m_strName);
        if (Shell())
            Shell()->OpenRelationForm(relation);
    } else if (kind == 2) {
        OpenProcessNodeDefinition(GraphicsNameToId(pHit->m_strName));
    } else if (kind == 1) {
        resetScroll = OpenObjectNodeDefinition(GraphicsNameToId(pHit->m_strName));
    } else {
        // An actor: a new actor goes under the double-clicked one.
        AddAtRightClick();
    }
    if (resetScroll && m_hWnd)
        SetDirectoryScrollSizes();
    if (m_hWnd)
        Default();
}

void CTreeView::OpenProcessNodeDefinition(long processId)
{
    long id = processId;
    std::unique_ptr<CProcessObject> pProcess(CProcessObject::LoadOrCreate(id));
    if (!pProcess)
        return;
    CShellServices* pFrame = Shell();
    const CString& category = pProcess->m_strCategory;
    const CString& label = pProcess->m_strName;
    const long formId = FormIdOfLabel(label);
    if (BeginsWith(category, "Program Form") || BeginsWith(category, "Program Dialog") ||
        BeginsWith(category, "Process Web Page")) {
        if (label.Find("::") < 0)
            AfxMessageBox(DirectoryMessage(IDS_NOT_WORKFLOW_SEE_DIRECTORY, category), MB_OK);
        else
            theFormStore.OpenFormObject(formId, -1);
    } else if (BeginsWith(category, "Modular Coding") || BeginsWith(category, "Library Modular") ||
               BeginsWith(category, "Send Message")) {
        CWaitCursor wait;
        OnDefinition();
    } else if (category == "Program Coding") {
        CWaitCursor wait;
        theModelService.OpenProcessCoding(processId);
    } else if (BeginsWith(category, "Program Command") && formId < 0) {
        CWaitCursor wait;
        long start = -1;
        CString dataType;
        long objectId = theModelService.GetProcessMatter(processId, start, dataType);
        std::unique_ptr<CMatterObject> pObject(objectId >= 0 ? CMatterObject::LoadOrCreate(objectId) : nullptr);
        RunStatementEditor(-8, "", pObject.get(), processId, "", "***   Add code as a program command:",
                           pProcess->m_strProgramCodes, "Program Command", 0);
    } else if (category == "Program Command" && formId >= 2) {
        theFormStore.OpenItemDefinitionFromWorkflow(formId, -1);
    } else if (category == "Data Assignment") {
        CWaitCursor wait;
        CString owner = "-1", classNode = "-1";
        long objectId = theApp.FindClassNodeOfProcess(IntToText((int)processId), owner, classNode);
        if (objectId < 0)
            return;
        std::unique_ptr<CMatterObject> pObject(CMatterObject::LoadOrCreate(objectId));
        if (!pObject || !pFrame)
            return;
        pProcess->m_nStepTag = -1;
        pFrame->OpenCalculationView(pProcess.release(), pObject.release(), 0);
    } else {
        WorkflowNavigationFrame = nullptr;
        WorkflowForwardFrame = nullptr;
        if (pFrame)
            pFrame->OpenProcessWorkflow(pProcess.release(), -1);
    }
}

BOOL CTreeView::OpenObjectNodeDefinition(long objectId)
{
    long id = objectId;
    std::unique_ptr<CMatterObject> pObject(CMatterObject::LoadOrCreate(id));
    if (!pObject)
        return TRUE;
    const CString dataType = pObject->m_strDataType;
    if (!IsFormLike(dataType)) {
        if (CGraphicsContainer* pContainer = GetContainer())
            pContainer->m_bExpandBoxHit = 0;
        OnDefinition();
        return TRUE;
    }
    if (BeginsWith(dataType, "Web Page"))
        theModelService.SyncWebItemNameWithSubmitForm();
    CWaitCursor wait;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetWindowPos(nullptr, 0, 0, 440, 770, SWP_SHOWWINDOW);
    CShellServices* pMain = Shell();
    BOOL opened = FALSE;
    if (BeginsWith(dataType, "Web Page")) {
        const CString path = CFormStore::WebPageLocation(pObject->m_strShowName);
        if (!path.IsEmpty()) {
            if (path.Find("://") < 0 && !AfxFileExists(path)) {
                AfxMessageBox("Wannibg! a web page ' " + path + " ' does not exist.\n" +
                                  "Please add the web page in proper position, then you can double click its name, "
                                  "and display it.",
                              MB_OK);
            } else if (pMain) {
                pMain->OpenFormWebPage(path, pObject.release(), -1, -1, 0);
                opened = TRUE;
            }
        }
    } else if (pMain) {
        int designerKind = 2;
        if (BeginsWith(dataType, "Form") || BeginsWith(dataType, "Dialog")) {
            designerKind = BeginsWith(dataType, "Form") ? 0 : 1;
            theFormStore.ConvertCreateButtonToSaveNew(objectId, TRUE);
        }
        pMain->OpenFormDesigner(designerKind, "", pObject.release(), 0);
        opened = TRUE;
    }
    if (opened) {
        SetDirectoryScrollSizes();
        ::SetCursor(ArrowCursor);
    }
    return FALSE;
}

// ---- Closing ----

void CTreeView::OnDestroy()
{
    CGraphicsTreeNode::FlushPendingStorageDefaults();
    KillTimer(TREE_VIEW_TIMER);
    const BOOL ctrl = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    CTreeDoc* pDoc = GetTreeDoc();
    const int directory = pDoc && pDoc->m_pDiagram ? pDoc->m_pDiagram->m_nKind : -1;
    if (theModelDatabase.m_pDatabase && theModelDatabase.m_pDatabase->IsOpen()) {
        if (directory == 0)
            RunObjectDirectoryClosingChecks(ctrl);
        else if (directory == 1) {
            CWaitCursor wait;
            RemoveBrokenWorkflowLinks();
        }
    }
    CScrollView::OnDestroy();
}

void CTreeView::RunObjectDirectoryClosingChecks(BOOL ctrl)
{
    {
        CWaitCursor wait;
        if (!theApp.m_strProjectFolder.IsEmpty()) {
            DeleteStaleFiles(theApp.m_strProjectFolder, "mdb_");
            DeleteStaleFiles(theApp.m_strProjectFolder, "model_");
        }
        const BOOL thorough = ctrl || (theApp.m_nWorkingPhase & 32);
        if (thorough)
            theModelService.CheckFormButtonDefinitions(0);
        CMatterSet selfTargets(theModelDatabase.m_pDatabase);
        selfTargets.m_strFilter = "Data_Type = 'Button Transfer Self'";
        selfTargets.Open();
        const BOOL anySelf = !selfTargets.IsEOF();
        selfTargets.Close();
        if (anySelf)
            theModelService.UpdateTransferSelfTargets();
        theModelService.CheckAllTransferTargets();
        if (thorough)
            theModelService.CheckDatabaseTablesHaveKey();
    }
    ::SetCursor(ArrowCursor);
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = "Item_Type = 'Button Change'";
    items.Open();
    for (; !items.IsEOF(); items.MoveNext()) {
        if (items.m_Form_Special.IsEmpty() || !items.m_Same_Database_Data.IsEmpty() || items.m_Run_A_Dialog_Form < 0)
            continue;
        CString ownReturns, calledReturns;
        CFormAndTransferSet forms(theModelDatabase.m_pDatabase);
        forms.m_strFilter = "FormingMatter_ID = " + IntToText((int)items.m_FormingMatter_ID) +
                            " OR FormingMatter_ID = " + IntToText((int)items.m_Run_A_Dialog_Form);
        forms.Open();
        for (; !forms.IsEOF(); forms.MoveNext()) {
            if (forms.m_FormingMatter_ID == items.m_FormingMatter_ID)
                ownReturns = forms.m_Dialog_Return_Variables;
            else
                calledReturns = forms.m_Dialog_Return_Variables;
        }
        forms.Close();
        CString selected;
        theFormStore.SelectListValuesByKeys(ownReturns, calledReturns, items.m_Form_Special, selected);
        items.Edit();
        items.m_Same_Database_Data = selected;
        if (items.m_Condition_Of_Hiding.IsEmpty())
            items.m_Condition_Of_Hiding = "FALSE";
        if (items.m_Condition_Of_Unable.IsEmpty())
            items.m_Condition_Of_Unable = "FALSE";
        items.Update();
    }
    items.Close();
    if (DirectoryKind() == 1)
        theFormStore.CheckPhalanxGridTable(0);
}

void CTreeView::RemoveBrokenWorkflowLinks()
{
    CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        const BOOL noNeighbours = links.m_PreviousProcessTag == -1 && links.m_NextProcessTag == -1;
        if (noNeighbours || links.m_WorkflowState_Tag == -1 || links.m_WorkflowProcess_ID <= 0)
            links.Delete();
    }
    links.Close();
}

// ---- Definition, sub-node and display commands ----

CPoint CTreeView::RightClickLogical(CDC& dc)
{
    OnPrepareDC(&dc);
    CPoint logical = m_ptRightClick;
    dc.DPtoLP(&logical);
    return logical;
}

void CTreeView::OnDefinition()
{
    ClearColorCommandFlags();
    CGraphicsContainer* pContainer = GetContainer();
    CTreeDoc* pDoc = GetTreeDoc();
    if (!pContainer || !pDoc)
        return;
    if (pContainer->m_nEditMode == CONTAINER_MODE_PLACE_NODE) {
        // A new node waits for its place: the right-click point is that place.
        PlaceAtRightClick();
        pContainer->m_nEditMode = CONTAINER_MODE_SELECT;
        ::SetCursor(ArrowCursor);
        return;
    }
    const int kind = pDoc->m_nDeletionKind;
    CGraphicsObject* pHit = nullptr;
    {
        CClientDC dc(this);
        CPoint logical = RightClickLogical(dc);
        CTreeFontScope font(dc);
        Invalidate(TRUE);
        CPoint hitPoint = logical;
        pHit = pContainer->ObjectAtPoint(hitPoint, 0);
        if (pHit && pContainer->m_bExpandBoxHit) {
            if (pHit->GetKind() == "Matter")
                ShortDirectoryFilter = 0;
            pContainer->ClickAt(&dc, &logical, kind);
            pDoc->m_bTreeModified = TRUE;
            MarkedNodesMode = 0;
            Default();
            return;
        }
        if (pHit) {
            if (!pContainer->ClickAt(&dc, &logical, kind)) {
                AfxMessageBox("Wrong right button clicking !", MB_OK);
                return;
            }
            pContainer->DropAt(&dc, &logical, kind);
        }
    }
    if (pHit) {
        const long id = GraphicsNameToId(pHit->m_strName);
        if (kind == 2) {
            long parent = -1;
            CProcessSubProcessSet parents(theModelDatabase.m_pDatabase);
            parents.m_strFilter = "Sub_ID = " + pHit->m_strName;
            parents.Open();
            if (!parents.IsEOF() && parents.m_Process_ID > 0)
                parent = parents.m_Process_ID;
            parents.Close();
            CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
            steps.m_strFilter =
                "WorkflowProcess_ID = " + IntToText((int)parent) + " AND Sub_Process_ID = " + pHit->m_strName;
            steps.Open();
            CurrentWorkflowStepTag = steps.IsEOF() ? -1 : steps.m_Tag;
            steps.Close();
        }
        CShellServices* pFrame = Shell();
        if (DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit) && id > 0 && pFrame) {
            long openId = id;
            if (kind == 2) {
                ProcessFormFromWorkflow = 0;
                pFrame->OpenProcessForm(openId, 0);
            } else if (kind == 1) {
                pFrame->OpenObjectForm(openId);
            } else if (kind == 3) {
                pFrame->OpenActorForm(openId);
            }
        } else if (auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pHit)) {
            CTreeInheritTypeView::EditRelationLink(pLink);
        }
    }
    if (m_hWnd) {
        SetDirectoryScrollSizes();
        Default();
    }
    pContainer->m_pSelected = nullptr;
}

void CTreeView::OnItsDefinition()
{
    OnLButtonDblClk(m_nRightClickFlags, m_ptRightClick);
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_pSelected = nullptr;
}

void CTreeView::OnLinkProcessObjectDisplay()
{
    LinkProcessObjectDisplay = LinkProcessObjectDisplay == 0 ? 1 : 0;
}

void CTreeView::OnUpdateLinkProcessObjectDisplay(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(LinkProcessObjectDisplay);
}

BOOL CTreeView::ReadBracedField(CString& line, CString& field)
{
    const int open = line.Find('{');
    if (open < 0)
        return FALSE;
    line = line.Mid(open + 1);
    const int close = FindUnescapedChar(line, '}');
    if (close < 0)
        return FALSE;
    field = line.Left(close);
    field.Trim();
    field.Replace("\\}", "}");
    line = line.Mid(close + 1);
    const int semicolon = line.Find(';');
    if (semicolon < 0)
        return FALSE;
    line = line.Mid(semicolon + 1);
    return TRUE;
}

// ---- Find and list commands ----

void CTreeView::OnFindFormAndDialog()
{
    MarkedNodesMode = 1;
    MarkDataTypePrefixes("Form", "Dialog", "Web Form");
}

void CTreeView::OnShowShortDirectory()
{
    ShowElementIds = 1;
    // No element has the id 0: nothing is marked and every branch closes.
    FindNodesById("0");
}

void CTreeView::OnFindIdInWorkflows()
{
    CNameInputDlg dlg;
    dlg.m_strTitle = "Process ID";
    dlg.m_bNoNameCheck = 1;
    if (dlg.DoModal() != IDOK || dlg.m_strName.IsEmpty() || !IsIntegerText(dlg.m_strName))
        return;
    long id = TextToLong(dlg.m_strName);
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.m_strFilter = "Process_ID = " + IntToText((int)id);
    process.Open();
    const BOOL exists = !process.IsEOF();
    process.Close();
    if (exists && Shell())
        Shell()->OpenSubProcessUsageList(id);
}

void CTreeView::OnFindIdOnForms()
{
    ShowElementIds = 1;
    const int kind = DirectoryKind();
    CNameInputDlg dlg;
    dlg.m_strTitle = "Search ID";
    dlg.m_bNoNameCheck = 1;
    dlg.m_strName = kind == 1 ? CurrentObjectId : kind == 2 ? CurrentProcessId : CString();
    if (dlg.DoModal() != IDOK || dlg.m_strName.IsEmpty() || !IsIntegerText(dlg.m_strName))
        return;
    CString forms;
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = "SubMatter_ID= " + IntToText((int)TextToLong(dlg.m_strName));
    items.Open();
    for (; !items.IsEOF(); items.MoveNext())
        forms += ";" + IntToText((int)items.m_FormingMatter_ID);
    items.Close();
    forms += ";";
    FindNodesById(forms);
}

void CTreeView::OnShowLocalVariables()
{
    struct Variable {
        long id;
        CString name;
        CString processName;
        long processId;
    };
    std::vector<Variable> variables;
    std::vector<CString> initialValues;
    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Is_Local_Variable = 1";
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        variables.push_back({set.m_Var_ID, set.m_Variable_Name, CString(), set.m_Process_ID});
        initialValues.push_back(set.m_Initial_Value);
    }
    set.Close();
    const int count = (int)variables.size();
    const int listed = std::min(count, 100);
    CProcessSet processes(theModelDatabase.m_pDatabase);
    processes.Open();
    for (; !processes.IsEOF(); processes.MoveNext())
        for (int i = 0; i < listed; ++i)
            if (variables[i].processId == processes.m_Process_ID)
                variables[i].processName = processes.m_Name;
    processes.Close();
    CString list;
    for (int i = 0; i < listed; ++i) {
        if (i > 0)
            list += ";";
        list += variables[i].name + ":" + IntToText((int)variables[i].id) + "      ( " + variables[i].processName +
                ":" + IntToText((int)variables[i].processId) + " )";
    }
    initialValues.resize(std::max(count, 1));
    CListNameDescriptionDlg dlg(list, count, initialValues.data());
    dlg.m_strCaption = "Show All Local Variables With Their Processes";
    dlg.m_strLabel = "Initial Value:";
    dlg.m_strAcceptText = "Close";
    dlg.DoModal();
}

// ---- Window, add-enabling and tutorial commands ----

void CTreeView::OnReduceTreeHeight()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    // The left edge in the coordinates of the area that holds the frame.
    CPoint topLeft = rect.TopLeft();
    if (CWnd* pParent = pFrame->GetParent())
        pParent->ScreenToClient(&topLeft);
    pFrame->SetWindowPos(nullptr, topLeft.x, 0, rect.Width(), 3 * rect.Height() / 4, SWP_FRAMECHANGED);
}

namespace {

// TRUE when the model has an Object of the data type.
BOOL ModelHasObjectOfType(const char* dataType)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString("Data_Type = '") + dataType + "'";
    set.Open();
    const BOOL found = !set.IsEOF();
    set.Close();
    return found;
}

} // namespace

void CTreeView::OnUpdateAddDatabase(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!ModelHasObjectOfType("Database"));
}

void CTreeView::OnUpdateAddUserInterface(CCmdUI* pCmdUI)
{
    const BOOL found = ModelHasObjectOfType("User Interface");
    m_strNewNodeType.Empty();
    m_strNewNodePath.Empty();
    pCmdUI->Enable(!found);
}

void CTreeView::OnUpdateAddDatabaseTable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelHasObjectOfType("Database"));
}

void CTreeView::OnUpdateWebServerCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelHasObjectOfType("Web Server"));
}

CString CTreeView::TutorialFolder(const CString& directory)
{
    int at = -1;
    for (int n = 1; n <= 50 && at < 0; ++n)
        at = directory.Find("第" + IntToText(n) + "章");
    if (at < 0)
        return CString();
    int separator = directory.Find('\\', at + 1);
    if (separator < 0)
        separator = directory.Find('/', at + 1);
    const CString chapter = separator >= 0 ? directory.Left(separator + 1) : directory + "\\";
    return chapter + "教学示例";
}

void CTreeView::OnTutorialExample()
{
    char buffer[201] = {};
    GetCurrentDirectory(200, buffer);
    const CString folder = TutorialFolder(buffer);
    if (folder.IsEmpty()) {
        AfxMessageBox("你选中的文件不属于有教学示例的章节！", MB_OK);
        return;
    }
    std::vector<CString> files(256);
    int count = 0;
    CollectFilesRecursive(folder, files.data(), &count, FALSE, (int)files.size());
    for (int i = 0; i < count; ++i) {
        if (files[i].Find(".exe") < 0 && files[i].Find(".EXE") < 0)
            continue;
        if (i > 0) {
            // The program is started as it is named, without a shell.
            WinExec("\"" + files[i] + "\"", SW_SHOWNORMAL);
            return;
        }
        break;
    }
    AfxMessageBox(CString("适合你学习这章内容的教学示例不存在！") +
                      "必须刚好有一个子目录'db', 另一个子目录'res' 和 一个教学执行软件 .exe，多了也不行。",
                  MB_OK);
}
