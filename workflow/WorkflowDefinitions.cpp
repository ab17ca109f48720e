// The workflow view's openings of definitions: the double click and the context menus of the
// right button, the Process, State and Its Workflow Definition commands around the state
// definition dialog, the select rule of button steps and the variable commands.

#include "workflow/WorkflowView.h"

#include "dialogs/ButtonTransferDlg.h"
#include "common/ShellServices.h"
#include "dialogs/NameInputDlg.h"
#include "formrules/StatementEditor.h"
#include "dialogs/StringTableDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "formrules/FormStore.h"
#include "forms/process/ProcessDesignView.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"
#include "workflow/StateDefinitionDlg.h"
#include "workflow/VariableLists.h"

#include <algorithm>
#include <memory>
#include <cctype>
#include <set>
#include <vector>

namespace {

// The pause of the right button between its press and its release work.
const DWORD kRightButtonPause = 500;
const long kWorkflowDefinitionsNoStartState = 999999;

// The item id before the first "::" of a command step's name; -1 without one.
long CommandItemId(const CString& name)
{
    const int colons = name.Find("::");
    if (colons < 0)
        return -1;
    CString head = name.Left(colons);
    return IsIntegerText(head) ? TextToLong(head) : -1;
}

// The button kinds that open the transfer dialog: the kind text the dialog gets and its list
// caption in both languages.
struct TransferKind
{
    const char* names[2];
    const char* kind;
    const char* caption;
    const char* nativeCaption;
};
const TransferKind kTransferKinds[] = {
    {{"Button Transfer", "Button_Transfer"},
     "Button Transfer",
     "Transfer data to other web page:  ( Please moveyour mouse in list box ! ) ",
     "将数据传输到其他网页:  ( 请在清单中移动鼠标! ) "},
    {{"Button Make Message", "Button_Make_Message"}, "Button Make Message", "Make Message:", "Make Message:"},
    {{"Button Open Message", "Button_Open_Message"}, "Button Open Message", "Open Message:", "Open Message:"},
    {{"Button Select Changing", "Button_Select_Changing"}, "Button Select Changing", "Store data:", "Store data:"},
    {{"Button Checkout", "Button_Checkout"}, "Button Checkout", "Checkout:", "Checkout:"},
    {{"Button Input", "Button_Store"},
     "Button Input",
     "Input Data Into Database:  ( Please moveyour mouse in list box ! ) ",
     "输入文件数据到数据库:  ( 请在清单中移动鼠标! ) "},
    {{"Button Output", nullptr}, "Button Output", "Output data:", "Output data:"},
};

const TransferKind* FindTransferKind(const CString& buttonKind)
{
    for (const TransferKind& kind : kTransferKinds)
        for (const char* name : kind.names)
            if (name && buttonKind == name)
                return &kind;
    return nullptr;
}

BOOL StoresSelection(const TransferKind* pKind)
{
    return CString(pKind->kind) == "Button Select Changing" || CString(pKind->kind) == "Button Checkout";
}

// A command step stands for an input button: the command after "::", without its trailing
// blanks and its end mark, is "Button Input".
BOOL IsInputButtonCommand(const CString& name)
{
    const int colons = name.Find("::");
    if (colons < 0)
        return FALSE;
    CString command = name.Mid(colons + 2);
    command.TrimRight();
    if (command.Right(1) == ";" || command.Right(1) == "?")
        command = command.Left(command.GetLength() - 1);
    command.TrimRight();
    return command == "Button Input";
}

BOOL HasWorkflow(long nProcessId)
{
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "WorkflowProcess_ID = " + IntToText(nProcessId);
    set.Open();
    const BOOL bHas = !set.IsEOF();
    set.Close();
    return bHas;
}

BOOL WorkflowDefinitionsProcessRowExists(long nProcessId)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + IntToText(nProcessId);
    set.Open();
    const BOOL bExists = !set.IsEOF();
    set.Close();
    return bExists;
}

