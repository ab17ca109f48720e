#include "workflow/WorkflowDoc.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelSchema.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/ResourceStrings.h"
#include "common/OneOf.h"
#include "dialogs/SelectListDlg.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/db/DBException.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cstring>
#include <set>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CWorkflowDoc, CDocument)

CWorkflowProcessObject::~CWorkflowProcessObject() = default;
CWorkflowStateObject::~CWorkflowStateObject() = default;

namespace {

// Runs work in one transaction of the model database: a failure undoes every write of it and
// passes on to the caller. Inside an open transaction the work joins it.
void WriteTogether(const std::function<void()>& work)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL bTransaction = pDatabase->BeginTrans();
    try {
        work();
    } catch (...) {
        if (bTransaction)
            pDatabase->Rollback();
        throw;
    }
    // An outermost commit that fails has undone everything: the caller learns it as a failure.
    if (bTransaction && !pDatabase->CommitTrans())
        AfxThrowDBLayerException(AFX_SQL_ERROR, "The workflow's rows could not be written.");
}

// Visits, in table order, the rows of TSet whose column holds one of the ids. The ids go into the
// filter as numbers, a few hundred at a time.
template <class TSet>
void ForRowsWithIds(LPCTSTR column, const std::set<long>& ids, const std::function<void(TSet&)>& visit)
{
    const size_t chunk = 400;
    std::vector<long> all(ids.begin(), ids.end());
    for (size_t start = 0; start < all.size(); start += chunk) {
        CString filter = CString(column) + " IN (";
        for (size_t i = start; i < all.size() && i < start + chunk; ++i) {
            if (i > start)
                filter += ",";
            filter += DecimalText(all[i]);
        }
        filter += ")";
        TSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            visit(set);
        set.Close();
    }
}

// A step process named "<integer>::<label>" stands for a button of a designed form: the item id
// and the label with leading blanks removed.
BOOL SplitButtonStep(const CString& name, long& nItem, CString& label)
{
    const int pos = name.Find("::");
    if (pos < 0)
        return FALSE;
    const CString number = name.Left(pos);
    if (!IsIntegerText(number))
        return FALSE;
    CString trimmed = number;
    trimmed.Trim();
    nItem = atol(trimmed);
    label = name.Mid(pos + 2);
    label.TrimLeft();
    return TRUE;
}

// The object each process works on (its own first PROCESS_MATTER row, or its nearest ancestor's),
// -1 for none, for an id below 1 and for a climb that meets a process again: the climb of
// ClimbToObjectProcess, made for many processes at once, one level per pair of reads.
std::map<long, long> OwnerObjectsOf(const std::set<long>& processes)
{
    std::map<long, long> owners;
    std::map<long, long> current; // start process -> process the climb stands at
    std::map<long, std::set<long>> met;
    for (long process : processes) {
        if (process < 1) {
            owners[process] = -1;
            continue;
        }
        current[process] = process;
        met[process].insert(process);
    }
    while (!current.empty()) {
        std::set<long> nodes;
        for (const auto& [start, node] : current)
            nodes.insert(node);
        std::map<long, long> matters;
        ForRowsWithIds<CProcessMatterSet>("Process_ID", nodes, [&](CProcessMatterSet& s) {
            matters.emplace(s.m_Process_ID, s.m_Matter_ID);
        });
        std::set<long> withoutMatter;
        for (long node : nodes)
            if (!matters.count(node))
                withoutMatter.insert(node);
        std::map<long, long> parents;
        ForRowsWithIds<CProcessSubProcessSet>("Sub_ID", withoutMatter, [&](CProcessSubProcessSet& s) {
            parents.emplace(s.m_Sub_ID, s.m_Process_ID);
        });
        for (auto it = current.begin(); it != current.end();) {
            const long start = it->first, node = it->second;
            auto matter = matters.find(node);
            if (matter != matters.end()) {
                owners[start] = matter->second;
                it = current.erase(it);
                continue;
            }
            auto parent = parents.find(node);
            if (parent == parents.end() || parent->second <= 0 || met[start].count(parent->second)) {
                owners[start] = -1;
                it = current.erase(it);
                continue;
            }
            met[start].insert(parent->second);
            it->second = parent->second;
            ++it;
        }
    }
    return owners;
}

CWorkflowDoc::BoxRow BoxRowOf(const CWorkflowProcessObject& box, long nWorkflowId)
{
    CWorkflowDoc::BoxRow row;
    row.sub = box.m_nProcessId;
    row.workflow = nWorkflowId;
    row.x1 = box.m_rcBox.left;
    row.y1 = box.m_rcBox.top;
    row.x2 = box.m_rcBox.right;
    row.y2 = box.m_rcBox.bottom;
    const CString* texts[9] = {&box.m_strParameterValues, &box.m_strMayUseVariables, &box.m_strReturnValueVariables,
                                &box.m_strMonitoringVariables, &box.m_strEntranceCondition, &box.m_strExitCondition,
                                &box.m_strFormalSpec, &box.m_strEndConditions, &box.m_strLinkToEndStates};
    for (int i = 0; i < 9; ++i)
        row.texts[i] = *texts[i];
    row.concurrent = box.m_bConcurrent;
    row.beingDeleted = box.m_bBeingDeleted;
    row.special = box.m_strSpecialProperty;
    return row;
}

// The text members of a box row in the order of BoxRow::texts.
CString* BoxTexts(CWorkflowSubProcessSet& s, int i)
{
    CString* texts[9] = {&s.m_Function_Parameter_Values, &s.m_Function_May_Use_Variables,
                         &s.m_Function_Return_Value_Variables, &s.m_Function_Monitoring_Variables,
                         &s.m_Entrance_Condition, &s.m_Exit_Condition, &s.m_Formal_Spec, &s.m_End_Conditions,
                         &s.m_Link_To_End_States};
    return texts[i];
}

CWorkflowDoc::BoxRow BoxRowOf(CWorkflowSubProcessSet& s)
{
    CWorkflowDoc::BoxRow row;
    row.sub = s.m_Sub_Process_ID;
    row.workflow = s.m_WorkflowProcess_ID;
    row.x1 = s.m_X1;
    row.y1 = s.m_Y1;
    row.x2 = s.m_X2;
    row.y2 = s.m_Y2;
    for (int i = 0; i < 9; ++i)
        row.texts[i] = *BoxTexts(s, i);
    row.concurrent = s.m_Concurrent;
    row.beingDeleted = s.m_Being_Deleted;
    row.special = s.m_Special_Property;
    return row;
}

