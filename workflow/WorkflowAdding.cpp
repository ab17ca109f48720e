// The workflow view's boxes of every kind: the placing operations the armed press runs, the
// chooser of the process a box stands for, the creation of the process's rows and of the step,
// the begin state of a workflow's first box, and Program Command Coding.

#include "workflow/WorkflowView.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/StatementEditor.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "diagram/GraphicsContainer.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/db/DBException.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <cstring>
#include <algorithm>
#include <memory>

#include <vector>

namespace {

BOOL IsFormOrDialogKind(const CString& kind)
{
    return BeginsWith(kind, "Program Form") || BeginsWith(kind, "Program Dialog");
}

// Plain kinds: neither program nor data-assignment processes.
BOOL IsPlainKind(const CString& kind)
{
    return !BeginsWith(kind, "Program") && !BeginsWith(kind, "Data");
}

// The process chooser's words, in the interface's language.
void SetProcessChooserTexts(CNewMultiExistedDlg& dlg)
{
    const UINT native = NativeLanguageMode ? 10000 : 0;
    dlg.m_strKindWord.LoadString(1244 + native);
    AfxFormatString1(dlg.m_strNewRadioText, 1255 + native, dlg.m_strKindWord);
    AfxFormatString1(dlg.m_strExistingRadioText, 1254 + native, dlg.m_strKindWord);
    dlg.m_strTitle.LoadString(1227 + native);
}

void ExecuteEdit(const CString& filter, const std::function<void(CProcessSet&)>& edit)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    if (!set.IsEOF()) {
        set.Edit();
        edit(set);
        set.Update();
    }
    set.Close();
}

} // namespace

// ---- The frame of the placing operations ----

void CWorkflowView::PlaceBox(CPoint point, const std::function<void(CPoint logical)>& step)
{
    CWorkflowDoc* pDoc = GetDocument();
    CPoint lp;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        lp = point;
        dc.DPtoLP(&lp);
    }
    if (!(theApp.m_nWorkingPhase & 2)) {
        AfxMessageBox(1678);
        return;
    }
    step(lp);
    pDoc->m_bChanged = TRUE;
    pDoc->SaveToDatabase();
    pDoc->LoadFromDatabase();
    Invalidate(TRUE);
}

void CWorkflowView::AddProcessBoxAt(CPoint point)
{
    PlaceBox(point, [&](CPoint lp) { AddChosenProcessBox(lp.x, lp.y, point.x, point.y, "Process"); });
}

void CWorkflowView::OnNewDataAssignmentProcess()
{
    const CPoint corner(0, 0);
    PlaceBox(corner, [&](CPoint lp) { AddChosenProcessBox(lp.x, lp.y, corner.x, corner.y, "Data Assignment"); });
}

// ---- The chooser step ----

void CWorkflowView::AddChosenProcessBox(int x, int y, int deviceX, int deviceY, CString kindText)
{
    ResetModes(FALSE);
    SelectedLinkTag = -1;
    m_pCoincideLink = nullptr;
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(CPoint(deviceX, deviceY))) {
        ReleaseCapture();
        return;
    }
    CWorkflowDoc* pDoc = GetDocument();
    const long nWorkflowProcess = pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;

    CNewMultiExistedDlg dlg(2);
    SetProcessChooserTexts(dlg);
    const long nRoot = theApp.FindOwnerProcess(nWorkflowProcess);
    dlg.m_nRootID = nRoot >= 0 ? nRoot : -1;
    dlg.m_nTreeDepth = nRoot >= 0 ? 3 : 2;
    dlg.m_bNewAllowed = 1;
    dlg.m_bUseList = 0;
    dlg.m_nChoice = 0;
    if (x == 0 && y == 0) {
        dlg.m_strNameLabel = NativeLanguageMode ? "名字:" : "Name:";
        dlg.m_strDescriptionLabel = NativeLanguageMode ? "说明:" : "Description:";
    } else if (m_nAddProcessKind <= 1) {
        dlg.m_nRootID = -1;
        dlg.m_nTreeDepth = -1;
    } else {
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = 1;
        DeleteAllObjects(m_pChoiceList);
        theApp.CollectDataAssignmentProcesses(nWorkflowProcess, m_pChoiceList, kindText);
        dlg.m_pItemList = m_pChoiceList;
    }
    if (dlg.DoModal() != IDOK || dlg.m_strResultName.IsEmpty()) {
        ReleaseCapture();
        return;
    }
    CString name = dlg.m_strResultName;
    name.TrimLeft();
    long nProcessId = dlg.m_nResultID;
    const BOOL bExisting = nProcessId > 0;

    // A program-style process may own local variables: it runs in its own workflow only.
    if (nProcessId >= 0) {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + DecimalText(nProcessId);
        set.Open();
        BOOL bRefused = FALSE;
        if (!set.IsEOF() && BeginsWith(set.m_Process_Category, "Program")) {
            const int colons = set.m_Programming_Name.Find("::");
            if (colons >= 0) {
                const CString after = set.m_Programming_Name.Mid(colons + 2);
                bRefused = !BeginsWith(after, "Button_") && !BeginsWith(after, "Button ");
            }
        }
        set.Close();
        if (bRefused) {
            AfxMessageBox(CString("Fail! Program-style process may own local variables.\n") +
                          "So, It can not be used and be run in other workflow.");
            return;
        }
    }
    CreateProcessBox(pDoc, CPoint(x, y), nProcessId, name, dlg.m_strDescription, bExisting, kindText);
}

