// The workflow view's state links: a new link drawn with two picks and named in the state dialog,
// a selected link tied to an inner state of the box pressed next, and, from inside a step's own
// workflow, one of its states tied to the link selected in the parent workflow.

#include "workflow/WorkflowView.h"

#include "common/TextConversions.h"
#include "common/OneOf.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/SelectListDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"

#include <cstring>
#include <set>
#include <vector>

namespace {

BOOL IsYesWord(const CString& text)
{
    return IsOneOf(text, {"Yes", "yes", "YES", "True", "true", "TRUE", "Ok", "ok", "OK"});
}

BOOL IsNoWord(const CString& text)
{
    return IsOneOf(text, {"No", "no", "NO", "False", "false", "FALSE", "Cancel", "cancel", "CANCEL"});
}

// A box whose two outputs are the answers to its question.
BOOL IsQuestionCommand(const CWorkflowProcessObject* pBox)
{
    return (pBox->m_strCategory == "Program Command" || pBox->m_strCategory == "Program Dialog") &&
           pBox->m_strName.Right(1) == "?";
}

// A box that may have one exit only.
BOOL IsSingleExit(const CWorkflowProcessObject* pBox)
{
    const CString& c = pBox->m_strCategory;
    const BOOL bQuestion = pBox->m_strName.Right(1) == "?";
    if ((BeginsWith(c, "Program Command") || BeginsWith(c, "Program Dialog")) && !bQuestion)
        return TRUE;
    if (!bQuestion)
        return FALSE;
    for (LPCTSTR kind : {"Program Command", "Program Dialog", "Program Coding", "Data Assignment", "Library Modular",
                         "Modular Coding", "Manual Coding"})
        if (BeginsWith(c, kind))
            return FALSE;
    return TRUE;
}

BOOL ParallelTransitionOn()
{
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "List_Name = 'Parallel Transition' AND  Item_Name = 'yes'";
    set.Open();
    const BOOL bOn = !set.IsEOF();
    set.Close();
    return bOn;
}

CWorkflowProcessObject* BoxOfTag(CWorkflowDoc* pDoc, long nTag)
{
    for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
        if (pBox->m_nTag == nTag)
            return pBox;
    }
    return nullptr;
}

CString ProcessName(long nProcessId)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + DecimalText(nProcessId);
    set.Open();
    const CString name = set.IsEOF() ? CString() : set.m_Name;
    set.Close();
    return name;
}

struct StateNames
{
    CString name, showName;
};

StateNames StateOfTag(long nTag)
{
    CWorkflowStateSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + DecimalText(nTag);
    set.Open();
    StateNames names;
    if (!set.IsEOF()) {
        names.name = set.m_Workflow_State_Name;
        names.showName = set.m_Workflow_StateShow_Name;
    }
    set.Close();
    return names;
}

void DeleteEntries(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

} // namespace

void CWorkflowView::PlaceNewLinkCaption(POSITION posPrevious, POSITION posNext)
{
    CWorkflowDoc* pDoc = GetDocument();
    auto* pFrom = posPrevious ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posPrevious)) : nullptr;
    auto* pTo = posNext ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posNext)) : nullptr;
    CPoint c;
    if (pFrom && pTo) {
        const CRect& f = pFrom->m_rcBox;
        const CRect& t = pTo->m_rcBox;
        const POINT cf = GetRectCenter(f.left, f.top, f.right, f.bottom);
        const POINT ct = GetRectCenter(t.left, t.top, t.right, t.bottom);
        const POINT p1 = GetBoxBorderPoint(cf.x, cf.y, ct.x, ct.y, f.left, f.top, f.right, f.bottom);
        const POINT p2 = GetBoxBorderPoint(ct.x, ct.y, cf.x, cf.y, t.left, t.top, t.right, t.bottom);
        c = CPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    } else if (!pFrom) {
        c = m_ptDragStart;
    } else {
        c = m_ptDragEnd;
    }
    m_rcWork.SetRect(c.x - 59, c.y + 15, c.x + 60, c.y - 14);
}

