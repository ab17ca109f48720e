// The guard asked before an Object leaves the model or moves in the Object directory: the
// workflow boxes of its owner's processes name variables by member id, and such a variable must
// not lose its member.

#include "diagram/GraphicsContainer.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <vector>

namespace {

// The owner of the Object (the Matter_ID of its first membership row), or -1.
long ObjectDeletionGuardOwnerOf(long id)
{
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = IdFilter("SubMatter_ID", id);
    set.Open();
    long owner = set.IsEOF() ? -1 : set.m_Matter_ID;
    set.Close();
    return owner;
}

// The id after the last ":" of the first entry of a variable list that names one of ids; -1
// when none does. Entries end with ";"; an id part that is no number text is ignored.
long FindUsedId(const CString& variables, const std::vector<long>& ids)
{
    int start = 0;
    while (start < variables.GetLength()) {
        int end = variables.Find(';', start);
        if (end < 0)
            end = variables.GetLength();
        CString entry = variables.Mid(start, end - start);
        start = end + 1;
        int colon = entry.ReverseFind(':');
        if (colon < 0)
            continue;
        CString part = entry.Mid(colon + 1);
        part.TrimLeft();
        part.TrimRight();
        if (!IsNumberText(part))
            continue;
        long value = TextToInt(part);
        for (long id : ids)
            if (id == value)
                return value;
    }
    return -1;
}

} // namespace

BOOL CGraphicsContainer::CanDeleteObject(const CString& name)
{
    long id = 0;
    if (!TryTextToLong(name, id))
        return TRUE; // no Object's node: nothing can refer to it

    long owner = ObjectDeletionGuardOwnerOf(id);
    if (owner <= 0)
        return TRUE;
    long ownersOwner = ObjectDeletionGuardOwnerOf(owner);

    std::vector<long> processes;
    {
        CProcessMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = IdFilter("Matter_ID", owner);
        if (ownersOwner > 0)
            set.m_strFilter += " OR " + IdFilter("Matter_ID", ownersOwner);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            processes.push_back(set.m_Process_ID);
        set.Close();
    }
    if (processes.empty())
        return TRUE; // no workflow box can name a variable of it

    // The Object itself and its direct members.
    std::vector<long> ids{id};
    {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = IdFilter("Matter_ID", id);
        members.Open();
        for (; !members.IsEOF(); members.MoveNext())
            ids.push_back(members.m_SubMatter_ID);
        members.Close();
    }

    for (long process : processes) {
        CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
        boxes.m_strFilter = IdFilter("Sub_Process_ID", process);
        boxes.Open();
        for (; !boxes.IsEOF(); boxes.MoveNext()) {
            long used = FindUsedId(boxes.m_Function_May_Use_Variables + ";" +
                                       boxes.m_Function_Return_Value_Variables + ";",
                                   ids);
            if (used < 0)
                continue;
            CString text;
            AfxFormatString2(text, IDS_OBJECT_USED_IN_WORKFLOW, IntToText((int)used), IntToText((int)boxes.m_Tag));
            CString advice;
            advice.LoadString(IDS_DELETE_OBJECT_VARIABLE_FIRST);
            text += IntToText((int)boxes.m_WorkflowProcess_ID) + ")\n" + advice;
            boxes.Close();
            AfxMessageBox(text, MB_OK);
            return FALSE;
        }
        boxes.Close();
    }
    return TRUE;
}
