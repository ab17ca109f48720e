#include "HalvaneView.h"

IMPLEMENT_DYNCREATE(CHalvaneView, CView)

void CHalvaneView::OnDraw(CDC*)
{
}
