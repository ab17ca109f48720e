#pragma once
// CProcessObject: the in-memory copy of one process of the model.
//
// STUB: only the vocabulary of the model objects, with no row read or written; LoadOrCreate and
// CreateNew answer NULL and every write answers failure until the kind itself is built.

#include "model/ModelObject.h"

class CModelItemTree;

class CProcessObject : public CModelObject
{
public:
    CProcessObject() = default;
    ~CProcessObject() override;

    // NULL: the element cannot be loaded or created yet.
    static CProcessObject* LoadOrCreate(long& id);
    static CProcessObject* CreateNew();
    // 2: no row is read yet.
    int Load(long id);
    BOOL InsertNewRecord();
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CProcessObject* pObject);
    BOOL SaveToDatabase();
    BOOL DeleteRecords();
    static BOOL DeleteFromModel(CProcessObject* pObject);
    static CObList* ListAllProcesses();
    static CModelItemTree* BuildProcessTree();
    BOOL HasSubProcesses();
    // Removes the selected entry of a definition view's list after a question.
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CProcessObject* pObject, CObList* pList);
    CString GetHtmlBookFile();

    CString m_strName;
    long m_nProcessID = -1;
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;
};
