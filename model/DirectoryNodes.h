#pragma once
// What the process, actor and object kinds do alike with the node of an element in its
// directory (COrvoApp::GetDirectoryContainer: DIRECTORY_CONTAINER_PROCESS, _OBJECT, _ACTOR): find
// it, list and nest the whole directory as model items, make a node for an element that has none,
// and bring a node's children in line with an element's list of sub-elements.
//
// Every function copes with a directory that does not exist (no model open): there is then no
// node, an empty list and nothing to change.
//
// The model names no class of the drawings: what its elements ask of their nodes is declared here
// and defined with the directory trees, in diagram/DirectoryNodes.cpp (the members of the model's
// classes that walk their nodes are there too, listed in their headers, and in
// diagram/MatterDirectory.cpp for CMatterObject).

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
// (CGraphicsContainer::CanDeleteObject).
BOOL CanDeleteDirectoryObject(const CString& name);
