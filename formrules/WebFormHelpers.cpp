#include "formrules/WebFormHelpers.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/ModelReadOnce.h"
#include "model/ModelService.h"

void AppendListEntry(CString& list, const CString& entry)
{
    if (list.IsEmpty())
        list = entry;
    else
        list += ";" + entry;
}

std::vector<CString> SplitListEntries(const CString& list, TCHAR separator)
{
    std::vector<CString> entries;
    if (list.IsEmpty())
        return entries;
    for (int start = 0;;) {
        const int end = list.Find(separator, start);
        if (end < 0) {
            entries.push_back(list.Mid(start));
            return entries;
        }
        entries.push_back(list.Mid(start, end - start));
        start = end + 1;
    }
}

std::vector<CString> SplitTransferTargets(CString targetList)
{
    targetList.Trim();
    if (targetList.Left(1) == ";") {
        targetList = targetList.Mid(1);
        targetList.TrimLeft();
    }
    std::vector<CString> targets;
    for (CString target : SplitListEntries(targetList)) {
        target.TrimRight();
        if (!target.IsEmpty())
            targets.push_back(target);
    }
    return targets;
}

CString TransferTargetName(const CString& target, BOOL& bracketed)
{
    int cut = target.Find('(');
    bracketed = cut >= 0 || target.Find('{') >= 0;
    if (cut < 0)
        cut = target.Find('{');
    CString name = cut < 0 ? target : target.Left(cut);
    const int bar = name.Find('|');
    if (bar >= 0)
        name = name.Left(bar);
    name.TrimRight();
    return name;
}

CString NormalizeCompareName(CString name, BOOL bTrim)
{
    name.MakeLower();
    if (bTrim)
        name.Trim();
    name.Replace(' ', '_');
    return name;
}

CString StoreCollectedItemName(KeptObjectRow& row)
{
    CString name = row.name;
    if (name.Replace('-', '_') > 0) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(row.id);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Name = name;
            set.Update();
        }
        set.Close();
        row.name = name;
    }
    return name;
}

BOOL FindObjectOfElement(long& matterId, long memberId, long processId, long& variableProcessId, CString& dataType,
                         BOOL bAllowMemberWithoutObject)
{
    dataType.Empty();
    if (matterId > -1)
        dataType = theModelDatabase.GetMatterDataType(DecimalText(matterId));
    if (memberId > -1 && matterId < 0)
        matterId = theModelService.GetOwnerMatter(memberId, dataType);
    else if (processId > -1 || variableProcessId > -1)
        matterId = theModelService.GetProcessMatter(processId, variableProcessId, dataType);
    if (memberId < 0 && matterId < 0) {
        theApp.WriteLog("Caution! fail to do 'Collect_Variables_For_MatterData_Or_Process()'.\n");
        return FALSE;
    }
    return matterId >= 0 || bAllowMemberWithoutObject;
}
