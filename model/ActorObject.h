#pragma once
// CActorObject: the in-memory copy of one actor (user role) of the model.
//
// STUB: only the vocabulary of the model objects, with no row read or written; LoadOrCreate and
// CreateNew answer NULL and every write answers failure until the kind itself is built.

#include "model/ModelObject.h"

class CModelItemTree;

class CActorObject : public CModelObject
{
public:
    CActorObject() = default;
    ~CActorObject() override;

    // NULL: the element cannot be loaded or created yet.
    static CActorObject* LoadOrCreate(long& id);
    static CActorObject* CreateNew();
    // The object itself, or for NULL a new empty object (nothing read or stored).
    static CActorObject* NewIfNull(CActorObject* pObject);
    // 2: no row is read yet.
    int Load(long id);
    BOOL InsertNewRecord();
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CActorObject* pObject);
    BOOL SaveToDatabase();
    BOOL DeleteRecords();
    static BOOL DeleteFromModel(CActorObject* pObject);
    static CObList* ListAllActors();
    static CModelItemTree* BuildActorTree();
    BOOL HasSubActors();
    // Removes the selected entry of a definition view's list after a question.
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CActorObject* pObject, CObList* pList);
    virtual CString GetHtmlBookFile();

    CString m_strName;
    long m_nActorID = -1;
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;
};