void CWorkflowView::ChooseProcessForCommand(int, int, int deviceX, int deviceY, CString kindText)
{
    if (kindText != "Process Command")
        return;
    ResetModes(FALSE);
    SelectedLinkTag = -1;
    m_pCoincideLink = nullptr;
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(CPoint(deviceX, deviceY)))
        ReleaseCapture();
}

// ---- The creation ----

CString CWorkflowView::GetCommandKind(CString name)
{
    CString kind = "Command";
    const int colons = name.Find("::");
    if (colons < 0)
        return kind;
    CString idText = name.Left(colons);
    idText.Trim();
    if (!IsIntegerText(idText))
        return kind;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + idText;
    set.Open();
    if (!set.IsEOF()) {
        const CString type = set.m_Data_Type;
        if (BeginsWith(type, "Form"))
            kind = "Form";
        else if (BeginsWith(type, "Dialog"))
            kind = "Dialog";
        else if (BeginsWith(type, "Web Form"))
            kind = "Web Form";
    }
    set.Close();
    return kind;
}

void CWorkflowView::CreateProcessBox(CWorkflowDoc* pDoc, CPoint point, long& nProcessId, CString name,
                                     CString description, BOOL bExisting, CString kindText)
{
    if (m_nSelectionKind == 2)
        UnhighlightSelectedLink();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CProcessObject* pWorkflowProcess = pDoc->m_pProcess;
    const long nWorkflowProcess = pWorkflowProcess ? pWorkflowProcess->m_nProcessID : -1;

    BOOL bLinkTableEmpty = TRUE;
    {
        CWorkflowLinkSet set(pDatabase);
        set.Open();
        bLinkTableEmpty = set.IsEOF();
        set.Close();
    }
    // The workflow's sub-processes and their names.
    std::vector<long> subIds;
    std::vector<CString> subNames;
    {
        CProcessSubProcessSet set(pDatabase);
        set.m_strFilter = "Process_ID = " + DecimalText(nWorkflowProcess);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            subIds.push_back(set.m_Sub_ID);
        set.Close();
        subNames.resize(subIds.size());
        CProcessSet processes(pDatabase);
        processes.Open();
        for (; !processes.IsEOF(); processes.MoveNext())
            for (size_t i = 0; i < subIds.size(); ++i)
                if (subIds[i] == processes.m_Process_ID)
                    subNames[i] = processes.m_Name;
        processes.Close();
    }

    const char c = name.IsEmpty() ? '\0' : name[name.GetLength() - 1];
    if ((c == ';' || c == '?') && IsPlainKind(kindText)) {
        kindText = "Program Command";
        name.Replace(";;", ";");
    }
    if (IsFormOrDialogKind(kindText)) {
        for (size_t i = 0; i < subIds.size(); ++i)
            if (subNames[i] == name) {
                nProcessId = subIds[i];
                break;
            }
    } else if (!bExisting && (isalnum((unsigned char)c) || c == '_') && (unsigned char)c < 128) {
        for (const CString& sub : subNames)
            if (sub == name) {
                CString text;
                AfxFormatString1(text, 1768, name);
                AfxMessageBox(text);
                return;
            }
    }

    const BOOL bNew = nProcessId < 0;
    CString processName = name, showName = name;
    long nBoxTag = -1;
    CString parameterValues;

    // The rows of the process and of its step go in together: a failure leaves none of them.
    const BOOL bTransaction = pDatabase->BeginTrans();
    try {
        CProcessLink link;
        link.m_nProcessID = nProcessId;
        link.m_strName = name;
        CProcessObject* pProcess = link.GetProcess();
        if (!pProcess) {
            // The picked process's row is gone.
            if (bTransaction)
                pDatabase->Rollback();
            AfxMessageBox(IDS_PROCESS_DELETED);
            return;
        }
        std::unique_ptr<CProcessObject> process(pProcess);
        if (!bNew) {
            processName = pProcess->m_strName;
            if (!pProcess->m_strProcessShowName.IsEmpty())
                showName = pProcess->m_strProcessShowName;
        } else {
            const long nNewId = pProcess->m_nProcessID;
            NativeNameDisplay = HasDoubleByteChars(name) ? 1 : 0;
            if (!(NativeLanguageMode == 0 && theApp.CheckIdentifier(name))) {
                showName = name;
                if (IsFormOrDialogKind(kindText)) {
                    const int colons = name.Find("::");
                    processName = (colons >= 0 ? name.Left(colons) + "::" : CString()) + "Process__" + DecimalText(nNewId);
                    if (name.Right(1) == ";" || name.Right(1) == "?")
                        processName += name.Right(1);
                } else if (kindText != "Program Command") {
                    processName = "Process__" + DecimalText(nNewId);
                }
            }
            pProcess->m_strName = processName;
            pProcess->m_strProcessShowName = showName;
            pProcess->m_strCategory = kindText;
            pProcess->m_strDescription = description;
            // Its object row belongs to no workflow step.
            pProcess->m_nStepTag = -1;
            if (!CProcessObject::Save(pProcess))
                AfxThrowDBLayerException(AFX_SQL_ERROR, "The new process could not be written.");
            if (pWorkflowProcess) {
                auto* pSub = new CProcessLink;
                pSub->m_nProcessID = nNewId;
                pSub->m_strName = processName;
                pWorkflowProcess->m_subProcessList.AddTail(pSub);
            }
            CProcessSubProcessSet set(pDatabase);
            set.m_strFilter = "1 = 0";
            set.Open();
            set.AddNew();
            set.m_Process_ID = nWorkflowProcess;
            set.m_Sub_ID = nNewId;
            set.Update();
            set.Close();

            const CString owner = CProcessObject::GetOwnerMatterOfProcess(nWorkflowProcess);
            if (IsPlainKind(kindText) && owner != "-1" && TextToLong(owner) >= 0) {
                CMatterLink matterLink;
                std::unique_ptr<CMatterObject> pMatter(matterLink.GetMatter());
                if (!pMatter)
                    AfxThrowDBLayerException(AFX_SQL_ERROR, "The new object could not be written.");
                pMatter->m_strName = "subject_" + processName;
                pMatter->m_strShowName = (HasDoubleByteChars(showName) ? "项目_" : "subject_") + showName;
                pMatter->m_strDataType = "Folder";
                CMatterObject::Save(pMatter.get());
                CMatterSubMatterSet members(pDatabase);
                members.m_strFilter = "1 = 0";
                members.Open();
                members.AddNew();
                members.m_Matter_ID = TextToLong(owner);
                members.m_SubMatter_ID = pMatter->m_nMatterID;
                members.Update();
                members.Close();
                if (CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(1))
                    pObjects->SetNodeParent(DecimalText(pMatter->m_nMatterID), owner);
                // The process's object row: written by the process's save from its object list.
                auto* pObjectLink = new CMatterLink;
                pObjectLink->m_nMatterID = pMatter->m_nMatterID;
                pObjectLink->m_strName = pMatter->m_strName;
                pProcess->m_matterList.AddTail(pObjectLink);
                if (!CProcessObject::Save(pProcess))
                    AfxThrowDBLayerException(AFX_SQL_ERROR, "The new process could not be written.");
            }
        }
        nProcessId = pProcess->m_nProcessID;
        process.reset();
        CurrentProcessId = DecimalText(nProcessId);
        {
            long nStart = nWorkflowProcess;
            CString dataType;
            CurrentObjectId = DecimalText(theModelService.GetProcessMatter(nProcessId, nStart, dataType));
        }
        if (kindText != "Data Assignment") {
            CWorkflowSubProcessSet set(pDatabase);
            set.m_strFilter = "Sub_Process_ID = " + DecimalText(nProcessId);
            set.Open();
            for (; !set.IsEOF() && parameterValues.IsEmpty(); set.MoveNext())
                parameterValues = set.m_Function_Parameter_Values;
            set.Close();
        }
        nBoxTag = CWorkflowDoc::AddMarkedRow<CWorkflowSubProcessSet>(nWorkflowProcess, [&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = nProcessId;
            s.m_X1 = s.m_X2 = s.m_Y1 = s.m_Y2 = 0;
            if (!parameterValues.IsEmpty()) {
                s.m_Function_Parameter_Values = parameterValues;
                s.m_Function_Return_Value_Variables = parameterValues;
            }
        });
        if (bTransaction && !pDatabase->CommitTrans())
            AfxThrowDBLayerException(AFX_SQL_ERROR, "The new step's rows could not be written.");
    } catch (CDBException* e) {
        if (bTransaction)
            pDatabase->Rollback();
        const CString text = "The step could not be added: " + e->m_strError;
        e->Delete();
        if (bNew)
            nProcessId = -1;
        if (pWorkflowProcess && bNew && !pWorkflowProcess->m_subProcessList.IsEmpty()) {
            // The listed sub-process has no row any more.
            auto* pLast = static_cast<CProcessLink*>(pWorkflowProcess->m_subProcessList.GetTail());
            if (pLast->m_strName == processName) {
                pWorkflowProcess->m_subProcessList.RemoveTail();
                delete pLast;
            }
        }
        AfxMessageBox(text);
        theApp.WriteLog(text);
        return;
    }

    auto* pBox = new CWorkflowProcessObject;
    pBox->m_nTag = nBoxTag;
    pBox->m_nProcessId = nProcessId;
    pBox->m_strName = processName;
    pBox->m_strShowName = showName;
    pBox->m_strParameterValues = parameterValues;
    pBox->m_strReturnValueVariables = parameterValues;
    pBox->m_rcBox.SetRect(point.x, point.y, point.x + 50, point.y - 50);
    if (!name.IsEmpty()) {
        CSystemDefinedNameSet set(pDatabase);
        set.m_strFilter = "List_Name = 'Program Command End Symbol'";
        set.Open();
        BOOL bCommandEnd = FALSE;
        for (; !set.IsEOF() && !bCommandEnd; set.MoveNext())
            bCommandEnd = !set.m_Item_Name.IsEmpty() && set.m_Item_Name == name.Right(1);
        set.Close();
        if (bCommandEnd) {
            pBox->m_strCategory = "Program " + GetCommandKind(name);
            pBox->m_bConcurrent = TRUE;
        }
    }
    const BOOL bNoLinks = pDoc->m_linkList.IsEmpty();
    pDoc->m_processList.AddHead(pBox);
    if (pWorkflowProcess) {
        CProcessObject::Save(pWorkflowProcess);
        long a = nProcessId, b = nWorkflowProcess;
        pBox->m_bForeignStep = pWorkflowProcess->IsSameOrMemberClass(a, b) ? FALSE : TRUE;
        pWorkflowProcess->m_bModified = TRUE;
    }
    pDoc->m_bChanged = TRUE;
    pDoc->SaveToDatabase();

    if (!bNoLinks)
        return;
    // The first box of a workflow without links gets the workflow's begin state above it.
    POSITION posBox = pDoc->m_processList.GetHeadPosition();
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        PlaceNewLinkCaption(nullptr, posBox);
        FitTextRect(m_rcWork, "初始");
        DrawLinkConnectors(&dc, pDoc, -1, "初始", FALSE, FALSE, nullptr, posBox);
    }
    CRect state(point.x, point.y + 100, point.x + 50, point.y + 50);
    if (point.y + 100 > 0)
        state.SetRect(point.x, 0, point.x + 50, -50);
    long nStateTag = -1;
    pDoc->AddStateLink(FALSE, nullptr, posBox, state.left, state.top, state.right, state.bottom, nStateTag, "Initial",
                       "初始", "", "");
    HighlightSelectedLink();
    // Links into this workflow's box in the parent workflow now enter this begin state. Without a
    // box in a parent workflow there is nothing to enter (a step tag of -1 would name the open
    // ends of every workflow).
    const long nStepTag = pWorkflowProcess ? pWorkflowProcess->m_nStepTag : -1;
    if (nStateTag > 0 && nStepTag >= 0) {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "NextProcessTag = " + DecimalText(nStepTag);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_NextProcessBeginState_Tag < 0) {
                set.Edit();
                set.m_NextProcessBeginState_Tag = nStateTag;
                set.Update();
            }
        set.Close();
    }
    if (bLinkTableEmpty) {
        CString text;
        if (NativeLanguageMode)
            text = CString("注意! 一个长方形是表示一个进程操作， 而一个椭圆形是表示一个条件状态.\n") + "这里,'" + showName +
                   "' 是一个进程, 而 '" + "初始" + "'值是这个进程前的一个条件状态. \n" + "\n" +
                   "一般地讲，每一个进程之前都要列出了它的条件状态.\n" +
                   "一个系统只有满足(又处在)一个进程之前的条件(状态), 才容许去执行这个条件之后的进程.";
        else
            text = CString("Attention! a rectangle is that a process operation, and an oval to indicate a conditional "
                           "state. \n") +
                   "Here, '" + showName + "' is a process, '" + "初始" +
                   "'value is a conditional state before this process. \n" + "\n" +
                   "Generally speaking, at least one conditional state must be listed before each process. \n" +
                   "this conditional state controls whether the process can perform.";
        AfxMessageBox(text);
    }
}

