#include "workflow/WorkflowProcessObject.h"

#include "common/ModelTables.h"
#include "workflow/WorkflowDoc.h"

CWorkflowProcessObject* NewWorkflowBox(long nProcessId, const CString& name, const CRect& rcBox)
{
    auto* pBox = new CWorkflowProcessObject;
    pBox->m_nTag = -1;
    pBox->m_nProcessId = nProcessId;
    pBox->m_strName = name;
    pBox->m_strShowName = name;
    pBox->m_rcBox = rcBox;
    return pBox;
}

long InsertWorkflowBoxRow(CWorkflowProcessObject& box, long nWorkflowProcessId)
{
    box.m_nTag = CWorkflowDoc::AddMarkedRow<CWorkflowSubProcessSet>(nWorkflowProcessId, [&](CWorkflowSubProcessSet& set) {
        set.m_Sub_Process_ID = box.m_nProcessId;
        set.m_WorkflowProcess_ID = nWorkflowProcessId;
        set.m_X1 = box.m_rcBox.left;
        set.m_Y1 = box.m_rcBox.top;
        set.m_X2 = box.m_rcBox.right;
        set.m_Y2 = box.m_rcBox.bottom;
        set.m_Concurrent = box.m_bConcurrent;
        set.m_Being_Deleted = box.m_bBeingDeleted;
    });
    return box.m_nTag;
}
