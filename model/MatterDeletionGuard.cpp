// The deletion guard of objects: before an object (or an item of a form) is deleted, every table
// that may still refer to it is read, and the first use found is named to the user.

#include "model/ModelService.h"

#include "common/BracketScan.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "common/OneOf.h"
#include "model/DirectoryNodes.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <cstring>
#include <vector>

namespace {

// Shows a refusal in the interface's language; always FALSE, the guard's answer.
BOOL Refuse(const CString& english, const CString& native)
{
    TellUser(NativeLanguageMode ? native : english, MB_OK);
    return FALSE;
}

// Whether the label ":" + id text ends the text as an identifier (no letter, digit or "_" after).
bool HoldsLabel(const CString& text, const CString& idText)
{
    if (text.IsEmpty())
        return false;
    CString names[1] = {idText};
    return FindListedNameInText(0, text, ":", names, "", 1) >= 0;
}

// The rows whose Data_Type begins with the prefix (a plain text without quotes): the range from
// the prefix up to the prefix with its last character raised by one.
CString TypePrefixFilter(const CString& prefix)
{
    CString end = prefix;
    end.SetAt(end.GetLength() - 1, (char)(end[end.GetLength() - 1] + 1));
    return "Data_Type >= '" + prefix + "' AND Data_Type < '" + end + "'";
}

} // namespace

BOOL CModelService::CheckObjectUsedAsProcessForm(CString idText)
{
    CProcessSet processes(theModelDatabase.m_pDatabase);
    processes.m_strFilter = "Process_Category = 'Program Form' OR Process_Category = 'Program Dialog'"
                            " OR Process_Category = 'Program Form Waiting'"
                            " OR Process_Category = 'Program Dialog Waiting'"
                            " OR Process_Category = 'Program Command'";
    processes.Open();
    for (; !processes.IsEOF(); processes.MoveNext()) {
        int separator = processes.m_Name.Find("::");
        CString owner = separator < 0 ? CString() : processes.m_Name.Left(separator);
        owner.Trim();
        if (owner != idText)
            continue;
        CString process = DecimalText(processes.m_Process_ID);
        processes.Close();
        return Refuse("Caution! This object (form or dialog) has been used as process (id = " + process + ")\n" +
                          "You must delete that process first before to delete this object.",
                      "注意！此对象（视图或对话框）已被用作过程 (id = " + process + ")\n" +
                          "要删除此对象，请先删除该过程。");
    }
    processes.Close();
    return TRUE;
}