void CWorkflowView::CreateStateLinkFromPicks()
{
    ReleaseCapture();
    CWorkflowDoc* pDoc = GetDocument();
    POSITION posFrom = HitTestProcessBox(m_ptDragStart.x, m_ptDragStart.y);
    POSITION posTo = HitTestProcessBox(m_ptDragEnd.x, m_ptDragEnd.y);
    if (!posFrom && !posTo)
        return;
    auto removeLine = [this] {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        XorStateLinkLine(&dc);
    };
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint end = m_ptDragEnd;
        dc.LPtoDP(&end);
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(end)) {
            XorStateLinkLine(&dc);
            pDoc->m_bChanged = TRUE;
            return;
        }
    }
    auto* pFrom = posFrom ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posFrom)) : nullptr;
    auto* pTo = posTo ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posTo)) : nullptr;
    const BOOL bParallel = ParallelTransitionOn();

    auto linksLeaving = [pDoc](long nBoxTag) {
        std::vector<CWorkflowLink*> links;
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            if (pLink->m_nPreviousProcessTag == nBoxTag)
                links.push_back(pLink);
        }
        return links;
    };

    // The existing states the dialog offers.
    CObList offers;
    std::set<long> considered;
    auto offer = [&](CWorkflowLink* pLink, const CString& label) {
        auto* pItem = new CModelItemEx;
        pItem->m_strName = pLink->m_strStateName;
        pItem->m_strSecondText = pLink->m_strStateShowName;
        pItem->m_nID = pLink->m_nStateTag;
        pItem->m_strThirdText = label;
        offers.AddHead(pItem);
    };
    for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
        if (!considered.insert(pLink->m_nStateTag).second)
            continue;
        if (pLink->m_nPreviousProcessTag > 0 && pLink->m_nNextProcessTag < 0) {
            BOOL bTaken = FALSE;
            if (pFrom)
                for (CWorkflowLink* pOut : linksLeaving(pFrom->m_nTag))
                    bTaken = bTaken || pOut->m_strStateShowName == pLink->m_strStateShowName;
            if (!bTaken) {
                CWorkflowProcessObject* pBox = BoxOfTag(pDoc, pLink->m_nPreviousProcessTag);
                offer(pLink, " : " + DecimalText(pLink->m_nStateTag) + "    <--  process: " +
                                 ProcessName(pBox ? pBox->m_nProcessId : -1) + " : " + DecimalText(pLink->m_nPreviousProcessTag));
            }
        } else if (bParallel && (!pFrom || pFrom->m_nTag < 0) && pTo && pLink->m_nPreviousProcessTag < 0 &&
                   pLink->m_nNextProcessTag > 0 && pLink->m_nNextProcessTag != pTo->m_nTag) {
            CWorkflowProcessObject* pBox = BoxOfTag(pDoc, pLink->m_nNextProcessTag);
            offer(pLink, " : " + DecimalText(pLink->m_nStateTag) + "    -->  process: " +
                             ProcessName(pBox ? pBox->m_nProcessId : -1) + " : " + DecimalText(pLink->m_nNextProcessTag));
        } else if (bParallel && pFrom && pFrom->m_nTag > 0 && pLink->m_nPreviousProcessTag == pFrom->m_nTag) {
            offer(pLink, " : " + DecimalText(pLink->m_nStateTag) + "    <--  process: " + ProcessName(pFrom->m_nProcessId) +
                             " : " + DecimalText(pFrom->m_nTag));
        }
    }
    struct Cleanup
    {
        CObList& list;
        ~Cleanup() { DeleteEntries(list); }
    } cleanup{offers};

    // The default names.
    CString N, D;
    auto carries = [pDoc](auto test, const CString& text, BOOL bShowName) {
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            if (test(pLink) && (bShowName ? pLink->m_strStateShowName == text
                                          : pLink->m_strStateName.CompareNoCase(text) == 0))
                return TRUE;
        }
        return FALSE;
    };
    if (!pFrom || !pTo) {
        const BOOL bBegin = !pFrom;
        N = bBegin ? "Initial" : "Ended";
        D = NativeLanguageMode ? (bBegin ? "初始" : "结束") : N;
        auto open = [bBegin](CWorkflowLink* p) { return bBegin ? p->m_nPreviousProcessTag < 0 : p->m_nNextProcessTag < 0; };
        if (!bParallel) {
            while (carries(open, N, FALSE)) {
                N += "A";
                D += "A";
            }
            while (carries(open, D, TRUE)) {
                if (bBegin)
                    N += "1";
                D += "1";
            }
        }
    } else {
        if (HasDoubleByteChars(pTo->m_strName)) {
            N = "to_" + DecimalText(pTo->m_nProcessId);
        } else {
            int cut = pTo->m_strName.Find('_');
            if (cut < 0)
                cut = pTo->m_strName.Find(' ');
            N = "to_" + (cut >= 0 ? pTo->m_strName.Left(cut) : pTo->m_strName);
        }
        CString programming;
        MakeProgrammingName(N, programming);
        N = programming;
        D = (NativeLanguageMode ? "需_" : "to_") + pTo->m_strShowName;
        if (!bParallel) {
            auto leaving = [pFrom](CWorkflowLink* p) { return p->m_nPreviousProcessTag == pFrom->m_nTag; };
            while (carries(leaving, N, FALSE)) {
                N += "A";
                D += "A";
            }
            while (carries(leaving, D, TRUE))
                D += "1";
        }
    }

    // The state dialog, skipped while Ctrl is held at the second pick between two boxes.
    CString E = D, description, condition;
    long nChosenTag = -1;
    if (!(pTo && m_bCtrlDown)) {
        CNewMultiExistedDlg dlg(5);
        dlg.m_strKindWord.LoadString(NativeLanguageMode ? 11258 : 1258);
        dlg.m_strNameLabel = NativeLanguageMode ? "名字:" : "Name:";
        dlg.m_strDescriptionLabel = NativeLanguageMode ? "说明:" : "Description:";
        dlg.m_strExistingRadioText = NativeLanguageMode ? "已有的结束状态:" : "Existed End State:";
        dlg.m_strNewRadioText = NativeLanguageMode ? "新的结束状态:" : "New End State:";
        dlg.m_strTitle = NativeLanguageMode ? "设定一个状态名" : "Set A State";
        dlg.m_pItemList = &offers;
        dlg.m_bUseList = 1;
        dlg.m_bNewAllowed = 1;
        dlg.m_nChoice = 0;
        dlg.m_bNoCheck = 1;
        dlg.m_strNewName = D;
        if (dlg.DoModal() != IDOK) {
            removeLine();
            return;
        }
        E = dlg.m_strResultName;
        description = dlg.m_strDescription;
        nChosenTag = dlg.m_nResultID;
        if (NativeNameDisplay && HasDoubleByteChars(D) && nChosenTag >= 0)
            E = StateOfTag(nChosenTag).showName;
    }
    if (E.IsEmpty() || E == " ") {
        AfxMessageBox(1609);
        removeLine();
        return;
    }
    if (nChosenTag < 0)
        for (POSITION pos = offers.GetHeadPosition(); pos;)
            if (static_cast<CModelItem*>(offers.GetNext(pos))->m_strSecondText == E) {
                CString text;
                AfxFormatString1(text, 1750, E);
                AfxMessageBox(text);
                removeLine();
                return;
            }

    if (!pFrom) {
        BOOL bHasBegin = FALSE;
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            bHasBegin = bHasBegin || (pLink->m_nPreviousProcessTag < 0 && pLink->m_strStateName == m_strBeginStateName);
        }
        if (!bParallel && bHasBegin && E.CompareNoCase(m_strBeginStateName) == 0) {
            AfxMessageBox(1747);
            removeLine();
            return;
        }
        if (!bHasBegin && E != m_strBeginStateName) {
            // The first begin state of a workflow always has the unique begin name.
            N = m_strBeginStateName;
            E = "初始";
            nChosenTag = -1;
        } else if (E.CompareNoCase(m_strBeginStateName) == 0) {
            N = m_strBeginStateName;
            E = "初始";
        }
    } else {
        if (E.CompareNoCase(m_strBeginStateName) == 0) {
            CString text;
            AfxFormatString1(text, 1608, E);
            AfxMessageBox(text);
            removeLine();
            return;
        }
        E.TrimRight();
        const std::vector<CWorkflowLink*> outgoing = linksLeaving(pFrom->m_nTag);
        auto clashes = [&](const CString& candidate) {
            for (CWorkflowLink* pLink : outgoing)
                if (pLink->m_strStateName.CompareNoCase(candidate) == 0)
                    return TRUE;
            return FALSE;
        };
        const CString base = E;
        for (char letter = 'A'; clashes(E) && letter <= 'Z'; ++letter)
            E = base + letter;
        auto refuseSingleExit = [&] {
            CString text;
            AfxFormatString1(text, NativeLanguageMode ? 10330 : 330, DecimalText(pFrom->m_nProcessId));
            AfxMessageBox(text);
            theApp.WriteLog(text);
            removeLine();
        };
        const BOOL bSingle = IsSingleExit(pFrom), bQuestion = IsQuestionCommand(pFrom);
        int counted = 0;
        for (CWorkflowLink* pLink : outgoing) {
            ++counted;
            if (bSingle) {
                refuseSingleExit();
                return;
            }
            if (bQuestion && counted == 1) {
                if (IsYesWord(E)) {
                    E = "no";
                } else if (IsNoWord(E)) {
                    E = "yes";
                } else {
                    pLink->m_strStateName = pLink->m_strStateShowName = pLink->m_strStateProgrammingName = "yes";
                    E = "no";
                }
            } else if (bQuestion && counted == 2) {
                AfxMessageBox(NativeLanguageMode ? 10365 : 365);
                removeLine();
                return;
            }
        }
        if (nChosenTag >= 0)
            for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
                auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
                if (pLink->m_nStateTag == nChosenTag) {
                    condition = pLink->m_strStateCondition;
                    description = pLink->m_strStateDescription;
                }
            }
        if (outgoing.empty()) {
            if (bSingle) {
                refuseSingleExit();
                return;
            }
            if (bQuestion && !IsYesWord(E) && !IsNoWord(E))
                E = "yes";
        }
    }

    removeLine();
    if (m_nSelectionKind == 1)
        UnhighlightSelectedBox();
    m_nSelectionKind = 2;
    posFrom = HitTestProcessBox(m_ptDragStart.x, m_ptDragStart.y);
    posTo = HitTestProcessBox(m_ptDragEnd.x, m_ptDragEnd.y);
    if (!posFrom && !posTo)
        return;
    PlaceNewLinkCaption(posFrom, posTo);
    FitTextRect(m_rcWork, " " + E + " ");
    long nStateTag = nChosenTag;
    pDoc->AddStateLink(bParallel, posFrom, posTo, m_rcWork.left, m_rcWork.top, m_rcWork.right, m_rcWork.bottom, nStateTag,
                       N, E, condition, description);
    // The new link's lines, and a sibling renamed to yes or no, are drawn now, when the dialog
    // closes; the new state is then shown selected over them.
    Invalidate(TRUE);
    UpdateWindow();
    HighlightSelectedLink();
}

