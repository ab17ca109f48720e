#pragma once
// CProcessObject: the in-memory copy of one process of the model: a step of work, a program
// command or question, a form, dialog or web page shown to a user, or a workflow of
// sub-processes. Its English and native names are the labels of its node in the process
// directory, its sub-processes the node's children; PROCESS_MATTER rows attach it to the object
// (class) it belongs to and PROCESS_ACTOR rows to the actors that perform it.
//
// The process forms, the main frame, the directory tree and the workflow view load one
// (LoadOrCreate), edit its members and lists and write it back (Save). The object remembers the
// workflow box through which it was reached (m_nStepTag, taken from CurrentWorkflowStepTag when
// it is made); a save stores that Tag with its object rows.

#include "model/ModelObject.h"

#include <functional>

class CModelItemTree;
class CProcessSet;

// TRUE for the categories whose processes take their name as programming name: "Program
// Command", and those beginning "Program Form", "Program Dialog" or "Process Web Page".
BOOL IsNamedProgramCategory(const CString& category);
// TRUE for a name ending in ";" or "?": a program command or question.
BOOL EndsAsProgramCommand(const CString& name);
// The workflow links that end at a deleted box keep that end open: the box's Tag becomes -1 with
// the states the link left or entered there (an open start loses its end states, an open end its
// begin state). isDeletedBox answers for a WORKFLOW_PROCESS Tag.
void OpenWorkflowLinkEnds(const std::function<bool(long)>& isDeletedBox);

// Files of CProcessObject:
//   model/ProcessBookPage.cpp
//   model/ProcessObject.cpp
//   model/ProcessSave.cpp
class CProcessObject : public CModelObject
{
public:
    CProcessObject();
    // Deletes the items of the six lists.
    ~CProcessObject() override;

    // ---- Loading ----
    // A new set on the process's row, open; the caller closes and deletes it.
    static CProcessSet* OpenProcessSet(long nProcessID);
    // Copies the row and the node's labels: 1; 0 without a row. Closes and deletes the set. A
    // form process ("<form id>::<name>") writes its show name into its row and node.
    int LoadFromRecord(CProcessSet* pSet);
    // The object list: one CMatterLink per PROCESS_MATTER row, in reverse row order.
    void LoadMatters();
    // The process list: one CProcessLink per node of the process directory, in node-list order,
    // with the node's category as third text.
    void LoadAllProcessLinks();
    // The sub-process list: the children of the process's node that the process list holds.
    void LoadSubProcesses();
    // The actor list, in reverse row order; a form process without actors first takes them from
    // the form's Used_By list into PROCESS_ACTOR rows.
    void LoadActorsAndForms();
    void LoadLists();
    // 1 with the process and its lists loaded and the modified flag cleared; 2 without its row.
    int Load(long nProcessID);
    // Adds a process row named " " and takes the key the database gave it as the id.
    BOOL InsertNewRecord();

    // id >= 0 loads the process (NULL without its row); id < 0 adds a row and gives its id back.
    static CProcessObject* LoadOrCreate(long& id);
    // A process on a new row, or NULL.
    static CProcessObject* CreateNew();
    // Clears the modified flag, then SaveToDatabase.
    static BOOL Save(CProcessObject* pObject);
    // DeleteRecords, then frees the object.
    static BOOL DeleteFromModel(CProcessObject* pObject);

    // ---- Saving and deletion ----
    // Writes the object rows, the row with the directory node, the actor rows and the
    // sub-process nodes, in one transaction, when the row exists. FALSE only after a database
    // failure, which undoes the writes.
    BOOL SaveToDatabase();
    // The row with its category, names and columns, and the directory node with its labels and
    // class label; the object of a class type becomes a "Folder".
    void SaveProcessRecord();
    // The PROCESS_MATTER rows of the process at its workflow step.
    void SaveProcessMatters();
    void SaveProcessActors();
    // A child of the node missing from the sub-process list is deleted from the model; a listed
    // process that is not a child is moved under the node.
    void SaveSubProcesses();
    // Deletes the row and every row that refers to the process (its workflow boxes, the links
    // they cut and the links left with two open ends, with their states), in one transaction,
    // and empties the lists. FALSE after a database failure, which changes no row. The directory
    // node, the item rows and the sub-processes are the caller's.
    BOOL DeleteRecords();

