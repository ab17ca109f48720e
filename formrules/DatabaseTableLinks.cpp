// The repair pass run at every model opening and before generation: every object and form item
// records again which database table it is a column of, the values that do not belong to an
// item's kind are cleared, and the transfer rows of no form go.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/OneOf.h"
#include "formrules/WebFormHelpers.h"
#include "model/ModelObject.h"

#include <unordered_map>

namespace {

// For every column, the table it belongs to: the first one in Matter order when it belongs to
// several.
class ColumnTables
{
public:
    void NoteTable(long table) { m_order.emplace(table, (long)m_order.size()); }
    void NoteColumn(long table, long column)
    {
        auto order = m_order.find(table);
        if (order == m_order.end())
            return;
        auto noted = m_tableOf.find(column);
        if (noted == m_tableOf.end())
            m_tableOf.emplace(column, table);
        else if (order->second < m_order[noted->second])
            noted->second = table;
    }
    long TableOf(long column) const
    {
        auto found = m_tableOf.find(column);
        return found == m_tableOf.end() ? -1 : found->second;
    }

private:
    std::unordered_map<long, long> m_order;
    std::unordered_map<long, long> m_tableOf;
};

// The object a filter code reads its value from: "[field] = " + theCnv.Long_To_String(Name:57)
// (or Integer_To_String) names object 57. -1 when the filter is of another form.
long FilterValueObject(const CString& filter)
{
    const int bracket = filter.Find(']');
    if (bracket < 0)
        return -1;
    CString rest = filter.Mid(bracket + 1);
    rest.TrimLeft();
    const int plus = rest.Find('+');
    if (plus < 0)
        return -1;
    rest = rest.Mid(plus + 1);
    rest.TrimLeft();
    const int open = rest.Find('(');
    if (open < 0)
        return -1;
    CString function = rest.Left(open);
    function.TrimRight();
    if (function != "theCnv.Long_To_String" && function != "theCnv.Integer_To_String")
        return -1;
    CString argument = rest.Mid(open + 1);
    argument.TrimLeft();
    const int colon = argument.Find(':');
    if (colon >= 0)
        argument = argument.Mid(colon + 1);
    argument.TrimRight();
    if (argument.GetLength() <= 1)
        return -1;
    // The last character is the closing parenthesis of the call.
    argument = argument.Left(argument.GetLength() - 1);
    if (!IsIdText(argument))
        return -1;
    return TextToLong(argument);
}

void RepairObjects(CDatabase* pDatabase, ColumnTables& columns)
{
    {
        CMatterSet objects(pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext())
            if (BeginsWith(objects.m_Data_Type, "Database Table"))
                columns.NoteTable(objects.m_Matter_ID);
        objects.Close();
    }
    {
        CMatterSubMatterSet links(pDatabase);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            columns.NoteColumn(links.m_Matter_ID, links.m_SubMatter_ID);
        links.Close();
    }
    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        objects.Edit();
        if (objects.m_Data_Type.GetLength() > 17 && BeginsWith(objects.m_Data_Type, "Database Key Text"))
            objects.m_Data_Type = "Database Key Text";
        objects.m_Database_TableID = columns.TableOf(objects.m_Matter_ID);
        objects.Update();
    }
    objects.Close();
}

void RepairFormItems(CDatabase* pDatabase, const ColumnTables& columns)
{
    CFormSubMatterSet items(pDatabase);
    items.Open();
    for (; !items.IsEOF(); items.MoveNext()) {
        items.Edit();
        if (items.m_Group_ID.IsEmpty()) {
            CString group = items.m_Button_Attribute2;
            if (IsIdText(group)) {
                items.m_Group_ID = items.m_Button_Attribute2;
                items.m_Button_Attribute2.Empty();
            }
        }
        items.m_Item_Type.Trim();
        const CString& kind = items.m_Item_Type;
        if (kind == "Button Change" || BeginsWithOneOf(kind, {"EditBox", "ListBox", "ComboBox", "Grid Table"}))
            items.m_Same_Database_Data.Empty();
        items.m_Database_TableID = columns.TableOf(items.m_SubMatter_ID);
        if (items.m_Database_TableID == -1)
            items.m_Equal_To_Data = -1;
        if (!BeginsWith(kind, "Button") && items.m_Equal_To_Data == -1 && !items.m_Filter_Rule.IsEmpty()) {
            const long valueObject = FilterValueObject(items.m_Filter_Rule);
            if (valueObject != -1)
                items.m_Equal_To_Data = valueObject;
        }
        if (BeginsWithOneOf(kind, {"Grid Table", "ListBox", "ComboBox"}) &&
            items.m_Run_A_Dialog_Form == items.m_FormingMatter_ID)
            items.m_Run_A_Dialog_Form = -1;
        if (BeginsWithOneOf(kind, {"Grid Table", "ListBox"}))
            items.m_Form_Special.Empty();
        if (items.m_Condition_Of_Hiding.IsEmpty())
            items.m_Condition_Of_Hiding = "FALSE";
        if (items.m_Condition_Of_Unable.IsEmpty())
            items.m_Condition_Of_Unable = "FALSE";
        if (items.m_Para_Var > 10000000 || items.m_Para_Var < -10000000)
            items.m_Para_Var = 0;
        if (BeginsWithOneOf(kind, {"EditBox", "ComboBox", "ListBox", "Grid Table", "GroupBox", "Label"}))
            items.m_Button_Used_By.Empty();
        if (kind == "Button Display All") {
            items.m_Form_Special.Empty();
            items.m_Same_Database_Data.Empty();
        }
        items.Update();
    }
    items.Close();
}

void DeleteTransfersWithoutForm(CDatabase* pDatabase)
{
    CFormAndTransferSet transfers(pDatabase);
    transfers.Open();
    for (; !transfers.IsEOF(); transfers.MoveNext())
        if (transfers.m_FormingMatter_ID < 0)
            transfers.Delete();
    transfers.Close();
}

} // namespace

void CModelService::UpdateDatabaseTableLinks()
{
    // Every row of two tables is rewritten: one transaction, so that a failure leaves the model as
    // it was instead of half repaired.
    const BOOL written = CModelObject::WriteInTransaction([] {
        CDatabase* pDatabase = theModelDatabase.m_pDatabase;
        ColumnTables columns;
        RepairObjects(pDatabase, columns);
        RepairFormItems(pDatabase, columns);
        DeleteTransfersWithoutForm(pDatabase);
    });
    if (!written)
        theApp.WriteLog("The links of objects and form items to their database tables could not be written again; "
                        "the model was left as it was.");
}
