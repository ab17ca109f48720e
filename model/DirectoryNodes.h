#pragma once
// What the process, actor and object kinds do alike with the node of an element in its
// directory (COrvoApp::GetDirectoryContainer: DIRECTORY_CONTAINER_PROCESS, _OBJECT, _ACTOR): find
// it, list and nest the whole directory as model items, make a node for an element that has none,
// and bring a node's children in line with an element's list of sub-elements.
//
// The model names no class of the drawings: what its elements ask of their nodes is the interface
// CDirectoryNodeServices, which the directory trees implement and install at start-up
// (InstallDirectoryTreeNodes, diagram/DirectoryTreeNodes.h, called by InstallToolServices). The
// free functions below hand each request to the installed services. Until some are installed
// (a program without the trees) every function behaves as for a directory that does not exist, as
// the trees do with no model open: there is then no node, an empty list and nothing to change; and
// no Object may be deleted, since whether a workflow still names it is the trees' check.

#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <vector>

// Indexes of COrvoApp::GetDirectoryContainer.
#define DIRECTORY_CONTAINER_PROCESS 0
#define DIRECTORY_CONTAINER_OBJECT 1
#define DIRECTORY_CONTAINER_ACTOR 2

class CGraphicsContainer;
class CGraphicsTreeNode;
class CModelItemTree;

// A node of a directory as the model reads it.
struct CDirectoryNodeView
{
    CString m_strName;
    CString m_strLabel;
    CString m_strNativeLabel;
    CString m_strText;
    BOOL m_bRemoved = FALSE;
    // The names of the node's children and of its links, in the node's order.
    std::vector<CString> m_childNames;
    std::vector<CString> m_linkNames;
};

// A relation link of the Object directory as the model reads and adds it: its name, label, end
// node names, direction and relation type, and the end elements' names its row is written with.
struct CDirectoryRelationView
{
    CString m_strName;
    CString m_strLabel;
    CString m_strFromNode;
    CString m_strToNode;
    int m_nDirection = 0;
    int m_nRelationType = 0;
    CString m_strFromElement;
    CString m_strToElement;
};

// What the model asks of the directory trees. Each member answers as the free function of the
// same purpose below describes; the members after them are what the model's classes read and
// change of their nodes when they load and store their members, sub-elements and relations.
class CDirectoryNodeServices
{
public:
    virtual CGraphicsTreeNode* FindNode(int nContainer, long nID) = 0;
    virtual CObList* ListItems(int nContainer) = 0;
    virtual CModelItemTree* BuildItemTree(int nContainer) = 0;
    // AddDirectoryNode, the node given the data type as well.
    virtual CGraphicsTreeNode* AddNode(int nContainer, long nID, const CString& label, CString nativeLabel,
                                       LPCTSTR lpszKind, const CString& text, const CString& color,
                                       const CString& dataType) = 0;
    virtual void MergeChildren(int nContainer, long nParentID, const std::vector<long>& listedIds) = 0;
    virtual BOOL ReadLabels(int nContainer, long nID, CString& label, CString& nativeLabel) = 0;
    virtual void RelabelOrAdd(int nContainer, long nID, const CString& label, CString& nativeLabel,
                              LPCTSTR lpszKind) = 0;
    virtual void UpdateProcess(long nProcessID, const CString& name, CString& showName, const CString& category,
                               const CString& color) = 0;
    virtual BOOL ClearNote(int nContainer, long nID) = 0;
    virtual void Relabel(int nContainer, const CString& name, const CString& label, CString& nativeLabel) = 0;
    virtual void Retype(int nContainer, long nID, const CString& dataType, const CString& label,
                        CString& nativeLabel) = 0;
    virtual void SetParent(int nContainer, const CString& childName, const CString& parentName) = 0;
    virtual void AddUnder(int nContainer, const CString& id, const CString& label, CString nativeLabel,
                          LPCTSTR lpszKind, long parentId) = 0;
    virtual void PlaceMember(const CString& memberId, long ownerId, const CString& dataType) = 0;
    virtual BOOL CanDeleteObject(const CString& name) = 0;
    virtual void WriteCrossLabel(int nContainer, long nID) = 0;
    virtual void SaveDirectories() = 0;

    // The directory itself (for the model only whether there is one), or null.
    virtual CGraphicsContainer* FindDirectory(int nContainer) = 0;
    // Every node of the directory, in its node-list order.
    virtual std::vector<CDirectoryNodeView> ReadNodes(int nContainer) = 0;
    // The node of the name; FALSE, with node untouched, when the directory holds none.
    virtual BOOL ReadNode(int nContainer, const CString& name, CDirectoryNodeView& node) = 0;
    // Marks the node of the name for writing back; nothing when there is none.
    virtual void MarkNodeModified(int nContainer, const CString& name) = 0;
    // Deletes the node of the name from the directory with its subtree and their model rows
    // (CGraphicsContainer::DeleteNodeByName).
    virtual void DeleteNode(int nContainer, const CString& name) = 0;
    // Deletes the rows of the nodes the directory has removed
    // (CGraphicsContainer::DeleteRemovedNodeRecords).
    virtual void DeleteRemovedNodeRecords(int nContainer, int kind) = 0;
    // The relation link of the name when the directory holds one that is not removed; FALSE,
    // with link untouched, otherwise.
    virtual BOOL ReadRelationLink(int nContainer, const CString& name, CDirectoryRelationView& link) = 0;
    // Adds the link's name to the link names of the node of nodeName.
    virtual void AddNodeLinkName(int nContainer, const CString& nodeName, const CString& linkName) = 0;
    // Takes the link of the name out of its end nodes (CGraphicsContainer::RemoveLink).
    virtual void RemoveLink(int nContainer, const CString& name) = 0;
    // Adds a new relation link between its end nodes.
    virtual void AddRelationLink(int nContainer, const CDirectoryRelationView& link) = 0;

protected:
    ~CDirectoryNodeServices() = default;
};

