#pragma once
// CGraphicsContainer: one directory diagram (the Object, Process or Actor directory). It owns
// every diagram object of the diagram, finds them by name, queues removed objects, implements
// the owner interface through which its objects call back, and draws the whole diagram: the
// trees of its roots one below the other, then its relation links. It also keeps the mouse state
// of the directory view that shows it, so that the state outlives the view.

#include "diagram/GraphicsTree.h"
#include "platform/core/MapStringToOb.h"
#include "platform/core/ObList.h"

#include <set>
#include <vector>

// Interaction modes of the directory view.
#define CONTAINER_MODE_SELECT 1
#define CONTAINER_MODE_PLACE_NODE 2
#define CONTAINER_MODE_PLACE_LINK 3
#define CONTAINER_MODE_PLACE_COPY 4

// 1 while the first end of a relation link is still to be clicked.
extern int LinkFirstEndPending;
// The node clicked as a relation link's first end (NULL for an include-file start), and the two
// points of the rubber band drawn from it to the pointer.
extern CGraphicsObject* LinkFirstEndNode;
extern CPoint RubberBandAnchor;
extern CPoint RubberBandEnd;
// Draws the rubber band with the inverting pen, so that drawing it again erases it.
void DrawRubberBand(CDC* pDC);
// A string resource with %1 replaced, its native twin (id + 10000) in the native language.
CString DirectoryMessage(UINT id, const CString& arg);
// Tells the user that the command works in the model design phase only.
void TellDesignPhaseOnly();

// The map of a container's tree nodes by name. Each change gives the map a new version number,
// never given to any other map, so that what a walk found in it can be kept while the version
// stays the same.
class CNodeNameMap : public CMapStringToOb
{
public:
    CObject*& operator[](LPCTSTR key)
    {
        Touch();
        return CMapStringToOb::operator[](key);
    }
    void SetAt(LPCTSTR key, CObject* pValue)
    {
        Touch();
        CMapStringToOb::SetAt(key, pValue);
    }
    BOOL RemoveKey(LPCTSTR key)
    {
        Touch();
        return CMapStringToOb::RemoveKey(key);
    }
    void RemoveAll()
    {
        Touch();
        CMapStringToOb::RemoveAll();
    }
    unsigned GetVersion() const { return m_nVersion; }

private:
    void Touch() { m_nVersion = ++s_nLastVersion; }
    static inline unsigned s_nLastVersion = 0;
    unsigned m_nVersion = ++s_nLastVersion;
};

// Files of CGraphicsContainer:
//   diagram/ContainerClick.cpp
//   diagram/ContainerCopy.cpp
//   diagram/ContainerDrop.cpp
//   diagram/ContainerEdit.cpp
//   diagram/ContainerGeometry.cpp
//   diagram/ContainerPlace.cpp
//   diagram/GraphicsContainer.cpp
//   diagram/ObjectDeletionGuard.cpp
//   diagram/RemovedNodeRecords.cpp
class CGraphicsContainer : public CGraphicsNode, public CGraphicsOwner
{
    DECLARE_SERIAL(CGraphicsContainer)

public:
    CGraphicsContainer();
    // Deletes the root node and every object of the four lists.
    ~CGraphicsContainer() override;

    // The node part, the root node as an object, the tree-node list and the object list;
    // loading enters every object into its map and makes the container its owner.
    void Serialize(CArchive& ar) override;

    // ---- Holding objects ----
    // Takes ownership: a tree node joins the tree-node list and the node map; any other object
    // is a link, registered with its end nodes that exist, kept in name order.
    void AddObject(CGraphicsObject* pObject);
    void AddLink(CGraphicsObject* pLink) { AddObject(pLink); }
    CGraphicsObject* FindNode(const CString& name);
    // The link of that name, also a removed one.
    CGraphicsObject* FindObject(const CString& name);
    // Replaces (and deletes) the root node; a container without a root keeps none.
    void SetRoot(CGraphicsNode* pNode);
    CGraphicsNode* GetRoot() const { return m_pRoot; }
    // Deselects and forgets the program-wide current diagram object.
    void ClearCurrentObject();

    // ---- Drawing ----
    // The page's width and height as positive numbers.
    CSize GetPageSize() const;
    void EraseRect(CDC* pDC, const RECT* pRect);
    // Lays out and draws the whole diagram and sets the page rectangle.
    void DrawDiagram(CDC* pDC);
    RECT* GetRect() override { return &m_rectGrid; }
    void SetPosition(int x, int y) override;

    // ---- Re-parenting ----
    // Re-links a node in memory; the one write is the "Folder" rule for Objects.
    void SetNodeParent(CString childName, CString parentName);
    // While a build links its nodes, a set of the parents already given the "Folder" rule: the
    // rule depends only on the parent's row, so each parent is read once per build. NULL outside
    // a build.
    std::set<CString>* m_pFolderRuleDone = nullptr;
    // Re-links a node and rewrites its parent-link row and workflow box at once, in one
    // transaction; returns the former parent name ("-1" for a child that is not held).
    CString MoveNodeToParent(CString childName, CString parentName);
    // Takes an object out of the maps and lists without deleting it.
    void DetachObject(CGraphicsObject* pObject);

