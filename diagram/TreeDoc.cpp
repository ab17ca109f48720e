#include "diagram/TreeDoc.h"

#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"

IMPLEMENT_DYNCREATE(CTreeDoc, CDocument)

BOOL CTreeDoc::SaveDeletions()
{
    if (!m_bTreeModified)
        return FALSE;
    if (m_pContainer)
        m_pContainer->DeleteRemovedNodeRecords(m_nDeletionKind);
    m_bTreeModified = FALSE;
    return TRUE;
}

void CTreeDoc::RefreshContainer()
{
    if (m_pDiagram)
        m_pContainer = m_pDiagram->m_pContainer;
    m_bTreeModified = FALSE;
}