// ---- Forms and dialogs ----

BOOL CWorkflowView::ChooseFormOrDialog(LPCTSTR typePrefix, int nEndMarkRule, CString& name, CString& description)
{
    CNewMultiExistedDlg dlg(2);
    SetProcessChooserTexts(dlg);
    dlg.m_nResultID = -1;
    dlg.m_bNewAllowed = 1;
    dlg.m_bUseList = 1;
    dlg.m_nChoice = 0;
    DeleteAllObjects(m_pChoiceList);
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        const int length = (int)strlen(typePrefix);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Data_Type.Left(length) != typePrefix)
                continue;
            // 0 ";" always, 1 "?" for a dialog that can be cancelled, ";" otherwise, 2 nothing.
            CString mark = nEndMarkRule == 2 ? "" : ";";
            if (nEndMarkRule == 1 && theModelService.HasMemberOfDataType(set.m_Matter_ID, "Button Cancel"))
                mark = "?";
            auto* pItem = new CModelItem;
            pItem->m_nID = set.m_Matter_ID;
            pItem->m_strName = DecimalText(set.m_Matter_ID) + "::" + set.m_Name + mark;
            pItem->m_strSecondText = DecimalText(set.m_Matter_ID) + "::" + set.m_FormShow_Name + mark;
            m_pChoiceList->AddTail(pItem);
        }
        set.Close();
    }
    dlg.m_pItemList = m_pChoiceList;
    const INT_PTR result = dlg.DoModal();
    // The entries are objects, not processes: no process id is handed on.
    dlg.m_nResultID = -1;
    if (result != IDOK || dlg.m_strResultName.IsEmpty()) {
        ReleaseCapture();
        return FALSE;
    }
    name = dlg.m_strResultName;
    name.TrimLeft();
    description = dlg.m_strDescription;
    return TRUE;
}

