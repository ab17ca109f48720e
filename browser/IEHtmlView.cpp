#include "browser/IEHtmlView.h"

#include "model/MatterObject.h"

IMPLEMENT_DYNCREATE(CIEHtmlDoc, CDocument)
IMPLEMENT_DYNCREATE(CIEHtmlFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CIEHtmlView, CView)

CIEHtmlDoc::~CIEHtmlDoc()
{
    delete m_pForm;
}

CMainFrame* theWebPageFrame = nullptr;