// Opens the select rule of the button item of the form in the statement editor.
void OpenSelectRule(const CString& ownerObjectId, long nItemId, const CString& title)
{
    const long nFormId = IsIntegerText(ownerObjectId) ? TextToLong(ownerObjectId) : -1;
    CString rule;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + ownerObjectId + " AND   SubMatter_ID= " + IntToText(nItemId);
        set.Open();
        if (!set.IsEOF())
            rule = set.m_Filter_Rule;
        set.Close();
    }
    theModelService.ConvertIdsToProgrammingNames(rule, 0);
    // The editor keeps the rule in the item row itself; nothing is written back here.
    long formId = nFormId;
    std::unique_ptr<CMatterObject> pForm(formId >= 0 ? CMatterObject::LoadOrCreate(formId) : nullptr);
    RunStatementEditor(-5, "", pForm.get(), nItemId, "", title, rule, "Condition", 0);
}

} // namespace

// ---- The double click ----

void CWorkflowView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const BOOL bCrossCursor = CrossCursor && ::GetCursor() == CrossCursor;
    WorkflowLinkMode = PendingAddLink = PendingAddProcess = CoincidePreviousEndMode = CoincideNextBeginMode = 0;
    m_bAltDown = m_bCtrlDown = m_bShiftDown = FALSE;
    m_pClickedProcess = nullptr;
    SelectedBoxTag = -1;
    OpenedFromBoxTag = CurrentWorkflowStepTag;
    m_ptLastDown = point;
    m_nLastDownFlags = nFlags;
    CWorkflowDoc* pDoc = GetDocument();
    if (bCrossCursor || !pDoc) {
        Default();
        return;
    }
    const CPoint lp = ToLogical(point);
    const auto save = [pDoc] {
        pDoc->m_bChanged = TRUE;
        pDoc->SaveToDatabase();
    };

    if (HitTestLinkCaption(lp.x, lp.y)) {
        CurrentProcessId = IntToText(pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1);
        OnProcessDefinition();
        CoincidePreviousEndMode = CoincideNextBeginMode = 0;
        SelectedLinkTag = -1;
        m_pCoincideLink = nullptr;
        Default();
        return;
    }

    if (POSITION pos = HitTestProcessBox(lp.x, lp.y)) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(pos));
        const CString kind = pBox->m_strCategory;
        const long nItemId = CommandItemId(pBox->m_strName);
        CShellServices* pFrame = Shell();
        if (kind.Left(12) == "Program Form" || kind.Left(14) == "Program Dialog" || kind.Left(16) == "Process Web Page") {
            CString text;
            AfxFormatString1(text, NativeLanguageMode ? IDS_NOT_WORKFLOW_SEE_DIRECTORY_NATIVE : IDS_NOT_WORKFLOW_SEE_DIRECTORY,
                             kind);
            AfxMessageBox(text, MB_OK);
        } else if (kind.Left(14) == "Modular Coding" || kind.Left(15) == "Library Modular" || kind.Left(12) == "Send Message") {
            save();
            OnProcessDefinition();
        } else if (kind == "Program Coding") {
            theModelService.OpenProcessCoding(pBox->m_nProcessId);
            save();
        } else if (kind.Left(15) == "Program Command" && nItemId == -1) {
            long nObjectId = pDoc->m_pProcess ? pDoc->m_pProcess->m_nOwnerMatterId : -1;
            {
                CProcessSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Process_ID = " + IntToText(pBox->m_nProcessId);
                set.Open();
                if (!set.IsEOF()) {
                    pBox->m_strName = set.m_Name;
                    pBox->m_strShowName = set.m_ProcessShow_Name;
                }
                set.Close();
            }
            std::unique_ptr<CMatterObject> pObject(nObjectId >= 0 ? CMatterObject::LoadOrCreate(nObjectId) : nullptr);
            RunStatementEditor(-8, "", pObject.get(), pBox->m_nProcessId, "", "***   Add code as a program command:",
                               pBox->m_strName, "Program Command", 0);
            save();
        } else if (kind == "Program Command") {
            OpenButtonDefinition(pBox, nItemId);
        } else if (kind == "Data Assignment") {
            CString ownerProcess = "-1", classNode = "-1";
            const long nObject = theApp.FindClassNodeOfProcess(IntToText(pBox->m_nProcessId), ownerProcess, classNode);
            if (nObject >= 0) {
                long nProcessId = pBox->m_nProcessId, nObjectId = nObject;
                CProcessObject* pProcess = CProcessObject::LoadOrCreate(nProcessId);
                CMatterObject* pObject = CMatterObject::LoadOrCreate(nObjectId);
                if (pProcess)
                    pProcess->m_nStepTag = CurrentWorkflowStepTag;
                if (pProcess && pObject && pFrame) {
                    pFrame->OpenCalculationView(pProcess, pObject, 0);
                } else {
                    delete pProcess;
                    delete pObject;
                }
                save();
            }
        } else {
            long nProcessId = pBox->m_nProcessId;
            if (nProcessId < 1 || !WorkflowDefinitionsProcessRowExists(nProcessId)) {
                AfxMessageBox(IDS_PROCESS_DELETED);
            } else if (CProcessObject* pProcess = CProcessObject::LoadOrCreate(nProcessId)) {
                pProcess->m_nStepTag = CurrentWorkflowStepTag;
                WorkflowRedrawReload = 1;
                if (pFrame)
                    pFrame->OpenProcessWorkflow(pProcess, -1);
                else
                    delete pProcess;
            }
            save();
        }
        Default();
        return;
    }

    // Empty space: a new step there, after the chooser.
    if (theApp.m_nWorkingPhase & 2) {
        CPoint corner(200, -200);
        {
            CClientDC dc(this);
            OnPrepareDC(&dc);
            dc.LPtoDP(&corner);
        }
        m_nAddProcessKind = 1;
        AddChosenProcessBox(lp.x, lp.y, corner.x, corner.y, "Process");
    } else {
        AfxMessageBox(IDS_MODEL_DESIGN_PHASE_ONLY);
    }
    save();
    Default();
}

