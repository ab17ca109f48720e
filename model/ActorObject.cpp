#include "model/ActorObject.h"

#include "resource.h"

CActorObject::~CActorObject() = default;

CActorObject* CActorObject::LoadOrCreate(long&)
{
    // STUB: the rows of the kind are not read or added yet.
    return nullptr;
}

CActorObject* CActorObject::CreateNew()
{
    // STUB: no row is added yet.
    return nullptr;
}

CActorObject* CActorObject::NewIfNull(CActorObject* pObject)
{
    return pObject != nullptr ? pObject : new CActorObject;
}

int CActorObject::Load(long)
{
    // STUB: no row is read yet.
    return 2;
}

BOOL CActorObject::InsertNewRecord()
{
    // STUB: no row is added yet.
    return FALSE;
}

BOOL CActorObject::Save(CActorObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CActorObject::SaveToDatabase()
{
    // STUB: nothing is written yet.
    return FALSE;
}

BOOL CActorObject::DeleteRecords()
{
    // STUB: nothing is deleted yet.
    return FALSE;
}

BOOL CActorObject::DeleteFromModel(CActorObject* pObject)
{
    return DeleteObjectFromModel(pObject);
}

CObList* CActorObject::ListAllActors()
{
    // STUB: the element list is not read yet.
    return nullptr;
}

CModelItemTree* CActorObject::BuildActorTree()
{
    // STUB: the directory tree is not read yet.
    return nullptr;
}

BOOL CActorObject::HasSubActors()
{
    // STUB: the element's list is not loaded yet.
    return FALSE;
}

BOOL CActorObject::RemoveSelectedListItem(CListBox* pListBox, CActorObject* pObject, CObList* pList)
{
    if (pObject == nullptr)
        return FALSE;
    return CModelObject::RemoveSelectedListItem(pListBox, pList, IDS_DELETE_ITEM_QUESTION, pObject->m_bModified);
}

CString CActorObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theActorPageLinks, m_strName, m_nActorID, FALSE);
}
