#include "workflow/DataAssignmentView.h"

#include "model/MatterObject.h"
#include "model/ProcessObject.h"

IMPLEMENT_DYNCREATE(CDataAssignmentDoc, CDocument)
IMPLEMENT_DYNCREATE(CDataAssignmentView, COrvoFormView)

CDataAssignmentDoc::~CDataAssignmentDoc()
{
    delete m_pForm;
    delete m_pProcess;
}