void CWorkflowView::OpenButtonDefinition(CWorkflowProcessObject* pBox, long nItemId)
{
    CWorkflowDoc* pDoc = GetDocument();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CString buttonKind;
    if (nItemId >= 0) {
        CMatterSet set(pDatabase);
        set.m_strFilter = "Matter_ID = " + IntToText(nItemId);
        set.Open();
        if (!set.IsEOF())
            buttonKind = set.m_Data_Type;
        set.Close();
    }
    const TransferKind* pKind = FindTransferKind(buttonKind);
    if (!pKind) {
        if (buttonKind.Left(6) == "Button") {
            theFormStore.OpenItemDefinitionFromWorkflow(nItemId, -1);
            pDoc->m_bChanged = TRUE;
            pDoc->SaveToDatabase();
        } else {
            AfxMessageBox(CString("Warning! Only a 'Button Transfer' can be define a link\n") +
                              "to an outside independent web page (no its data calculation in this project).",
                          MB_OK);
        }
        return;
    }

    const CString owner = pDoc->m_strOwnerObjectId;
    const CString item = IntToText(nItemId);
    ResetDialogIdTable();
    DialogIdTable[45] = NativeLanguageMode ? IDD_BUTTON_TRANSFER + 10000 : IDD_BUTTON_TRANSFER;
    CButtonTransferDlg dlg;
    dlg.m_nFormId = IsIntegerText(owner) ? TextToLong(owner) : -1;
    dlg.m_nButtonId = nItemId;
    dlg.m_strButtonKind = pKind->kind;
    dlg.m_strListCaption = NativeLanguageMode ? pKind->nativeCaption : pKind->caption;
    const CString targetFilter = "FormingMatterID = " + owner + " AND SubMatterID = " + item;
    BOOL bTargetRow = FALSE;
    {
        CSubmitTargetsSet set(pDatabase);
        set.m_strFilter = targetFilter;
        set.Open();
        if (!set.IsEOF()) {
            bTargetRow = TRUE;
            dlg.m_strTargetAddress = TargetPageAddress(set.m_Target_Address);
            dlg.m_strTransferList = theModelService.GetTextWithNames(set.m_Send_Same_Data_List, 0);
            dlg.m_strTargetDataList = set.m_Target_Data_List;
        }
        set.Close();
    }
    const CString itemFilter = "FormingMatter_ID = " + owner + " AND   SubMatter_ID= " + item;
    if (StoresSelection(pKind)) {
        CFormSubMatterSet set(pDatabase);
        set.m_strFilter = itemFilter;
        set.Open();
        if (!set.IsEOF()) {
            if (set.m_Run_A_Dialog_Form != -1)
                dlg.m_strTargetAddress = theModelService.GetTextWithNames(":" + IntToText(set.m_Run_A_Dialog_Form), 0);
            dlg.m_strTransferList = theModelService.GetTextWithNames(set.m_Same_Database_Data, 0);
            dlg.m_strTargetDataList = theModelService.GetTextWithNames(set.m_Form_Special, 0);
        }
        set.Close();
    }
    // Cancel leaves the definition as it was: nothing is written and no data flow is checked.
    if (dlg.DoModal() != IDOK)
        return;

    const CString reduced = StripLabelNames(0, dlg.m_strTransferList);
    if (bTargetRow) {
        CSubmitTargetsSet set(pDatabase);
        set.m_strFilter = targetFilter;
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Target_Address = dlg.m_strTargetAddress;
            set.m_Send_Same_Data_List = reduced;
            set.m_Target_Data_List = dlg.m_strTargetDataList;
            set.Update();
        }
        set.Close();
    }

    // The items of the owner's form that carry data.
    CString dataItems = ";";
    {
        CFormSubMatterSet set(pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + owner;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const BOOL bShownTop = set.m_Web_SubMatter_ID == set.m_SubMatter_ID &&
                                   (set.m_Condition_Of_Hiding == "FALSE" || set.m_Condition_Of_Hiding == "false");
            if (bShownTop || !set.m_ResetData.IsEmpty() || set.m_Equal_To_Data != -1)
                dataItems += IntToText(set.m_SubMatter_ID) + ";";
        }
        set.Close();
    }

    std::vector<CString> entering;
    {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + IntToText(pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1) +
                          " AND NextProcessTag = " + IntToText(pBox->m_nTag);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            entering.push_back("-" + IntToText(set.m_WorkflowState_Tag));
        set.Close();
    }
    const BOOL bInput = pBox->m_strCategory == "Program Command" && IsInputButtonCommand(pBox->m_strName);
    const BOOL bSelectChanging = CString(pKind->kind) == "Button Select Changing";
    // The reduced list names its items as ":" and the id; the form's list holds bare ids.
    CString sentIds = reduced;
    sentIds.Remove(':');
    for (const CString& reference : entering) {
        CString remaining = RemoveListItems(dataItems, sentIds);
        if (bInput)
            remaining.Empty();
        theModelService.CheckWorkflowDataFlow(owner, reference, "", "", remaining);
        if (StoresSelection(pKind)) {
            CFormSubMatterSet set(pDatabase);
            set.m_strFilter = itemFilter;
            set.Open();
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Same_Database_Data = reduced;
                set.Update();
            }
            set.Close();
        }
        pDoc->m_bChanged = TRUE;
        pDoc->SaveToDatabase();
        if (bSelectChanging)
            EditButtonProcessCondition();
    }
}