BOOL CWorkflowView::HasMessageTable()
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = 'Database Table Message'";
    set.Open();
    const BOOL bFound = !set.IsEOF();
    set.Close();
    if (bFound)
        return TRUE;
    if (NativeLanguageMode)
        AfxMessageBox(CString("注意! 在数据库中，没有一个数据库表的数据类型为‘数据库表信息'的物件.\n") +
                      "如果没有这样一个专门收集信息(message)的数据库表, 任何'等待型窗体'不可能工作'!\n" +
                      "您必须添加一个数据库表，其数据类型为“数据库表信息'，\n" +
                      "或者从物件目录的'菜单栏/构件'里，选取构建'表信息_排队'(Form_Message_Queue.comp)也行.\n");
    else
        AfxMessageBox(CString("Caution! there are no object whose data type is 'Database Table Message'.\n") +
                      "Without an objet (an message collection table) any 'waiting' form can not work.\n" +
                      "You must add database table whose data type is 'Database Table Message',\n" +
                      "or to auto-generate it from menu bar 'Components/Form_Message_Queue.comp'.");
    ReleaseCapture();
    SetCursor(ArrowCursor);
    Invalidate(TRUE);
    return FALSE;
}

void CWorkflowView::SetProcessTexts(long nProcessId, const CString& includeSource, const CString& description,
                                    BOOL bMethodIsName)
{
    if (nProcessId < 0)
        return;
    ExecuteEdit("Process_ID = " + DecimalText(nProcessId), [&](CProcessSet& set) {
        set.m_Include_Source = includeSource;
        set.m_Description = description;
        set.m_Method_Function = bMethodIsName ? set.m_Name : CString();
    });
}

