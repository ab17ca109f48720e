#include "app/FormDesignerOpen.h"

#include "app/MainFrame.h"
#include "model/MatterObject.h"

std::vector<FormDesignerOpenCall> FormDesignerOpenCalls;

void CMainFrame::OpenFormDesigner(int kind, CString title, CMatterObject* pForm, int nPage)
{
    // STUB: the form designer's window is not opened; the call is recorded and the object freed.
    if (pForm)
        FormDesignerOpenCalls.push_back({kind, title, pForm->m_nMatterID, pForm->m_strDataType, nPage});
    delete pForm;
}
