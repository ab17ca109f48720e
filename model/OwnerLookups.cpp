// Look-ups of the model service that climb the model's ownership: the owner of a member object,
// the object a process works on, the name a process gives the value it returns for an object, and
// whether a text refers to a name after a colon.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ProcessWalks.h"
#include "common/TextConversions.h"

#include <set>

namespace {

} // namespace

void CModelService::ApplyReturningValueRule(CString& name)
{
    name.TrimRight();
    if (name.IsEmpty())
        return;
    // The rule speaks of the name's last character: a whole UTF-8 character, never a byte of one.
    const int lastStart = PrevCharPos(name, name.GetLength());
    const CString last = name.Mid(lastStart);

    BOOL replaced = FALSE;
    CString replacement, appended;
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "List_Name = 'Object Returning Value Rule'";
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_Item_Name == last) {
            replaced = TRUE;
            replacement = set.m_Class_Name;
        } else if (set.m_Item_Name.IsEmpty()) {
            appended = set.m_Class_Name;
        }
    }
    set.Close();
    name = replaced ? name.Left(lastStart) + replacement : name + appended;
}

long CModelService::GetOwnerMatter(long nMatterID, CString& dataType)
{
    long owner = theModelDatabase.GetOwnerMatterId(DecimalText(nMatterID));
    dataType.Empty();
    if (owner >= 0)
        dataType = theModelDatabase.GetMatterDataType(DecimalText(owner));
    return owner;
}

long CModelService::GetProcessMatter(long nProcessID, long& nStartProcess, CString& dataType)
{
    long result = -1;
    dataType.Empty();
    long current = nStartProcess >= 0 ? nStartProcess : nProcessID;
    // A cycle of parents in a damaged model ends the climb without an object.
    std::set<long> met;
    while (current >= 0 && result < 0 && met.insert(current).second) {
        long matter;
        if (ReadFirstProcessMatter(current, matter)) {
            result = matter;
            dataType = theModelDatabase.GetMatterDataType(DecimalText(matter));
            if (nStartProcess >= 0)
                break;
        }
        long parent;
        if (!ReadFirstParentProcess(current, parent))
            break;
        current = parent;
        if (nStartProcess < 0)
            nStartProcess = parent;
    }
    return result;
}

long CModelService::FindProcessWithMatter(long nProcessID, long& nMatterID)
{
    if (nProcessID <= 0)
        return nProcessID;
    long last = -1;
    return ClimbToObjectProcess(nProcessID, nMatterID, last);
}

long CModelService::GetProcessDataObject(long nProcessID, long& nMatterID)
{
    long last = -1;
    return ClimbToObjectProcess(nProcessID, nMatterID, last);
}

BOOL CModelService::HasColonReference(CString name, CString text)
{
    if (name.IsEmpty() || text.IsEmpty())
        return FALSE;
    const int nameLength = name.GetLength();
    for (int colon = text.Find(':'); colon >= 0; colon = text.Find(':', colon + 1)) {
        const int start = colon + 1;
        if (text.GetLength() - start < nameLength || start == text.GetLength())
            return FALSE;
        const int end = start + nameLength;
        const TCHAR next = text[end];
        // The search goes on at the next colon, also one inside the compared part, so that the
        // second entry of ":1;:123" is seen for the name 123.
        if (text.Mid(start, nameLength) == name && (end == text.GetLength() || next < '0' || next > '9'))
            return TRUE;
    }
    return FALSE;
}
