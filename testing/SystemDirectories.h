#pragma once
// The three directory diagrams of the application for a system test: made empty when the fixture
// is made (on the model a ModelFixture opened before it) and freed when it goes. Tests add the
// nodes of the rows they wrote, as the directories hold them for an open model:
//
//     ModelFixture model;
//     DirectoryFixture directories;
//     AddObjectRow(5, "Order", "Folder");
//     directories.AddNode(directories.Objects(), 5, "Order");

#include "common/OrvoApp.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"

class DirectoryFixture
{
public:
    DirectoryFixture()
    {
        theApp.FreeDirectoryDiagrams();
        theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
        theApp.m_pProcessDiagram = new CProcessDirectoryDiagram;
        theApp.m_pActorDiagram = new CActorDirectoryDiagram;
    }
    ~DirectoryFixture() { theApp.FreeDirectoryDiagrams(); }
    DirectoryFixture(const DirectoryFixture&) = delete;
    DirectoryFixture& operator=(const DirectoryFixture&) = delete;

    CGraphicsContainer* Objects() { return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT); }
    CGraphicsContainer* Processes() { return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS); }
    CGraphicsContainer* Actors() { return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR); }

    // Adds the node of an element (built from its rows, as the directory builds it) as the last
    // child of the parent's node, or as a root for a parent below 0. The kind follows the
    // container.
    CGraphicsTreeNode* AddNode(CGraphicsContainer* pContainer, long id, LPCTSTR label, LPCTSTR nativeLabel = "",
                               long parent = -1)
    {
        LPCTSTR kind = pContainer == Objects() ? "Matter" : pContainer == Processes() ? "Process" : "Actor";
        CString name;
        name.Format("%ld", id);
        CString native = nativeLabel;
        CGraphicsTreeNode* pNode = new CGraphicsTreeNode(name, label, native, kind, "", new CGraphicsTextBox);
        pContainer->AddObject(pNode);
        if (parent >= 0) {
            CString parentName;
            parentName.Format("%ld", parent);
            pNode->m_strParentName = parentName;
            if (CGraphicsNode* pParent = DYNAMIC_DOWNCAST(CGraphicsNode, pContainer->FindNode(parentName)))
                pParent->AddChildName(name);
        }
        return pNode;
    }

    CGraphicsTreeNode* Node(CGraphicsContainer* pContainer, long id)
    {
        CString name;
        name.Format("%ld", id);
        return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(name));
    }
};
