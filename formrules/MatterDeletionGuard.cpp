// The form store's guard before an object of the model is removed from its role: it walks every
// definition that can refer to the object and refuses, with one message, at the first use.

#include "formrules/FormStore.h"

#include "common/BracketScan.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "formrules/ModelReadOnce.h"
#include "formrules/ObjectUseText.h"
#include "model/ModelService.h"

#include <vector>

BOOL CFormStore::CanDeleteMatter(long matterId)
{
    if (matterId == -1)
        return TRUE;
    const CString id = DecimalText(matterId);
    CDatabase* db = theModelDatabase.m_pDatabase;

    long container = -1;
    {
        CMatterSubMatterSet set(db);
        set.m_strFilter = "SubMatter_ID = " + id;
        set.Open();
        if (!set.IsEOF())
            container = set.m_Matter_ID;
        set.Close();
    }
    CString ownType, containerType;
    {
        CMatterSet set(db);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Matter_ID == matterId)
                ownType = set.m_Data_Type;
            if (container != -1 && set.m_Matter_ID == container)
                containerType = set.m_Data_Type;
        }
        set.Close();
    }
    if (ownType.Left(8) == "Web Form" || containerType == "Web Form")
        return RefuseUse("Caution! a web page is a whole loaded data struction.\n"
                         "You may delete the entire web page,\n"
                         "but you can not delete its a part of data.\n",
                         "注意! 一个网页加载的数据是一个整体结构调查.\n您可以删除整个网页,\n但你不能删除部分数据.");

    const bool formKind = ownType.Left(4) == "Form" || ownType.Left(6) == "Dialog" || ownType.Left(6) == "Button" ||
                          ownType == "Program Command";
    const bool webPage = ownType.Left(8) == "Web Page";
    if (formKind && !theModelService.CheckObjectUsedAsProcessForm(id))
        return FALSE;

    CString processItems = ";";
    {
        CProcessSubMatterSet set(db);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            processItems += DecimalText(set.m_SubMatter_ID) + "[" + DecimalText(set.m_Process_ID) + "];";
        set.Close();
    }
    // The form items and submit targets are read once for every check below.
    CModelReadOnceScope tables;
    std::vector<long> tree{matterId}, containers{container};
    int count = 1;
    theModelService.CollectMemberTree(matterId, tree, containers, &count);

    if (!webPage) {
        if (!theModelService.CheckObjectUsedInForms(container, id, container, tree.data(), count))
            return FALSE;
        if (!theModelService.CheckObjectUsedInProcessAssignments(container, id, container, tree.data(), count,
                                                                 processItems, CString()))
            return FALSE;

        long process = -1;
        {
            CProcessSet set(db);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_Name.Left(id.GetLength() + 2) == id + "::") {
                    process = set.m_Process_ID;
                    break;
                }
            set.Close();
        }
        if (process != -1)
            return RefuseUse("Caution! the object (id = " + id + ")  has been used as a 'Button Process' for a process (id = " +
                                 DecimalText(process) + "). \nYou must delete  the object used the process first.",
                             "注意! 对象 ( 编号= " + id + ") 已被用来作为一类的处理 ( 编号= " + DecimalText(process) +
                                 ").\n您必须先删除该对象在使用过程中");

        bool used = false;
        long form = -1;
        for (const KeptTargetRow& row : tables.Tables().SubmitTargets())
            if (row.sendList.Find(";" + id + ";") >= 0) {
                form = row.form;
                used = true;
                break;
            }
        if (used)
            return RefuseUse("Caution! the object (id = " + id + ")  has been used as a button definition of Web process (id = " +
                                 DecimalText(form) + "). \nYou must delete  the object used the process first.",
                             "注意! 对象 ( 编号= " + id + ") 已被用来作为一个按钮定义的Web过程 ( 编号 = " + DecimalText(form) +
                                 "). \n您必须删除使用过程的对象.");

        long tag = 0, workflow = -1;
        {
            CWorkflowStateSet set(db);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (theModelService.IsIdentifierUsedInText(":" + id, set.m_Condition)) {
                    tag = set.m_Tag;
                    workflow = set.m_WorkflowProcess_ID;
                    used = true;
                    break;
                }
            set.Close();
        }
        if (used)
            return RefuseUse("Caution! the object (id = " + id + ")  has been used \nin a condition of state (Tag = " +
                                 DecimalText(tag) + ") \nin a workflow process (ID = " + DecimalText(workflow) +
                                 ") \nYou must change the condition first.",
                             "注意! 此物件 ( 编号= " + id + ") 已使用 在一个工作进程( 编号= " + DecimalText(workflow) +
                                 ") \n状态的条件(标记Tag = " + DecimalText(tag) + ") 里 \n你必须在条件删除此物件的引用.");
    }

    CString names[1] = {id};
    CString english, chinese;
    bool refused = false;
    {
        CProcessSubMatterSet set(db);
        set.Open();
        for (; !set.IsEOF() && !refused; set.MoveNext()) {
            const CString s = DecimalText(set.m_SubMatter_ID), p = DecimalText(set.m_Process_ID);
            refused = true;
            if (!set.m_ResetData.IsEmpty() && FindListedNameInText(0, set.m_ResetData, ":", names, "", 1) != -1) {
                english = "Warning! the object has been used in 'Reset Value' definition\nof item (id = " + s +
                          ")   in the process (id = " + p +
                          ")\nyou must change that definition before delete this object !";
                chinese = "警告！物件( 编号=" + s + ")已经被使用在'重置价值'的定义里在这个过程中 ( 编号=" + p +
                          ")\n你必须像改变此定义，然后删除该物件.";
            } else if (!set.m_Filter_Rule.IsEmpty() &&
                       FindListedNameInText(0, set.m_Filter_Rule, ":", names, "", 1) != -1) {
                english = "Warning! the object has been used in 'Filter Rule' definition\nof item (id = " + s +
                          ")   in the process (id = " + p +
                          ")\nyou must changethat definition before delete this object !";
                chinese = "警告! 物件已经被用在项目( 编号=" + s + ") 的 '过滤规则'定义里. \n在这个进程 ( 编号= " + p +
                          ")里, 你必须改变此定义，然后删除该物件.";
            } else if (set.m_Matter_ID > -1 && set.m_Matter_ID == matterId) {
                english = "Worning! the object (id = " + DecimalText(set.m_Matter_ID) +
                          ") its sub-objects have been used\nfor the definition of process (id = " + p +
                          ")\nyou must delete these sub-objets object before delete this object !";
                chinese.Empty();
            } else if (set.m_SubMatter_ID > -1 && set.m_SubMatter_ID == matterId) {
                english = "Worning! the object (id = " + s + ")  in the definition of process (id = " + p +
                          ")\nyou must delete that object before delete this object !";
                chinese.Empty();
            } else if (set.m_Equal_To_Data > -1 && set.m_Equal_To_Data == matterId) {
                english = "Warning! the object has been used in 'Initial Value' definition\nof item (id = " + s +
                          ")   in the process (id = " + p +
                          ")\nyou must change that definition before delete this object !";
                chinese = "警告! 对象已经被用在项目{ID = " + s + ") 的取指定值的定义里.\n你必须先删除该物件，然后再改变这个过程( 编号= " +
                          p + ")定义.";
            } else {
                refused = false;
            }
        }
        set.Close();
    }
    if (refused)
        return RefuseUse(english, chinese);
    return TRUE;
}
