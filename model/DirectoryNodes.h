#pragma once
// What the process, actor and object kinds do alike with the node of an element in its
// directory (COrvoApp::GetDirectoryContainer: DIRECTORY_CONTAINER_PROCESS, _OBJECT, _ACTOR): find
// it, list and nest the whole directory as model items, make a node for an element that has none,
// and bring a node's children in line with an element's list of sub-elements.
//
// Every function copes with a directory that does not exist (no model open): there is then no
// node, an empty list and nothing to change.

#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <vector>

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
