#include "diagram/TreeView.h"

#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "platform/gdi/DC.h"

IMPLEMENT_DYNCREATE(CTreeView, CScrollView)
IMPLEMENT_DYNCREATE(CTreeInheritTypeView, CTreeView)

CTreeDoc* CTreeView::GetTreeDoc() const
{
    return dynamic_cast<CTreeDoc*>(GetDocument());
}

void CTreeView::OnInitialUpdate()
{
    CSize total(1000, 1000);
    if (CTreeDoc* pDoc = GetTreeDoc(); pDoc && pDoc->m_pContainer) {
        CSize page = pDoc->m_pContainer->GetPageSize();
        if (page.cx > 0 && page.cy > 0)
            total = page;
    }
    SetScrollSizes(MM_LOENGLISH, total);
    CScrollView::OnInitialUpdate();
}

void CTreeView::OnDraw(CDC* pDC)
{
    if (CTreeDoc* pDoc = GetTreeDoc(); pDoc && pDoc->m_pContainer)
        pDoc->m_pContainer->DrawDiagram(pDC);
}