void CWorkflowView::RemindEnteringState()
{
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc->m_pProcess)
        return;
    const long p = pDoc->m_pProcess->m_nProcessID;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    long nParent = -1;
    {
        CProcessSubProcessSet set(pDatabase);
        set.m_strFilter = "Sub_ID = " + DecimalText(p);
        set.Open();
        if (!set.IsEOF())
            nParent = set.m_Process_ID;
        set.Close();
    }
    if (nParent < 0)
        return;
    long nStep = -1;
    {
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nParent) + " AND Sub_Process_ID = " + DecimalText(p);
        set.Open();
        if (!set.IsEOF())
            nStep = set.m_Tag;
        set.Close();
    }
    if (nStep < 0)
        return;
    CWorkflowLinkSet set(pDatabase);
    set.m_strFilter = "NextProcessTag = " + DecimalText(nStep);
    set.Open();
    const BOOL bMissing = set.IsEOF() || set.m_WorkflowState_Tag < 0;
    set.Close();
    if (!bMissing)
        return;
    if (NativeLanguageMode)
        AfxMessageBox("提醒. 请不要忘记在上一进程图 ( ID = " + DecimalText(nParent) + " ) 里\n" + "给本进程的父进程 ( id = " +
                      DecimalText(p) + " 的前端加上一个'进入' 状态。");
    else
        AfxMessageBox("Note. Please not forget to add an entering (or initial) state for parent process ( id = " +
                      DecimalText(p) + " ) in the workflow (ID = " + DecimalText(nParent) + " ).\n");
}