// Assigns the columns in which now differs from before (every column without before).
#define PUT(field, member) \
    if (!before || !(before->field == now.field)) \
        s.member = now.field;

void PutBoxRow(CWorkflowSubProcessSet& s, const CWorkflowDoc::BoxRow& now, const CWorkflowDoc::BoxRow* before)
{
    PUT(sub, m_Sub_Process_ID)
    PUT(workflow, m_WorkflowProcess_ID)
    PUT(x1, m_X1)
    PUT(y1, m_Y1)
    PUT(x2, m_X2)
    PUT(y2, m_Y2)
    for (int i = 0; i < 9; ++i)
        if (!before || before->texts[i] != now.texts[i])
            *BoxTexts(s, i) = now.texts[i];
    PUT(concurrent, m_Concurrent)
    PUT(beingDeleted, m_Being_Deleted)
    PUT(special, m_Special_Property)
}

CWorkflowDoc::StateRow StateRowOf(CWorkflowStateSet& s)
{
    CWorkflowDoc::StateRow row;
    row.workflow = s.m_WorkflowProcess_ID;
    row.name = s.m_Workflow_State_Name;
    row.showName = s.m_Workflow_StateShow_Name;
    row.programmingName = s.m_Programming_State_Name;
    row.description = s.m_Description;
    row.condition = s.m_Condition;
    return row;
}

// The state a state row describes, its condition's object ids shown with their names.
void ReadStateObject(CWorkflowStateSet& s, CWorkflowStateObject& state)
{
    state.m_strName = s.m_Workflow_State_Name;
    state.m_strShowName = s.m_Workflow_StateShow_Name;
    state.m_strDescription = s.m_Description;
    MakeProgrammingName(state.m_strName, state.m_strProgrammingName);
    if (!s.m_Condition.IsEmpty())
        state.m_strCondition = theModelService.GetTextWithNames(s.m_Condition, 0);
}

void PutStateRow(CWorkflowStateSet& s, const CWorkflowDoc::StateRow& now, const CWorkflowDoc::StateRow* before)
{
    PUT(workflow, m_WorkflowProcess_ID)
    PUT(name, m_Workflow_State_Name)
    PUT(showName, m_Workflow_StateShow_Name)
    PUT(programmingName, m_Programming_State_Name)
    PUT(description, m_Description)
    PUT(condition, m_Condition)
}

CWorkflowDoc::LinkRow WorkflowDocLinkRowOf(CWorkflowLinkSet& s)
{
    CWorkflowDoc::LinkRow row;
    row.workflow = s.m_WorkflowProcess_ID;
    row.previous = s.m_PreviousProcessTag;
    row.next = s.m_NextProcessTag;
    row.nextBegin = s.m_NextProcessBeginState_Tag;
    row.state = s.m_WorkflowState_Tag;
    row.previousEnds = s.m_PreviousProcessEndState_Tags;
    row.x1 = s.m_X1;
    row.y1 = s.m_Y1;
    row.x2 = s.m_X2;
    row.y2 = s.m_Y2;
    return row;
}

CWorkflowDoc::LinkRow WorkflowDocLinkRowOf(const CWorkflowLink& link, long nWorkflowId)
{
    CWorkflowDoc::LinkRow row;
    row.workflow = nWorkflowId;
    row.previous = link.m_nPreviousProcessTag;
    row.next = link.m_nNextProcessTag;
    row.nextBegin = link.m_nNextBeginStateTag;
    row.state = link.m_nStateTag;
    row.previousEnds = link.m_strPreviousEndStateTags;
    row.x1 = link.m_rcCaption.left;
    row.y1 = link.m_rcCaption.top;
    row.x2 = link.m_rcCaption.right;
    row.y2 = link.m_rcCaption.bottom;
    return row;
}

void PutLinkRow(CWorkflowLinkSet& s, const CWorkflowDoc::LinkRow& now, const CWorkflowDoc::LinkRow* before)
{
    PUT(workflow, m_WorkflowProcess_ID)
    PUT(previous, m_PreviousProcessTag)
    PUT(previousEnds, m_PreviousProcessEndState_Tags)
    PUT(next, m_NextProcessTag)
    PUT(nextBegin, m_NextProcessBeginState_Tag)
    PUT(state, m_WorkflowState_Tag)
    PUT(x1, m_X1)
    PUT(y1, m_Y1)
    PUT(x2, m_X2)
    PUT(y2, m_Y2)
}

#undef PUT

// Writes the columns of a row found open in s where the record differs from the kept copy, and
// keeps the new copy. Nothing is written when nothing differs.
template <class TSet, class TRow>
void EditChangedColumns(TSet& s, long nTag, const TRow& now, std::map<long, TRow>& saved,
                        void (*put)(TSet&, const TRow&, const TRow*))
{
    auto found = saved.find(nTag);
    const TRow* before = found == saved.end() ? nullptr : &found->second;
    if (before && *before == now)
        return;
    s.Edit();
    put(s, now, before);
    s.Update();
    saved[nTag] = now;
}

// Writes a record into the row of its tag wherever that row stands, as EditChangedColumns does;
// FALSE when no row has the tag.
template <class TSet, class TRow>
BOOL EditRowOfTag(long nTag, const TRow& now, std::map<long, TRow>& saved, void (*put)(TSet&, const TRow&, const TRow*))
{
    TSet one(theModelDatabase.m_pDatabase);
    one.m_strFilter = "Tag = " + DecimalText(nTag);
    one.Open();
    const BOOL bFound = !one.IsEOF();
    if (bFound)
        EditChangedColumns(one, nTag, now, saved, put);
    one.Close();
    return bFound;
}

// The record of each tag that a save writes: the last one in list order, as each record
// overwrote the row of the one before it.
template <class TRecord>
std::unordered_map<long, TRecord*> LastRecordOfTag(CObList& list)
{
    std::unordered_map<long, TRecord*> records;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* pRecord = static_cast<TRecord*>(list.GetNext(pos));
        if (pRecord->m_nTag > -1)
            records[pRecord->m_nTag] = pRecord;
    }
    return records;
}

