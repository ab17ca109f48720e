#pragma once
// CMatterObject: the in-memory copy of one object ("Matter") of the model.
//
// STUB: only the vocabulary of the model objects, with no row read or written; LoadOrCreate and
// CreateNew answer NULL and every write answers failure until the kind itself is built.

#include "model/ModelObject.h"

class CModelItemTree;

class CMatterObject : public CModelObject
{
public:
    CMatterObject() = default;
    ~CMatterObject() override;

    // NULL: the element cannot be loaded or created yet.
    static CMatterObject* LoadOrCreate(long& id);
    static CMatterObject* CreateNew();
    // 2: no row is read yet.
    int Load(long id);
    BOOL InsertNewRecord();
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CMatterObject* pObject);
    BOOL SaveToDatabase();
    BOOL DeleteRecords();
    static CObList* ListAllMatters();
    static CModelItemTree* BuildMatterTree();
    BOOL HasMembers();
    // Removes the selected entry of a definition view's list after a question.
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CMatterObject* pObject, CObList* pList);
    CString GetHtmlBookFile();

    CString m_strName;
    long m_nMatterID = -1;
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;
};
