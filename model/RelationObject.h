#pragma once
// CRelationObject: the in-memory copy of one relation type (an Inherit_Type_Definition row) with
// the object pairs it links (its INHERIT_MATTER rows, as CInheritMatterLink items). The relation
// definition form edits one, the object directory and the object code read them.
//
// Directions are 0, 1 or 2; any other value read or written becomes 0.

#include "model/ModelObject.h"

class CInheritTypeDefinitionSet;

class CRelationObject : public CModelObject
{
public:
    CRelationObject() = default;
    ~CRelationObject() override;

    // One CModelItem per relation type, each put at the head of the list: Name and second text
    // the type's name, ID its Rela_ID. NULL when there is no type (or the table cannot be read).
    static CObList* ListRelationTypes();
    CObList* GetItemList() override;

    // The set of the type row of the id, open; the caller closes and deletes it.
    static CInheritTypeDefinitionSet* OpenTypeSet(long nRelaID);
    // Copies the set's row: 1; 0 without a row. Closes and deletes the set.
    int LoadFromRecord(CInheritTypeDefinitionSet* pSet);
    // Reads the pair list from INHERIT_MATTER, each row put at the head of the list.
    void LoadPairs();
    // 1 with the type loaded and the modified flag cleared; 2 without its row.
    int Load(long nRelaID);
    // Adds a type row named " " and takes its key as the id.
    BOOL InsertNewRecord();

    // id >= 0 loads the type (NULL without its row); id < 0 adds a row and gives its id back.
    static CRelationObject* LoadOrCreate(long& id);
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CRelationObject* pObject);
    // DeleteRecords, then frees the object.
    static BOOL DeleteFromModel(CRelationObject* pObject);
    // Writes the type row (TRUE when it exists) and, in any case, the pairs, all or nothing.
    BOOL SaveToDatabase();
    // Deletes the type row and, only when it existed, its pair rows and the pair list.
    BOOL DeleteRecords();

    int m_nDirection = 0;
    CObList m_pairList{10}; // of CInheritMatterLink, owned
    CString m_strName;
    CString m_strDescription;
    long m_nRelaID = 0;
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;

private:
    void DeletePairs();
    // Writes the pair rows: rows of the type whose Tag no pair carries are deleted, the others
    // edited or added. Every pair then carries the Tag of its row.
    void WritePairs();
};
