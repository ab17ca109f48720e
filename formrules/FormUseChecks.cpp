// Whether the designed forms still use an object: its items, their definitions, button
// definitions and web targets; and whether a node of the object tree is a form item or the
// preset value of one.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OneOf.h"
#include "formrules/FormStore.h"
#include "formrules/ModelReadOnce.h"
#include "formrules/ObjectUseText.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Buttons whose 'Object Sequence' field the final-data text fills.
bool IsSequenceButton(const CString& type)
{
    return type.Left(15) == "Button Transfer" ||
           IsOneOf(type, {"Button Add", "Button Change", "Button Select Changing", "Button Input", "Button Output",
                          "Button Web", "Button OK", "Button Create", "Button Move", "Button Replace", "Button Run",
                          "Button Display All", "Button Open", "Button Make Message", "Button Open Message"});
}

// A web-page item of the form (found by the filter) refuses: a captured page goes as a whole.
bool IsWebPageItem(const CString& filter)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    const bool web = !set.IsEOF() && set.m_Web_SubMatter_ID > -1;
    set.Close();
    return web;
}

} // namespace

BOOL CModelService::CheckObjectUsedInForms(long containerId, CString objectId, long itemFormId,
                                           const long* memberIds, int memberCount)
{
    {
        CMatterSet matter(theModelDatabase.m_pDatabase);
        matter.m_strFilter = "Matter_ID = " + objectId;
        matter.Open();
        const bool free = !matter.IsEOF() && (matter.m_Data_Type == "Label" || matter.m_Data_Type == "GroupBox");
        matter.Close();
        if (free)
            return TRUE;
    }
    long id = -1;
    TryTextToLong(objectId, id);
    const CString idText = DecimalText(id);

    // The form items and targets are read once for the guard around this check (the check itself
    // writes only same-data lists, which the kept rows follow).
    CModelReadOnceScope scope;
    CModelReadOnce& tables = scope.Tables();
    if (DeletingFormId != 0) {
        long form = -1, item = -1;
        bool used = false;
        for (const KeptFormItemRow& row : tables.FormItems())
            if (row.form != id && row.runDialogForm == id) {
                form = row.form;
                item = row.item;
                used = true;
                break;
            }
        if (used)
            return RefuseUse("Caution! This object (ID= " + idText +
                                 ") has been used as dialog/form name in the definition of object (ID= " +
                                 DecimalText(item) + ") of other form (ID= " + DecimalText(form) + ").\nYou must delete it !",
                             "警告! 此窗体 ( 编号 = " + idText + ") 已被用在另一个窗体 ( 编号 " + DecimalText(form) +
                                 ") 的物件 ( 编号 = " + DecimalText(item) + ") 的定义里.\n你要首先删除它在其它物件定义中的使用!");
    }

    const CString formText = DecimalText(itemFormId);
    if (IsWebPageItem("FormingMatter_ID = " + formText + " AND SubMatter_ID = " + idText) ||
        IsWebPageItem("FormingMatter_ID = " + formText + " AND Web_SubMatter_ID = " + idText))
        return RefuseUse("Caution! This data item corresponds to a web page data.\n"
                         "A web page is a whole loaded data struction.\n"
                         "You may delete the entire web page,\n"
                         "but you can not delete its a part of data.\n");

    const auto listed = [&](long value) {
        return memberIds != nullptr && memberCount > 0 && std::find(memberIds, memberIds + memberCount, value) !=
                                                              memberIds + memberCount;
    };
    const bool ctrlHeld = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    // Stale button references (form, item, type) dropped only once the guard accepts.
    std::vector<std::pair<long, long>> staleButtons;

    CString english, chinese;
    bool refused = false, quietRefusal = false;
    {
        for (const KeptFormItemRow& row : tables.FormItems()) {
            if (refused)
                break;
            const long F = row.form, S = row.item;
            if (listed(F) || listed(S))
                continue;
            const bool formCondition = itemFormId == -1 || itemFormId == F;
            const CString s = DecimalText(S), f = DecimalText(F), type = row.itemType;
            const auto refers = [&](const CString& text) { return !text.IsEmpty() && HasColonReference(idText, text); };
            refused = true;
            if (row.equalToData == id && formCondition) {
                english = "Caution! It is used for the 'Equal To Data ID' in the definition of item (id = " + s + ") .";
                chinese = "注意！它是用于项 ( 编号= " + s + ") 的取指定值定义中. ";
            } else if (formCondition && refers(row.filterRule)) {
                english = "Caution! It is used for the 'Filter' in the definition of item (id = " + s + ") ";
                chinese = "注意！它被用于项 (编号 = " + s + ") 的定义中的“筛选器”";
            } else if (row.runDialogForm == id) {
                english = "Caution! It is used for the 'Form/dialog:Name' in the definition of item (id = " + s + ") ";
                chinese = "注意！它用于一个项目 ( 编号= " + s + ")的 '窗体:名字' 的定义里";
            } else if (formCondition && refers(row.resetData)) {
                english = "Caution! It or its sub-object (ID = " + idText +
                          " ) is used for the 'Reset Date' in the definition of item (id = " + s + ") ";
                chinese = "注意!！它或者它的子对象 ( 编号=" + idText + ") 正被用于另一物品( 编号 = " + s +
                          ") 的重置数据的定义中";
            } else if (formCondition && refers(row.formSpecial)) {
                const CString label = IsSequenceButton(type) ? "Object Sequence" : "Get some final data at last";
                english = "Caution! It is used for the '" + label + "' in the definition of item (id = " + s + ") ";
                chinese = "注意！它被用于 '" + label + "' 在项 ( 编号= " + s + ") 的定义中";
            } else {
                refused = false;
                const bool sameData = itemFormId == -1 && refers(row.sameData);
                bool dropped = false;
                if (sameData && row.runDialogForm == -1 &&
                    IsOneOf(type, {"Button Add", "Button Move", "Button Replace", "Button Close", "Button Clean",
                                   "Button Cancel"})) {
                    staleButtons.emplace_back(F, S);
                    dropped = true;
                } else if (sameData && row.runDialogForm == -1 &&
                           IsOneOf(type, {"Button Login", "Button Make Message", "Button Select Changing"})) {
                    refused = true;
                    english = "Caution! It is used for the 'Check the following unique record in its database' in "
                              "the definition of item (id = " + s + ") ";
                    chinese = "注意! 它是已用于按钮 【" + type + "】 ( 编号 = " + s +
                              ") 的'在其数据库中检查以下独特的记录'栏目的定义中.";
                } else if (sameData &&
                           (F == -1 ||
                            (row.runDialogForm == -1 &&
                             (type.Left(15) == "Button Transfer" ||
                              IsOneOf(type, {"Button Select Changing", "Button Input", "Button Output", "Button Web",
                                             "Button OK", "Button Create", "Button Run", "Button Display All",
                                             "Button Open", "Button Make Message", "Button Open Message"}))))) {
                    refused = true;
                    english = "Caution! It is used for the 'Same Database Data' in the definition of item (id = " +
                              s + ") ";
                    chinese = "注意! 它是已用于按钮 【" + type + "】 ( 编号 = " + s + ") 的'相同数据'栏目的定义中.";
                }
                (void)dropped;
                if (refused)
                    break;
                refused = true;
                if (formCondition && refers(row.hidingCondition)) {
                    english = "Caution! It is used for the 'Dindition of Hiding' in the definition of item (id = " +
                              s + ") ";
                    chinese = "注意! 它被用窗体中的项目 ( 编号= " + s + ") 定义里的 隐藏条件.";
                } else if (formCondition && refers(row.unableCondition)) {
                    english = "Caution! It is used for the 'Condition_Of_Unable' in the definition of item (id = " +
                              s + ") ";
                    chinese = "注意! 它被用于项 (编号 = " + s + ") 的 '有否反应的条件'里";
                } else if (refers(row.finalOperation)) {
                    english = "Caution! the '" + type + "' (id = " + s + ") definition box at '"
                              "Dialog/Form final Operation Definition' on form (id = " + f +
                              ") has used the deleting object. \n"
                              "You must change the use in that definition box before deleting this object..";
                    chinese = "注意! 在表格 (ID =" + f + ")上的 '" + type + "' (ID =" + s +
                              ") 定义 '在视图对话框关闭后，\n能执行以下按钮结束时最后的进程 序列 ( 按钮,  窗体, 进程 )' "
                              "里 已用了这个要删除的物件.\n所以，在删除该物件之前，你必须先废除它在该定义中的使用。";
                } else if (!theFormStore.CanDeleteDataLine(F, S, row.finalOperation, objectId)) {
                    quietRefusal = true;
                } else if (containerId != F && S == id) {
                    english = "Caution! Table member used could not delete before it need be deleted on form first";
                    chinese.Empty();
                } else {
                    // Another item that names the object as its group (a group id that is no
                    // number stands for the item itself); Ctrl held lets the designer go on.
                    long group = S;
                    if (!TryTextToLong(row.groupId, group))
                        group = S;
                    if (!ctrlHeld && formCondition && group == id && S != id && type != "Label") {
                        english = "Caution! It's ID is used for the 'Group ID' in the definition of item (id = " + s +
                                  ") .";
                        chinese = "注意! 这个物件已被用在一张对话框/视图 ( 编号= " + f +
                                  ")  \n你需要在该对话框/视图的定义表里的返回值一框的清单里，\n"
                                  "并按下键盘上的控制按钮【Ctrl]，\n"
                                  "对此物件先用按钮【独立性测试】然后用按钮【改数据类型】, 或者用按钮【删除】。";
                    } else {
                        refused = false;
                    }
                }
            }
            if (refused)
                break;
        }
    }
    if (quietRefusal)
        return FALSE;
    if (refused)
        return RefuseUse(english, chinese);

    {
        const CString key = ";" + objectId + ";";
        long form = -1;
        bool used = false;
        for (const KeptTargetRow& row : tables.SubmitTargets())
            if (row.sendList.Find(key) >= 0) {
                form = row.form;
                used = true;
                break;
            }
        if (used)
            return RefuseUse("Caution! the object (id = " + objectId +
                                 ")  has been used as a button definition of Web process (id = " + DecimalText(form) +
                                 "). \nYou must delete  the object use the process first.",
                             "注意！物件 ( 编号= " + objectId + ")作为一个按钮子进程已被用来作为一个 Web 进程( 编号= " +
                                 DecimalText(form) + ")中.\n在删去这物件之前，你必须先删除物件在Web 进程中的使用.");
    }

    // Nothing refuses: drop the stale references of the simple buttons, all or none.
    if (!staleButtons.empty()) {
        CDatabase* db = theModelDatabase.m_pDatabase;
        db->BeginTrans();
        for (const auto& [form, item] : staleButtons)
            db->ExecuteSQL("UPDATE FORM_SUBMATTER SET Same_Database_Data = '' WHERE FormingMatter_ID = " +
                           DecimalText(form) + " AND SubMatter_ID = " + DecimalText(item));
        db->CommitTrans();
        for (const auto& [form, item] : staleButtons)
            tables.ClearSameData(form, item);
    }
    return TRUE;
}

