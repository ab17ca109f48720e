#include "diagram/DirectoryDiagram.h"

#include "common/ListText.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsContainer.h"

int DirectoryContainerIndexOfKind(const CString& kindText)
{
    if (kindText == "Matter")
        return DIRECTORY_CONTAINER_OBJECT;
    if (kindText == "Process")
        return DIRECTORY_CONTAINER_PROCESS;
    if (kindText == "Actor")
        return DIRECTORY_CONTAINER_ACTOR;
    return -1;
}

int DirectoryContainerIndexOfDeletionKind(int deletionKind)
{
    switch (deletionKind) {
    case 1: return DIRECTORY_CONTAINER_OBJECT;
    case 2: return DIRECTORY_CONTAINER_PROCESS;
    case 3: return DIRECTORY_CONTAINER_ACTOR;
    default: return -1;
    }
}

int DeletionKindOfKindText(const CString& kindText)
{
    if (kindText == "Matter")
        return 1;
    if (kindText == "Process")
        return 2;
    if (kindText == "Actor")
        return 3;
    return 0;
}

CDirectoryDiagram::CDirectoryDiagram(int nKind) : m_pContainer(new CGraphicsContainer), m_nKind(nKind) {}

CDirectoryDiagram::~CDirectoryDiagram()
{
    delete m_pContainer;
}

// STUB: building the Object directory from the model is not built yet; answers a failed table.
int CObjectDirectoryDiagram::LoadFromModel() { return 0; }
// STUB: storing the Object directory into the model is not built yet; answers a failed table.
int CObjectDirectoryDiagram::SaveToModel() { return 0; }
// STUB: building the Process directory from the model is not built yet; answers a failed table.
int CProcessDirectoryDiagram::LoadFromModel() { return 0; }
// STUB: storing the Process directory into the model is not built yet; answers a failed table.
int CProcessDirectoryDiagram::SaveToModel() { return 0; }
// STUB: building the Actor directory from the model is not built yet; answers a failed table.
int CActorDirectoryDiagram::LoadFromModel() { return 0; }
// STUB: storing the Actor directory into the model is not built yet; answers a failed table.
int CActorDirectoryDiagram::SaveToModel() { return 0; }

// ---- The application's holders ----

CGraphicsContainer* COrvoApp::GetDirectoryContainer(int which)
{
    CDirectoryDiagram* pDiagram = which == DIRECTORY_CONTAINER_PROCESS  ? m_pProcessDiagram
                                  : which == DIRECTORY_CONTAINER_OBJECT ? m_pObjectDiagram
                                  : which == DIRECTORY_CONTAINER_ACTOR  ? m_pActorDiagram
                                                                        : nullptr;
    return pDiagram ? pDiagram->m_pContainer : nullptr;
}

void COrvoApp::SaveDirectoryDiagrams()
{
    for (CDirectoryDiagram* pDiagram : {m_pProcessDiagram, m_pActorDiagram, m_pObjectDiagram})
        if (pDiagram)
            pDiagram->SaveToModel();
}

void COrvoApp::FreeDirectoryDiagrams()
{
    for (CDirectoryDiagram** ppDiagram : {&m_pProcessDiagram, &m_pActorDiagram, &m_pObjectDiagram}) {
        CDirectoryDiagram* pDiagram = *ppDiagram;
        if (!pDiagram)
            continue;
        if (CGraphicsContainer* pContainer = pDiagram->m_pContainer) {
            DeleteAllObjects(&pContainer->m_treeNodes);
            DeleteAllObjects(&pContainer->m_objects);
            DeleteAllObjects(&pContainer->m_removedNodes);
            DeleteAllObjects(&pContainer->m_removedLinks);
            pContainer->m_nodeMap.RemoveAll();
            pContainer->m_objectMap.RemoveAll();
        }
        delete pDiagram;
        *ppDiagram = nullptr;
    }
}
