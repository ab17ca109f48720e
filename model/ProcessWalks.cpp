#include "model/ProcessWalks.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/ModelItem.h"

#include <algorithm>
#include <set>
#include <cstdint>
#include <vector>

namespace {

// The category a process must have to join a candidate list; an empty one admits every process.
BOOL CategoryFits(const CString& processCategory, const CString& category)
{
    return category.IsEmpty() || processCategory == category;
}

// Appends the list entry of the process row the set stands on: id, name and shown name.
void AddProcessEntry(CObList* pList, const CProcessSet& set)
{
    CModelItem* pItem = new CModelItem;
    pItem->m_nID = set.m_Process_ID;
    pItem->m_strName = set.m_Name;
    pItem->m_strSecondText = set.m_ProcessShow_Name;
    pList->AddTail(pItem);
}

// Appends the entry of the process when its PROCESS row exists and its category fits.
void AddProcessEntryIfExists(CObList* pList, long nProcessID, const CString& category)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + DecimalText(nProcessID);
    set.Open();
    if (!set.IsEOF() && CategoryFits(set.m_Process_Category, category))
        AddProcessEntry(pList, set);
    set.Close();
}

// One long column of the rows of a table that pass the filter, in table order, at most nMost of
// them. The set is closed before the caller acts on the values, so walks may open sets of their
// own.
template <class TSet>
std::vector<long> ReadIds(const CString& filter, long TSet::*column, size_t nMost = SIZE_MAX)
{
    std::vector<long> ids;
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF() && ids.size() < nMost; set.MoveNext())
        ids.push_back(set.*column);
    set.Close();
    return ids;
}

// The first value of the column, when a row passes the filter.
template <class TSet>
BOOL ReadFirstId(const CString& filter, long TSet::*column, long& nValue)
{
    std::vector<long> ids = ReadIds(filter, column, 1);
    if (ids.empty())
        return FALSE;
    nValue = ids.front();
    return TRUE;
}

// The processes linked to an object by PROCESS_MATTER, in table order.
std::vector<long> ReadObjectProcesses(long nObjectID)
{
    return ReadIds("Matter_ID = " + DecimalText(nObjectID), &CProcessMatterSet::m_Process_ID);
}

// The depth-first step of CollectOwnSubProcesses. The path holds the processes from the walk's
// start down to this one: a child already on it closes a cycle and is not entered again.
void CollectSubProcessesBelow(long nProcessID, CObList* pList, std::vector<long>& path)
{
    for (long child : ReadIds("Process_ID = " + DecimalText(nProcessID), &CProcessSubProcessSet::m_Sub_ID)) {
        long matter;
        if (std::find(path.begin(), path.end(), child) != path.end() || ReadFirstProcessMatter(child, matter))
            continue;
        AddProcessEntryIfExists(pList, child, CString());
        path.push_back(child);
        CollectSubProcessesBelow(child, pList, path);
        path.pop_back();
    }
}

} // namespace

BOOL ReadFirstParentProcess(long nProcessID, long& nParentID)
{
    return ReadFirstId("Sub_ID = " + DecimalText(nProcessID), &CProcessSubProcessSet::m_Process_ID, nParentID);
}

BOOL ReadFirstProcessMatter(long nProcessID, long& nMatterID)
{
    return ReadFirstId("Process_ID = " + DecimalText(nProcessID), &CProcessMatterSet::m_Matter_ID, nMatterID);
}

long ClimbToObjectProcess(long nProcessID, long& nMatterID, long& nLastProcess)
{
    std::set<long> met;
    for (long current = nProcessID;;) {
        nLastProcess = current;
        met.insert(current);
        if (ReadFirstProcessMatter(current, nMatterID))
            return current;
        long parent;
        if (!ReadFirstParentProcess(current, parent) || parent <= 0 || met.count(parent))
            return -1;
        current = parent;
    }
}

long COrvoApp::FindOwnerProcess(long nProcessID)
{
    if (nProcessID <= 0)
        return nProcessID;
    long matter = -1, last = -1;
    return ClimbToObjectProcess(nProcessID, matter, last);
}

long COrvoApp::FindClassNodeOfProcess(CString strProcessID, CString& strOwnerProcess, CString& strClassNode)
{
    strOwnerProcess = "-1";
    strClassNode = "-1";
    // The text becomes a filter: anything but a decimal id counts as no process.
    if (!IsIdText(strProcessID))
        return -1;
    long process = TextToLong(strProcessID);
    if (process <= 0)
        return -1;
    long matter = -1, last = process;
    long owner = ClimbToObjectProcess(process, matter, last);
    if (owner < 0) {
        strOwnerProcess = DecimalText(last);
        return -1;
    }
    strOwnerProcess = DecimalText(owner);
    if (matter <= -1)
        return matter;

    CProcessSet set(theModelDatabase.m_pDatabase);
    for (long candidate : ReadObjectProcesses(matter)) {
        set.m_strFilter = "Process_ID = " + DecimalText(candidate) + " AND Process_Category = 'Process Class Node'";
        set.Open();
        BOOL found = !set.IsEOF();
        set.Close();
        if (found) {
            strClassNode = DecimalText(candidate);
            break;
        }
    }
    return matter;
}

void COrvoApp::CollectDataAssignmentProcesses(long nProcessID, CObList* pList, CString category)
{
    DeleteAllObjects(pList);
    CString owner, classNode;
    long object = FindClassNodeOfProcess(DecimalText(nProcessID), owner, classNode);
    if (object > 0) {
        CollectObjectProcesses(object, pList, category, category != "Data Assignment", TRUE);
    } else if (owner != "-1") {
        // No object above the process: the process where the climb ended and its own
        // sub-processes are the candidates.
        AddProcessEntryIfExists(pList, TextToLong(owner), CString());
        CollectOwnSubProcesses(owner, pList);
    }
}

void COrvoApp::CollectObjectProcesses(long nObjectID, CObList* pList, CString category, BOOL bByObject, BOOL bWithMembers)
{
    if (!bByObject) {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (CategoryFits(set.m_Process_Category, category))
                AddProcessEntry(pList, set);
        set.Close();
        return;
    }

    for (long process : ReadObjectProcesses(nObjectID)) {
        AddProcessEntryIfExists(pList, process, category);
        CollectOwnSubProcesses(DecimalText(process), pList);
    }
    if (!bWithMembers)
        return;

    // Members of members are not visited.
    for (long member : ReadIds("Matter_ID = " + DecimalText(nObjectID), &CMatterSubMatterSet::m_SubMatter_ID))
        CollectObjectProcesses(member, pList, category, TRUE, FALSE);
}

void COrvoApp::CollectOwnSubProcesses(CString strProcessID, CObList* pList)
{
    if (!IsIdText(strProcessID))
        return;
    long process = TextToLong(strProcessID);
    if (process <= 0)
        return;
    std::vector<long> path{process};
    CollectSubProcessesBelow(process, pList, path);
}
