#pragma once
// A model for the expression dialogs' tests: the form "Order Form" (500) with Amount (62, Integer),
// Price (13, Double), a Label (64), an item mirroring Amount (65; a column of the table, as only
// such an item keeps what it mirrors when the table links are repaired) and an item receiving a
// dialog's returned data (66); a 'Database Table' (70) with two fields (71, 72); a process (301) with its
// parent (300) and a workflow state (Tag 900) of the parent; and user functions: f
// ('CString&,long*', long), Now (Date) and one function in each of 21 categories.

#include "common/Globals.h"
#include "designer/DesignerGlobals.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

class ExpressionDialogFixture : public EnglishTest
{
public:
    enum : long
    {
        kForm = 500,
        kAmount = 62,
        kPrice = 13,
        kLabel = 64,
        kMirror = 65,
        kReceiver = 66,
        kTable = 70,
        kCustomerName = 71,
        kCustomerAge = 72,
        kParentProcess = 300,
        kChildProcess = 301,
        kState = 900,
    };

protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        AddObjectRow(kForm, "Order Form", "Form");
        const struct
        {
            long id;
            const char* name;
            const char* type;
            const char* itemType;
        } items[] = {{kAmount, "Amount", "Integer", "EditBox"},
                     {kPrice, "Price", "Double", "EditBox"},
                     {kLabel, "Title", "Text", "Label"},
                     {kMirror, "Amount_Copy", "Integer", "EditBox"},
                     {kReceiver, "Received", "Text", "EditBox"}};
        for (const auto& item : items) {
            AddObjectRow(item.id, item.name, item.type);
            AddMemberRow(kForm, item.id);
            AddFormItemRow(kForm, item.id, item.itemType);
        }
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = Name");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 62 WHERE SubMatter_ID = 65");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1 WHERE SubMatter_ID <> 65");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Form_Special = 'x' WHERE SubMatter_ID = 66");
        AddReturnVariablesRow(kForm, ":66");

        AddObjectRow(kTable, "Customers", "Database Table");
        AddObjectRow(kCustomerName, "Cust_Name", "Text");
        AddObjectRow(kCustomerAge, "Cust_Age", "Integer");
        AddMemberRow(kTable, kCustomerName);
        AddMemberRow(kTable, kCustomerAge);
        AddMemberRow(kTable, kMirror);

        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (300, 'Handle Order')");
        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (301, 'Check Amount')");
        AddSubProcessRow(kParentProcess, kChildProcess);
        ExecuteModelSql("INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Condition) VALUES (900, 300, '')");

        ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
        AddFunction("f", "Text", "long", "CString&,long*", "f of a text and a count");
        AddFunction("Now", "Time", "Date", "", "the time now");
        for (int i = 3; i <= 21; ++i) {
            CString name, category;
            name.Format("Fn%d", i);
            category.Format("Category %d", i);
            AddFunction(name, category, "String", "", "");
        }
        // A later function of an early category stays unread after the 21st category.
        AddFunction("Late", "Text", "long", "long", "");

        ClearSelectionCopy(theSelectedItem);
        SelectedObjectId = "-1";
        SelectedObjectName.Empty();
        SelectedProcessId = "-1";
    }

    static void AddFunction(const CString& name, const CString& category, const CString& returns,
                            const CString& parameters, const CString& description)
    {
        ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name, Function_Category, "
                        "Return_Value_Class, String_To_Parameter_Classes, Description) VALUES (" +
                        QuotedSqlText(name) + ", " + QuotedSqlText(category) + ", " + QuotedSqlText(returns) + ", " +
                        QuotedSqlText(parameters) + ", " + QuotedSqlText(description) + ")");
        if (!parameters.IsEmpty())
            ExecuteModelSql("UPDATE USER_FUNCTION_TYPE_DEFINITION SET Parameter_Number = 1 WHERE Function_Name = " +
                            QuotedSqlText(name));
    }

    // Selects an item of the form as the designer's click does.
    static void SelectItem(long id, LPCTSTR name, LPCTSTR itemType = "EditBox")
    {
        theSelectedItem.SubMatter_ID = id;
        theSelectedItem.Name = name;
        theSelectedItem.Item_Type = itemType;
    }

    ModelFixture m_model;
};