BOOL CModelService::CanDeleteMatter(long matterId, BOOL bFullCheck)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const CString id = DecimalText(matterId);

    long owner = -1;
    {
        CMatterSubMatterSet pairs(pDatabase);
        pairs.m_strFilter = "SubMatter_ID = " + id;
        pairs.Open();
        if (!pairs.IsEOF())
            owner = pairs.m_Matter_ID;
        pairs.Close();
    }

    CString ownType, ownerType;
    CString formIds = ";";
    {
        // The Object and its owner by their keys, then the form-like Objects by ranges of the
        // Data_Type index (the column ignores case, so a range holds every spelling of its
        // prefix), each type a read of its own: joined into one filter of alternatives, the
        // database reads every Object of the model instead, as it hands the rows out in key order.
        auto read = [&](const CString& filter, bool formTypes) {
            CMatterSet objects(pDatabase);
            objects.m_strFilter = filter;
            objects.Open();
            for (; !objects.IsEOF(); objects.MoveNext()) {
                if (!formTypes) {
                    if (objects.m_Matter_ID == matterId)
                        ownType = objects.m_Data_Type;
                    if (owner != -1 && objects.m_Matter_ID == owner)
                        ownerType = objects.m_Data_Type;
                } else if (BeginsWithOneOf(objects.m_Data_Type, {"Form", "Dialog", "Button", "Program Command"}) ||
                           objects.m_Data_Type == "Web Page") {
                    formIds += DecimalText(objects.m_Matter_ID) + ";";
                }
            }
            objects.Close();
        };
        read("Matter_ID = " + id + (owner != -1 ? " OR Matter_ID = " + DecimalText(owner) : CString()), false);
        for (const char* prefix : {"Form", "Dialog", "Button", "Program Command"})
            read(TypePrefixFilter(prefix), true);
        read("Data_Type = 'Web Page'", true);
    }
    const bool formLike = BeginsWithOneOf(ownType, {"Form", "Dialog", "Button", "Web Form"}) || ownType == "Program Command";
    const bool webPage = ownType.Left(8) == "Web Page";

    if (ownType.Left(8) == "Web Form" || ownerType == "Web Form")
        return Refuse(CString("Caution! a web page is a whole loaded data struction.\n") +
                          "You may delete the entire web page,\n" + "but you can not delete its a part of data.\n",
                      "注意！网页是从外部载入的一个完整数据结构。\n可以删除整个网页，\n但不能删除其中的一部分数据。\n");

    if (!CanDeleteDirectoryObject(id))
        return FALSE;
    if (formLike && !CheckObjectUsedAsProcessForm(id))
        return FALSE;

    CString itemPairs = ";";
    {
        CProcessSubMatterSet items(pDatabase);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            const CString process = DecimalText(items.m_Process_ID);
            const CString item = DecimalText(items.m_SubMatter_ID);
            itemPairs += item + "[" + process + "];";
            CString english, native;
            if (items.m_Matter_ID >= 0 && items.m_Matter_ID == matterId) {
                english = "Worning! the object (id = " + DecimalText(items.m_Matter_ID) + ") have been used" +
                          "in the definition of process (id = " + process + ")\n" +
                          "you must delete this  object in the definition of process !";
                native = "警告！此对象 (id = " + DecimalText(items.m_Matter_ID) + ") 已用于过程 (id = " + process +
                         ") 的对象栏定义中，\n请先删除它在该过程中的使用！";
            } else if (items.m_SubMatter_ID >= 0 && items.m_SubMatter_ID == matterId) {
                english = "Warning! the object has been used in 'Equanto Initial Value' definition " +
                          CString("of item (id = ") + item + ")  " + " in the process (id = " + process + ")\n" +
                          "you must delete this object !";
                native = "警告！此对象已用于过程 (id = " + process + ") 的子对象栏 (id = " + item +
                         ") 定义中，\n请先删除它在该过程中的使用！";
            } else if (HoldsLabel(items.m_ResetData, id)) {
                english = "Worning! the object has been used in 'Reset Value' definition " +
                          CString("of item (id = ") + id + ")  " + " in the process (id = " + process + ")\n" +
                          "you must this object !";
                native = "警告！此对象已用于过程 (id = " + process + ") 的重置值栏定义中，\n请先删除它在那里的使用！";
            } else if (HoldsLabel(items.m_Filter_Rule, id)) {
                english = "Worning! the object (id = " + id + ") has been used in 'Filter Rule' definition\n" +
                          "of item (id = " + item + ")  " + " in the process (id = " + process + ")\n" +
                          "you must delete this object !";
                native = "警告！此对象 (id = " + id + ") 已用于过程 (id = " + process + ") 中项 (id = " + item +
                         ") 的过滤规则定义中，\n请先删除它在那里的使用！";
            } else if (items.m_Equal_To_Data >= 0 && items.m_Equal_To_Data == matterId) {
                const CString value = DecimalText(items.m_Equal_To_Data);
                english = "Warning! the object (id = " + value + ") has been used in 'Equanto Initial Value' definition\n" +
                          "of object (id = " + item + ")  " + " in the process (id = " + process + ")\n" +
                          "you must delete this object (id = " + value + ")!";
                native = "警告！此对象 (id = " + value + ") 已用于过程 (id = " + process + ") 中项 (id = " + item +
                         ") 的赋值定义中，\n请先删除该使用！";
            } else {
                continue;
            }
            items.Close();
            return Refuse(english, native);
        }
        items.Close();
    }

    std::vector<long> members{matterId}, parents{-1};
    int count = 1;
    CollectMemberTree(matterId, members, parents, &count);

    if (webPage)
        return TRUE;

    if (bFullCheck) {
        if (!CheckObjectUsedInForms(owner, id, owner, members.data(), count) ||
            !CheckObjectUsedInProcessAssignments(owner, id, owner, members.data(), count, itemPairs, formIds))
            return FALSE;
        if (!CheckObjectUsedInReturnLists("-1", owner, id))
            return FALSE;
    }

    {
        CProcessMatterSet uses(pDatabase);
        uses.m_strFilter = "Matter_ID = " + id;
        uses.Open();
        if (!uses.IsEOF()) {
            const CString process = DecimalText(uses.m_Process_ID);
            uses.Close();
            return Refuse("Caution! the object (id = " + id + ")  has been used as a class for a process (id = " +
                              process + "). \n" + "You must delete the object used in the process first.",
                          "注意！过程 (id = " + process + ") 的定义使用了此对象 (id = " + id +
                              ")。\n请先删除该使用。");
        }
        uses.Close();
    }
    {
        CProcessSet processes(pDatabase);
        processes.m_strFilter = "Name LIKE '" + id + "::%'";
        processes.Open();
        for (; !processes.IsEOF(); processes.MoveNext()) {
            if (processes.m_Name.Left(id.GetLength() + 2) != id + "::")
                continue;
            const CString process = DecimalText(processes.m_Process_ID);
            processes.Close();
            return Refuse("Caution! the object (id = " + id + ")  has been used as a 'Button Process' for a process (id = " +
                              process + "). \n" + "You must delete  the object used the process first.",
                          "注意！此对象 (id = " + id + ") 已在过程图 (id = " + process +
                              ") 中用作“按钮子过程”。\n请先删除该按钮子过程。");
        }
        processes.Close();
    }
    {
        CSubmitTargetsSet targets(pDatabase);
        targets.m_strFilter = "Send_Same_Data_List LIKE '%;" + id + ";%'";
        targets.Open();
        for (; !targets.IsEOF(); targets.MoveNext()) {
            if (targets.m_Send_Same_Data_List.Find(";" + id + ";") < 0)
                continue;
            const CString form = DecimalText(targets.m_FormingMatterID);
            targets.Close();
            return Refuse("Caution! the object (id = " + id + ")  has been used as a button definition of Web process (id = " +
                              form + "). \n" + "You must delete  the object used the process first.",
                          "注意！此对象 (id = " + id + ") 已在网页过程 (id = " + form +
                              ") 的定义中用作按钮子过程。\n请先删除该使用。");
        }
        targets.Close();
    }
    {
        CWorkflowSubProcessSet boxes(pDatabase);
        boxes.m_strFilter = "Function_Parameter_Values LIKE '%:" + id + "%'";
        boxes.Open();
        for (; !boxes.IsEOF(); boxes.MoveNext()) {
            if (!IsIdentifierUsedInText(":" + id + ";", boxes.m_Function_Parameter_Values + ";"))
                continue;
            const CString tag = DecimalText(boxes.m_Tag), workflow = DecimalText(boxes.m_WorkflowProcess_ID);
            const CString sub = DecimalText(boxes.m_Sub_Process_ID);
            boxes.Close();
            return Refuse("Caution! the object (id = " + id + ")  has been used \n" +
                              "in the 'Function Parameter Values' (Tag = " + tag + ") \n" +
                              "in a workflow process (ID = " + workflow + ") \n" +
                              "You must change the 'Function Parameter Values' first.",
                          "注意！此对象 (id = " + id + ") 已用于过程图 (ID = " + workflow + ") 中子过程 " + sub +
                              " (Tag = " + tag + ") 的函数参数值中。\n请先删除该使用。");
        }
        boxes.Close();
    }
    {
        CWorkflowStateSet states(pDatabase);
        states.m_strFilter = "Condition LIKE '%:" + id + "%'";
        states.Open();
        for (; !states.IsEOF(); states.MoveNext()) {
            if (!IsIdentifierUsedInText(":" + id, states.m_Condition))
                continue;
            const CString tag = DecimalText(states.m_Tag), workflow = DecimalText(states.m_WorkflowProcess_ID);
            states.Close();
            return Refuse("Caution! the object (id = " + id + ")  has been used \n" + "in a condition of state (Tag = " +
                              tag + ") \n" + "in a workflow process (ID = " + workflow + ") \n" +
                              "You must change the condition first.",
                          "注意！此对象 (id = " + id + ") 已用于过程图 (ID = " + workflow + ") 中状态 (Tag = " + tag +
                              ") 的条件中。\n请先删除该使用。");
        }
        states.Close();
    }
    return TRUE;
}