// Removes and deletes every element of the list for which drop is TRUE.
template <class TRecord>
void DropRecords(CObList& list, const std::function<BOOL(TRecord*)>& drop)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION current = pos;
        auto* pRecord = static_cast<TRecord*>(list.GetNext(pos));
        if (drop(pRecord)) {
            list.RemoveAt(current);
            delete pRecord;
        }
    }
}

// Asks the question of the string with the text for %1; TRUE on Yes.
BOOL WorkflowDocAskYesNo(UINT nId, const CString& text)
{
    CString question;
    AfxFormatString1(question, InterfaceLanguageId(nId), text);
    return AfxMessageBox(question, MB_YESNO) == IDYES;
}

} // namespace

BOOL CWorkflowDoc::IsNumberedTagTable(const CString& table)
{
    const ModelTableInfo* pTable = FindModelTable(table);
    if (!pTable)
        return FALSE;
    for (int i = 0; i < pTable->columnCount; ++i)
        if (strcmp(pTable->columns[i].name, "Tag") == 0)
            return pTable->columns[i].numbered;
    return FALSE;
}

CWorkflowDoc::~CWorkflowDoc()
{
    DeleteAllObjects(&m_processList);
    DeleteAllObjects(&m_stateList);
    DeleteAllObjects(&m_linkList);
    delete m_pProcess;
}

void CWorkflowDoc::Serialize(CArchive& ar)
{
    m_linkList.Serialize(ar);
}

BOOL CWorkflowDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

BOOL CWorkflowDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    return CDocument::OnOpenDocument(lpszPathName);
}

void CWorkflowDoc::OnCloseDocument()
{
    SetCursor(WaitCursor);
    if (m_pProcess)
        theModelService.CheckProcessFormButtons(m_pProcess->m_nProcessID);
    SetCursor(ArrowCursor);
    CDocument::OnCloseDocument();
}

long CWorkflowDoc::ProcessId() const
{
    return m_pProcess ? m_pProcess->m_nProcessID : -1;
}

// ---- Loading ----

int CWorkflowDoc::LoadFromDatabase()
{
    if (!m_pProcess)
        return 2;
    const long nProcessId = ProcessId();
    m_strOwnerObjectId = CProcessObject::GetOwnerMatterOfProcess(nProcessId);
    // The repairs of the three loads are kept together.
    WriteTogether([&] {
        LoadProcessBoxes();
        std::vector<std::pair<long, LinkRow>> links;
        {
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                links.emplace_back(set.m_Tag, WorkflowDocLinkRowOf(set));
            set.Close();
        }
        LoadStates(links);
        LoadStateLinks(links);
    });

    if (m_pProcess->Load(nProcessId) == 2)
        return 2;
    if (m_pProcess->m_strCategory.IsEmpty())
        m_pProcess->m_strCategory = "Process";

    std::set<long> boxTags;
    for (POSITION pos = m_processList.GetHeadPosition(); pos;)
        boxTags.insert(static_cast<CWorkflowProcessObject*>(m_processList.GetNext(pos))->m_nTag);
    DropRecords<CWorkflowLink>(m_linkList, [&](CWorkflowLink* pLink) -> BOOL {
        const BOOL bPrevious = boxTags.count(pLink->m_nPreviousProcessTag) != 0;
        const BOOL bNext = boxTags.count(pLink->m_nNextProcessTag) != 0;
        if (!bPrevious && !bNext)
            return TRUE;
        pLink->KeepLinePosition(TRUE);
        if (!bPrevious)
            pLink->m_nPreviousProcessTag = -1;
        if (!bNext)
            pLink->m_nNextProcessTag = -1;
        return FALSE;
    });
    DropUncarriedStates();
    return 3;
}

