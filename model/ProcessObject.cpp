#include "model/ProcessObject.h"

#include "common/Globals.h"
#include "resource.h"

CProcessObject::~CProcessObject() = default;

CProcessObject* CProcessObject::LoadOrCreate(long&)
{
    // STUB: the rows of the kind are not read or added yet.
    return nullptr;
}

CProcessObject* CProcessObject::CreateNew()
{
    // STUB: no row is added yet.
    return nullptr;
}

int CProcessObject::Load(long)
{
    // STUB: no row is read yet.
    return 2;
}

BOOL CProcessObject::InsertNewRecord()
{
    // STUB: no row is added yet.
    return FALSE;
}

BOOL CProcessObject::Save(CProcessObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CProcessObject::SaveToDatabase()
{
    // STUB: nothing is written yet.
    return FALSE;
}

BOOL CProcessObject::DeleteRecords()
{
    // STUB: nothing is deleted yet.
    return FALSE;
}

BOOL CProcessObject::DeleteFromModel(CProcessObject* pObject)
{
    return DeleteObjectFromModel(pObject);
}

CObList* CProcessObject::ListAllProcesses()
{
    // STUB: the element list is not read yet.
    return nullptr;
}

CModelItemTree* CProcessObject::BuildProcessTree()
{
    // STUB: the directory tree is not read yet.
    return nullptr;
}

BOOL CProcessObject::HasSubProcesses()
{
    // STUB: the element's list is not loaded yet.
    return FALSE;
}

BOOL CProcessObject::RemoveSelectedListItem(CListBox* pListBox, CProcessObject* pObject, CObList* pList)
{
    if (pObject == nullptr)
        return FALSE;
    return CModelObject::RemoveSelectedListItem(pListBox, pList, NativeLanguageMode != 0 ? IDS_DELETE_ITEM_QUESTION + 10000 : IDS_DELETE_ITEM_QUESTION, pObject->m_bModified);
}

CString CProcessObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theProcessPageLinks, m_strName, m_nProcessID, TRUE);
}
