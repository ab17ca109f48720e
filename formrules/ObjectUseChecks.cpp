// Whether an object, or one of its members, is still used by a process: bound as a process form,
// assigned among a process's items, listed in a form's return values or used as a class.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "formrules/ObjectUseText.h"

#include <algorithm>
#include <vector>

namespace {

// The objects of the member walk in progress, so that a damaged model whose members form a
// cycle ends the walk instead of recursing without end.
std::vector<CString> g_assignmentPath;

} // namespace

BOOL CModelService::CheckObjectUsedInProcessAssignments(long containerId, CString objectId, long outerContainerId,
                                                        const long* memberIds, int memberCount,
                                                        CString processItemList, CString formIdList)
{
    (void)containerId;
    if (std::find(g_assignmentPath.begin(), g_assignmentPath.end(), objectId) != g_assignmentPath.end())
        return TRUE;

    // Direct members that are not labels or group boxes (a member without its row stays).
    std::vector<long> members;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + objectId;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            members.push_back(set.m_SubMatter_ID);
        set.Close();
    }
    std::vector<long> kept;
    for (long member : members) {
        CMatterSet matter(theModelDatabase.m_pDatabase);
        matter.m_strFilter = "Matter_ID = " + DecimalText(member);
        matter.Open();
        const bool skip = !matter.IsEOF() && (matter.m_Data_Type == "Label" || matter.m_Data_Type == "GroupBox");
        matter.Close();
        if (!skip)
            kept.push_back(member);
    }

    if (!CheckObjectUsedAsProcessForm(objectId))
        return FALSE;

    g_assignmentPath.push_back(objectId);
    const long ownId = TextToLong(objectId);
    BOOL ok = TRUE;
    for (long member : kept) {
        if (!CheckObjectUsedInProcessAssignments(ownId, DecimalText(member), outerContainerId, memberIds, memberCount,
                                                 processItemList, formIdList)) {
            ok = FALSE;
            break;
        }
    }
    g_assignmentPath.pop_back();
    if (!ok)
        return FALSE;

    const CString key = ";" + objectId + "[";
    const int at = processItemList.Find(key);
    if (at >= 0) {
        const int start = at + key.GetLength();
        const int close = processItemList.Find(']', start);
        const CString process = close < 0 ? processItemList.Mid(start) : processItemList.Mid(start, close - start);
        return RefuseUse("Caution! the object (id = " + objectId + ")  has been assignmented in a process (id = " +
                             process + ")  definition. \nYou must change the use in that definition box before "
                                       "deleting this object..",
                         "注意！物件 ( 编号=" + objectId + ")已使用在过程( 编号= " + process +
                             ") 被重置数据的定义里\n在删去这物件...之前 你必须先废除它在该定义中的使用。");
    }

    // The forms check is given the object's own container, as the caller passed it.
    if (!CheckObjectUsedInForms(containerId, objectId, outerContainerId, memberIds, memberCount))
        return FALSE;
    return CheckObjectUsedInReturnLists("-1", containerId, objectId);
}

BOOL CModelService::CheckObjectUsedInReturnLists(CString formId, long unused, CString objectId)
{
    (void)unused;
    const CString key = ":" + objectId + ";";
    long usedBy = -1;
    bool used = false;
    {
        CFormAndTransferSet set(theModelDatabase.m_pDatabase);
        if (formId != "-1")
            set.m_strFilter = "FormingMatter_ID = " + formId;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString list = KeepColonParts(set.m_Dialog_Return_Variables + ";");
            if (!IsNotMemberOfDetachParent(objectId))
                continue;
            if (list.Find(key) < 0)
                continue;
            if (DataTypeChangeInProgress != 0 && IndependentObjectText.Find(key) >= 0)
                continue;
            usedBy = set.m_FormingMatter_ID;
            used = true;
            break;
        }
        set.Close();
    }
    if (used) {
        const CString form = DecimalText(usedBy);
        return RefuseUse("Caution! this object ( id=" + objectId +
                             ")has been used in a list box at 'form return value sequence'\n"
                             "on the current form-object's (id = " + form + ") definition form.\n"
                             "You need delete this object in that list box first\n"
                             "by double-clicking a vacant place of the current form-object (diagram)\n"
                             "to open its definition form, and to see that list box on the form.",
                         "注意! 这个物件 ( 编号= " + objectId + ") 已被用在一张对话框/视图 \n( 编号=" + form +
                             ") 的返回值清单里。你需要在该返回值清单里，用‘独立性测试’按钮\n"
                             "测试你选中的物件能否被改变或删除. \n为此，你可通过双击此对话框/视图一个空位子上,\n"
                             "打开它的定义表，可找到这个'返回值序列'.");
    }

    CProcessMatterSet classes(theModelDatabase.m_pDatabase);
    classes.m_strFilter = "Matter_ID = " + objectId;
    classes.Open();
    const bool isClass = !classes.IsEOF();
    const long process = isClass ? classes.m_Process_ID : -1;
    classes.Close();
    if (isClass)
        return RefuseUse("Caution! the object (id = " + objectId + ")  has been used as a class for a process (id = " +
                             DecimalText(process) + "). \nYou must delete the object used in the process first.",
                         "注意！物件( 编号= " + objectId + ")已被定用作为一个类，而且进程( 编号= " +
                             DecimalText(process) +
                             ") 已属于这个类。\n在删去这物件之前，你必须先删除 在这个进程定义中的使用的这个物件.");
    return TRUE;
}

BOOL CModelService::IsNotMemberOfDetachParent(CString objectId)
{
    if (DeletingFormId <= -1 || objectId.IsEmpty())
        return TRUE;
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(DeletingFormId) + " AND SubMatter_ID = " + objectId;
    set.Open();
    const bool member = !set.IsEOF();
    set.Close();
    return member ? FALSE : TRUE;
}