void CWorkflowDoc::LoadProcessBoxes()
{
    const long nProcessId = ProcessId();
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Sub_Process_ID = " + DecimalText(nProcessId);
        set.Open();
        if (!set.IsEOF() && m_pProcess->m_nStepTag != 0)
            m_pProcess->m_nStepTag = set.m_Tag;
        set.Close();
    }
    DeleteAllObjects(&m_processList);
    m_savedBoxes.clear();

    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId);
    set.m_strSort = "Tag ASC";
    set.Open();
    std::vector<std::pair<long, BoxRow>> rows;
    std::set<long> processes;
    for (; !set.IsEOF(); set.MoveNext()) {
        rows.emplace_back(set.m_Tag, BoxRowOf(set));
        processes.insert(set.m_Sub_Process_ID);
    }

    // What the boxes need of their processes, read once for all of them.
    struct ProcessFacts
    {
        CString name, showName, category, color;
    };
    std::map<long, ProcessFacts> facts;
    ForRowsWithIds<CProcessSet>("Process_ID", processes, [&](CProcessSet& s) {
        if (facts.count(s.m_Process_ID))
            return;
        ProcessFacts& f = facts[s.m_Process_ID];
        f.name = s.m_Name;
        f.showName = s.m_ProcessShow_Name;
        if (f.showName.IsEmpty()) {
            // A process without a show name takes its name as show name, in its row too.
            s.Edit();
            s.m_ProcessShow_Name = s.m_Name;
            s.Update();
            f.showName = f.name;
        }
        f.category = s.m_Process_Category;
        f.color = s.m_Node_Color;
    });
    std::set<long> withSubProcesses;
    ForRowsWithIds<CProcessSubProcessSet>("Process_ID", processes,
                                          [&](CProcessSubProcessSet& s) { withSubProcesses.insert(s.m_Process_ID); });
    std::set<long> items;
    for (const auto& [id, f] : facts) {
        long nItem;
        CString label;
        if (SplitButtonStep(f.name, nItem, label))
            items.insert(nItem);
    }
    std::map<long, BOOL> targetLists, dialogForms;
    ForRowsWithIds<CSubmitTargetsSet>("SubMatterID", items, [&](CSubmitTargetsSet& s) {
        targetLists.emplace(s.m_SubMatterID, !s.m_Target_Data_List.IsEmpty());
    });
    ForRowsWithIds<CFormSubMatterSet>("SubMatter_ID", items, [&](CFormSubMatterSet& s) {
        dialogForms.emplace(s.m_SubMatter_ID, s.m_Run_A_Dialog_Form > -1);
    });
    std::set<long> owned = processes;
    owned.insert(nProcessId);
    std::map<long, long> owners = OwnerObjectsOf(owned);
    const long nWorkflowOwner = owners[nProcessId];
    std::set<long> members;
    {
        CMatterSubMatterSet s(theModelDatabase.m_pDatabase);
        s.m_strFilter = "Matter_ID = " + DecimalText(nWorkflowOwner);
        s.Open();
        for (; !s.IsEOF(); s.MoveNext())
            members.insert(s.m_SubMatter_ID);
        s.Close();
    }

    set.MoveFirst();
    for (auto& [tag, row] : rows) {
        auto found = facts.find(row.sub);
        if (found == facts.end()) {
            set.Delete();
            set.MoveNext();
            continue;
        }
        const ProcessFacts& f = found->second;
        auto* pBox = new CWorkflowProcessObject;
        pBox->m_nTag = tag;
        pBox->m_nProcessId = row.sub;
        pBox->m_strName = f.name;
        pBox->m_strShowName = f.showName;
        pBox->m_rcBox = CRect(row.x1, row.y1, row.x2, row.y2);
        pBox->m_strParameterValues = row.texts[0];
        if (!row.texts[0].IsEmpty()) {
            pBox->m_strMayUseVariables = row.texts[1];
            pBox->m_strReturnValueVariables = row.texts[2];
        }
        pBox->m_strMonitoringVariables = row.texts[3];
        pBox->m_strEntranceCondition = row.texts[4];
        pBox->m_strExitCondition = row.texts[5];
        pBox->m_strFormalSpec = row.texts[6];
        pBox->m_strEndConditions = row.texts[7];
        pBox->m_strLinkToEndStates = row.texts[8];
        pBox->m_bConcurrent = row.concurrent;
        pBox->m_bBeingDeleted = row.beingDeleted;
        pBox->m_strSpecialProperty = row.special;
        pBox->m_strCategory = f.category.IsEmpty() ? CString("Process") : f.category;
        const long nOwner = owners[row.sub];
        pBox->m_bForeignStep = !(nOwner == nWorkflowOwner || members.count(nOwner));
        pBox->m_strNodeColor = f.color;

        long nItem;
        CString label;
        if (SplitButtonStep(f.name, nItem, label)) {
            const int count = (targetLists.count(nItem) && targetLists[nItem] ? 1 : 0) +
                              (dialogForms.count(nItem) && dialogForms[nItem] ? 1 : 0);
            if (count == 0 &&
                !BeginsWithOneOf(label, {"Button Create", "Button Save", "Button Open", "Button Close", "Button Exit"}))
                pBox->m_bDefined = FALSE;
        } else if (!withSubProcesses.count(row.sub) && f.category != "Data Assignment") {
            pBox->m_bDefined = FALSE;
        }
        if (pBox->m_strShowName.IsEmpty())
            pBox->m_strShowName = pBox->m_strName;
        m_processList.AddTail(pBox);

        // Variables without parameter values are cleared in the row too.
        if (row.texts[0].IsEmpty() && (!row.texts[1].IsEmpty() || !row.texts[2].IsEmpty())) {
            set.Edit();
            set.m_Function_May_Use_Variables.Empty();
            set.m_Function_Return_Value_Variables.Empty();
            set.Update();
            row.texts[1].Empty();
            row.texts[2].Empty();
        }
        m_savedBoxes[tag] = row;
        set.MoveNext();
    }
    set.Close();
    if (m_pProcess->m_strCategory.IsEmpty())
        m_pProcess->m_strCategory = "Process";
}

void CWorkflowDoc::LoadStates(const std::vector<std::pair<long, LinkRow>>& links)
{
    DeleteAllObjects(&m_stateList);
    m_savedStates.clear();
    std::set<long> inUse;
    for (const auto& [tag, row] : links)
        if (row.previous > 0 || row.next > 0)
            inUse.insert(row.state);

    CWorkflowStateSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(ProcessId());
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        if (!inUse.count(set.m_Tag)) {
            set.Delete();
            continue;
        }
        auto* pState = new CWorkflowStateObject;
        pState->m_nTag = set.m_Tag;
        ReadStateObject(set, *pState);
        m_stateList.AddTail(pState);
        m_savedStates[set.m_Tag] = StateRowOf(set);
    }
    set.Close();
}

void CWorkflowDoc::LoadStateLinks(const std::vector<std::pair<long, LinkRow>>& links)
{
    DeleteAllObjects(&m_linkList);
    m_savedLinks.clear();
    const long nProcessId = ProcessId();

    // The saving, loading and deleting buttons among the steps, by box tag.
    struct Button
    {
        CString keyword;
        long item;
    };
    std::map<long, Button> buttons;
    std::set<long> boxTags;
    for (POSITION pos = m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(m_processList.GetNext(pos));
        boxTags.insert(pBox->m_nTag);
        long nItem;
        CString label;
        if (pBox->m_strCategory != "Program Command" || !SplitButtonStep(pBox->m_strName, nItem, label))
            continue;
        for (LPCTSTR keyword : {"Button Save", "Button Load", "Button Delete Record"})
            if (label.Left((int)strlen(keyword)) == keyword) {
                buttons.emplace(pBox->m_nTag, Button{keyword, nItem});
                break;
            }
    }

    // The states the links carry: those of the workflow as the state load kept them, and any
    // other one read by its tag.
    std::map<long, CWorkflowStateObject*> states;
    for (POSITION pos = m_stateList.GetHeadPosition(); pos;) {
        auto* pState = static_cast<CWorkflowStateObject*>(m_stateList.GetNext(pos));
        states.emplace(pState->m_nTag, pState);
    }
    std::vector<bool> drop(links.size(), false);
    std::set<long> otherStates;
    for (size_t i = 0; i < links.size(); ++i) {
        const LinkRow& row = links[i].second;
        drop[i] = row.state < 0 || (row.previous < 0 && row.next < 0) ||
                  (row.previous >= 0 && !boxTags.count(row.previous)) || (row.next >= 0 && !boxTags.count(row.next));
        if (!drop[i] && !states.count(row.state))
            otherStates.insert(row.state);
    }
    std::vector<std::unique_ptr<CWorkflowStateObject>> others;
    ForRowsWithIds<CWorkflowStateSet>("Tag", otherStates, [&](CWorkflowStateSet& s) {
        if (states.count(s.m_Tag))
            return;
        auto pState = std::make_unique<CWorkflowStateObject>();
        ReadStateObject(s, *pState);
        states.emplace(s.m_Tag, pState.get());
        others.push_back(std::move(pState));
    });

    if (std::find(drop.begin(), drop.end(), true) != drop.end()) {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId);
        set.Open();
        for (size_t i = 0; !set.IsEOF() && i < links.size(); ++i) {
            if (drop[i])
                set.Delete();
            set.MoveNext();
        }
        set.Close();
    }

    const long nOwner = atol(m_strOwnerObjectId);
    for (size_t i = 0; i < links.size(); ++i) {
        if (drop[i])
            continue;
        const long tag = links[i].first;
        const LinkRow& row = links[i].second;
        auto* pLink = new CWorkflowLink;
        pLink->m_nTag = tag;
        pLink->m_nWorkflowProcessId = row.workflow;
        pLink->m_nPreviousProcessTag = row.previous < 0 ? -1 : row.previous;
        pLink->m_nNextProcessTag = row.next < 0 ? -1 : row.next;
        pLink->m_nNextBeginStateTag = row.nextBegin < 0 ? -1 : row.nextBegin;
        pLink->m_nStateTag = row.state < 0 ? -1 : row.state;
        pLink->m_strPreviousEndStateTags = row.previousEnds;
        pLink->m_rcCaption = CRect(row.x1, row.y1, row.x2, row.y2);
        auto button = buttons.find(pLink->m_nNextProcessTag);
        if (button != buttons.end())
            theModelService.CheckWebFormKeyWordItems(button->second.keyword, nOwner, button->second.item);
        auto state = states.find(pLink->m_nStateTag);
        if (state != states.end()) {
            pLink->m_strStateName = state->second->m_strName;
            pLink->m_strStateShowName = state->second->m_strShowName;
            pLink->m_strStateProgrammingName = state->second->m_strProgrammingName;
            pLink->m_strStateCondition = state->second->m_strCondition;
            pLink->m_strStateDescription = state->second->m_strDescription;
        }
        m_linkList.AddHead(pLink);
        m_savedLinks[tag] = row;
    }
}