void CWorkflowView::AddFormBoxAt(CPoint point)
{
    PlaceBox(point, [&](CPoint lp) {
        CString name, description;
        if (!ChooseFormOrDialog("Form", 0, name, description))
            return;
        long nProcessId = -1;
        CreateProcessBox(GetDocument(), lp, nProcessId, name, description, FALSE, "Program Form");
    });
}

void CWorkflowView::AddWaitingFormBoxAt(CPoint point)
{
    if (!HasMessageTable())
        return;
    PlaceBox(point, [&](CPoint lp) {
        CString name, description;
        if (!ChooseFormOrDialog("Form", 0, name, description))
            return;
        long nProcessId = -1;
        CreateProcessBox(GetDocument(), lp, nProcessId, name, description, FALSE, "Program Form Waiting");
        SetProcessTexts(nProcessId, "", "", FALSE);
    });
}

void CWorkflowView::AddDialogBoxAt(CPoint point)
{
    PlaceBox(point, [&](CPoint lp) {
        CString name, description;
        if (!ChooseFormOrDialog("Dialog", 1, name, description))
            return;
        long nProcessId = -1;
        CreateProcessBox(GetDocument(), lp, nProcessId, name, description, FALSE, "Program Dialog");
        SetProcessTexts(nProcessId, "", "Dialog for data transferring.", TRUE);
    });
}

