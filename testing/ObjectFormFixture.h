#pragma once
// The model of the Object Definition Form's tests: a "Database" with the table "Orders" of
// "Order_ID" (an auto key), "Amount" and "Customer"; a "User Interface" with the form "Order
// Entry" that shows them, a "Button Create" and the check box "Paid"; a "Web Server" with a page
// and an item; the "Program Form" process "<Customer id>::Customer"; the data types, with and
// without class, and their class sources; the access and storage type lists.
//
//     ObjectFormFixture model;     // rows written, directories open
//     model.ids.customer ...

#include "common/Globals.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

class ObjectFormFixture : public DirectoryModelFixture
{
public:
    struct Ids
    {
        long database, orders, orderId, amount, customer;
        long userInterface, orderEntry, buttonCreate, paid;
        long webServer, homePage, greeting;
        long customerProcess;
    };

    ObjectFormFixture()
    {
        ids.database = AddObject("Database", "Database");
        ids.orders = AddObject("Orders", "Database Table", ids.database);
        ids.orderId = AddObject("Order_ID", "Database Auto Key", ids.orders);
        ids.amount = AddObject("Amount", "Double", ids.orders);
        ids.customer = AddObject("Customer", "Text", ids.orders);
        ids.userInterface = AddObject("User Interface", "User Interface");
        ids.orderEntry = AddObject("Order Entry", "Form", ids.userInterface);
        ids.buttonCreate = AddObject("Button Create", "Button Create", ids.orderEntry);
        ids.paid = AddObject("Paid", "Boolean", ids.orderEntry);
        ids.webServer = AddObject("WWW", "Web Server");
        ids.homePage = AddObject("Home", "Web Page", ids.webServer);
        ids.greeting = AddObject("Greeting", "Text", ids.homePage);
        AddFormItemRow(ids.orderEntry, ids.orderId, "EditBox");
        AddFormItemRow(ids.orderEntry, ids.amount, "EditBox");
        AddFormItemRow(ids.orderEntry, ids.customer, "EditBox");
        AddFormItemRow(ids.orderEntry, ids.buttonCreate, "Button Create");
        AddFormItemRow(ids.orderEntry, ids.paid, "CheckBox");
        CString processName;
        processName.Format("%ld::Customer", ids.customer);
        ids.customerProcess = AddProcess(processName, -1, "Program Form");

        ExecuteModelSql("DELETE FROM User_Data_Type_Definition");
        ExecuteModelSql("DELETE FROM Class_Source");
        ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name IN ('Access Type', 'Object Storage Type')");
        ExecuteModelSql("DELETE FROM User_Name_List_Definition WHERE List_Name = 'Initial Value'");
        const char* types[][4] = {
            {"Text", "文本", "", "255"},
            {"int", "整数", "int", "4"},
            {"long", "长整数", "long", "4"},
            {"Double", "实数", "double", "8"},
            {"Boolean", "布尔", "", "1"},
            {"CheckBox", "复选框", "", "1"},
            {"Database Key", "关键词", "", "4"},
            {"Database Auto Key", "自动计数关键词", "", "4"},
            {"Form", "视窗", "", ""},
            {"Dialog", "对话框", "", ""},
            {"CString", "字符串", "CString", "255"},
            {"CObList", "列表", "CObList", ""},
            {"Date", "日期", "CTime", "8"},
        };
        for (const auto& t : types) {
            CString sql;
            sql.Format("INSERT INTO User_Data_Type_Definition (Data_Type, Data_Type_Native, Class_Name, Data_Size, "
                       "Data_Initial_Value) VALUES ('%s', '%s', '%s', '%s', '')",
                       t[0], t[1], t[2], t[3]);
            ExecuteModelSql(sql);
        }
        ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Include_Source, Net_Host) VALUES ('CString', "
                        "'afx.h', 'localhost')");
        for (const char* access : {"public", "private", "protected"})
            ExecuteModelSql(CString("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Access Type', '") +
                            access + "')");
        for (const char* storage : {"auto", "static", "global"})
            ExecuteModelSql(
                CString("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Object Storage Type', '") +
                storage + "')");
        for (const char* value : {"0", "1"})
            ExecuteModelSql(CString("INSERT INTO User_Name_List_Definition (List_Name, Class_Name, Item_Name) VALUES "
                                    "('Initial Value', 'All Classes', '") +
                            value + "')");
        StaticObjectStorageType = "static";
        GlobalObjectStorageType = "global";
        OpenDirectories();
    }

    Ids ids{};

private:
    SavedValue<CString> m_static{StaticObjectStorageType};
    SavedValue<CString> m_global{GlobalObjectStorageType};
};
