#include "common/ModelLinkCache.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/core/ObList.h"

#include <set>

namespace {

const CLinkCachePair* PairAt(const CObList* pList, POSITION& pos)
{
    return static_cast<const CLinkCachePair*>(pList->GetNext(pos));
}

// The first pair whose first is the value; NULL when there is none.
const CLinkCachePair* FindByFirst(const CObList* pList, long nFirst)
{
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (const CLinkCachePair* pPair = PairAt(pList, pos); pPair->m_nFirst == nFirst)
            return pPair;
    return nullptr;
}

// The first pair whose second is the value; NULL when there is none.
const CLinkCachePair* FindBySecond(const CObList* pList, long nSecond)
{
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (const CLinkCachePair* pPair = PairAt(pList, pos); pPair->m_nSecond == nSecond)
            return pPair;
    return nullptr;
}

// The parent (or owner) of the first pair that has the id as its child (or member) and a parent
// above 0; -1 when there is none.
long FirstParent(const CObList* pList, long nChild)
{
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (const CLinkCachePair* pPair = PairAt(pList, pos); pPair->m_nSecond == nChild && pPair->m_nFirst > 0)
            return pPair->m_nFirst;
    return -1;
}

// One pass up over the whole list: each pair whose child is the current id and whose parent is
// above 0 makes that parent the current id, and later pairs of the pass compare with the new id.
// TRUE when some pair matched.
BOOL StepUpOnePass(const CObList* pList, long& nCurrent)
{
    BOOL matched = FALSE;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (const CLinkCachePair* pPair = PairAt(pList, pos); pPair->m_nSecond == nCurrent && pPair->m_nFirst > 0) {
            nCurrent = pPair->m_nFirst;
            matched = TRUE;
        }
    return matched;
}

// The outermost parent above the id, by first parents; the id itself when it has none, and -1
// when the climb meets an id a second time.
long ClimbToTop(const CObList* pList, long nId)
{
    std::set<long> met{nId};
    for (long parent; (parent = FirstParent(pList, nId)) > 0; nId = parent)
        if (!met.insert(parent).second)
            return -1;
    return nId;
}

// The WORKFLOW_PROCESS row of a workflow box: FALSE when there is none.
BOOL ReadWorkflowBox(long nBoxTag, long& nWorkflowProcess, long& nSubProcess)
{
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + DecimalText(nBoxTag);
    set.Open();
    BOOL found = !set.IsEOF();
    if (found) {
        nWorkflowProcess = set.m_WorkflowProcess_ID;
        nSubProcess = set.m_Sub_Process_ID;
    }
    set.Close();
    return found;
}

} // namespace

CModelLinkCache::CModelLinkCache()
    : m_pProcessMatters(new CObList(10)), m_pSubProcesses(new CObList(10)), m_pMembers(new CObList(10))
{
    CProcessMatterSet processMatters(theModelDatabase.m_pDatabase);
    processMatters.Open();
    for (; !processMatters.IsEOF(); processMatters.MoveNext())
        m_pProcessMatters->AddTail(new CLinkCachePair(processMatters.m_Process_ID, processMatters.m_Matter_ID));
    processMatters.Close();

    // The sub-process rows are taken from the start of the table only up to the first row
    // without a real parent.
    CProcessSubProcessSet subProcesses(theModelDatabase.m_pDatabase);
    subProcesses.Open();
    for (; !subProcesses.IsEOF() && subProcesses.m_Process_ID >= 1; subProcesses.MoveNext())
        m_pSubProcesses->AddTail(new CLinkCachePair(subProcesses.m_Process_ID, subProcesses.m_Sub_ID));
    subProcesses.Close();

    CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
    members.Open();
    for (; !members.IsEOF(); members.MoveNext())
        m_pMembers->AddTail(new CLinkCachePair(members.m_Matter_ID, members.m_SubMatter_ID));
    members.Close();
}

CModelLinkCache::~CModelLinkCache()
{
    for (CObList* pList : {m_pProcessMatters, m_pSubProcesses, m_pMembers}) {
        DeleteAllObjects(pList);
        delete pList;
    }
}

void CModelLinkCache::FindProcessMatter(long nBoxTag, long nProcessID, long& nProcess, long& nMatter)
{
    nProcess = -1;
    nMatter = -1;
    if (nBoxTag < 0 && nProcessID < 0)
        return;
    if (nBoxTag >= 0) {
        long workflow = -1, subProcess = -1;
        if (!ReadWorkflowBox(nBoxTag, workflow, subProcess))
            nProcessID = -1;
        else if (workflow == -1)
            return;
        else
            nProcessID = workflow;
    }
    // Each pass starts from an id not met before; a repeated one would repeat forever.
    std::set<long> met;
    while (nProcessID >= 1 && met.insert(nProcessID).second) {
        if (const CLinkCachePair* pPair = FindByFirst(m_pProcessMatters, nProcessID)) {
            nProcess = nProcessID;
            nMatter = pPair->m_nSecond;
            return;
        }
        if (!StepUpOnePass(m_pSubProcesses, nProcessID))
            return;
    }
}