void CWorkflowView::AddWaitingDialogBoxAt(CPoint point)
{
    if (!HasMessageTable())
        return;
    PlaceBox(point, [&](CPoint lp) {
        CString name, description;
        if (!ChooseFormOrDialog("Dialog", 2, name, description))
            return;
        long nProcessId = -1;
        CreateProcessBox(GetDocument(), lp, nProcessId, name, description, FALSE, "Program Dialog Waiting");
        SetProcessTexts(nProcessId, "", "Dialog for data transferring.", TRUE);
    });
}

// ---- Program commands ----

void CWorkflowView::AddCodingCommandBoxAt(CPoint point)
{
    PlaceBox(point, [&](CPoint lp) {
        ChooseProcessForCommand(lp.x, lp.y, point.x, point.y, "Process Command");
        long nProcessId = -1;
        const CString start = "exit(0);";
        CreateProcessBox(GetDocument(), lp, nProcessId, start, "", FALSE, "Program Command");
        if (nProcessId <= -1)
            return;
        m_bCommandCoding = TRUE;
        // The object that owns the new command: its own, or its nearest parent's.
        long nOwner = -1;
        long nProcess = nProcessId;
        std::vector<long> visited;
        while (nOwner < 0 && nProcess > 0 && std::find(visited.begin(), visited.end(), nProcess) == visited.end()) {
            visited.push_back(nProcess);
            CProcessMatterSet matters(theModelDatabase.m_pDatabase);
            matters.m_strFilter = "Process_ID = " + DecimalText(nProcess);
            matters.Open();
            if (!matters.IsEOF())
                nOwner = matters.m_Matter_ID;
            matters.Close();
            if (nOwner >= 0)
                break;
            CProcessSubProcessSet parents(theModelDatabase.m_pDatabase);
            parents.m_strFilter = "Sub_ID = " + DecimalText(nProcess);
            parents.Open();
            nProcess = parents.IsEOF() ? -1 : parents.m_Process_ID;
            parents.Close();
        }
        if (nOwner < 0)
            return;
        std::unique_ptr<CMatterObject> pOwner(CMatterObject::LoadOrCreate(nOwner));
        if (!pOwner)
            return;
        const CString code = RunStatementEditor(-8, "", pOwner.get(), nProcessId, "",
                                                "***   Add code as a program command:", start, "Program Command", 0);
        // The code written becomes the command, with its end mark, as Program Command Coding
        // stores it (the editor gives a statement back without its ";").
        StoreCommandText(nProcessId, WithCommandEnd(code, FALSE));
    });
}

