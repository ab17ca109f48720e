// Small members of the application object that many dialogs and views call: the common control
// colours, the file-dialog filter, the check of an object shown as a data box on a form, and the
// project management page with the member's duties.

#include "common/OrvoApp.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "resource.h"

namespace {

// The light green behind dialogs and every control other than edit and list boxes.
const COLORREF kDialogColor = RGB(152, 255, 204);

// Storage under which an object's data is shared by the forms that show it.
bool IsSharedStorage(const CString& storage)
{
    return storage == StaticObjectStorageType || storage == GlobalObjectStorageType;
}

bool AppUtilitiesIsDatabaseTableType(const CString& dataType)
{
    return dataType.Left(14) == "Database Table";
}

// The object's Matter row, read into the set: FALSE when there is none.
BOOL OpenMatterRow(CMatterSet& set, long nObjectID)
{
    set.m_strFilter = "Matter_ID = " + IntToText((int)nObjectID);
    set.Open();
    return !set.IsEOF();
}

} // namespace

HBRUSH COrvoApp::MakeCtlColorBrush(CDC* pDC, UINT nCtlColor, CBrush* pBrush)
{
    if (pDC)
        pDC->SetBkMode(TRANSPARENT);
    pBrush->DeleteObject();
    bool window = nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX;
    pBrush->CreateSolidBrush(window ? GetSysColor(COLOR_INFOBK) : kDialogColor);
    return (HBRUSH)pBrush->GetSafeHandle();
}

CString COrvoApp::MakeFileFilter(CString description, CString extension, CString patternExtension)
{
    return description + "(*." + extension + ") |*." + patternExtension + "| " + "All Files (*.*) |*.*||";
}

BOOL COrvoApp::CheckObjectUsableOnForm(long nObjectID)
{
    CString dataType;
    try {
        // The owner: the object of which this one is a member.
        CString ownerType;
        CString ownerStorage;
        {
            CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
            links.m_strFilter = "SubMatter_ID = " + IntToText((int)nObjectID);
            links.Open();
            if (!links.IsEOF() && links.m_Matter_ID >= 0) {
                CMatterSet owner(theModelDatabase.m_pDatabase);
                if (OpenMatterRow(owner, links.m_Matter_ID)) {
                    ownerType = owner.m_Data_Type;
                    ownerStorage = owner.m_Object_Storage;
                }
            }
        }

        CMatterSet object(theModelDatabase.m_pDatabase);
        if (OpenMatterRow(object, nObjectID)) {
            if (object.m_Private_Type == "public" &&
                (IsSharedStorage(object.m_Object_Storage) || AppUtilitiesIsDatabaseTableType(ownerType) ||
                 AppUtilitiesIsDatabaseTableType(object.m_Data_Type) || IsSharedStorage(ownerStorage)))
                return TRUE;
            dataType = object.m_Data_Type;
            object.Close();

            // The question is asked in English in either language mode.
            CString question;
            AfxFormatString2(question, IDS_OBJECT_STORAGE_QUESTION, IntToText((int)nObjectID), StaticObjectStorageType);
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return FALSE;

            if (OpenMatterRow(object, nObjectID)) {
                if (object.m_Private_Type == "public" &&
                    (IsSharedStorage(object.m_Object_Storage) || IsSharedStorage(ownerStorage)))
                    return TRUE;
                object.Edit();
                object.m_Object_Storage = StaticObjectStorageType;
                object.m_Private_Type = "public";
                object.Update();
            }
        }

        // Some data types cannot be shown in a text box: their definition has no data message.
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
        types.Open();
        if (types.IsEOF() || !types.m_Data_Message.IsEmpty())
            return TRUE;
    } catch (CDBException* e) {
        // A model that cannot be read gives no object to show.
        e->Delete();
        return FALSE;
    }
    CString error;
    AfxFormatString1(error, IDS_DATA_TYPE_NOT_ON_FORM, dataType);
    AfxMessageBox(error, MB_OK);
    WriteLog(error);
    return FALSE;
}