// ---- Saving ----

void CWorkflowDoc::WriteKeepingCopies(const std::function<void()>& work)
{
    try {
        WriteTogether(work);
    } catch (...) {
        // The copies may hold columns the undone transaction wrote: the next save writes every
        // listed row whole.
        m_savedBoxes.clear();
        m_savedStates.clear();
        m_savedLinks.clear();
        throw;
    }
}

BOOL CWorkflowDoc::SaveToDatabase()
{
    if (!m_bChanged)
        return FALSE;
    SetCursor(WaitCursor);
    try {
        WriteKeepingCopies([&] {
            SaveProcessBoxes();
            SaveStates();
            SaveStateLinks();
        });
    } catch (...) {
        SetCursor(ArrowCursor);
        throw;
    }
    m_bChanged = FALSE;
    SetCursor(ArrowCursor);
    return TRUE;
}

void CWorkflowDoc::SaveProcessBoxes()
{
    const long nProcessId = ProcessId();
    auto records = LastRecordOfTag<CWorkflowProcessObject>(m_processList);
    WriteKeepingCopies([&] {
        std::set<long> written;
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId);
        set.m_strSort = "Tag ASC";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto found = records.find(set.m_Tag);
            if (found == records.end()) {
                set.Delete();
                continue;
            }
            EditChangedColumns(set, set.m_Tag, BoxRowOf(*found->second, nProcessId), m_savedBoxes, PutBoxRow);
            written.insert(set.m_Tag);
        }
        set.Close();
        // Listed boxes whose row stands elsewhere, and new boxes.
        for (POSITION pos = m_processList.GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(m_processList.GetNext(pos));
            const BoxRow now = BoxRowOf(*pBox, nProcessId);
            if (pBox->m_nTag == -1) {
                AddMarkedRow<CWorkflowSubProcessSet>(nProcessId,
                                                     [&](CWorkflowSubProcessSet& s) { PutBoxRow(s, now, nullptr); });
                continue;
            }
            if (written.count(pBox->m_nTag) || records[pBox->m_nTag] != pBox)
                continue;
            written.insert(pBox->m_nTag);
            // A box whose row is gone has nothing to write into; the next load drops it.
            EditRowOfTag(pBox->m_nTag, now, m_savedBoxes, PutBoxRow);
        }
    });
}

void CWorkflowDoc::SaveStates()
{
    const long nProcessId = ProcessId();
    for (POSITION pos = m_stateList.GetHeadPosition(); pos;) {
        auto* pState = static_cast<CWorkflowStateObject*>(m_stateList.GetNext(pos));
        MakeProgrammingName(pState->m_strName, pState->m_strProgrammingName);
    }
    auto rowOf = [&](const CWorkflowStateObject& state) {
        StateRow row;
        row.workflow = nProcessId;
        row.name = state.m_strName;
        row.showName = state.m_strShowName;
        row.programmingName = state.m_strProgrammingName;
        row.description = state.m_strDescription;
        // Stored expressions keep only the colon and id of each label.
        row.condition = StripLabelNames(0, state.m_strCondition);
        return row;
    };
    auto records = LastRecordOfTag<CWorkflowStateObject>(m_stateList);
    WriteKeepingCopies([&] {
        std::set<long> written;
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto found = records.find(set.m_Tag);
            if (found == records.end()) {
                set.Delete();
                continue;
            }
            EditChangedColumns(set, set.m_Tag, rowOf(*found->second), m_savedStates, PutStateRow);
            written.insert(set.m_Tag);
        }
        set.Close();
        for (POSITION pos = m_stateList.GetHeadPosition(); pos;) {
            auto* pState = static_cast<CWorkflowStateObject*>(m_stateList.GetNext(pos));
            const StateRow now = rowOf(*pState);
            if (pState->m_nTag > -1) {
                if (written.count(pState->m_nTag) || records[pState->m_nTag] != pState)
                    continue;
                written.insert(pState->m_nTag);
                if (EditRowOfTag(pState->m_nTag, now, m_savedStates, PutStateRow))
                    continue;
            }
            // A new state, or one whose row is gone: a new row, numbered by the database.
            CWorkflowStateSet added(theModelDatabase.m_pDatabase);
            added.m_strFilter = "1 = 0";
            added.Open();
            added.AddNew();
            PutStateRow(added, now, nullptr);
            added.Update();
            added.Close();
        }
    });
}

