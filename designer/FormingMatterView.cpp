#include "designer/FormingMatterView.h"

IMPLEMENT_DYNCREATE(CFormingMatterDoc, CDocument)
IMPLEMENT_DYNCREATE(CFormingMatterView, CScrollView)
