#pragma once
// CModelLinkCache: the three link tables that say which object a process works on
// (PROCESS_MATTER), how processes nest (PROCESS_SUBPROCESS) and which objects are members of
// which (Matter_SubMatter), read once into memory, so that the object and process forms, the
// class-file writer and the form rules can ask many ownership questions in one go without a query
// each. A caller constructs it, asks and destroys it; it is never refreshed.
//
// Every answer climbs the copied pairs from the head of a list. The model is not meant to hold a
// cycle of parents or owners, but a damaged one can: a climb that meets an id a second time ends
// with the answer for "not found".

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CObList;

// One copied link row: process and object, parent and child process, or owner and member.
class CLinkCachePair : public CObject
{
public:
    CLinkCachePair(long nFirst, long nSecond) : m_nFirst(nFirst), m_nSecond(nSecond) {}

    long m_nFirst;
    long m_nSecond;
};

class CModelLinkCache
{
public:
    // Reads the three tables on the model connection.
    CModelLinkCache();
    ~CModelLinkCache();
    CModelLinkCache(const CModelLinkCache&) = delete;
    CModelLinkCache& operator=(const CModelLinkCache&) = delete;

    // Every output is -1 (a name empty) until an answer is found.

    // The object that a process, or the workflow that holds a box (a WORKFLOW_PROCESS Tag of 0 or
    // more), works on, with the process where it was found: its own or its nearest ancestor's.
    void FindProcessMatter(long nBoxTag, long nProcessID, long& nProcess, long& nMatter);
    // A process that works on the object holding the item, or on the nearest owner above that.
    void FindProcessOfItem(long nItemID, long& nProcess, long& nMatter);
    // The outermost process above a process or box, with its object.
    void FindTopProcessMatter(long nBoxTag, long nProcessID, long& nProcess, long& nMatter);
    // The outermost owner of an object, with its programming name.
    void FindTopMatter(long nMatterID, long& nTopMatter, CString& programmingName);
    // TRUE when the item belongs to the object that the process or box works on.
    BOOL IsItemOfProcessMatter(long nBoxTag, long nProcessID, long nItemID, long& nMatter);
    // TRUE when the item's outermost object is the object of the outermost process.
    BOOL IsItemOfTopProcessMatter(long nBoxTag, long nProcessID, long nItemID, long& nMatter);
    // For an object at the top or one level below it: the top object and TRUE; FALSE when the
    // object lies deeper.
    BOOL GetDirectOwnerMatter(long nMatterID, long& nOwner);
    // TRUE when the object's outermost owner is a database or a database table.
    BOOL IsDatabaseTableMatter(long nMatterID, long& nTopMatter);

private:
    // Process_ID and Matter_ID of every PROCESS_MATTER row.
    CObList* m_pProcessMatters;
    // Parent and child of the leading PROCESS_SUBPROCESS rows whose Process_ID is 1 or more.
    CObList* m_pSubProcesses;
    // Owner and member of every Matter_SubMatter row.
    CObList* m_pMembers;
};
