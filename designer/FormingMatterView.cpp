#include "designer/FormingMatterView.h"

#include "model/MatterObject.h"

IMPLEMENT_DYNCREATE(CFormingMatterDoc, CDocument)
IMPLEMENT_DYNCREATE(CFormingMatterView, CScrollView)

CFormingMatterDoc::~CFormingMatterDoc()
{
    delete m_pForm;
}