// ---- The right button ----

UINT CWorkflowView::ContextMenuResource(int nElement, int nWorkingPhase)
{
    static const UINT kMenus[5][3] = {
        {IDR_WORKFLOW_LINK_SPECIFY, IDR_WORKFLOW_BOX_SPECIFY, IDR_WORKFLOW_SPACE_SPECIFY},
        {IDR_WORKFLOW_LINK_ORGANIZE, IDR_WORKFLOW_BOX_ORGANIZE, IDR_WORKFLOW_SPACE_ORGANIZE},
        {IDR_WORKFLOW_LINK_VALIDATE, IDR_WORKFLOW_BOX_VALIDATE, IDR_WORKFLOW_SPACE_VALIDATE},
        {IDR_WORKFLOW_LINK_ASSEMBLE, IDR_WORKFLOW_BOX_ASSEMBLE, IDR_WORKFLOW_SPACE_ASSEMBLE},
        {IDR_WORKFLOW_LINK_DESIGN, IDR_WORKFLOW_BOX_DESIGN, IDR_WORKFLOW_SPACE_DESIGN},
    };
    // The first phase bit set, in this order, chooses; without one the Managing column serves.
    int nColumn = 4;
    const int kBits[] = {32, 16, 8, 4};
    for (int i = 0; i < 4; ++i)
        if (nWorkingPhase & kBits[i]) {
            nColumn = i;
            break;
        }
    return kMenus[nColumn][nElement];
}

