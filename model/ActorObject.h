#pragma once
// CActorObject: the in-memory copy of one actor (user role) of the model. Its English and native
// names are the labels of its node in the actor directory and its sub-actors the node's children;
// its duties are the processes its PROCESS_ACTOR rows name. The actor forms, the main frame's
// actor commands, the process objects and the HTML book load one, edit it and write it back.

#include "model/ModelObject.h"

class CActorSet;
class CModelItemTree;

// Files of CActorObject:
//   model/ActorBookPage.cpp
//   model/ActorObject.cpp
class CActorObject : public CModelObject
{
public:
    CActorObject() = default;
    // Deletes the items of both lists.
    ~CActorObject() override;

    // A new set on the actor's row, open; the caller closes and deletes it.
    static CActorSet* OpenActorSet(long nActorID);
    // Copies the row and the node's labels: 1; 0 without a row. Closes and deletes the set.
    int LoadFromRecord(CActorSet* pSet);
    // The sub-actor list: one CActorLink per child of the actor's node, in child order.
    void LoadSubActors();
    // The duty list: one CProcessLink per PROCESS_ACTOR row, in reverse row order; a row whose
    // process no longer exists is deleted.
    void LoadDuties();
    void LoadLists();
    // 1 with the actor and its lists loaded and the modified flag cleared; 2 without its row.
    int Load(long nActorID);
    // Adds an actor row named " " and takes the key the database gave it as the id.
    BOOL InsertNewRecord();

    // id >= 0 loads the actor (NULL without its row); id < 0 adds a row and gives its id back.
    static CActorObject* LoadOrCreate(long& id);
    // An actor on a new row, or NULL.
    static CActorObject* CreateNew();
    // The object itself, or for NULL a new empty object (nothing read or stored).
    static CActorObject* NewIfNull(CActorObject* pObject);
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CActorObject* pObject);
    // DeleteRecords, then frees the object.
    static BOOL DeleteFromModel(CActorObject* pObject);
    // Writes the row and the directory node, brings the node's children in line with the
    // sub-actor list (an actor dropped from it is deleted from the model, one added is moved
    // under this one) and the PROCESS_ACTOR rows with the duty list, in one transaction. TRUE
    // when the ACTOR row exists; FALSE without it, or after a database failure, which undoes the
    // writes.
    BOOL SaveToDatabase();
    // Deletes the row, its sub-actor links both ways, its duties and its members, in one
    // transaction, and empties the lists; FALSE after a database failure, which changes no row.
    // The directory node is the caller's.
    BOOL DeleteRecords();

    // One CModelItem per node of the actor directory: English label, native label, id.
    static CObList* ListAllActors();
    CObList* GetItemList() override;
    static CModelItemTree* BuildActorTree();
    BOOL HasSubActors();
    // Removes the selected entry of a definition view's list after a question.
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CActorObject* pObject, CObList* pList);
    virtual CString GetHtmlBookFile();

    // ---- The actor's page of the HTML book ----
    // Writes the page on the writer's open file: heading, description and the duty list. The
    // text is not used.
    void WriteHtmlBookPage(CHtmlWriter* pWriter, CString strText) override;
    // Registers one page under "ActorForms" per item in theActorPageLinks.
    void WriteHtmlBookLinks(CString strFolder, CObList* pItems) override;
    void ClearHtmlBookLinks() override;

    CObList m_subActorList{10}; // CActorLink: the node's children
    CObList m_dutyList{10};     // CProcessLink: the PROCESS_ACTOR rows
    CString m_strName;          // ACTOR.Name; the node's English label
    CString m_strShowName;      // ActorShow_Name; the node's native label
    CString m_strProgrammingName;
    CString m_strDescription;
    long m_nActorID = 0;
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;
};
