#pragma once
// CRelationObject: the in-memory copy of one relation type (an Inherit_Type_Definition row) with
// the object pairs it links (its INHERIT_MATTER rows, as CInheritMatterLink items). The relation
// definition form edits one, the object directory and the object code read them.
//
// Directions are 0, 1 or 2; any other value read or written becomes 0.

#include "model/ModelObject.h"

class CInheritTypeDefinitionSet;
class CMatterObject;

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

    // ---- The relation type's page of the HTML book ----

    // Writes the page on the writer's open file: the type's name and description, then, when it
    // has pairs, the pair table with one row per pair whose two objects load (two for direction
    // 1). The text is not used.
    void WriteHtmlBookPage(CHtmlWriter* pWriter, CString strText) override;
    // Registers one page under "RelationForms" per item in theRelationPageLinks.
    void WriteHtmlBookLinks(CString strFolder, CObList* pItems) override;
    void ClearHtmlBookLinks() override;
    // The file of the first registered page of this id and name, or "none".
    CString GetHtmlBookFile();
    // The rows of one pair of the page: the from object (linked to its page when the page of
    // either object exists) and the to object, from-to unless the direction is 2 and to-from
    // unless it is 0.
    static void WriteHtmlBookPair(CHtmlWriter* pWriter, CMatterObject* pFrom, CMatterObject* pTo, int nDirection);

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
