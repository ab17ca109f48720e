#include "formrules/FormStore.h"

#include "common/ShellServices.h"
#include "common/OrvoApp.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/Cursor.h"

CString CFormStore::WebPageLocation(CString showName)
{
    CString address = showName;
    address.MakeLower();
    if (address.Find("://") >= 0 || address.Find('.') < 0)
        return address;
    CString extension = address.Mid(address.ReverseFind('.') + 1);
    if (extension != "htm" && extension != "html")
        return CString();
    int separator = address.ReverseFind('\\');
    if (separator < 0)
        separator = address.ReverseFind('/');
    CString fileName = separator < 0 ? address : address.Mid(separator + 1);
    return theApp.m_strProjectFolder + "\\WWW\\" + fileName;
}

void CFormStore::OpenFormObject(long objectId, long)
{
    if (objectId < 0)
        return;
    long id = objectId;
    CMatterObject* pObject = CMatterObject::LoadOrCreate(id);
    if (!pObject)
        return;
    CShellServices* pFrame = Shell();
    const CString& type = pObject->m_strDataType;
    if (type.Left(8) == "Web Page") {
        theModelService.SyncWebItemNameWithSubmitForm();
        AfxDoWaitCursor(1);
        CString location = WebPageLocation(pObject->m_strShowName);
        AfxDoWaitCursor(-1);
        if (location.IsEmpty() || !pFrame) {
            delete pObject;
            return;
        }
        pFrame->OpenFormWebPage(location, pObject, -1, -1, 0);
        return;
    }
    int kind = -1;
    if (type.Left(4) == "Form")
        kind = 0;
    else if (type.Left(6) == "Dialog")
        kind = 1;
    else if (type.Left(8) == "Web Form")
        kind = 2;
    if (kind < 0 || !pFrame) {
        delete pObject;
        return;
    }
    pFrame->OpenFormDesigner(kind, CString(), pObject, 0);
}