// Installs the directory trees' services (not owned); nullptr takes them away.
void InstallDirectoryNodeServices(CDirectoryNodeServices* pServices);
// The services installed, or those of a model without directories.
CDirectoryNodeServices& DirectoryNodeServices();

// The id a node's name stands for; -1 for a name that is no id.
long DirectoryNodeId(const CString& name);
// The tree node of the element id in the directory, or NULL.
CGraphicsTreeNode* FindDirectoryNode(int nContainer, long nID);
// A new list of one CModelItem per node of the directory, in its node-list order: Name = English
// label, second text = native label, ID = the node's id. The caller owns the list and its
// items; a missing directory gives an empty list.
CObList* ListDirectoryItems(int nContainer);
// One CModelTreeItem per node, as ListDirectoryItems makes them, each linked under the item of the
// node whose child list names it. The caller owns the tree.
CModelItemTree* BuildDirectoryItemTree(int nContainer);
// Makes and adds the node of an element that has none: labels, kind, further text, the rectangle
// (0, 0, 10, -10) and the colour text; the root node is marked modified so that the directory
// writes the node when it is saved. NULL without a directory.
CGraphicsTreeNode* AddDirectoryNode(int nContainer, long nID, const CString& label, CString nativeLabel,
                                    LPCTSTR lpszKind, const CString& text, const CString& color);
// Brings the children of the element's node in line with its list of sub-element ids: walking the
// child names and the list together, a child that is not the next listed id is deleted from the
// directory with its model rows; listed ids left over when the child names end are moved under
// the node, with their own subtrees. A parent without node changes nothing.
void MergeDirectoryChildren(int nContainer, long nParentID, const std::vector<long>& listedIds);

// ---- What the elements ask of their nodes ----
// The labels of the element's node into label and nativeLabel; FALSE, with both left as they
// were, when the element has no node.
BOOL ReadDirectoryNodeLabels(int nContainer, long nID, CString& label, CString& nativeLabel);
// Relabels the element's node and marks it modified (SetLabels may fill the native label, in the
// caller's text too); an element without node gets one (AddDirectoryNode, no text, no colour).
void RelabelOrAddDirectoryNode(int nContainer, long nID, const CString& label, CString& nativeLabel,
                               LPCTSTR lpszKind);
// The process's node after its row was written: a new node with the category as its text and
// the colour, or the node relabelled, given its class mark (the Object of its first
// PROCESS_MATTER row, whose "Folder" rule is applied) and marked modified.
void UpdateProcessNode(long nProcessID, const CString& name, CString& showName, const CString& category,
                       const CString& color);
// Clears the note (the class reference) of the element's node and of its box when the node is
// held and not removed; FALSE otherwise.
BOOL ClearDirectoryNodeNote(int nContainer, long nID);
// Relabels the node of the name (any diagram object the directory holds by it); nothing when
// there is none.
void RelabelDirectoryNode(int nContainer, const CString& name, const CString& label, CString& nativeLabel);
// Gives the element's node a data type and labels and marks it modified; nothing without node.
void RetypeDirectoryNode(int nContainer, long nID, const CString& dataType, const CString& label,
                         CString& nativeLabel);
// Re-links a node in memory (CGraphicsContainer::SetNodeParent).
void SetDirectoryNodeParent(int nContainer, const CString& childName, const CString& parentName);
// Adds the node of a new element to its directory, under the parent when there is one
// (parentId >= 0): the rectangle (0, 0, 10, -10), no text, no colour.
void AddDirectoryNodeUnder(int nContainer, const CString& id, const CString& label, CString nativeLabel,
                           LPCTSTR lpszKind, long parentId);
// A new member's node in the Object directory: its data type, when one is given, marks it
// modified; then it moves under its owner.
void PlaceMemberNode(const CString& memberId, long ownerId, const CString& dataType);
// FALSE, after telling the user, when the Object may not be deleted
// (CGraphicsContainer::CanDeleteObject); FALSE without telling while the trees are not installed.
BOOL CanDeleteDirectoryObject(const CString& name);
// Writes the cross label of the element's node from the model's rows: an Object's node shows the
// id of its class process, a process's node the name and id of its Object (or loses the text when
// it has none). Only the Object and process directories have them.
void WriteDirectoryCrossLabel(int nContainer, long nID);
// Writes every open directory back to the model (its nodes, links and their rows), as saving the
// model does.
void SaveDirectoryTrees();
