#include "testing/SystemDesignerFixture.h"

#include "model/MatterObject.h"
#include "testing/SystemModelRows.h"

namespace {

void AddNamedObject(long id, LPCTSTR name, LPCTSTR showName, LPCTSTR dataType)
{
    CString sql;
    sql.Format("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
               "VALUES (%ld, '%s', '%s', '%s', '%s')",
               id, name, name, showName, dataType);
    ExecuteModelSql(sql);
}

} // namespace

DesignerFixture::DesignerFixture() : DirectoryModelFixture("Designer")
{
    AddDataTypeRow("Text", "CString");
    AddDataTypeRow("Money", "double");
    AddDataTypeRow("Date", "CTime");
    AddDataTypeRow("Database Key", "long");

    AddNamedObject(kOrders, "Orders", "Orders", "Database Table");
    AddNamedObject(kOrderNo, "Order_No", "Order No", "Database Key");
    AddNamedObject(kCustomer, "Customer", "Customer", "Text");
    AddNamedObject(kAmount, "Amount", "Amount", "Money");
    AddNamedObject(kOrderDate, "Order_Date", "Order Date", "Date");
    for (long member : {kOrderNo, kCustomer, kAmount, kOrderDate})
        AddMemberRow(kOrders, member);

    AddNamedObject(kOrderEntry, "Order_Entry", "Order Entry", "Form");
    ExecuteModelSql("UPDATE Matter SET X = 800, Y = -600 WHERE Matter_ID = 100");
    struct Item
    {
        long id;
        LPCTSTR name, showName, dataType, itemType;
        int x1, y1, x2, y2;
        LPCTSTR set;
    };
    const Item items[] = {
        {kOrderNo, nullptr, nullptr, nullptr, "EditBox", 20, -20, 220, -56, ""},
        {kCustomer, nullptr, nullptr, nullptr, "EditBox", 20, -70, 220, -106, "ResetData = '\"none\"'"},
        {kAmount, nullptr, nullptr, nullptr, "EditBox", 20, -120, 220, -156, "Equal_To_Data = 106"},
        {kOrderDate, nullptr, nullptr, nullptr, "ComboBox", 20, -170, 220, -206, ""},
        {kStatus, "Status", "Status", "Text", "ListBox", 260, -20, 420, -120, "Line_Number = 4, RowCharNo = 16"},
        {kLines, "Lines", "Lines", "Text", "Grid Table", 260, -140, 500, -300, "Line_Number = 8"},
        {kPaid, "Paid", "Paid", "CheckBox", "CheckBox", 20, -230, 160, -266, ""},
        {kUrgent, "Urgent", "Urgent", "Radio Button", "Radio Button", 20, -280, 160, -316, ""},
        {kDetails, "Details", "Details", "GroupBox", "GroupBox", 10, -330, 240, -430, "Line_Number = 4"},
        {kDefault, "Default_Amount", "Default Amount", "Money", "EditBox", 20, -350, 220, -386, ""},
        {kTitle, "Title", "Order Entry?", "Label", "Label", 260, -320, 420, -356, ""},
        {kLogo, "Logo", "Logo", "Picture", "Picture", 440, -320, 520, -400, ""},
        {kTree, "Tree", "Tree", "Text", "Directory Tree", 260, -420, 420, -520, ""},
        {kSecret, "Secret", "Secret", "Text", "EditBoxPassword", 20, -450, 220, -486, "Condition_Of_Hiding = 'TRUE'"},
    };
    for (const Item& item : items) {
        if (item.name) {
            AddNamedObject(item.id, item.name, item.showName, item.dataType);
            AddMemberRow(kOrderEntry, item.id);
        }
        AddItem(kOrderEntry, item.id, item.itemType, item.x1, item.y1, item.x2, item.y2, item.set);
    }
    // The default buttons of a form view, as the designer makes them, in a column at the right.
    const struct
    {
        LPCTSTR name, showName, type;
        int y1, y2, lines;
    } buttons[] = {{"Save120", "Save", "Button Save", -30, -60, 1},
                   {"Cancel121", "Cancel", "Button Cancel", -75, -80, 2},
                   {"Load122", "Load", "Button Load", -138, -180, 1},
                   {"Delete123", "Delete", "Button Delete", -200, -225, 1},
                   {"Add124", "Add", "Button Add", -245, -270, 1},
                   {"Change125", "Change", "Button Change", -290, -315, 1}};
    long id = kFirstButton;
    for (const auto& b : buttons) {
        AddNamedObject(id, b.name, b.showName, b.type);
        AddMemberRow(kOrderEntry, id);
        CString set;
        set.Format("RowCharNo = 16, Line_Number = %d, Align_Text = 1, Group_ID = '120'", b.lines);
        AddItem(kOrderEntry, id, b.type, 700, b.y1, 785, b.y2, set);
        ++id;
    }
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Attribute = 'VK_RETURN' WHERE SubMatter_ID = 120");

    AddNamedObject(kOrderPick, "Order_Pick", "Order Pick", "Dialog");
    AddNamedObject(kPickName, "Pick_Name", "Name", "Text");
    AddMemberRow(kOrderPick, kPickName);
    AddItem(kOrderPick, kPickName, "EditBox", 20, -20, 220, -56);
    AddNamedObject(kPickClose, "Close202", "Close", "Button Close");
    AddMemberRow(kOrderPick, kPickClose);
    AddItem(kOrderPick, kPickClose, "Button Close", 300, -20, 400, -60, "Line_Number = 2, Align_Text = 1");

    AddNamedObject(kChineseEntry, "Order_Entry_CN", "订单录入", "Form");
    const struct
    {
        long id;
        LPCTSTR name, showName, dataType, itemType;
        int x1, y1, x2, y2;
    } chinese[] = {{301, "Customer_CN", "客户", "Text", "EditBox", 20, -20, 220, -56},
                   {302, "Amount_CN", "金额", "Money", "EditBox", 20, -70, 220, -106},
                   {303, "Paid_CN", "已付", "CheckBox", "CheckBox", 20, -120, 160, -156},
                   {304, "Save304", "保存", "Button Save", "Button Save", 300, -20, 400, -60}};
    for (const auto& c : chinese) {
        AddNamedObject(c.id, c.name, c.showName, c.dataType);
        AddMemberRow(kChineseEntry, c.id);
        AddItem(kChineseEntry, c.id, c.itemType, c.x1, c.y1, c.x2, c.y2, c.id == 304 ? "Align_Text = 1" : "");
    }
}

void DesignerFixture::AddItem(long form, long item, LPCTSTR itemType, int x1, int y1, int x2, int y2, LPCTSTR set)
{
    AddFormItemRow(form, item, itemType);
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d%s%s WHERE FormingMatter_ID = %ld AND "
               "SubMatter_ID = %ld",
               x1, y1, x2, y2, *set ? ", " : "", set, form, item);
    ExecuteModelSql(sql);
}

CMatterObject* DesignerFixture::LoadForm(long id)
{
    auto* pForm = new CMatterObject;
    pForm->Load(id);
    return pForm;
}