void CWorkflowView::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_ptLastDown = point;
    m_nLastDownFlags = nFlags;
    const CPoint lp = ToLogical(point);
    PendingAddProcess = PendingAddLink = WorkflowLinkMode = 0;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        OnDraw(&dc);
    }
    UnhighlightSelectedBox();
    DispatchSecondaryClick(nFlags, point);
    Sleep(kRightButtonPause);
    FinishDragOnRightButton(point);

    const int nElement = HitTestLinkCaption(lp.x, lp.y) ? 0 : HitTestProcessBox(lp.x, lp.y) ? 1 : 2;
    if (CFrameWnd* pFrame = GetParentFrame()) {
        CRect frame;
        pFrame->GetWindowRect(&frame);
        CMenu menu;
        if (menu.LoadMenu(ContextMenuResource(nElement, theApp.m_nWorkingPhase))) {
            CMenu* pPopup = menu.GetSubMenu(0);
            // A menu of plain items (empty space outside Designing) shows them as one popup.
            CMenu plain;
            if (!pPopup && plain.CreatePopupMenu()) {
                for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
                    CString text;
                    menu.GetMenuString(i, text, MF_BYPOSITION);
                    plain.AppendMenu(MF_STRING, menu.GetMenuItemID((int)i), text);
                }
                pPopup = &plain;
            }
            if (pPopup)
                pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, frame.left + point.x + 10, frame.top + point.y,
                                       this);
            plain.DestroyMenu();
            menu.DestroyMenu();
        }
        CoincidePreviousEndMode = CoincideNextBeginMode = 0;
        SelectedLinkTag = -1;
        m_pCoincideLink = nullptr;
    }
    Default();
}

// ---- Process and state definition ----

void CWorkflowView::OnProcessDefinition()
{
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const CPoint lp = ToLogical(m_ptLastDown);
    if (POSITION pos = HitTestLinkCaption(lp.x, lp.y)) {
        if (!DefineLinkState(static_cast<CWorkflowLink*>(pDoc->m_linkList.GetAt(pos))))
            return;
    } else if (POSITION box = HitTestProcessBox(lp.x, lp.y)) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(box));
        if (pBox->m_nProcessId > 0) {
            ProcessFormFromWorkflow = 1;
            long nProcessId = pBox->m_nProcessId;
            if (Shell())
                Shell()->OpenProcessForm(nProcessId, pBox->m_bForeignStep);
        } else {
            AfxMessageBox(IDS_PROCESS_DELETED);
        }
    } else {
        long nProcessId = pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;
        if (Shell())
            Shell()->OpenProcessForm(nProcessId, 0);
    }
    pDoc->m_bChanged = TRUE;
    pDoc->SaveToDatabase();
    pDoc->LoadFromDatabase();
    // The records the view pointed into were rebuilt.
    m_pClickedProcess = nullptr;
    m_pSelectedLink = nullptr;
    m_pMovedProcess = nullptr;
    m_pCoincideLink = nullptr;
    Invalidate(TRUE);
}

void CWorkflowView::OnStateDefinition()
{
    OnProcessDefinition();
}

void CWorkflowView::OnItsWorkflowDefinition()
{
    OnLButtonDblClk(m_nLastDownFlags, m_ptLastDown);
}