BOOL CModelService::CanChangeNode(long nodeId, BOOL refuseFormItem)
{
    if (nodeId <= -1)
        return TRUE;
    CString key = ":" + DecimalText(nodeId);
    ConvertIdsToNames(key, 1);

    bool isItem = false, isPreset = false;
    long itemForm = -1, presetItem = -1, presetForm = -1;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = " + DecimalText(nodeId) + " OR Button_Attribute1 = '" + SqlQuote(key) + "'";
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_SubMatter_ID == nodeId) {
            isItem = true;
            itemForm = set.m_FormingMatter_ID;
        }
        if (set.m_Button_Attribute1 == key) {
            isPreset = true;
            presetItem = set.m_SubMatter_ID;
            presetForm = set.m_FormingMatter_ID;
        }
    }
    set.Close();

    if (refuseFormItem && isItem)
        return RefuseUse("Please change it in a dialog/form (ID = " + DecimalText(itemForm) + ")",
                         "请到窗体 (编号 = " + DecimalText(itemForm) + ") 中去改变它的定义。");
    if (isPreset)
        return RefuseUse("Caution! the changing Node (ID= " + key + ") occurred \nin a Preset Value of data (ID = " +
                             DecimalText(presetItem) + ") in the form (ID=" + DecimalText(presetForm) +
                             ")\nyou must delete the preset value first.\n",
                         "注意！要改动的的节点(编号 = " + key + ") 也出现在窗体 (编号= " + DecimalText(presetForm) +
                             ")上的\n一个数据 (编号= " + DecimalText(presetItem) +
                             ")的预置值里.\n 你必须首先清除这个预置值，否则上述节点不能改动.\n ");
    return TRUE;
}
