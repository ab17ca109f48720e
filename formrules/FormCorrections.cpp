// Corrections of a form's definition in the model: a form that lists a table's records or holds
// items of several tables saves new records with a 'Button Save New' in place of a 'Button
// Create', and a form that shows a picture-data phalanx holds exactly one grid table. Both write
// row by row: rows changed before a failure stay changed.

#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "common/DataTypeKinds.h"
#include "model/DirectoryNodes.h"
#include "platform/ui/MessageBox.h"

#include <vector>

namespace {

// Whether the form shows a list bound to a table or holds items of more than one table.
BOOL HasListOrSeveralTables(long formId)
{
    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
    rows.Open();
    long firstTable = -1;
    BOOL decided = FALSE;
    for (; !rows.IsEOF() && !decided; rows.MoveNext()) {
        if (rows.m_Database_TableID <= 0)
            continue;
        if (IsListItemKind(rows.m_Item_Type))
            decided = TRUE;
        else if (firstTable <= 0)
            firstTable = rows.m_Database_TableID;
        else if (rows.m_Database_TableID != firstTable)
            decided = TRUE;
    }
    rows.Close();
    return decided;
}

// The button's object and its node in the object directory become a 'Button Save New'.
void RelabelSaveNewButton(long buttonId)
{
    const CString caption = NativeLanguageMode ? "新值才存" : "Save New";
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + IntToText((int)buttonId);
    object.Open();
    if (!object.IsEOF()) {
        object.Edit();
        object.m_FormShow_Name = caption;
        object.m_Data_Type = "Button Save New";
        object.Update();
    }
    object.Close();

    CString native = "新值才存";
    RetypeDirectoryNode(DIRECTORY_CONTAINER_OBJECT, buttonId, "Button Save New", "Save New", native);
}

} // namespace

BOOL CFormStore::ConvertCreateButtonToSaveNew(long formId, BOOL showNote)
{
    if (!HasListOrSeveralTables(formId))
        return FALSE;
    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId) + " AND Item_Type = 'Button Create' ";
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const long buttonId = rows.m_SubMatter_ID;
        RelabelSaveNewButton(buttonId);
        rows.Edit();
        rows.m_Item_Type = "Button Save New";
        rows.Update();
        if (showNote)
            TellUser(NativeLanguageMode ? "为提防不必要的群体重复创建，这个'创建'按钮(编号= " + IntToText((int)buttonId) +
                                                   ") 改为一个【新值才存】按钮较为妥当."
                                             : CString("Note. the 'save new record button' will changed to be a 'Button Save' ."));
    }
    rows.Close();
    return TRUE;
}

namespace {

constexpr size_t MaxPhalanxForms = 100;

BOOL IsPhalanxSize(long value)
{
    return value >= 1 && value <= 999;
}

// Checks one phalanx form, disabling its boxes and promoting its one list when it has no grid.
BOOL CheckOnePhalanxForm(long formId)
{
    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
    rows.Open();
    int grids = 0, lists = 0;
    BOOL failed = FALSE;
    for (; !rows.IsEOF() && !failed; rows.MoveNext()) {
        const CString type = rows.m_Item_Type;
        if (type.Left(10) == "Grid Table") {
            if (++grids > 1)
                failed = TRUE;
            ++lists;
        } else if (type.Left(7) == "ListBox" || type.Left(8) == "ComboBox") {
            rows.Edit();
            rows.m_Condition_Of_Unable = "TRUE";
            rows.Update();
            ++lists;
        } else if (type.Left(7) == "EditBox") {
            rows.Edit();
            rows.m_Condition_Of_Unable = "TRUE";
            rows.Update();
        }
    }
    rows.Close();
    if (failed)
        return FALSE;
    if (grids == 1)
        return TRUE;
    if (lists != 1)
        return FALSE;

    CFormSubMatterSet list(theModelDatabase.m_pDatabase);
    list.m_strFilter = rows.m_strFilter;
    list.Open();
    for (; !list.IsEOF(); list.MoveNext()) {
        if (list.m_Item_Type.Left(4) == "List" || list.m_Item_Type.Left(8) == "ComboBox") {
            list.Edit();
            list.m_Item_Type = "Grid Table";
            list.m_Condition_Of_Unable = "FALSE";
            list.Update();
            break;
        }
    }
    list.Close();
    return TRUE;
}

} // namespace

BOOL CFormStore::CheckPhalanxGridTable(long formId)
{
    std::vector<long> forms;
    {
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        if (formId > 0) {
            row.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
            row.Open();
            if (!row.IsEOF())
                forms.push_back(formId);
            row.Close();
        }
        row.m_strFilter.Empty();
        row.Open();
        for (; !row.IsEOF() && forms.size() < MaxPhalanxForms; row.MoveNext())
            if (IsPhalanxSize(row.m_RowCharNo) && IsPhalanxSize(row.m_Line_Number))
                forms.push_back(row.m_FormingMatter_ID);
        row.Close();
    }

    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        const long form = *it;
        if (CheckOnePhalanxForm(form))
            continue;
        const CString id = IntToText((int)form);
        TellUser(NativeLanguageMode
                          ? "提醒! 窗体 ( 编号 = " + id + ") 已被定义去展示一个图形数据的方阵.\n" +
                                "所以，此窗体上必须严格只加进一个'表格'(Grid Table)，表格多了少了都不能定义一个方阵。请更正! "
                          : "Note! the form (ID = " + id + ") has been designed to show a picture-data phalanx.\n" +
                                "It must have exactly one 'Grid Table' on it. Please fix it!");
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + id;
        row.Open();
        if (!row.IsEOF()) {
            row.Edit();
            row.m_RowCharNo = 0;
            row.m_Line_Number = 0;
            row.Update();
        }
        row.Close();
        return FALSE;
    }
    return TRUE;
}
