// Where a process variable is used by name across the model, and its renaming everywhere.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/UserReport.h"
#include "common/NameTidy.h"
#include "formrules/ObjectUseText.h"

#include <vector>

namespace {

// One examined column of a row: the member holding it and the warning label.
struct Column {
    CString* value;
    const char* label;
};

// Applies the renaming to copies of the columns; the index of the first changed one, or -1.
int RenameColumns(CModelService& service, const CString& oldName, const CString& newName,
                  const std::vector<Column>& columns, std::vector<CString>& copies)
{
    int first = -1;
    copies.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        copies.push_back(*columns[i].value);
        if (service.ReplaceWholeWord(oldName, newName, &copies.back()) && first < 0)
            first = (int)i;
    }
    return first;
}

void WriteColumns(CRecordset& set, const std::vector<Column>& columns, const std::vector<CString>& copies)
{
    set.Edit();
    for (size_t i = 0; i < columns.size(); ++i)
        *columns[i].value = copies[i];
    set.Update();
}

} // namespace

BOOL CModelService::ReplaceWholeWord(CString oldName, CString newName, CString* text)
{
    if (oldName.IsEmpty() || text == nullptr)
        return FALSE;
    BOOL replaced = FALSE;
    int pos = text->Find(oldName);
    while (pos >= 0) {
        const int end = pos + oldName.GetLength();
        const bool joined = (pos > 0 && IsIdentifierChar((*text)[pos - 1])) ||
                            (end < text->GetLength() && IsIdentifierChar((*text)[end]));
        if (joined) {
            pos = text->Find(oldName, end);
            continue;
        }
        *text = text->Left(pos) + newName + text->Mid(end);
        replaced = TRUE;
        pos = text->Find(oldName, pos + newName.GetLength());
    }
    return replaced;
}

BOOL CModelService::WarnVariableUsage(CString oldName, CString newName, long processId, long variableId,
                                      BOOL warnOnly)
{
    (void)processId;
    (void)variableId;
    if (oldName.IsEmpty())
        return FALSE;
    CDatabase* db = theModelDatabase.m_pDatabase;
    BOOL changed = FALSE;
    std::vector<CString> copies;
    CString warning;

    // Walks one table; TRUE when warning mode found a use (warning then holds its text).
    const auto walk = [&](CRecordset& set, const std::vector<Column>& columns, bool counts, bool skipEmptyFirst,
                          auto describe) {
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (skipEmptyFirst && columns[0].value->IsEmpty())
                continue;
            const int first = RenameColumns(*this, oldName, newName, columns, copies);
            if (first < 0)
                continue;
            if (warnOnly) {
                warning = describe(columns[(size_t)first].label);
                set.Close();
                return true;
            }
            WriteColumns(set, columns, copies);
            if (counts)
                changed = TRUE;
        }
        set.Close();
        return false;
    };

    if (!warnOnly)
        db->BeginTrans();
    try {
        bool found = false;
        {
            CFormSubMatterSet set(db);
            found = walk(set,
                         {{&set.m_ResetData, "Warning! This variable has been used in its Reset_Data of the item "},
                          {&set.m_Condition_Of_Hiding,
                           "Warning! This variable has been used in its Condition_Of_Hiding of the item "},
                          {&set.m_Condition_Of_Unable,
                           "Warning! This variable has been used in it Condition_Of_Unable of the item "},
                          {&set.m_Filter_Rule, "Warning! This variable has been used in its Filter_Rule of the item "}},
                         true, false, [&](const char* label) {
                             return CString(label) + "(id= " + DecimalText(set.m_SubMatter_ID) + ")  in the form (id= " +
                                    DecimalText(set.m_FormingMatter_ID) + "). ";
                         });
        }
        if (!found) {
            CProcessSet set(db);
            found = walk(set, {{&set.m_Program_Codes, "Warning! This variable has been used in its Process_Codes of the process "}},
                         true, false, [&](const char* label) {
                             return CString(label) + "(id= " + DecimalText(set.m_Process_ID) + ") ";
                         });
        }
        if (!found && !warnOnly) {
            CProcessVariableSet set(db);
            walk(set, {{&set.m_Variable_Name, ""}}, false, true, [](const char*) { return CString(); });
        }
        if (!found) {
            CWorkflowSubProcessSet set(db);
            const char* p = "Warning! This variable has been used in its ";
            const CString labels[9] = {CString(p) + "Function_Parameter_Values of the process ",
                                       CString(p) + "Entrance_Condition of the process ",
                                       CString(p) + "Exit_Condition of the process ",
                                       CString(p) + "Formal_Spec of the process ",
                                       CString(p) + "Function_May_Use_Variables of the process ",
                                       CString(p) + "Return_Value_Variables of the process ",
                                       CString(p) + "Monitoring_Variables of the process ",
                                       CString(p) + "End_Conditions of the process ",
                                       CString(p) + "Technical_Specification of the process "};
            found = walk(set,
                         {{&set.m_Function_Parameter_Values, labels[0]},
                          {&set.m_Entrance_Condition, labels[1]},
                          {&set.m_Exit_Condition, labels[2]},
                          {&set.m_Formal_Spec, labels[3]},
                          {&set.m_Function_May_Use_Variables, labels[4]},
                          {&set.m_Function_Return_Value_Variables, labels[5]},
                          {&set.m_Function_Monitoring_Variables, labels[6]},
                          {&set.m_End_Conditions, labels[7]},
                          {&set.m_Technical_Specification, labels[8]}},
                         true, false, [&](const char* label) {
                             return CString(label) + "(id= " + DecimalText(set.m_Sub_Process_ID) +
                                    ")  in the workflow (id= " + DecimalText(set.m_WorkflowProcess_ID) + "). ";
                         });
        }
        if (!found) {
            CWorkflowStateSet set(db);
            found = walk(set, {{&set.m_Condition, ""}}, true, true, [&](const char*) {
                return "This variable has used in a state definition (Tag= " + DecimalText(set.m_Tag) +
                       ")  in the workflow (id= " + DecimalText(set.m_WorkflowProcess_ID) + "). ";
            });
        }
        if (warnOnly) {
            if (!found)
                return FALSE;
            TellUser(warning, MB_OK);
            return TRUE;
        }
        db->CommitTrans();
    } catch (CDBException* e) {
        // A row that cannot be written leaves the whole model as it was.
        if (!warnOnly)
            db->Rollback();
        const CString reason = e->m_strError;
        e->Delete();
        TellUser("Error! The variable '" + oldName + "' could not be renamed: " + reason, MB_OK);
        return FALSE;
    }
    return changed;
}
