#pragma once
// CTreeDoc: the document of one directory window (Object, Process or Actor). It owns no tree: it
// points to one of the application's directory diagrams and that diagram's container, and
// remembers whether nodes were removed or the tree changed in its window since the last commit, so
// that the model rows of removed elements are deleted when the view is left or a command commits.

#include "platform/ui/Document.h"

class CDirectoryDiagram;
class CGraphicsContainer;

class CTreeDoc : public CDocument
{
    DECLARE_DYNCREATE(CTreeDoc)

public:
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }

    // When the tree was changed: deletes the model rows of the removed nodes, clears the flag and
    // answers TRUE; otherwise FALSE and nothing changes.
    BOOL SaveDeletions();
    // Takes the container anew from the diagram (another window may have rebuilt it) and clears
    // the flag without deleting anything.
    void RefreshContainer();

    BOOL m_bTreeModified = FALSE;
    CDirectoryDiagram* m_pDiagram = nullptr;
    CGraphicsContainer* m_pContainer = nullptr;
    // The directory in the numbering of removed-node deletion: 1 Object, 2 Process, 3 Actor.
    int m_nDeletionKind = 0;
    // 0 while the process or actor name dialog of an add command is open.
    int m_bNotInDialog = 1;
};
