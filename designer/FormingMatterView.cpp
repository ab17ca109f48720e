#include "designer/FormingMatterView.h"

#include "common/ListText.h"
#include "model/MatterObject.h"

IMPLEMENT_DYNCREATE(CFormingMatterDoc, CDocument)
IMPLEMENT_DYNCREATE(CFormingMatterView, CScrollView)

CFormingMatterDoc::~CFormingMatterDoc()
{
    DeleteAllObjects(&m_listItems);
    delete m_pFormObject;
}
