#pragma once
// CMatterObject: the in-memory copy of one object ("Matter") of the model: a database, a table, a
// form, a field, a variable. Its row is a Matter row; its name, its members and its relations
// come from its node in the Object directory, which is their authority: the name is the node's
// English label, the members are the node's children and the relations are the node's incoming
// relation links. Saving brings the Matter row, the node, the member nodes and the relation rows
// in line with the object.
//
// An object whose node is missing loads with an empty name and empty member and relation lists;
// saving it creates its node. A link name of the node without a link object is passed over.

#include "model/ModelObject.h"

#include <set>

class CGraphicsContainer;
class CGraphicsTreeNode;
class CMatterSet;
class CModelItemTree;

// Files of CMatterObject:
//   model/MatterBookPage.cpp
//   model/MatterDirectory.cpp (the members over its node, through model/DirectoryNodes.h)
//   model/MatterObject.cpp
class CMatterObject : public CModelObject
{
public:
    CMatterObject() = default;
    // Deletes the items of the member, relation and process lists, in this order.
    ~CMatterObject() override;

    // ---- The Object directory ----
    // The directory's container, NULL while no model is open.
    static CGraphicsContainer* GetDirectory();
    // The object's node, NULL when it has none.
    CGraphicsTreeNode* FindOwnNode() const;
    // One CModelItem per node of the directory, in the directory's order: Name the node's English
    // label, second text its native label, ID its id. The caller owns list and items.
    static CObList* ListAllMatters();
    CObList* GetItemList() override;
    // The English label of the first node whose id is the id; empty when there is none.
    CString GetNodeLabel(long id);
    // A tree item per directory node, each linked under the item of its parent node.
    static CModelItemTree* BuildMatterTree();

    // ---- Loading ----
    // The set of the object's row, open; the caller closes and deletes it.
    static CMatterSet* OpenMatterSet(long id);
    // id >= 0 loads the object (NULL without its row); id < 0 adds a row and gives its id back.
    static CMatterObject* LoadOrCreate(long& id);
    // A new object on a new row; the new flag stays 0. NULL when no row could be added.
    static CMatterObject* CreateNew();
    // A new object (the new flag set) whose row is added at its first save, written whole in one
    // insert with the values the object has then; its id is -1 until that save gives it one.
    static CMatterObject* CreateWithRowAtSave();
    // 1 with the object and its lists loaded and the modified flag cleared; 2 without its row.
    int Load(long id);
    // Copies the set's row; takes the set (closes and deletes it). FALSE when it has no row.
    BOOL LoadFromRecord(CMatterSet* pSet);
    void LoadLists();
    // The members: the node's children in order, up to the first child without a node.
    void LoadMembers();
    // The processes of the object's PROCESS_MATTER rows, each followed by its sub-processes that
    // have no object of their own.
    void LoadProcesses();
    // The relations in which the object is the target, in the order of the node's link names.
    void LoadRelations();
    // Appends the sub-processes of the process, depth first, leaving out every sub-process that
    // has an object of its own and everything below it.
    void AddSubProcesses(CString processId, CObList* pList);

    // ---- Adding rows ----
    // Adds a Matter row named " " and takes its key as the id. FALSE when no row could be added.
    BOOL InsertNewRecord();
    // Adds a data item's row, named the prefix and its new id; answers the id, -1 when no row
    // could be added.
    long InsertItemRecord(CString prefix, CString showName, CString dataType);

    // ---- Saving and deleting ----
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CMatterObject* pObject);
    // Writes the row and the node (created when missing), then the members and the relations.
    // TRUE when the row existed and was written.
    BOOL SaveToDatabase();
    // Deletes the object's row, its member pairs on either side, its relation rows on either side
    // and its PROCESS_MATTER rows, as one transaction, and empties the lists. FALSE when the
    // database failed (nothing is deleted then).
    BOOL DeleteRecords();

    // ---- Small questions ----
    // TRUE when a Matter_SubMatter row pairs the member with the object.
    static BOOL IsSubMatterOf(long& memberId, long& objectId);
    BOOL HasMembers();
    // Removes the selected entry of a definition view's list after a question (11627 in the
    // native mode).
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CMatterObject* pObject, CObList* pList);
    CString GetHtmlBookFile();
    // The items of the printable definition form: a title and the name and description fields,
    // or without titles the name and the description as plain texts.
    void GetDefinitionFormItems(CObList* pItems, BOOL bWithTitles) override;

    // ---- The object's page of the HTML book ----
    // Writes the page on the writer's open file: heading, view picture, definition table, the
    // processes, the members and the relations, and the link to the diagram page when one is
    // given.
    void WriteHtmlBookPage(CHtmlWriter* pWriter, CString strDiagramLink) override;
    // Registers one page under "ObjectForms" per item in theMatterPageLinks.
    void WriteHtmlBookLinks(CString strFolder, CObList* pItems) override;
    void ClearHtmlBookLinks() override;

    CString m_strDataType;
    CObList m_relationList{10}; // of CInheritMatterLink, owned
    CObList m_memberList{10};   // of CSubMatterLink, owned
    CObList m_processList{10};  // of CProcessLink, owned
    int m_nX = 400;
    int m_nY = 250;
    long m_nFirstProcessID = -1;
    CString m_strAccessType;
    CString m_strStorageType;
    CString m_strSpecialInitialValue;
    CString m_strAttribute;
    CString m_strName;
    CString m_strProgrammingName;
    CString m_strShowName;
    CString m_strDescription;
    long m_nMatterID = 0;
    CString m_strNodeColor;
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;
    // A form's Tag of its own FORM_SUBMATTER row, as the designer last loaded it; -1 without one.
    long m_nFormRowTag = -1;

private:
    // The row is still to be added (CreateWithRowAtSave).
    BOOL m_bRowAtSave = FALSE;
    void SaveMembers();
    void SaveRelations();
    // The relation rows of new relations (Tag -1), each given the Tag its row got. FALSE, with
    // every Tag as it was, when the database failed.
    BOOL InsertNewRelationRows();
    // The row part of SaveToDatabase: TRUE when the row existed and was written.
    BOOL WriteRow();
    // Creates the node when it is missing, else sets its labels.
    void UpdateNode();
    void AddSubProcesses(long processId, CObList* pList, std::set<long>& met);
    void DeleteLists();
};