void CWorkflowDoc::FillPendingStates()
{
    // A link entering a box without a begin state takes the state of the one link that begins
    // the box's own workflow; a link leaving a box without end states takes the one end state of
    // the box's own workflow that no other link out of a box lists yet. Two candidates leave the
    // link as it is: the designer chooses.
    struct Pending
    {
        CWorkflowLink* pLink = nullptr;
        long process = -1;
        long begin = -1;
        CString ends;
        int candidates = 0;
    };
    std::map<long, long> boxProcess;
    for (POSITION pos = m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(m_processList.GetNext(pos));
        boxProcess.emplace(pBox->m_nTag, pBox->m_nProcessId);
    }
    std::vector<Pending> begins, ends;
    CString usedEnds;
    std::set<long> processes;
    for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CWorkflowLink*>(m_linkList.GetNext(pos));
        if (pLink->m_nNextProcessTag > -1 && pLink->m_nNextBeginStateTag < 0) {
            auto box = boxProcess.find(pLink->m_nNextProcessTag);
            if (box != boxProcess.end()) {
                Pending p;
                p.pLink = pLink;
                p.process = box->second;
                begins.push_back(p);
                processes.insert(box->second);
            }
        }
        if (pLink->m_nPreviousProcessTag > -1) {
            if (!pLink->m_strPreviousEndStateTags.IsEmpty()) {
                usedEnds += pLink->m_strPreviousEndStateTags;
            } else {
                auto box = boxProcess.find(pLink->m_nPreviousProcessTag);
                if (box != boxProcess.end()) {
                    Pending p;
                    p.pLink = pLink;
                    p.process = box->second;
                    ends.push_back(p);
                    processes.insert(box->second);
                }
            }
        }
    }
    if (processes.empty())
        return;
    ForRowsWithIds<CWorkflowLinkSet>("WorkflowProcess_ID", processes, [&](CWorkflowLinkSet& s) {
        if (s.m_WorkflowState_Tag <= 0)
            return;
        if (s.m_PreviousProcessTag < 0)
            for (Pending& p : begins)
                if (p.process == s.m_WorkflowProcess_ID) {
                    p.begin = ++p.candidates == 1 ? s.m_WorkflowState_Tag : -1;
                    break;
                }
        if (s.m_NextProcessTag < 0 && usedEnds.Find("," + DecimalText(s.m_WorkflowState_Tag) + ",") < 0)
            for (Pending& p : ends)
                if (p.process == s.m_WorkflowProcess_ID) {
                    p.ends = ++p.candidates == 1 ? "," + DecimalText(s.m_WorkflowState_Tag) + "," : CString();
                    break;
                }
    });
    for (const Pending& p : begins)
        if (p.begin > 0)
            p.pLink->m_nNextBeginStateTag = p.begin;
    for (const Pending& p : ends)
        if (!p.ends.IsEmpty())
            p.pLink->m_strPreviousEndStateTags = p.ends;
}

void CWorkflowDoc::SavePositionsOf(const std::set<long>& boxTags, const std::set<long>& linkTags)
{
    const long nProcessId = ProcessId();
    auto boxes = LastRecordOfTag<CWorkflowProcessObject>(m_processList);
    auto links = LastRecordOfTag<CWorkflowLink>(m_linkList);
    WriteKeepingCopies([&] {
        ForRowsWithIds<CWorkflowSubProcessSet>("Tag", boxTags, [&](CWorkflowSubProcessSet& set) {
            auto found = boxes.find(set.m_Tag);
            if (found != boxes.end())
                EditChangedColumns(set, set.m_Tag, BoxRowOf(*found->second, nProcessId), m_savedBoxes, PutBoxRow);
        });
        ForRowsWithIds<CWorkflowLinkSet>("Tag", linkTags, [&](CWorkflowLinkSet& set) {
            auto found = links.find(set.m_Tag);
            if (found != links.end())
                EditChangedColumns(set, set.m_Tag, WorkflowDocLinkRowOf(*found->second, nProcessId), m_savedLinks, PutLinkRow);
        });
    });
}

void CWorkflowDoc::SaveStateLinks()
{
    const long nProcessId = ProcessId();
    FillPendingStates();
    auto records = LastRecordOfTag<CWorkflowLink>(m_linkList);
    WriteKeepingCopies([&] {
        std::set<long> written;
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto found = records.find(set.m_Tag);
            if (found == records.end() || written.count(set.m_Tag))
                continue;
            EditChangedColumns(set, set.m_Tag, WorkflowDocLinkRowOf(*found->second, nProcessId), m_savedLinks, PutLinkRow);
            written.insert(set.m_Tag);
        }
        set.Close();
        for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(m_linkList.GetNext(pos));
            const LinkRow now = WorkflowDocLinkRowOf(*pLink, nProcessId);
            if (pLink->m_nTag > -1) {
                if (written.count(pLink->m_nTag) || records[pLink->m_nTag] != pLink)
                    continue;
                written.insert(pLink->m_nTag);
                if (EditRowOfTag(pLink->m_nTag, now, m_savedLinks, PutLinkRow))
                    continue;
            }
            AddMarkedRow<CWorkflowLinkSet>(nProcessId, [&](CWorkflowLinkSet& s) { PutLinkRow(s, now, nullptr); });
        }
    });
}

// ---- Editing ----