void CWorkflowView::AttachSelectedLinkToBox()
{
    CWorkflowDoc* pDoc = GetDocument();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const long nBox = SelectedBoxTag;
    long nPrevious = -1, nNext = -1, nNextBegin = -1, nSelectedState = -1;
    CString ends;
    {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(SelectedLinkTag);
        set.Open();
        if (!set.IsEOF()) {
            nPrevious = set.m_PreviousProcessTag;
            nNext = set.m_NextProcessTag;
            nNextBegin = set.m_NextProcessBeginState_Tag;
            ends = set.m_PreviousProcessEndState_Tags;
            nSelectedState = set.m_WorkflowState_Tag;
        }
        set.Close();
        if ((nBox == nPrevious && !ends.IsEmpty()) || (nBox == nNext && nNextBegin >= 0))
            return;
    }
    CWorkflowLink* pSelected = nullptr;
    for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
        if (pLink->m_nTag == SelectedLinkTag)
            pSelected = pLink;
    }
    const CString stateName = pSelected ? pSelected->m_strStateName : StateOfTag(nSelectedState).name;
    const long nInner = GetStepProcessId(nBox);

    // The inner workflow's links: (state, previous, next).
    struct InnerLink
    {
        long state, previous, next;
    };
    std::vector<InnerLink> inner;
    {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nInner);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            inner.push_back({set.m_WorkflowState_Tag, set.m_PreviousProcessTag, set.m_NextProcessTag});
        set.Close();
    }
    CObList items;
    struct Cleanup
    {
        CObList& list;
        ~Cleanup() { DeleteEntries(list); }
    } cleanup{items};
    auto addItem = [&](long nTag, const CString& suffixEnglish, const CString& suffixNative) {
        const StateNames names = StateOfTag(nTag);
        auto* pItem = new CModelItem;
        pItem->m_nID = nTag;
        pItem->m_strName = names.name + "        (Tag=" + DecimalText(nTag) + ")" + suffixEnglish;
        pItem->m_strSecondText = names.showName + "        (Tag=" + DecimalText(nTag) + ")" + suffixNative;
        items.AddTail(pItem);
    };
    auto runList = [&](const CString& prompt) -> CModelItem* {
        CSelectListDlg dlg;
        dlg.m_strTitle = prompt;
        dlg.m_pItemList = &items;
        if (dlg.DoModal() != IDOK)
            return nullptr;
        return dlg.m_pSelectedItem;
    };

    if (nBox == nPrevious) {
        std::vector<long> endStates;
        for (const InnerLink& l : inner)
            if (l.state >= 0 && l.previous >= 0 && l.next < 0 && endStates.size() < 100)
                endStates.push_back(l.state);
        if (endStates.empty())
            return;
        struct Leaving
        {
            long state;
            CString ends;
        };
        std::vector<Leaving> leaving;
        {
            CWorkflowLinkSet set(pDatabase);
            set.m_strFilter = "PreviousProcessTag = " + DecimalText(nBox);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                leaving.push_back({set.m_WorkflowState_Tag, set.m_PreviousProcessEndState_Tags});
            set.Close();
        }
        for (long tag : endStates) {
            CString english, native;
            for (const Leaving& l : leaving)
                if (l.ends.Find("," + DecimalText(tag) + ",") >= 0) {
                    const StateNames used = StateOfTag(l.state);
                    english = "   used/linked by state " + used.name + " Tag = " + DecimalText(l.state);
                    native = "   used/linked by state " + used.showName + " Tag = " + DecimalText(l.state);
                    break;
                }
            addItem(tag, english, native);
        }
        const CString prompt = NativeLanguageMode ? CString("为了状态联接, 指出上一进程的一个结束状态:")
                                                  : "Select a previous process state for the state '" + stateName +
                                                        "' (Tag=" + DecimalText(SelectedLinkTag) + ")";
        CModelItem* pChosen = runList(prompt);
        if (!pChosen)
            return;
        const CString tag = DecimalText(pChosen->m_nID);
        if (pChosen->m_strName.Find("used/linked") >= 0) {
            const CString tail = pChosen->m_strName.Mid(pChosen->m_strName.ReverseFind('T'));
            const CString question =
                NativeLanguageMode
                    ? "正在联接中的，前面的结束状态(Tag = " + tag + ")，它早已联接到另一个状态 (" + tail +
                          ")\n 你是否确定，要清除此早已有的旧的联接，而去建立现在你正想要的新的联接 ?"
                    : "The previous end state (Tag = " + tag + ") has aldready be linked to other state (" + tail +
                          ")\n Do you want to delete the old link and to create a new link ?";
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return;
        }
        const CString item = "," + tag + ",";
        auto removeItem = [&](CString& list) {
            list.Replace(item, ",");
            if (list == ",")
                list.Empty();
        };
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            if (pLink->m_nPreviousProcessTag == nBox)
                removeItem(pLink->m_strPreviousEndStateTags);
        }
        {
            CWorkflowLinkSet set(pDatabase);
            set.m_strFilter = "PreviousProcessTag = " + DecimalText(nBox);
            set.Open();
            for (int n = 0; !set.IsEOF() && n < 100; set.MoveNext(), ++n) {
                CString list = set.m_PreviousProcessEndState_Tags;
                removeItem(list);
                if (list != set.m_PreviousProcessEndState_Tags) {
                    set.Edit();
                    set.m_PreviousProcessEndState_Tags = list;
                    set.Update();
                }
            }
            set.Close();
        }
        if (pSelected) {
            CString list = pSelected->m_strPreviousEndStateTags + "," + tag + ",";
            while (list.Find(",,") >= 0)
                list.Replace(",,", ",");
            pSelected->m_strPreviousEndStateTags = list;
        }
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(SelectedLinkTag);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            if (set.m_PreviousProcessEndState_Tags.IsEmpty())
                set.m_PreviousProcessEndState_Tags = item;
            else
                set.m_PreviousProcessEndState_Tags += tag + ",";
            set.Update();
        }
        set.Close();
    } else if (nBox == nNext) {
        for (const InnerLink& l : inner)
            if (l.state >= 0 && l.previous < 0 && l.next >= 0 && items.GetCount() < 100)
                addItem(l.state, "", "");
        if (items.IsEmpty())
            return;
        CModelItem* pChosen = nullptr;
        if (items.GetCount() == 1) {
            pChosen = static_cast<CModelItem*>(items.GetHead());
        } else {
            const CString prompt = NativeLanguageMode ? CString("为了状态联接, 指出下一进程的一个开始状态：")
                                                      : "Select a next process's initial state for the state '" +
                                                            stateName + "' (Tag=" + DecimalText(SelectedLinkTag) + ")";
            pChosen = runList(prompt);
        }
        if (!pChosen)
            return;
        if (pSelected)
            pSelected->m_nNextBeginStateTag = pChosen->m_nID;
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(SelectedLinkTag);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_NextProcessBeginState_Tag = pChosen->m_nID;
            set.Update();
        }
        set.Close();
    }
    pDoc->m_bChanged = TRUE;
    CoincidePreviousEndMode = CoincideNextBeginMode = 0;
    SelectedLinkTag = -1;
    m_pCoincideLink = nullptr;
}

