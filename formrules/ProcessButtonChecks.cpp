// The buttons that a process's sub-processes stand for: warnings about their incomplete
// definitions, and the guard that a process is not run by a button's final statements.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/UserReport.h"
#include "formrules/ObjectUseText.h"

#include <algorithm>

namespace {

struct ButtonEntry {
    long subId;
    long objectId = -1;
    CString kind;
};

ButtonEntry* FindEntry(std::vector<ButtonEntry>& entries, long objectId, bool bySubId)
{
    for (ButtonEntry& entry : entries)
        if ((bySubId ? entry.subId : entry.objectId) == objectId)
            return &entry;
    return nullptr;
}

// The processes of the walk in progress: a damaged model whose sub-processes form a cycle ends.
std::vector<long> g_runPath;

} // namespace

BOOL CModelService::CheckProcessFormButtons(long processId)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    std::vector<ButtonEntry> entries;
    {
        CProcessSubProcessSet set(db);
        set.m_strFilter = "Process_ID = " + DecimalText(processId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            entries.push_back({set.m_Sub_ID, -1, CString()});
        set.Close();
    }
    bool selectFlag = false;
    {
        CProcessSet set(db);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            ButtonEntry* entry = FindEntry(entries, set.m_Process_ID, true);
            const int sep = set.m_Name.Find("::");
            if (entry == nullptr || sep < 0)
                continue;
            // Only a decimal id reaches the filter; any other name stands for no button.
            CString idText = set.m_Name.Left(sep);
            if (!IsIdText(idText))
                continue;
            CMatterSet matter(db);
            matter.m_strFilter = "Matter_ID = " + idText;
            matter.Open();
            if (!matter.IsEOF()) {
                entry->objectId = matter.m_Matter_ID;
                entry->kind = matter.m_Data_Type;
                if (entry->kind == "Button Select" || entry->kind == "Button Select All")
                    selectFlag = true;
            }
            matter.Close();
        }
        set.Close();
    }
    {
        CFormSubMatterSet set(db);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            ButtonEntry* entry = FindEntry(entries, set.m_SubMatter_ID, false);
            if (entry == nullptr || set.m_SubMatter_ID == -1)
                continue;
            const CString kind = set.m_Item_Type, id = DecimalText(entry->objectId);
            if (kind == "Button Login" && set.m_Run_A_Dialog_Form == -1) {
                TellUser("Error! The  '" + kind + "' (id=" + id +
                                  ") has not set its 'login password database table' name'.\nYou need complete it.",
                              MB_OK);
            } else if (kind == "Button Select All" && set.m_Filter_Rule != "TRUE") {
                set.Edit();
                set.m_Filter_Rule = "TRUE";
                set.Update();
                TellUser("Note! The  '" + kind + "' (id=" + id + "), its  'select rule' has been set as 'TRUE'.\n",
                              MB_OK);
            } else if (kind == "Button Select" && set.m_Filter_Rule.IsEmpty()) {
                TellUser("Error! The  '" + kind + "' (id=" + id + "), its  'select rule' is not correct.\nYou need fix it.",
                              MB_OK);
            } else if (kind == "Button Select Deleting" && (set.m_Filter_Rule.IsEmpty() || set.m_Filter_Rule == "TRUE")) {
                TellUser("Caution! The  '" + kind + "' (id=" + id +
                                  ") will delete all data,\nbeause its 'Select Delete Rule' = 'TRUE.",
                              MB_OK);
            }
        }
        set.Close();
    }
    {
        CSubmitTargetsSet set(db);
        set.Open();
        const bool empty = set.IsEOF();
        for (; !set.IsEOF(); set.MoveNext()) {
            ButtonEntry* entry = FindEntry(entries, set.m_SubMatterID, false);
            if (entry != nullptr && set.m_SubMatterID != -1 && selectFlag && set.m_Target_Address.IsEmpty())
                TellUser("Warning! The  'Button Transfer' (id=" + DecimalText(entry->objectId) +
                                  "), its  'transfer target address' did not be set.\nYou need do it.",
                              MB_OK);
        }
        set.Close();
        if (empty && selectFlag)
            for (const ButtonEntry& entry : entries)
                if (entry.kind.Left(15) == "Button Transfer")
                    TellUser("Warning! The  'Button Transfer' (id=" + DecimalText(entry.objectId) +
                                      "), its  'transfer target address' did not be set.\nYou need fix it.",
                                  MB_OK);
    }
    return TRUE;
}

BOOL CModelService::CheckProcessRunByButtons(long processId)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    std::vector<ProcessTreeEntry> tree;
    {
        CProcessSubProcessSet set(db);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto it = std::find_if(tree.begin(), tree.end(),
                                   [&](const ProcessTreeEntry& e) { return e.parentId == set.m_Process_ID; });
            if (it == tree.end()) {
                tree.push_back({set.m_Process_ID, {}});
                it = tree.end() - 1;
            }
            it->subProcesses.emplace_back(set.m_Sub_ID, CString());
        }
        set.Close();
    }
    CString name;
    {
        CProcessSet set(db);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Process_ID == processId)
                name = set.m_Programming_Name;
            bool given = false;
            for (ProcessTreeEntry& entry : tree) {
                for (auto& sub : entry.subProcesses)
                    if (sub.first == set.m_Process_ID) {
                        sub.second = set.m_Programming_Name;
                        given = true;
                        break;
                    }
                if (given)
                    break;
            }
        }
        set.Close();
    }
    // Every button with final statements counts, however many there are.
    std::vector<FinalStatementButton> buttons;
    {
        CFormSubMatterSet set(db);
        set.m_strFilter = "NOT Run_Process_Form_Dialog = ''";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            buttons.push_back({set.m_FormingMatter_ID, set.m_SubMatter_ID, set.m_Run_Process_Form_Dialog});
        set.Close();
    }
    g_runPath.clear();
    const BOOL result = CheckProcessNotRunByButtons(processId, name, tree, buttons);
    g_runPath.clear();
    return result;
}

BOOL CModelService::CheckProcessNotRunByButtons(long processId, CString programmingName,
                                                const std::vector<ProcessTreeEntry>& tree,
                                                const std::vector<FinalStatementButton>& buttons)
{
    if (std::find(g_runPath.begin(), g_runPath.end(), processId) != g_runPath.end())
        return TRUE;
    const CString pattern = "::" + programmingName + "(";
    for (const FinalStatementButton& button : buttons)
        if (button.ruleText.Find(pattern) >= 0) {
            TellUser("你必须先删除窗体 (编号= " + DecimalText(button.formId) + ") 的按钮 (编号= " +
                              DecimalText(button.itemId) + ") 定义里的结束操作中\n进程 '" + pattern + " ' 的出现. ",
                          MB_OK);
            return FALSE;
        }
    g_runPath.push_back(processId);
    BOOL result = TRUE;
    for (const ProcessTreeEntry& entry : tree) {
        if (entry.parentId != processId)
            continue;
        for (const auto& sub : entry.subProcesses)
            if (!CheckProcessNotRunByButtons(sub.first, sub.second, tree, buttons)) {
                result = FALSE;
                break;
            }
        if (!result)
            break;
    }
    g_runPath.pop_back();
    return result;
}