BOOL CWorkflowView::DefineLinkState(CWorkflowLink* pLink)
{
    CWorkflowDoc* pDoc = GetDocument();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const long nProcessId = pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;

    // The link as the model holds it now.
    if (pLink->m_nStateTag > -1) {
        CWorkflowLinkSet links(pDatabase);
        links.m_strFilter = "WorkflowState_Tag = " + IntToText(pLink->m_nStateTag) +
                            " AND NextProcessTag = " + IntToText(pLink->m_nNextProcessTag);
        links.Open();
        if (!links.IsEOF())
            pLink->m_nNextBeginStateTag = links.m_NextProcessBeginState_Tag;
        links.Close();
        CWorkflowStateSet state(pDatabase);
        state.m_strFilter = "Tag = " + IntToText(pLink->m_nStateTag);
        state.Open();
        if (!state.IsEOF())
            pLink->m_strStateCondition = state.m_Condition;
        state.Close();
    }

    // What the link leads from and to.
    int nSituation = 0;
    if (pLink->m_nPreviousProcessTag <= 0)
        nSituation = -1;
    else if (pLink->m_nNextProcessTag <= 0)
        nSituation = 1;
    const long nPreviousProcess = GetStepProcessId(pLink->m_nPreviousProcessTag);
    const long nNextProcess = GetStepProcessId(pLink->m_nNextProcessTag);
    BOOL bPreviousParameters = FALSE, bPreviousCommand = FALSE, bNextHasNoWorkflow = FALSE;
    for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
        CString parameters = pBox->m_strParameterValues;
        parameters.TrimRight();
        if (pBox->m_nProcessId == nPreviousProcess) {
            bPreviousParameters = bPreviousParameters || !parameters.IsEmpty();
            const BOOL bNoWorkflow = !HasWorkflow(pBox->m_nProcessId);
            if ((!pBox->m_strName.IsEmpty() && pBox->m_strName.Right(1) == ";") || !parameters.IsEmpty() || bNoWorkflow)
                nSituation = nSituation == 1 ? -2 : -1;
            if (pBox->m_strCategory == "Program Command")
                bPreviousCommand = TRUE;
        }
        if (pBox->m_nProcessId == nNextProcess) {
            const BOOL bNoWorkflow = !HasWorkflow(pBox->m_nProcessId);
            bNextHasNoWorkflow = bNextHasNoWorkflow || bNoWorkflow;
            const CString name = pBox->m_strName;
            const BOOL bOddEnd = name.IsEmpty() || !isalnum((unsigned char)name[name.GetLength() - 1]);
            if (bOddEnd || !parameters.IsEmpty() || bNoWorkflow)
                nSituation = nSituation == -1 ? -2 : 1;
        }
    }
    if (bPreviousParameters || bPreviousCommand)
        nSituation += 100;

    DialogIdTable[11] = NativeLanguageMode ? 10113 : 113;
    CStateDefinitionDlg dlg(nSituation, nullptr);
    dlg.m_pProcessBoxes = &pDoc->m_processList;
    dlg.m_nProcessId = nProcessId;
    dlg.m_nStateTag = pLink->m_nStateTag;
    dlg.m_nPreviousProcessTag = pLink->m_nPreviousProcessTag;
    dlg.m_nNextProcessTag = pLink->m_nNextProcessTag;
    dlg.m_strName = dlg.m_strNameOnOpen = pLink->m_strStateName;
    dlg.m_strNativeName = pLink->m_strStateShowName.IsEmpty() ? pLink->m_strStateName : pLink->m_strStateShowName;
    CString programmingName;
    MakeProgrammingName(pLink->m_strStateName, programmingName);
    pLink->m_strStateProgrammingName = programmingName;
    dlg.m_strProgrammingName = programmingName;
    dlg.m_strCondition = pLink->m_strStateCondition;
    dlg.m_strDescription = pLink->m_strStateDescription;
    dlg.m_strTag = IntToText(pLink->m_nStateTag);
    dlg.m_nNextBeginStateTag = pLink->m_nNextBeginStateTag;
    dlg.m_bNextHasNoWorkflow = bNextHasNoWorkflow;

    // The next process's begin state by its usual name, when none is chosen yet.
    if (dlg.m_nNextBeginStateTag < 0 && pLink->m_nNextProcessTag > 0 && nNextProcess != -1) {
        CWorkflowStateSet states(pDatabase);
        states.m_strFilter = "WorkflowProcess_ID = " + IntToText(nNextProcess);
        states.Open();
        for (; !states.IsEOF(); states.MoveNext())
            if (states.m_Workflow_State_Name == m_strBeginStateName) {
                dlg.m_nNextBeginStateTag = pLink->m_nNextBeginStateTag = states.m_Tag;
                break;
            }
        states.Close();
    }
    if (dlg.m_nNextBeginStateTag > -1) {
        CWorkflowStateSet states(pDatabase);
        states.m_strFilter = "Tag = " + IntToText(dlg.m_nNextBeginStateTag);
        states.Open();
        if (!states.IsEOF())
            dlg.m_strNextBeginState = states.m_Workflow_StateShow_Name + " :" + IntToText(states.m_Tag);
        states.Close();
    }

    const INT_PTR nResult = dlg.DoModal();
    m_bReloadPending = dlg.m_bConditionEdited;

    // A workflow keeps a begin state whose name begins with "Initial".
    if (dlg.m_strNameOnOpen.Left(7) == "Initial" && dlg.m_strName.Left(7) != "Initial") {
        std::set<long> begins;
        {
            CWorkflowLinkSet links(pDatabase);
            links.m_strFilter = "WorkflowProcess_ID = " + IntToText(nProcessId);
            links.Open();
            for (; !links.IsEOF(); links.MoveNext())
                if (links.m_PreviousProcessTag < 0 && links.m_WorkflowState_Tag != pLink->m_nStateTag)
                    begins.insert(links.m_WorkflowState_Tag);
            links.Close();
        }
        BOOL bOtherInitial = FALSE;
        for (long nTag : begins) {
            CWorkflowStateSet state(pDatabase);
            state.m_strFilter = "Tag = " + IntToText(nTag);
            state.Open();
            if (!state.IsEOF() && state.m_Programming_State_Name.Left(7) == "Initial")
                bOtherInitial = TRUE;
            state.Close();
        }
        if (!bOtherInitial) {
            AfxMessageBox(CString("Only one state has a 'Initial' as a head.\n") + "So, the state name can not be chaged.",
                          MB_OK);
            return FALSE;
        }
    }

    // A web form's workflow cannot hold the project's start state.
    if (pDoc->m_pProcess && pDoc->m_pProcess->m_strCategory == "Process Web Form") {
        CProjectInfoSet project(pDatabase);
        project.Open();
        if (!project.IsEOF()) {
            const long nStart = project.m_Start_State_Tag;
            BOOL bOurs = FALSE;
            if (nStart > -1) {
                CWorkflowStateSet state(pDatabase);
                state.m_strFilter = "Tag = " + IntToText(nStart) + " AND WorkflowProcess_ID = " + IntToText(nProcessId);
                state.Open();
                bOurs = !state.IsEOF();
                state.Close();
            }
            if (bOurs) {
                project.Edit();
                project.m_Start_State_Tag = -1;
                project.Update();
                if (nStart < kWorkflowDefinitionsNoStartState)
                    AfxMessageBox(CString("A 'Web Form' process can not own the project 'start state'!\n") +
                                      "The designing system has deleted it.",
                                  MB_OK);
            }
        }
        project.Close();
    }

    if (nResult != IDOK)
        return FALSE;
    CString name = dlg.m_strName;
    name.Trim();
    if (!theApp.CheckIdentifier(name))
        return FALSE;
    if (name != dlg.m_strNameOnOpen && name.CompareNoCase(m_strBeginStateName) == 0) {
        CString message;
        AfxFormatString1(message, 1608, m_strBeginStateName);
        AfxMessageBox(message, MB_OK);
        return FALSE;
    }

    pLink->m_strStateName = name;
    pLink->m_strStateShowName = dlg.m_strNativeName;
    programmingName.Empty();
    MakeProgrammingName(name, programmingName);
    pLink->m_strStateProgrammingName = programmingName;
    CString endTags;
    for (POSITION pos = dlg.m_listChosenEndStates.GetHeadPosition(); pos;)
        endTags += IntToText(static_cast<CModelItem*>(dlg.m_listChosenEndStates.GetNext(pos))->m_nID) + ",";
    pLink->m_strPreviousEndStateTags = endTags.IsEmpty() ? CString() : "," + endTags;
    pLink->m_nNextBeginStateTag = dlg.m_nNextBeginStateTag;
    pLink->m_strStateDescription = dlg.m_strDescription;
    if (!dlg.m_strCondition.IsEmpty())
        pLink->m_strStateCondition = dlg.m_strCondition;
    for (POSITION pos = pDoc->m_stateList.GetHeadPosition(); pos;) {
        auto* pState = static_cast<CWorkflowStateObject*>(pDoc->m_stateList.GetNext(pos));
        if (pState->m_nTag != pLink->m_nStateTag)
            continue;
        pState->m_strName = pLink->m_strStateName;
        pState->m_strShowName = pLink->m_strStateShowName;
        pState->m_strProgrammingName = programmingName;
        pState->m_strDescription = pLink->m_strStateDescription;
        pState->m_strCondition = pLink->m_strStateCondition;
    }
    pDoc->m_bChanged = TRUE;
    return TRUE;
}