    // ---- Removal and deletion ----
    // Takes the node, its subtree (queued children first) and every link of those nodes out of
    // the diagram; the nodes wait in m_removedNodes, the links in m_removedLinks. The kind is
    // only handed down.
    void RemoveNode(const CString& name, int kind) override;
    // Takes the link out of its end nodes and the object list; it stays findable by FindObject
    // until the Object directory's store deletes its row.
    void RemoveLink(const CString& name) override;
    void RemoveLinkObject(CGraphicsObject* pLink);
    // Removes a tree node and deletes its model rows at once (an Object only when the deletion
    // guard allows it).
    void DeleteNode(CGraphicsObject* pNode);
    void DeleteNodeByName(const CString& name);
    // Deletes the model rows of every queued node and the rows that refer to them, by deletion
    // kind (1 Object, 2 Process, 3 Actor; any other kind deletes no row), in one transaction,
    // then destroys the queued nodes. A database error undoes every table and reaches the
    // caller with the queue kept.
    void DeleteRemovedNodeRecords(int kind);
    // FALSE, after telling the user, when a member of the Object (or the Object itself) is a
    // variable of a workflow box of its owner's (or its owner's owner's) processes. Reads the
    // model only, so it needs no container.
    static BOOL CanDeleteObject(const CString& name);

    // ---- Hit tests and geometry ----
    // The object under the point (links first, then tree nodes, the last drawn first); with an
    // id above 0 the node of that id wherever it is, and the point moves to its centre. A hit
    // on a node's expand box sets m_bExpandBoxHit.
    CGraphicsObject* ObjectAtPoint(CPoint& point, long id);
    CGraphicsObject* FindDropTarget(CPoint* pPoint);
    CRect CalcRect(CDC* pDC) override;
    void MoveTo(CPoint* pTopLeft) override;
    // The root takes over the container's flags, owner, rectangle, child and link names.
    void SyncRootNode();
    // Opens or closes the node whose expand box is at the point.
    void ToggleExpandAt(CDC* pDC, CPoint* pPoint);

    // ---- Clicks of the directory view ----
    // Arms the placement of a new object: a tree node waits for the click that places it (mode
    // 2), any other object is a relation link (mode 3). An Object node is also the last placed.
    void BeginPlaceObject(CGraphicsObject* pObject);
    // Arms the placement of a copy of a tree node (mode 4); another object is only kept pending.
    void BeginCopyNode(CGraphicsObject* pNode);
    // A left click at the logical point in a directory of the kind (1 Object, 2 Process, 3
    // Actor): an expand box opens or closes its node; otherwise the mode decides (select, or
    // place what is pending). 0 when a placement had nothing to place or was refused, else 1.
    // ppHit, when given, holds what ObjectAtPoint has just found at the point (with the expand box
    // it noted), so that the objects are not searched a second time.
    int ClickAt(CDC* pDC, CPoint* pPoint, int kind, CGraphicsObject* const* ppHit = nullptr);
    // A mouse move: the selected object follows the point, or the rubber band of a relation link
    // whose first end is placed follows it.
    void TrackMouse(CDC* pDC, CPoint* pPoint);

    // ---- Placing what a command armed (diagram/ContainerPlace.cpp) ----
    // The pending node goes under the tree node clicked (pHit) or becomes a root. 0 when refused
    // or when nothing was pending; a refused node is deleted with its new rows.
    int PlacePendingNode(CDC* pDC, CPoint* pPoint, CGraphicsObject* pHit, int kind);
    // One end of the pending relation link: the first end (a folder Object or an include file)
    // or the second, which completes the link after the self and ancestor checks.
    void PlacePendingLink(CDC* pDC, CPoint* pPoint, CGraphicsObject* pHit);
    // A copy of the pending node as a root at the point (a process first copies its Object in
    // the Object directory). 0 when no copy was made.
    int PlacePendingCopy(CDC* pDC, CPoint* pPoint, int kind);
    // Offers the inheritable classes of the model; on OK the chosen class name, on Cancel both
    // texts emptied.
    void ChooseIncludeClass(CString& chosenName, CString& secondText);

    // ---- Copying nodes (diagram/ContainerCopy.cpp) ----
    // A copy of the named node with its subtree and rows; NULL when the name is unknown or the
    // copy failed.
    CGraphicsTreeNode* CopyNodeByName(CString name, const CString& sourceParentId, const CString& newParentName,
                                      const CString& oldObjectId, const CString& newObjectId, int kind);
    // A new element of the kind (1 Object, 2 Process, 3 Actor) repeating the source's row and the
    // rows hanging on it, its node put under the new parent (a root when empty) and, recursively,
    // copies of the source's children. The whole copy is one transaction: a failure undoes every
    // row, leaves no node and shows 1659; NULL then.
    CGraphicsTreeNode* CopyNode(CGraphicsObject* pSource, const CString& sourceParentId, const CString& newParentName,
                                const CString& assignedObjectId, const CString& oldObjectId,
                                const CString& newObjectId, int kind);