    // ---- Lists and look-ups ----
    // One CModelItem per node of the process directory: English label, native label, id.
    static CObList* ListAllProcesses();
    CObList* GetItemList() override;
    static CModelItemTree* BuildProcessTree();
    BOOL HasSubProcesses();
    // Removes the selected entry of a definition view's list after a question.
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CProcessObject* pObject, CObList* pList);
    // The Matter_ID of the object of the process or of its nearest ancestor that has one, in
    // decimal; "-1" when none does, for an id below 1, and when the parents form a cycle.
    static CString GetOwnerMatterOfProcess(long nProcessID);
    // TRUE when the two processes belong to the same object (both to none included), or a's
    // object is a direct member of b's.
    BOOL IsSameOrMemberClass(long& nProcessA, long& nProcessB);
    // TRUE when the workflow box of the tag belongs to a workflow of another class than the
    // process's; FALSE for a tag without box.
    BOOL IsStepOfOtherClass(long nProcessID, long nStepTag);
    CString GetHtmlBookFile();

    // ---- The process's page of the HTML book ----
    // Writes the page on the writer's open file: heading, picture line, the rows of the texts
    // (fewer in the Designing phase), the authorised actors and the classes. The text is not used.
    void WriteHtmlBookPage(CHtmlWriter* pWriter, CString strText) override;
    // Registers one page under "ProcessForms" per item in theProcessPageLinks; the show name
    // takes each item's second text in turn.
    void WriteHtmlBookLinks(CString strFolder, CObList* pItems) override;
    void ClearHtmlBookLinks() override;

    CString m_strName;            // PROCESS.Name; the node's English label
    CString m_strProcessShowName; // ProcessShow_Name; the node's native label
    CString m_strProgrammingName;
    CString m_strDescription;
    CString m_strWorkText[3];     // kept by the process forms; never read or written here
    CString m_strInformalSpec;
    CString m_strIncludeSource;
    CString m_strNetHost;
    CString m_strProgramCodes;
    CString m_strPlanningDate;
    long m_nPlanDays = 0;
    double m_dDoneRate = 0.0;
    double m_dOutlay = 0.0;
    CString m_strStaffEquipment;
    long m_nDayStaffAmount = 0;
    long m_nWidth = 0;
    long m_nHeight = 0;
    CString m_strMethodFunction;
    CString m_strWorkText4;       // kept by the process forms; never read or written here
    CString m_strReturnType;
    CString m_strReturnSuccess;
    CString m_strReturnError;
    CString m_strNodeColor;
    CString m_strPrivateType;     // Process_Private_Type
    CString m_strFunctionDescription;
    CString m_strModularFileName;
    CString m_strCategory;        // Process_Category
    BOOL m_bNodeOpened = FALSE;
    CString m_strOwnerMatterName;
    long m_nOwnerMatterId = -1;
    CObList m_matterList{10};     // CMatterLink: the PROCESS_MATTER rows
    CObList m_secondList{10};     // kept by the process forms
    CObList m_actorList{10};      // CActorLink: the PROCESS_ACTOR rows
    CObList m_subProcessList{10}; // CProcessLink: the node's children
    CObList m_processList{10};    // CProcessLink: every node of the directory at load time
    CObList m_sixthList{10};      // kept by the process forms
    long m_nProcessID = 0;
    CString m_strNewNodeColor;    // the colour of a node that a save has to make
    long m_nStepTag = -1;         // the WORKFLOW_PROCESS Tag through which the process was reached
    BOOL m_bModified = FALSE;
    BOOL m_bNew = FALSE;

private:
    // Empties the six lists, deleting their items.
    void DeleteListItems();
};
