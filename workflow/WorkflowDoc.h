#pragma once
// CWorkflowDoc: the document of one process's workflow diagram. It holds the boxes, states and
// links of the workflow, built from WORKFLOW_PROCESS, WORKFLOW_STATE and
// WORKFLOW_PROCESS_LINK_BY_STATE, and the process whose workflow it is. The workflow view and
// dialogs read and change the three lists directly; the document loads them (repairing rows whose
// partners are gone), saves them, and offers the operations that change the structure and need
// the database at once.
//
// A save writes only what changed: the document keeps a copy of every row as it last loaded or
// wrote it and writes a row's columns only where the record differs from that copy, so that
// columns another window wrote meanwhile (a data-assignment form writes its step's end states)
// are not put back.

#include "common/ModelDatabase.h"
#include "platform/core/ObList.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Document.h"
#include "workflow/WorkflowRecords.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class CFrameWnd;
class CProcessObject;

class CWorkflowDoc : public CDocument
{
    DECLARE_DYNCREATE(CWorkflowDoc)

public:
    CWorkflowDoc() = default;
    // Deletes the boxes, the states and the links, in that order, then the process.
    ~CWorkflowDoc() override;

    // Workflow documents are never stored in files: the archive goes to the link list.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Warns about badly defined buttons of the process's forms, then closes.
    void OnCloseDocument() override;

    // ---- Loading ----
    // Rebuilds the three lists from the model, deleting rows whose partners are gone, and reloads
    // the process: 2 when the process's row is gone (the lists stay as read), 3 otherwise.
    int LoadFromDatabase();

    // ---- Saving ----
    // FALSE when nothing changed since the last save; otherwise writes the boxes, the states and
    // the links in one transaction and returns TRUE. A database failure undoes the whole save,
    // leaves m_bChanged set and passes on to the caller.
    BOOL SaveToDatabase();
    void SaveProcessBoxes();
    void SaveStates();
    void SaveStateLinks();
    // Writes the rows of the listed boxes and links only, as the two saves write a changed row
    // (a group move's positions, written at once); the other records wait for the next save.
    void SavePositionsOf(const std::set<long>& boxTags, const std::set<long>& linkTags);

    // ---- Editing ----
    // Adds a link between the boxes at the two positions of m_processList (NULL for an open end)
    // carrying the state nStateTag, or a new state (nStateTag negative: its tag comes back), with
    // its caption in the rectangle; then saves.
    void AddStateLink(BOOL bTakeEndStates, POSITION posPrevious, POSITION posNext, int left, int top, int right,
                      int bottom, long& nStateTag, CString strName, CString strShowName, CString strCondition,
                      CString strDescription);
    // Deletes the box at the head of m_processList after two confirmations.
    void DeleteFirstProcessBox();
    // Deletes the link at the head of m_linkList after a confirmation, with its state when no
    // other link carries it.
    void DeleteStateLink();
    // Gives the end links of the workflow that carry the named state this caption rectangle.
    void SetEndLinkCaptions(long nProcessId, CString strStateName, int top, int bottom, int left, int right);

    // Adds a row to a workflow table marked with WorkflowProcess_ID -1, takes the row the insert
    // reported (a row left marked by an earlier failure is never taken), writes nWorkflowId into
    // it and returns its Tag. A table whose Tag the database does not number gets the next free
    // Tag. fill assigns the row's other columns after AddNew.
    template <class TSet>
    static long AddMarkedRow(long nWorkflowId, const std::function<void(TSet&)>& fill);

    // TRUE for the tables whose Tag the database numbers itself.
    static BOOL IsNumberedTagTable(const CString& table);

    BOOL m_bChanged = FALSE;
    CObList m_linkList{10};    // CWorkflowLink
    CObList m_stateList{10};   // CWorkflowStateObject
    CObList m_processList{10}; // CWorkflowProcessObject
    CProcessObject* m_pProcess = nullptr; // owned
    CString m_strObjectId;      // set by the opener
    CString m_strOwnerObjectId; // the process's owner object, "-1" for none; set by every load
    CFrameWnd* m_pParentFrame = nullptr;
    CFrameWnd* m_pChildFrame = nullptr;

    // The stored columns of one row of each table, as the document writes them.
    struct BoxRow
    {
        long sub = 0, workflow = -1;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        CString texts[9]; // Function_Parameter_Values ... Link_To_End_States, in binding order
        BOOL concurrent = FALSE, beingDeleted = FALSE;
        CString special;
        bool operator==(const BoxRow&) const = default;
    };
    struct StateRow
    {
        long workflow = -1;
        CString name, showName, programmingName, description, condition;
        bool operator==(const StateRow&) const = default;
    };
    struct LinkRow
    {
        long workflow = -1, previous = -1, next = -1, nextBegin = -1, state = -1;
        CString previousEnds;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool operator==(const LinkRow&) const = default;
    };

private:
    long ProcessId() const;
    void LoadProcessBoxes();
    // The states and the links, from the workflow's link rows as read once.
    void LoadStates(const std::vector<std::pair<long, LinkRow>>& links);
    void LoadStateLinks(const std::vector<std::pair<long, LinkRow>>& links);
    void FillPendingStates();
    // Drops the states no listed link carries, then the links whose state is not listed.
    void DropUncarriedStates();
    // Runs the writes in one transaction; after a failure no kept copy is trusted any more.
    void WriteKeepingCopies(const std::function<void()>& work);

    std::map<long, BoxRow> m_savedBoxes;
    std::map<long, StateRow> m_savedStates;
    std::map<long, LinkRow> m_savedLinks;
};

template <class TSet>
long CWorkflowDoc::AddMarkedRow(long nWorkflowId, const std::function<void(TSet&)>& fill)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    TSet set(pDatabase);
    long nNextTag = -1;
    if (!IsNumberedTagTable(set.GetDefaultSQL())) {
        set.m_strFilter = "Tag = (SELECT MAX(Tag) FROM " + set.GetDefaultSQL() + ")";
        set.Open();
        nNextTag = set.IsEOF() || set.m_Tag < 0 ? 1 : set.m_Tag + 1;
        set.Close();
    }
    set.m_strFilter = "1 = 0";
    set.Open();
    set.AddNew();
    fill(set);
    set.m_WorkflowProcess_ID = -1;
    if (nNextTag > 0)
        set.m_Tag = nNextTag;
    set.Update();
    const long nRow = set.GetLastInsertedKey();
    set.Close();
    if (nRow < 0)
        return -1;
    set.m_strFilter.Format("rowid = %ld", nRow);
    set.Open();
    long nTag = -1;
    if (!set.IsEOF()) {
        nTag = set.m_Tag;
        set.Edit();
        set.m_WorkflowProcess_ID = nWorkflowId;
        set.Update();
    }
    set.Close();
    return nTag;
}
