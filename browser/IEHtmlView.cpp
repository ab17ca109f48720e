#include "browser/IEHtmlView.h"

IMPLEMENT_DYNCREATE(CIEHtmlDoc, CDocument)
IMPLEMENT_DYNCREATE(CIEHtmlFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CIEHtmlView, CView)

CMainFrame* theWebPageFrame = nullptr;