void CWorkflowDoc::AddStateLink(BOOL bTakeEndStates, POSITION posPrevious, POSITION posNext, int left, int top,
                                int right, int bottom, long& nStateTag, CString strName, CString strShowName,
                                CString strCondition, CString strDescription)
{
    m_bChanged = TRUE;
    const long nProcessId = ProcessId();
    if (nStateTag < 0) {
        CString programmingName;
        MakeProgrammingName(strName, programmingName);
        nStateTag = AddMarkedRow<CWorkflowStateSet>(nProcessId, [&](CWorkflowStateSet& s) {
            s.m_Workflow_State_Name = strName;
            s.m_Workflow_StateShow_Name = strShowName;
            s.m_Programming_State_Name = programmingName;
            s.m_Condition = StripLabelNames(0, strCondition);
            s.m_Description = strDescription;
        });
        // The first state made in a project becomes the project's starting state.
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.m_strFilter = "Start_State_Tag < 0";
        info.Open();
        if (!info.IsEOF()) {
            info.Edit();
            info.m_Start_State_Tag = nStateTag;
            info.Update();
        }
        info.Close();
    }
    auto* pState = new CWorkflowStateObject;
    pState->m_nTag = nStateTag;
    pState->m_strName = strName;
    pState->m_strShowName = strShowName;
    pState->m_strCondition = strCondition;
    pState->m_strDescription = strDescription;
    m_stateList.AddHead(pState);

    auto* pPrevious = posPrevious ? static_cast<CWorkflowProcessObject*>(m_processList.GetAt(posPrevious)) : nullptr;
    auto* pNext = posNext ? static_cast<CWorkflowProcessObject*>(m_processList.GetAt(posNext)) : nullptr;

    // The begin state of the next box's own workflow: its one link with an open begin.
    long nBeginState = -1;
    if (pNext && pNext->m_nTag > -1) {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(pNext->m_nProcessId) + " AND PreviousProcessTag = -1";
        set.Open();
        int count = 0;
        for (; !set.IsEOF(); set.MoveNext())
            if (++count == 1)
                nBeginState = set.m_WorkflowState_Tag;
        set.Close();
        if (count != 1)
            nBeginState = -1;
    }

    // The end states of the previous box's own workflow that no other link out of the box takes.
    CString endStates;
    if (pPrevious && pPrevious->m_nTag > -1) {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(pPrevious->m_nProcessId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_NextProcessTag == -1)
                endStates += (endStates.IsEmpty() ? "," : "") + DecimalText(set.m_WorkflowState_Tag) + ",";
        set.Close();
        if (!endStates.IsEmpty()) {
            set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(nProcessId) +
                              " AND PreviousProcessTag = " + DecimalText(pPrevious->m_nTag);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (!set.m_PreviousProcessEndState_Tags.IsEmpty())
                    RemoveListItemsBySeparator(endStates, set.m_PreviousProcessEndState_Tags, ",");
            set.Close();
            if (endStates == "," || endStates == ",,")
                endStates.Empty();
        }
        if (!endStates.IsEmpty()) {
            const int second = endStates.Find(',', 1);
            if (second > 0)
                endStates = endStates.Left(second + 1);
        }
    }
    if (bTakeEndStates && !m_linkList.IsEmpty()) {
        for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(m_linkList.GetNext(pos));
            if (pLink->m_nStateTag == nStateTag) {
                endStates = pLink->m_strPreviousEndStateTags;
                break;
            }
        }
    }
    if (!endStates.IsEmpty()) {
        CString question;
        if (NativeLanguageMode != 0)
            question = "注意。新建立的状态联接线的前端, 将接上前一进程图中结束状态列: '" + endStates + "'\n" +
                       "接受(Yes), 或者 不接受(No) ?\n" + "如果你不接受，请以后自己再定义联接线的前端的联接方式.\n";
        else
            question = "Current state link 'Previous Process EndState Tags' is in the list " + endStates;
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            endStates.Empty();
    }

    const long nPreviousTag = pPrevious ? pPrevious->m_nTag : -1;
    const long nNextTag = pNext ? pNext->m_nTag : -1;
    const long nLinkTag = AddMarkedRow<CWorkflowLinkSet>(nProcessId, [&](CWorkflowLinkSet& s) {
        s.m_PreviousProcessTag = nPreviousTag;
        s.m_NextProcessTag = nNextTag;
        s.m_PreviousProcessEndState_Tags = endStates;
        s.m_X1 = left;
        s.m_Y1 = top;
        s.m_X2 = right;
        s.m_Y2 = bottom;
        s.m_NextProcessBeginState_Tag = -1;
        s.m_WorkflowState_Tag = nStateTag;
    });

    const CRect caption(left, top, right, bottom);
    auto* pLink = new CWorkflowLink(nPreviousTag, nNextTag, caption, "  " + strShowName + "  ");
    pLink->m_rcCaption = caption;
    pLink->m_nStateTag = nStateTag;
    pLink->m_strStateName = strName;
    pLink->m_strStateShowName = strShowName;
    pLink->m_nNextBeginStateTag = nBeginState;
    pLink->m_strPreviousEndStateTags = endStates;
    pLink->m_strStateCondition = strCondition;
    pLink->m_strStateDescription = strDescription;
    pLink->m_nTag = nLinkTag;
    pLink->m_nWorkflowProcessId = nProcessId;
    m_linkList.AddHead(pLink);
    SaveToDatabase();
}

void CWorkflowDoc::DeleteFirstProcessBox()
{
    m_bChanged = TRUE;
    if (m_processList.IsEmpty())
        return;
    auto* pBox = static_cast<CWorkflowProcessObject*>(m_processList.GetHead());
    const CString text = pBox->m_strShowName + " :" + DecimalText(pBox->m_nProcessId);
    if (!WorkflowDocAskYesNo(IDS_DELETE_ITEM_QUESTION, text))
        return;
    if (AfxMessageBox(InterfaceLanguageId(IDS_DELETE_SURE_AGAIN), MB_YESNO) != IDYES)
        return;
    const long nTag = pBox->m_nTag;
    m_processList.RemoveHead();
    delete pBox;
    if (nTag > -1) {
        // Only this workflow's row: another workflow may number its boxes alike.
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = " + DecimalText(nTag) + " AND WorkflowProcess_ID = " + DecimalText(ProcessId());
        set.Open();
        if (!set.IsEOF())
            set.Delete();
        set.Close();
    }
    DropRecords<CWorkflowLink>(m_linkList, [&](CWorkflowLink* pLink) -> BOOL {
        const BOOL bPrevious = pLink->m_nPreviousProcessTag == nTag;
        const BOOL bNext = pLink->m_nNextProcessTag == nTag;
        if (bPrevious && bNext)
            return TRUE;
        if (bPrevious)
            pLink->m_nPreviousProcessTag = -1;
        if (bNext)
            pLink->m_nNextProcessTag = -1;
        return pLink->m_nPreviousProcessTag == -1 && pLink->m_nNextProcessTag == -1;
    });
}

