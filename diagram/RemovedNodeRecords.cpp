// The flush of the removed-node queue: the model rows of the queued Objects, processes or actors
// and every row that refers to them, table by table. Each table is read once (only the rows whose
// id columns name a queued id, when the queue is short) and its rows are matched against the ids
// in memory, so the number of tables opened does not grow with the number of queued nodes.

#include "diagram/GraphicsContainer.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/ProcessObject.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <unordered_set>

namespace {

using IdSet = std::unordered_set<long>;

bool Has(const IdSet& ids, long id)
{
    return ids.count(id) != 0;
}

// With a few ids, a filter reads only the rows that can match ("A IN (1,2) OR B IN (1,2)"); with
// many, the table is read whole (an empty filter), which costs no more than a long list would.
CString RemovedNodeRecordsIdFilter(std::initializer_list<const char*> columns, const IdSet& ids)
{
    if (ids.empty() || ids.size() > 200)
        return CString();
    CString list;
    for (long id : ids) {
        if (!list.IsEmpty())
            list += ",";
        list += IntToText((int)id);
    }
    CString filter;
    for (const char* column : columns) {
        if (!filter.IsEmpty())
            filter += " OR ";
        filter += CString(column) + " IN (" + list + ")";
    }
    return filter;
}

// Reads the table (the rows the filter selects, all without one) and deletes every row that
// match selects; with stopAfter above 0 the scan ends once that many rows are deleted.
template <class TSet, class Match>
void DeleteMatchingRows(Match match, size_t stopAfter = 0, const CString& filter = CString())
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    size_t deleted = 0;
    while (!set.IsEOF()) {
        if (match(set)) {
            set.Delete();
            if (stopAfter && ++deleted == stopAfter)
                break;
        }
        set.MoveNext();
    }
    set.Close();
}

void DeleteProcessRows(const IdSet& ids)
{
    DeleteMatchingRows<CProcessSet>([&](CProcessSet& s) { return Has(ids, s.m_Process_ID); }, ids.size(),
                                    RemovedNodeRecordsIdFilter({"Process_ID"}, ids));
    DeleteMatchingRows<CProcessSubProcessSet>(
        [&](CProcessSubProcessSet& s) { return Has(ids, s.m_Process_ID) || Has(ids, s.m_Sub_ID); }, 0,
        RemovedNodeRecordsIdFilter({"Process_ID", "Sub_ID"}, ids));
    DeleteMatchingRows<CProcessMatterSet>([&](CProcessMatterSet& s) { return Has(ids, s.m_Process_ID); }, 0,
                                          RemovedNodeRecordsIdFilter({"Process_ID"}, ids));
    DeleteMatchingRows<CProcessSubMatterSet>([&](CProcessSubMatterSet& s) { return Has(ids, s.m_Process_ID); }, 0,
                                             RemovedNodeRecordsIdFilter({"Process_ID"}, ids));

    // The boxes that show a queued process, or that lie in the workflow of one.
    IdSet boxTags;
    DeleteMatchingRows<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
        if (!Has(ids, s.m_WorkflowProcess_ID) && !Has(ids, s.m_Sub_Process_ID))
            return false;
        boxTags.insert(s.m_Tag);
        return true;
    });

    // The links lose their ends at the deleted boxes.
    OpenWorkflowLinkEnds([&boxTags](long tag) { return Has(boxTags, tag); });

    // The links of the queued workflows and every link left without both ends go, with their
    // states.
    IdSet stateTags;
    DeleteMatchingRows<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
        if (!Has(ids, s.m_WorkflowProcess_ID) && !(s.m_PreviousProcessTag == -1 && s.m_NextProcessTag == -1))
            return false;
        stateTags.insert(s.m_WorkflowState_Tag);
        return true;
    });
    DeleteMatchingRows<CWorkflowStateSet>([&](CWorkflowStateSet& s) { return Has(stateTags, s.m_Tag); });

    DeleteMatchingRows<CProcessActorSet>([&](CProcessActorSet& s) { return Has(ids, s.m_Process_ID); }, 0,
                                         RemovedNodeRecordsIdFilter({"Process_ID"}, ids));
    DeleteMatchingRows<CProcessVariableSet>([&](CProcessVariableSet& s) { return Has(ids, s.m_Process_ID); }, 0,
                                            RemovedNodeRecordsIdFilter({"Process_ID"}, ids));
    DeleteMatchingRows<CProcessUpdateCommentsSet>(
        [&](CProcessUpdateCommentsSet& s) { return Has(ids, s.m_Process_ID); }, 0, RemovedNodeRecordsIdFilter({"Process_ID"}, ids));
}