// ---- Select rules of button steps ----

void CWorkflowView::OnRuleOfSelect()
{
    if (!(theApp.m_nWorkingPhase & 2) && !(theApp.m_nWorkingPhase & 32)) {
        AfxMessageBox(IDS_DESIGN_PHASE_ONLY);
        return;
    }
    if (!m_pClickedProcess || m_pClickedProcess->m_strName.Find("::Button Select") < 0) {
        AfxMessageBox("Failure! You should click a named 'Select' button first.", MB_OK);
        return;
    }
    ::SetCursor(WaitCursor);
    OpenSelectRule(GetDocument()->m_strOwnerObjectId, CommandItemId(m_pClickedProcess->m_strName),
                   "***   Set a loading select rule:   ***   ");
    ::SetCursor(ArrowCursor);
}

void CWorkflowView::EditButtonProcessCondition()
{
    if (m_nPickedTag < 0) {
        AfxMessageBox("You must click on a selecting a 'button' process node !", MB_OK);
        return;
    }
    const long nProcessId = GetStepProcessId(m_nPickedTag);
    if (nProcessId == -1)
        return;
    OpenSelectRule(GetDocument()->m_strOwnerObjectId, CommandItemId(GetStepProcessName(nProcessId)), "");
}

// ---- Variables, constants and strings ----

