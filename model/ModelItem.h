#pragma once
// The small records that the model layer passes around.
//
// Model items are general list entries: choice lists, the element lists of the directory trees
// and relation types. CModelItemEx adds two further texts (a value and a label of a choice list
// entry, for example); CModelTreeItem adds a parent pointer and a child list, and CModelItemTree
// builds a hierarchy of tree items from id and parent-id pairs.
//
// Model links mirror the rows that link one model element to another (a member of an object, an
// actor, a process, an object of a process, an object pair of a relation type, a link of a
// workflow). Each knows how to load the element it points to.
//
// Items and links are made with new by whoever fills a list and are owned by the object list
// that holds them (emptied with DeleteAllObjects), tree items by their CModelItemTree. Ids are
// 32-bit values; -1 means none.

#include "platform/core/MapStringToOb.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"

#include <vector>

class CActorObject;
class CMatterObject;
class CProcessObject;
class CRelationObject;

class CModelItem : public CObject
{
public:
    CModelItem() = default;
    ~CModelItem() override;

    CString m_strName;       // the entry's name (a tree node's English label)
    CString m_strSecondText; // the shown text: native label, show name, relation type name
    CString m_strThirdText;
    long m_nID = -1;         // the element's id (for relation types their direction)
    long m_nParentID = -1;
    long m_nFlag = 0;        // a mark for the caller's use
};

class CModelItemEx : public CModelItem
{
public:
    CModelItemEx() = default;
    ~CModelItemEx() override;

    CString m_strFirstExtra;
    CString m_strSecondExtra;
};

class CModelTreeItem : public CModelItem
{
public:
    CModelTreeItem() = default;
    ~CModelTreeItem() override;

    CModelTreeItem* m_pParent = nullptr;
    // The children, which the list does not own: the tree that holds the items owns them.
    CObList m_childList{10};
};

// A hierarchy of tree items, found by the decimal text of their ids. The tree owns its items.
// It iterates in the order the items were added.
class CModelItemTree : public CObject
{
public:
    CModelItemTree() = default;
    ~CModelItemTree() override;
    CModelItemTree(const CModelItemTree&) = delete;
    CModelItemTree& operator=(const CModelItemTree&) = delete;

    // Enters the item under its id; a later item with the same id takes the earlier one's place
    // (the earlier one stays owned by the tree, so the child lists that hold it stay valid).
    void Add(CModelTreeItem* pItem);
    // Puts the child at the head of the parent's child list and makes the parent its parent,
    // when both ids are in the tree and the child is not yet in that list.
    void Link(long nChildID, long nParentID);
    // Empties the list, deleting what it held, then appends every item without a parent.
    void CollectRoots(CObList* pList);
    CModelTreeItem* GetFirst();
    CModelTreeItem* GetNext();
    CModelTreeItem* Find(long nID) const;

private:
    CMapStringToOb m_map;
    std::vector<CModelTreeItem*> m_order;     // the items of the map, in the order of adding
    std::vector<CModelTreeItem*> m_displaced; // items a later one with the same id replaced
    size_t m_nPosition = 0;
};

// The base of the link records: Tag is the key of the row the link mirrors, -1 while it has none.
class CModelLink : public CObject
{
public:
    CModelLink() = default;
    ~CModelLink() override;

    long m_nTag = -1;
};

// A member of an object (a Matter_SubMatter row).
class CSubMatterLink : public CModelLink
{
public:
    ~CSubMatterLink() override;

    long m_nMatterID = -1;
    long m_nSubMatterID = -1;
    CString m_strMemberName;
    CString m_strText;
};

// An actor (an ACTOR_SUBACTOR or PROCESS_ACTOR row).
class CActorLink : public CModelLink
{
public:
    ~CActorLink() override;

    // A newly loaded actor of the link's id, owned by the caller; NULL without its row.
    CActorObject* GetActor();

    long m_nActorID = -1;
    CString m_strName;
    CString m_strText;
};

// A process (a PROCESS_ACTOR, PROCESS_MATTER or PROCESS_SUBPROCESS row).
class CProcessLink : public CModelLink
{
public:
    ~CProcessLink() override;

    // A newly loaded process of the link's id, owned by the caller; NULL without its row.
    CProcessObject* GetProcess();
    // The process's Name, also in strName; its show name in strShowName. A process without a
    // show name gets its Name as show name, written into its row. Without the row: empty, and
    // both texts stay as they were.
    CString GetProcessNames(CString& strName, CString& strShowName);

    long m_nProcessID = -1;
    CString m_strName;
    CString m_strSecondText;
    CString m_strThirdText;
};

// An object of a process (a PROCESS_MATTER row).
class CMatterLink : public CModelLink
{
public:
    ~CMatterLink() override;

    // A newly loaded object of the link's id, owned by the caller; NULL without its row. A link
    // without an id (below 0) gets a new object, whose id it keeps.
    CMatterObject* GetMatter();

    long m_nMatterID = -1;
    CString m_strName;
    CString m_strText;
};

// An object pair of a relation type (an INHERIT_MATTER row). The link owns the three objects it
// loads: each Get replaces (and deletes) the one it held, and the caller must not delete them.
class CInheritMatterLink : public CModelLink
{
public:
    ~CInheritMatterLink() override;

    CMatterObject* GetFromMatter();
    CMatterObject* GetToMatter();
    CRelationObject* GetRelation();
    // The names the relation page uses for GetFromMatter and GetToMatter.
    CMatterObject* ReloadFromMatter() { return GetFromMatter(); }
    CMatterObject* ReloadToMatter() { return GetToMatter(); }

    CMatterObject* m_pFromMatter = nullptr;
    CMatterObject* m_pToMatter = nullptr;
    CRelationObject* m_pRelation = nullptr;
    long m_nFromID = -1;
    long m_nToID = -1;
    long m_nRelaID = -1;
    CString m_strFromName;
    CString m_strToName;
    CString m_strRelationName;
    short m_nDirection = 0;
};

// A link of a workflow (a WORKFLOW_PROCESS_LINK_BY_STATE row): the state it carries between the
// end of one box and the beginning of the next, and the caption drawn for it. A box tag of -1 is
// an open end: the link begins or ends the workflow.
class CWorkflowLink : public CModelLink
{
public:
    CWorkflowLink() = default;
    // A link between the two boxes whose caption stands in the kept rectangle; its own caption
    // rectangle stays zero and it carries no state yet.
    CWorkflowLink(long nPreviousProcessTag, long nNextProcessTag, const CRect& rcKeptCaption, const CString& strCaption);
    ~CWorkflowLink() override;

    // TRUE: keeps the caption rectangle and captions the link with its state's display name, or,
    // for a state without one, drops the state tag. FALSE: puts the kept rectangle back.
    void KeepLinePosition(BOOL bKeep);

    long m_nWorkflowProcessId = -1;
    long m_nPreviousProcessTag = -1;
    long m_nNextProcessTag = -1;
    long m_nStateTag = -1;
    CRect m_rcCaption{0, 0, 0, 0};
    CString m_strPreviousEndStateTags;
    long m_nNextBeginStateTag = -1;
    CString m_strStateName;
    CString m_strStateShowName;
    CString m_strStateProgrammingName;
    CString m_strStateCondition;
    CString m_strStateDescription;
    CRect m_rcKeptCaption{0, 0, 0, 0};
    CString m_strCaption;
};
