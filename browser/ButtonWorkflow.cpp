// The workflow of a captured submit button: one box per step process, the states Initial,
// Before Store, Before Business, End and After Business, and the links between the boxes.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"

using capture::Id;

namespace {

struct ButtonWorkflowPlace
{
    int x1, x2, y1, y2;
};

// Adds a box of the sub-process to the workflow; answers its Tag, -1 when it is not found.
long AddBox(long flow, long sub, const ButtonWorkflowPlace& p)
{
    AddModelRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& set) {
        set.m_WorkflowProcess_ID = flow;
        set.m_Sub_Process_ID = sub;
        set.m_X1 = p.x1;
        set.m_X2 = p.x2;
        set.m_Y1 = p.y1;
        set.m_Y2 = p.y2;
    });
    long tag = -1;
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "WorkflowProcess_ID = " + Id(flow) + " AND Sub_Process_ID = " + Id(sub);
    set.Open(-1, 0, 0);
    if (!set.IsEOF())
        tag = set.m_Tag;
    set.Close();
    return tag;
}

// Adds a state; its Tag is the key the database gave the new row (no placeholder name is written
// or searched, so no other state row can take the name).
long AddState(long flow, const CString& name, const CString& programmingName)
{
    return CModelObject::InsertRecordAndFind<CWorkflowStateSet>(
        theModelDatabase.m_pDatabase, "Tag", &CWorkflowStateSet::m_Tag, [&](CWorkflowStateSet& set) {
            set.m_WorkflowProcess_ID = flow;
            set.m_Workflow_State_Name = name;
            set.m_Workflow_StateShow_Name = name;
            set.m_Programming_State_Name = programmingName;
        });
}

void AddLink(long flow, long previous, long next, long state, int x1, int y1, int x2, int y2)
{
    AddModelRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& set) {
        set.m_WorkflowProcess_ID = flow;
        set.m_PreviousProcessTag = previous;
        set.m_NextProcessTag = next;
        set.m_PreviousProcessEndState_Tags.Empty();
        set.m_NextProcessBeginState_Tag = -1;
        set.m_WorkflowState_Tag = state;
        set.m_X1 = x1;
        set.m_Y1 = y1;
        set.m_X2 = x2;
        set.m_Y2 = y2;
    });
}

}  // namespace

void CWebCaptureSink::DrawButtonWorkflow()
{
    CPageScan& scan = m_scan;
    const long flow = scan.nButtonProcessId;
    long* boxTags = scan.nStepBoxTags;
    for (int s = 0; s < 5; ++s)
        boxTags[s] = -1;
    static const ButtonWorkflowPlace places[5] = {{355, 562, -104, -153},
                                    {361, 556, -267, -316},
                                    {51, 276, -596, -645},
                                    {369, 550, -596, -645},
                                    {650, 841, -596, -645}};
    boxTags[0] = AddBox(flow, scan.nStepIds[0], places[0]);
    const long initial = AddState(flow, "Initial", "Initial");
    if (boxTags[0] > -1 && initial > -1)
        AddLink(flow, -1, boxTags[0], initial, 421, -45, 495, -69);
    if (scan.nStepIds[1] > -1) {
        boxTags[1] = AddBox(flow, scan.nStepIds[1], places[1]);
        const long store = AddState(flow, "Before Store", "Before Store");
        if (boxTags[0] > -1 && store > -1)
            AddLink(flow, boxTags[0], boxTags[1], store, 384, -200, 532, -225);
    }
    if (!m_bSingleStepButton) {
        const long business = AddState(flow, "Before Business", "Before Business");
        if (boxTags[0] > -1 && business > -1)
            AddLink(flow, boxTags[1], scan.nDoBusinessTag, business, 365, -369, 551, -393);
    }
    for (int s = 2; s < scan.nButtonSteps && s < 5; ++s) {
        boxTags[s] = AddBox(flow, scan.nStepIds[s], places[s]);
        if (s == 2) {
            const long end = AddState(flow, "End", "End2");
            if (boxTags[2] > -1 && end > -1)
                AddLink(flow, boxTags[2], -1, end, 133, -700, 199, -730);
        }
    }
    const long after = AddState(flow, "After Business", "After Business");
    if (boxTags[1] > -1 && after > -1)
        AddLink(flow, scan.nDoBusinessTag, boxTags[2], after, 85, -450, 250, -480);
}
