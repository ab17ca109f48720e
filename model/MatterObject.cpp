#include "model/MatterObject.h"

#include "common/Globals.h"
#include "resource.h"

CMatterObject::~CMatterObject() = default;

CMatterObject* CMatterObject::LoadOrCreate(long&)
{
    // STUB: the rows of the kind are not read or added yet.
    return nullptr;
}

CMatterObject* CMatterObject::CreateNew()
{
    // STUB: no row is added yet.
    return nullptr;
}

int CMatterObject::Load(long)
{
    // STUB: no row is read yet.
    return 2;
}

BOOL CMatterObject::InsertNewRecord()
{
    // STUB: no row is added yet.
    return FALSE;
}

BOOL CMatterObject::Save(CMatterObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CMatterObject::SaveToDatabase()
{
    // STUB: nothing is written yet.
    return FALSE;
}

BOOL CMatterObject::DeleteRecords()
{
    // STUB: nothing is deleted yet.
    return FALSE;
}

CObList* CMatterObject::ListAllMatters()
{
    // STUB: the element list is not read yet.
    return nullptr;
}

CModelItemTree* CMatterObject::BuildMatterTree()
{
    // STUB: the directory tree is not read yet.
    return nullptr;
}

BOOL CMatterObject::HasMembers()
{
    // STUB: the element's list is not loaded yet.
    return FALSE;
}

BOOL CMatterObject::RemoveSelectedListItem(CListBox* pListBox, CMatterObject* pObject, CObList* pList)
{
    if (pObject == nullptr)
        return FALSE;
    return CModelObject::RemoveSelectedListItem(pListBox, pList, NativeLanguageMode != 0 ? IDS_DELETE_ITEM_QUESTION + 10000 : IDS_DELETE_ITEM_QUESTION, pObject->m_bModified);
}

CString CMatterObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theMatterPageLinks, m_strName, m_nMatterID, TRUE);
}