void CWorkflowView::CoincideClickedState(int nMode)
{
    CWorkflowDoc* pDoc = GetDocument();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    PendingAddProcess = PendingAddLink = 0;
    if (m_nSelectionKind == 1)
        UnhighlightSelectedBox();
    else if (m_nSelectionKind == 2)
        UnhighlightSelectedLink();
    m_nSelectionKind = 0;
    CWorkflowLink* pClicked = m_pCoincideLink;
    const long nProcess = pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;
    auto forget = [this] {
        SelectedLinkTag = -1;
        m_pCoincideLink = nullptr;
    };
    auto stepOfOtherProcess = [&](long nStepTag) {
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(nStepTag);
        set.Open();
        const BOOL bOther = !set.IsEOF() && set.m_Sub_Process_ID != nProcess;
        set.Close();
        return bOther;
    };
    auto askContinue = [&](UINT nWrong, int& mode) {
        AfxMessageBox(nWrong);
        if (AfxMessageBox(1719, MB_YESNO) != IDYES) {
            mode = 0;
            forget();
        }
    };
    if (nMode == 1) {
        CoincidePreviousEndMode = 0;
        if (SelectedLinkTag < 0 || SelectedLinkNextTag < 0) {
            CoincideNextBeginMode = 0;
            return;
        }
        if (stepOfOtherProcess(SelectedLinkNextTag)) {
            CoincidePreviousEndMode = 0;
            forget();
            return;
        }
        if (!pClicked || pClicked->m_nPreviousProcessTag != -1) {
            askContinue(1721, CoincideNextBeginMode);
            return;
        }
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(SelectedLinkTag);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_NextProcessBeginState_Tag = pClicked->m_nStateTag;
            set.Update();
        }
        set.Close();
        forget();
        AfxMessageBox(1728);
    } else {
        CoincideNextBeginMode = 0;
        if (SelectedLinkTag < 0 || SelectedLinkPreviousTag < 0) {
            CoincidePreviousEndMode = 0;
            forget();
            return;
        }
        if (stepOfOtherProcess(SelectedLinkPreviousTag)) {
            CoincidePreviousEndMode = CoincideNextBeginMode = 0;
            forget();
            return;
        }
        if (!pClicked || pClicked->m_nNextProcessTag != -1) {
            askContinue(1720, CoincidePreviousEndMode);
            return;
        }
        // Has a link out of the parent's box taken this end state already?
        long nHolder = -1;
        {
            CWorkflowLinkSet set(pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(SelectedLinkWorkflowId) +
                              " AND PreviousProcessTag = " + DecimalText(SelectedLinkPreviousTag);
            set.Open();
            for (; !set.IsEOF() && nHolder < 0; set.MoveNext())
                if (("," + set.m_PreviousProcessEndState_Tags + ",").Find("," + DecimalText(pClicked->m_nStateTag) + ",") >= 0)
                    nHolder = set.m_WorkflowState_Tag;
            set.Close();
        }
        if (nHolder >= 0) {
            CString text;
            AfxFormatString1(text, 1716, DecimalText(nHolder) + StateOfTag(nHolder).name + " : ");
            AfxMessageBox(text);
            if (AfxMessageBox(1719, MB_YESNO) != IDYES) {
                CoincidePreviousEndMode = 0;
                forget();
            }
            return;
        }
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(SelectedLinkTag);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            if (set.m_PreviousProcessEndState_Tags.IsEmpty())
                set.m_PreviousProcessEndState_Tags = ",";
            set.m_PreviousProcessEndState_Tags += DecimalText(pClicked->m_nStateTag) + ",";
            set.Update();
        }
        set.Close();
        forget();
        AfxMessageBox(1727);
    }
    CoincidePreviousEndMode = CoincideNextBeginMode = 0;
    pDoc->m_bChanged = TRUE;
}