void CModelLinkCache::FindProcessOfItem(long nItemID, long& nProcess, long& nMatter)
{
    nProcess = -1;
    nMatter = -1;
    if (nItemID < 0)
        return;
    long current = FirstParent(m_pMembers, nItemID);
    std::set<long> met;
    while (current >= 1 && met.insert(current).second) {
        if (const CLinkCachePair* pPair = FindBySecond(m_pProcessMatters, current)) {
            nProcess = pPair->m_nFirst;
            nMatter = pPair->m_nSecond;
            return;
        }
        if (!StepUpOnePass(m_pMembers, current))
            return;
    }
}

void CModelLinkCache::FindTopProcessMatter(long nBoxTag, long nProcessID, long& nProcess, long& nMatter)
{
    nProcess = -1;
    nMatter = -1;
    if (nBoxTag < 0 && nProcessID < 0)
        return;
    long current = nProcessID;
    if (nBoxTag >= 0) {
        long workflow = -1, subProcess = -1;
        if (ReadWorkflowBox(nBoxTag, workflow, subProcess))
            current = workflow >= 1 ? workflow : subProcess;
        else
            current = -1;
    }
    if (current < 1)
        return;
    current = ClimbToTop(m_pSubProcesses, current);
    if (current < 1)
        return;
    if (const CLinkCachePair* pPair = FindByFirst(m_pProcessMatters, current)) {
        nProcess = current;
        nMatter = pPair->m_nSecond;
    }
}

void CModelLinkCache::FindTopMatter(long nMatterID, long& nTopMatter, CString& programmingName)
{
    nTopMatter = -1;
    programmingName.Empty();
    if (nMatterID < 0)
        return;
    nTopMatter = ClimbToTop(m_pMembers, nMatterID);
    if (nTopMatter < 0)
        return;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(nTopMatter);
    set.Open();
    if (!set.IsEOF())
        programmingName = set.m_Programming_Object_Name;
    set.Close();
}

BOOL CModelLinkCache::IsItemOfProcessMatter(long nBoxTag, long nProcessID, long nItemID, long& nMatter)
{
    nMatter = -1;
    if (nItemID < 0)
        return FALSE;
    long process, processMatter;
    FindProcessMatter(nBoxTag, nProcessID, process, processMatter);
    if (processMatter < 0)
        return FALSE;
    long itemProcess, itemMatter;
    FindProcessOfItem(nItemID, itemProcess, itemMatter);
    BOOL belongs = itemMatter == processMatter;
    for (POSITION pos = m_pMembers->GetHeadPosition(); pos && !belongs;) {
        const CLinkCachePair* pPair = PairAt(m_pMembers, pos);
        belongs = pPair->m_nFirst == processMatter && pPair->m_nSecond == itemMatter;
    }
    if (belongs)
        nMatter = processMatter;
    return belongs;
}

BOOL CModelLinkCache::IsItemOfTopProcessMatter(long nBoxTag, long nProcessID, long nItemID, long& nMatter)
{
    nMatter = -1;
    if (nItemID < 0)
        return FALSE;
    long process, processMatter;
    FindTopProcessMatter(nBoxTag, nProcessID, process, processMatter);
    if (processMatter < 1)
        return FALSE;
    long itemTop;
    CString name;
    FindTopMatter(nItemID, itemTop, name);
    if (itemTop != processMatter)
        return FALSE;
    nMatter = processMatter;
    return TRUE;
}

BOOL CModelLinkCache::GetDirectOwnerMatter(long nMatterID, long& nOwner)
{
    nOwner = -1;
    if (nMatterID < 0)
        return FALSE;
    long owner = FirstParent(m_pMembers, nMatterID);
    if (owner < 0) {
        nOwner = nMatterID;
        return TRUE;
    }
    if (FirstParent(m_pMembers, owner) < 0) {
        nOwner = owner;
        return TRUE;
    }
    return FALSE;
}

BOOL CModelLinkCache::IsDatabaseTableMatter(long nMatterID, long& nTopMatter)
{
    nTopMatter = -1;
    if (nMatterID < 0) {
        // The climb leaves an id below 0 as it is; no object has such a row.
        nTopMatter = nMatterID;
        return FALSE;
    }
    nTopMatter = ClimbToTop(m_pMembers, nMatterID);
    if (nTopMatter < 0)
        return FALSE;
    CString type = theModelDatabase.GetMatterDataType(DecimalText(nTopMatter));
    return type == "Database" || type.Left(14) == "Database Table";
}