    // ---- The drop at the button release (diagram/ContainerDrop.cpp) ----
    // Ends the move of the selected node at the logical point in a directory of the kind (1
    // Object, 2 Process, 3 Actor): the guards, the Object retyping questions and the re-link, or
    // the Object assignment of a process just placed. Sets m_bStructureChanged after a re-link.
    void DropAt(CDC* pDC, CPoint* pPoint, int kind);
    // TRUE when the Object's owner is a database table or a web page.
    static BOOL IsTableOrPageItem(CString objectId);
    // FALSE when the process may not get the node at the point as its new parent; *pRefused is
    // set to 1 when a refusal message was shown.
    BOOL CanMoveProcess(int x, int y, CGraphicsObject* pSelected, int* pRefused);
    // Re-links the node under the new parent (a tree node), or makes it a root at the head or the
    // end of the root list as the user chooses, and lets the other directory follow. FALSE, with
    // nothing changed, after a refusal.
    BOOL RelinkDroppedNode(CGraphicsObject* pNode, CGraphicsObject* pNewParent, int kind);
    // FALSE, after message 1699 (or 1739 at the root), when another sibling has the label.
    BOOL CheckSiblingName(CString parentId, CString nodeName, CString label);
    // FALSE, after message 407 or 1741, when the process of an Object may not go under the parent.
    BOOL CheckProcessClassLink(CString parentId, CString childId, int nUnused);

    // ---- The partner directory follows (diagram/ContainerDrop.cpp) ----
    void FollowProcessMove(CString processId, CString formerParentId, CString newParentId, int nUnused);
    void FollowObjectMove(CString objectId, CString newParentId);
    // place: 0 head, 1 end of the root list.
    void FollowProcessToRoot(int place, CString processId, int nUnused);
    void FollowObjectToRoot(int place, CString objectId);

    // ---- The owner interface ----
    void RepaintTree(CDC* pDC, CGraphicsObject* pNode) override;
    void RepaintRect(CDC* pDC, const RECT* pRect) override;
    void RepaintAll(CDC* pDC) override;
    void RepaintPage(CDC* pDC) override;
    BOOL LookupNode(const CString& name, CObject*& pFound) override;
    BOOL LookupObject(const CString& name, CObject*& pFound) override;

    CNodeNameMap m_nodeMap;
    CMapStringToOb m_objectMap{10};
    int m_nEditMode = CONTAINER_MODE_SELECT;
    CGraphicsObject* m_pPending = nullptr;  // what the next placement puts down
    CGraphicsObject* m_pSelected = nullptr; // the object being dragged (the drop moves it)
    CRect m_rectExtent{0, 0, 700, -800};    // erased and redrawn by RepaintTree
    CRect m_rectPage{0, 0, 700, -800};
    CRect m_rectGrid{0, 0, 10, -10};
    int m_bShowLinks = 1;
    CGraphicsObject* m_pLastPlaced = nullptr;
    CGraphicsObject* m_pClicked = nullptr;
    CObList m_treeNodes{10};    // owned; roots are drawn in this order
    CObList m_objects{10};      // owned; the links, in byte-wise name order
    CObList m_removedNodes{10}; // owned; waiting for the deletion of their rows
    CObList m_removedLinks{10}; // owned
    int m_bExpandBoxHit = 0;
    int m_bStructureChanged = 0;
    int m_bMoved = 0;
    // 1 while a menu command, not the mouse, runs the drop: no drag is needed then.
    int m_bRepeatDrop = 0;
    // The logical point of the last press in the view.
    CPoint m_ptLastClick{0, 0};
    // The move commands' state: the node of the last press made outside move mode, move mode
    // itself and the order-change flag.
    CGraphicsObject* m_pMoveCandidate = nullptr;
    int m_bMoveMode = 0;
    int m_bChangeOrder = 0;

    // An Object of a class data type that receives a member, or that a process belongs to,
    // becomes a "Folder"; an "Object List" keeps its type. The name is the Object's id text.
    static void ApplyFolderRule(const CString& objectName);

private:
    // One level of a copy; nodes made are recorded so that a failed copy can take them out.
    CGraphicsTreeNode* CopyNodeLevel(CGraphicsObject* pSource, const CString& sourceParentId,
                                     const CString& newParentName, const CString& assignedObjectId,
                                     const CString& oldObjectId, const CString& newObjectId, int kind,
                                     std::vector<CGraphicsTreeNode*>& made, std::set<CString>& visited);
    // Deletes the pending node (never added, or just added) with its rows and forgets it.
    void DiscardPendingNode();
    // Deletes the pending relation link, whose row the Object directory's next store removes.
    void CancelPendingLink();

    // The in-memory part of a re-link: the former parent loses the child, the child takes the
    // new parent name and the new parent, when held, gains it.
    void RelinkInMemory(CGraphicsTreeNode* pChild, const CString& parentName);
    void WriteParentLink(CGraphicsTreeNode* pChild, const CString& formerParent, const CString& parentName);

    CGraphicsNode* m_pRoot;
    // The nodes whose removal is under way, outermost first.
    std::vector<CGraphicsObject*> m_removing;
};