void CWorkflowView::OnLocalVariables()
{
    CWorkflowDoc* pDoc = GetDocument();
    ShowVariableDefinitionList(pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1, 1, 0);
}

void CWorkflowView::OnGlobalVariables()
{
    CWorkflowDoc* pDoc = GetDocument();
    ShowVariableDefinitionList(pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1, 0, 0);
}

void CWorkflowView::OnConstantDefinition()
{
    CWorkflowDoc* pDoc = GetDocument();
    ShowVariableDefinitionList(pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1, 0, 1);
}

void CWorkflowView::OnAddLocalVariable()
{
    CNameInputDlg input;
    // The name is checked and made a programming name below.
    input.m_bNoNameCheck = 1;
    input.m_strPrompt = NativeLanguageMode ? "变量名 \n( 拼音/英文 ):" : "Variable Name:";
    if (input.DoModal() != IDOK)
        return;
    if (HasDoubleByteChars(input.m_strName)) {
        AfxMessageBox(NativeLanguageMode ? "警告! 此'名字'必须是用 英文/拼音 字母组成."
                                         : "Warning! the 'Name' must be made of English/Latin characters.",
                      MB_OK);
        return;
    }
    CString name;
    MakeProgrammingName(input.m_strName, name);
    name.Trim();
    if (name.IsEmpty() || !(isalnum((unsigned char)name[0]) || name[0] == '_')) {
        AfxMessageBox(NativeLanguageMode ? "出错! 它不是以字母或 '_' 为首的表达式." : "Error! It is not a variable's format.",
                      MB_OK);
        return;
    }
    AfxMessageBox(NativeLanguageMode ? CString("在进程选单的一个项'编辑' / '本进程定义的局部变量'里,\n") +
                                           "你可以改变变量的值，或者删除这个变量."
                                     : CString("You may change this variable's value or delete this variable \n") +
                                           "in the item 'Edit'/‘Local Variable In Current Process’ of above menu.",
                  MB_OK);
    CString programmingType;
    const CString dataType = theApp.GuessDataTypeFromName(name, programmingType);
    const CString type = dataType == "Text" ? CString("CString") : programmingType;

    CWorkflowDoc* pDoc = GetDocument();
    CProcessVariableObject record;
    record.m_nSecondID = -1;
    record.m_nRowTag = -1;
    record.m_strClassName = type;
    record.m_strVariableName = name;
    record.m_nClassObjectID = 0;
    record.m_nProcessID = pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;
    record.m_bIsLocal = TRUE;
    record.m_bIsConstant = FALSE;
    if (!type.IsEmpty()) {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Class_Name = '" + SqlQuote(type) + "'";
        set.Open();
        if (!set.IsEOF())
            record.m_strInitialValue = set.m_Data_Initial_Value;
        set.Close();
    }
    CString prefix, postfix;
    GetVariableNameAffixes(prefix, postfix);
    record.m_strFurtherText2 = postfix;
    MakeProgrammingName(name + postfix, record.m_strProgrammingName);
    EditVariableDefinition(&record, 1, 0, TRUE);
    ShowLocalVariables = 1;
}

void CWorkflowView::OnStringTable()
{
    ResetDialogIdTable();
    CStringTableDlg dlg;
    dlg.m_bHideDelete = 1;
    dlg.DoModal();
}