void DeleteObjectRows(const IdSet& ids)
{
    DeleteMatchingRows<CMatterSet>([&](CMatterSet& s) { return Has(ids, s.m_Matter_ID); }, 0,
                                   RemovedNodeRecordsIdFilter({"Matter_ID"}, ids));
    DeleteMatchingRows<CMatterSubMatterSet>(
        [&](CMatterSubMatterSet& s) { return Has(ids, s.m_Matter_ID) || Has(ids, s.m_SubMatter_ID); }, 0,
        RemovedNodeRecordsIdFilter({"Matter_ID", "SubMatter_ID"}, ids));
    DeleteMatchingRows<CInheritMatterSet>(
        [&](CInheritMatterSet& s) { return Has(ids, s.m_FromMatter_ID) || Has(ids, s.m_ToMatter_ID); }, 0,
        RemovedNodeRecordsIdFilter({"FromMatter_ID", "ToMatter_ID"}, ids));
    DeleteMatchingRows<CProcessMatterSet>([&](CProcessMatterSet& s) { return Has(ids, s.m_Matter_ID); }, 0,
                                          RemovedNodeRecordsIdFilter({"Matter_ID"}, ids));
    DeleteMatchingRows<CFormSubMatterSet>(
        [&](CFormSubMatterSet& s) {
            return Has(ids, s.m_FormingMatter_ID) || Has(ids, s.m_SubMatter_ID) || Has(ids, s.m_Web_SubMatter_ID);
        },
        0, RemovedNodeRecordsIdFilter({"FormingMatter_ID", "SubMatter_ID", "Web_SubMatter_ID"}, ids));
    DeleteMatchingRows<CFormAndTransferSet>([&](CFormAndTransferSet& s) { return Has(ids, s.m_FormingMatter_ID); },
                                            0, RemovedNodeRecordsIdFilter({"FormingMatter_ID"}, ids));
    // By the numeric columns only: the text column ID holds a captured page element's id
    // attribute, not an element of the model.
    DeleteMatchingRows<CSubmitFormSet>([&](CSubmitFormSet& s) {
        return Has(ids, s.m_Submit_Form_Matter_ID) || Has(ids, s.m_Submit_Sub_Matter_ID);
    });
    DeleteMatchingRows<CWebSubmitSet>([&](CWebSubmitSet& s) {
        return Has(ids, s.m_Web_Page_Matter_ID) || Has(ids, s.m_Submit_Form_Matter_ID);
    });
}

void DeleteActorRows(const IdSet& ids)
{
    DeleteMatchingRows<CActorSet>([&](CActorSet& s) { return Has(ids, s.m_Actor_ID); }, 0,
                                  RemovedNodeRecordsIdFilter({"Actor_ID"}, ids));
    DeleteMatchingRows<CActorSubActorSet>(
        [&](CActorSubActorSet& s) { return Has(ids, s.m_Actor_ID) || Has(ids, s.m_SubActor_ID); }, 0,
        RemovedNodeRecordsIdFilter({"Actor_ID", "SubActor_ID"}, ids));
    DeleteMatchingRows<CProcessActorSet>([&](CProcessActorSet& s) { return Has(ids, s.m_Actor_ID); }, 0,
                                         RemovedNodeRecordsIdFilter({"Actor_ID"}, ids));
    DeleteMatchingRows<CActorMemberSet>([&](CActorMemberSet& s) { return Has(ids, s.m_Actor_ID); }, 0,
                                        RemovedNodeRecordsIdFilter({"Actor_ID"}, ids));
}

} // namespace

void CGraphicsContainer::DeleteRemovedNodeRecords(int kind)
{
    IdSet ids;
    for (POSITION pos = m_removedNodes.GetHeadPosition(); pos;)
        ids.insert(GraphicsNameToId(static_cast<CGraphicsObject*>(m_removedNodes.GetNext(pos))->m_strName));

    if (!ids.empty() && kind >= 1 && kind <= 3) {
        if (kind == 1 && ids.size() > 10)
            AfxMessageBox(NativeLanguageMode ? IDS_DELETE_MANY_OBJECTS + 10000 : IDS_DELETE_MANY_OBJECTS, MB_OK);
        // One transaction: a failing table undoes the tables before it, and the queue stays for a
        // later flush.
        CDatabase* pDatabase = theModelDatabase.m_pDatabase;
        BOOL inTransaction = pDatabase->BeginTrans();
        try {
            if (kind == 1)
                DeleteObjectRows(ids);
            else if (kind == 2)
                DeleteProcessRows(ids);
            else
                DeleteActorRows(ids);
        } catch (...) {
            if (inTransaction)
                pDatabase->Rollback();
            throw;
        }
        if (inTransaction)
            pDatabase->CommitTrans();
    }

    // The mouse state of the view must not keep a node that is destroyed now.
    for (POSITION pos = m_removedNodes.GetHeadPosition(); pos;) {
        CObject* pGone = m_removedNodes.GetNext(pos);
        for (CGraphicsObject** ppKept : {&m_pSelected, &m_pClicked, &m_pMoveCandidate, &m_pPending, &m_pLastPlaced})
            if (*ppKept == pGone)
                *ppKept = nullptr;
    }
    DeleteAllObjects(&m_removedNodes);
    m_bStructureChanged = 0;
}