void CWorkflowDoc::DeleteStateLink()
{
    m_bChanged = TRUE;
    if (m_linkList.IsEmpty())
        return;
    auto* pHead = static_cast<CWorkflowLink*>(m_linkList.GetHead());
    const long nState = pHead->m_nStateTag;
    if (!WorkflowDocAskYesNo(IDS_DELETE_ITEM_QUESTION, pHead->m_strStateShowName + " :" + DecimalText(nState)))
        return;
    if (nState <= 0)
        return;
    const long nProcessId = ProcessId();
    const CString stateFilter = "WorkflowState_Tag = " + DecimalText(nState);

    // The boxes the state's links leave, and the box the last of them enters.
    std::vector<long> previousTags;
    long nNext = -1;
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = stateFilter;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (std::find(previousTags.begin(), previousTags.end(), set.m_PreviousProcessTag) == previousTags.end())
                previousTags.push_back(set.m_PreviousProcessTag);
            nNext = set.m_NextProcessTag;
        }
        set.Close();
    }
    long nPrevious = -1;
    if (previousTags.size() == 1) {
        nPrevious = previousTags.front();
    } else if (previousTags.size() > 1) {
        // The names of the boxes behind the tags.
        std::map<long, long> boxProcess;
        {
            CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowProcess_ID =  " + DecimalText(nProcessId);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (std::find(previousTags.begin(), previousTags.end(), set.m_Tag) != previousTags.end())
                    boxProcess.emplace(set.m_Tag, set.m_Sub_Process_ID);
            set.Close();
        }
        std::set<long> processes;
        for (const auto& [tag, process] : boxProcess)
            processes.insert(process);
        std::map<long, std::pair<CString, CString>> names;
        ForRowsWithIds<CProcessSet>("Process_ID", processes, [&](CProcessSet& s) {
            CString name = s.m_Name, showName = s.m_ProcessShow_Name;
            const int first = name.Find("::");
            if (first >= 0)
                name = name.Mid(first + 2);
            const int colon = showName.ReverseFind(':');
            if (colon > 0 && showName[colon - 1] == ':')
                showName = showName.Mid(colon + 1);
            names.emplace(s.m_Process_ID, std::make_pair(name, showName));
        });
        CObList items;
        for (long tag : previousTags) {
            auto* pItem = new CModelItem;
            pItem->m_nID = tag;
            auto process = boxProcess.find(tag);
            auto name = process == boxProcess.end() ? names.end() : names.find(process->second);
            const CString ending = " (" + DecimalText(tag) + ")";
            pItem->m_strName = (name == names.end() ? CString() : name->second.first) + ending;
            pItem->m_strSecondText = (name == names.end() ? CString() : name->second.second) + ending;
            items.AddTail(pItem);
        }
        CSelectListDlg dlg;
        dlg.m_strTitle = NativeLanguageMode != 0 ? "指出前面进程，使得本状态与此进程的联接被删除"
                                                 : "Select a previous process Tag to which the state link will be deleted.";
        dlg.m_pItemList = &items;
        const BOOL bChosen = dlg.DoModal() == IDOK && dlg.m_pSelectedItem;
        if (bChosen)
            nPrevious = dlg.m_pSelectedItem->m_nID;
        DeleteAllObjects(&items);
        if (!bChosen)
            return;
    }

    DropRecords<CWorkflowLink>(m_linkList, [&](CWorkflowLink* pLink) -> BOOL {
        if (pLink->m_nStateTag != nState)
            return FALSE;
        if (nPrevious > -1)
            return pLink->m_nPreviousProcessTag == nPrevious;
        return nNext > -1 && pLink->m_nNextProcessTag == nNext;
    });

    WriteTogether([&] {
        {
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = stateFilter + " AND PreviousProcessTag = " + DecimalText(nPrevious);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                set.Delete();
            set.Close();
        }
        if (nPrevious == -1) {
            // The state no longer begins this workflow: outer links cannot enter it.
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "NextProcessBeginState_Tag = " + DecimalText(nState);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                set.Edit();
                set.m_NextProcessBeginState_Tag = -1;
                set.Update();
            }
            set.Close();
        }
        if (nNext == -1) {
            // The state no longer ends this workflow: the links out of the box through which the
            // process was reached lose it from their end states. A list written as the bare tag
            // counts as the list of that one tag.
            const CString item = "," + DecimalText(nState) + ",";
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "PreviousProcessTag = " + DecimalText(m_pProcess->m_nStepTag);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                CString list = set.m_PreviousProcessEndState_Tags;
                if (list == DecimalText(nState))
                    list = item;
                list.Replace(item, ",");
                if (list == ",")
                    list.Empty();
                if (list != set.m_PreviousProcessEndState_Tags) {
                    set.Edit();
                    set.m_PreviousProcessEndState_Tags = list;
                    set.Update();
                }
            }
            set.Close();
        }
        // States no link row refers to any more, in the whole model.
        std::set<long> carried;
        {
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                carried.insert(set.m_WorkflowState_Tag);
            set.Close();
        }
        {
            CWorkflowStateSet set(theModelDatabase.m_pDatabase);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (!carried.count(set.m_Tag))
                    set.Delete();
            set.Close();
        }
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.m_strFilter = "Start_State_Tag = " + DecimalText(nState);
        info.Open();
        if (!info.IsEOF()) {
            info.Edit();
            info.m_Start_State_Tag = -1;
            info.Update();
        }
        info.Close();
    });

    DropUncarriedStates();
}

void CWorkflowDoc::DropUncarriedStates()
{
    std::set<long> carried;
    for (POSITION pos = m_linkList.GetHeadPosition(); pos;)
        carried.insert(static_cast<CWorkflowLink*>(m_linkList.GetNext(pos))->m_nStateTag);
    DropRecords<CWorkflowStateObject>(m_stateList,
                                      [&](CWorkflowStateObject* pState) -> BOOL { return !carried.count(pState->m_nTag); });
    std::set<long> listed;
    for (POSITION pos = m_stateList.GetHeadPosition(); pos;)
        listed.insert(static_cast<CWorkflowStateObject*>(m_stateList.GetNext(pos))->m_nTag);
    DropRecords<CWorkflowLink>(m_linkList, [&](CWorkflowLink* pLink) -> BOOL { return !listed.count(pLink->m_nStateTag); });
}

void CWorkflowDoc::SetEndLinkCaptions(long nProcessId, CString strStateName, int top, int bottom, int left, int right)
{
    const CRect caption(left, top, right, bottom);
    for (POSITION pos = m_linkList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CWorkflowLink*>(m_linkList.GetNext(pos));
        if (pLink->m_nWorkflowProcessId == nProcessId && pLink->m_nPreviousProcessTag > 0 &&
            pLink->m_nNextProcessTag < 0 && pLink->m_strStateName == strStateName) {
            pLink->m_rcCaption = caption;
            pLink->m_rcKeptCaption = caption;
        }
    }
}