CString CWorkflowView::WithCommandEnd(CString text, BOOL bCondition)
{
    text.TrimRight();
    if (!text.IsEmpty() && text.Right(1) != ";" && text.Right(1) != "?")
        text += bCondition ? "?" : ";";
    return text;
}

void CWorkflowView::StoreCommandText(long nProcessId, CString text)
{
    ExecuteEdit("Process_ID = " + DecimalText(nProcessId), [&](CProcessSet& set) {
        if (set.m_Process_Category == "Program Coding") {
            if (text.Right(1) != ";")
                text = text.IsEmpty() ? CString(";") : text.Left(text.GetLength() - 1) + ";";
            set.m_Program_Codes = text;
        } else if (set.m_Process_Category == "Program Command") {
            const CString command = text.IsEmpty() ? CString("exit(0);") : text;
            set.m_Name = set.m_ProcessShow_Name = set.m_Programming_Name = command;
        }
    });
}

void CWorkflowView::OnUpdateProgramCommandCoding(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedBoxTag != -1 && m_bCommandCoding);
}

void CWorkflowView::OnProgramCommandCoding()
{
    CWorkflowDoc* pDoc = GetDocument();
    const long nWorkflowProcess = pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;
    long nSelected = -1;
    CString text;
    BOOL bCondition = FALSE;
    if (!CurrentProcessId.IsEmpty() && nWorkflowProcess >= 0 && CurrentProcessId != DecimalText(nWorkflowProcess) &&
        IsIntegerText(CurrentProcessId)) {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + CurrentProcessId;
        set.Open();
        if (!set.IsEOF()) {
            nSelected = set.m_Process_ID;
            if (set.m_Process_Category == "Program Coding") {
                text = set.m_Program_Codes;
            } else if (set.m_Process_Category == "Program Command") {
                text = set.m_Name;
                text.TrimRight();
                bCondition = text.Right(1) == "?";
            }
        }
        set.Close();
    }
    CString section;
    {
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = bCondition ? "List_Name = 'Condition Section Name'" : "List_Name = 'Statement Section Name'";
        set.Open();
        if (!set.IsEOF())
            section = set.m_Item_Name;
        set.Close();
    }
    CProgramBuilderDlg dlg;
    dlg.m_nProcessId = nWorkflowProcess;
    dlg.m_nStepTag = SelectedBoxTag;
    dlg.m_bCallerFlag = 1;
    // The variables of the workflow's process.
    dlg.m_nSourceFlags = BUILDER_SOURCE_PROCESS;
    dlg.m_strProgram = text;
    dlg.m_strSection = "[" + section + "]";
    if (dlg.DoModal() != IDOK)
        return;
    text = WithCommandEnd(dlg.m_strProgram, bCondition);
    if (nSelected < 0) {
        long nProcessId = -1;
        CreateProcessBox(pDoc, m_ptDragStart, nProcessId, text, "", FALSE, "Program Command");
        pDoc->m_bChanged = TRUE;
        pDoc->SaveToDatabase();
        pDoc->LoadFromDatabase();
        Invalidate(TRUE);
        return;
    }
    StoreCommandText(nSelected, text);
}
