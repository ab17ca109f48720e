#include "dialogs/OrvoFormView.h"

#include "common/OrvoApp.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Cursor.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(COrvoDoc, CDocument)
IMPLEMENT_DYNCREATE(COrvoFormView, CFormView)

COrvoDoc::~COrvoDoc()
{
    delete m_pElement;
    delete m_pOwnTemplate;
}

BOOL COrvoDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    POSITION pos = GetFirstViewPosition();
    while (pos)
        if (auto* pForm = dynamic_cast<COrvoFormView*>(GetNextView(pos)))
            if (!pForm->CanCloseForm())
                return FALSE;
    return CDocument::CanCloseFrame(pFrame);
}

void PublishModelStore(int& nViewVersion)
{
    nViewVersion = std::max(nViewVersion, theApp.m_nModelVersion) + 1;
    theApp.m_nModelVersion = nViewVersion;
}

void COrvoFormView::OnInitialUpdate()
{
    ResizeParentToFit(FALSE);
    CFormView::OnInitialUpdate();
}

void COrvoFormView::StoreAndPublish()
{
    BOOL stored;
    {
        CWaitCursor wait;
        stored = SaveToModel();
    }
    if (stored)
        PublishModelStore(m_nVersion);
}

void COrvoFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate) {
        if (m_bIgnoreActivation)
            return;
        if (m_nVersion < theApp.m_nModelVersion) {
            m_nVersion = theApp.m_nModelVersion;
            CWaitCursor wait;
            LoadFromModel();
            m_bIgnoreActivation = 1;
        }
    } else {
        StoreAndPublish();
    }
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
