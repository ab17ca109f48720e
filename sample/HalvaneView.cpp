#include "HalvaneView.h"

#include "platform/ui/CommandIds.h"
#include "platform/ui/MessageMap.h"

IMPLEMENT_DYNCREATE(CHalvaneView, CView)

BEGIN_MESSAGE_MAP(CHalvaneView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrintDirect)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

void CHalvaneView::OnDraw(CDC*)
{
}

BOOL CHalvaneView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CHalvaneView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CHalvaneView::OnEndPrinting(CDC*, CPrintInfo*)
{
}