BOOL CModelService::CheckPresetValueUse(long matterId, BOOL bAskForm)
{
    if (matterId <= -1)
        return TRUE;
    const CString id = DecimalText(matterId);
    CString nameText = ":" + id;
    ConvertIdsToNames(nameText, 1);
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = "SubMatter_ID = " + id + " OR Button_Attribute1 = '" + SqlQuote(nameText) + "'";
    items.Open();
    for (; !items.IsEOF(); items.MoveNext()) {
        const CString form = DecimalText(items.m_FormingMatter_ID);
        if (bAskForm && items.m_SubMatter_ID == matterId) {
            items.Close();
            TellUser(NativeLanguageMode ? "请到窗体 (编号 = " + form + ") 中去改变它的定义。"
                                             : "Please change it in a dialog/form (ID = " + form + ")",
                          MB_OK);
            return FALSE;
        }
        if (items.m_Button_Attribute1 == nameText) {
            const CString item = DecimalText(items.m_SubMatter_ID);
            items.Close();
            if (NativeLanguageMode)
                TellUser("注意！要改动的的节点(编号 = " + nameText + ") 也出现在" + "窗体 (编号= " + form + ")上的\n" +
                                  "一个数据 (编号= " + item + ")" + "的预置值里.\n " +
                                  "你必须首先清除这个预置值，否则上述节点不能改动.\n ",
                              MB_OK);
            else
                TellUser("Caution! the changing Node (ID= " + nameText + ") occurred \n" +
                                  "in a Preset Value of data (ID = " + item + ") " + "in the form (ID=" + form + ")\n" +
                                  "you must delete the preset value first.\n",
                              MB_OK);
            return FALSE;
        }
    }
    items.Close();
    return TRUE;
}
