#include "formrules/WebFormModel_test.h"

#include <gtest/gtest.h>

namespace {

const char* const kNoObjectLog = "Caution! fail to do 'Collect_Variables_For_MatterData_Or_Process()'.";

class VisibleVariablesTest : public WebFormTest
{
protected:
    void AddVariable(long process, LPCTSTR name, BOOL local, BOOL constant)
    {
        m_model.AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Process_ID = process;
            s.m_Variable_Name = name;
            s.m_Is_Local_Variable = local;
            s.m_Is_Defined_Constant = constant;
        });
    }
    CString Collect(long& matter, long member, long process, long variableProcess, BOOL moreData = TRUE,
                    BOOL arguments = TRUE, long form = 0, long table = 0)
    {
        return theModelService.Collect_Variables_For_MatterData_Or_Process(matter, member, process, variableProcess,
                                                                           m_dataType, moreData, arguments, form, table);
    }
    CString m_dataType;
};

TEST_F(VisibleVariablesTest, NothingIsListedWhenNoObjectIsFound)
{
    const long orphan = AddProcess("Orphan");
    AddVariable(orphan, "Total", TRUE, FALSE);
    struct Case { long matter, member, process, variableProcess; };
    const Case cases[] = {{-1, -1, -1, orphan}, {-1, -1, orphan, -1}, {-1, -1, -1, -1}};
    int logged = 0;
    for (const Case& c : cases) {
        long matter = c.matter;
        EXPECT_EQ(Collect(matter, c.member, c.process, c.variableProcess), "") << c.process;
        EXPECT_EQ(matter, -1);
        EXPECT_EQ(LogCount(kNoObjectLog), ++logged);
    }
}

TEST_F(VisibleVariablesTest, AnObjectWithoutItemsGivesTheAdministratorAlone)
{
    const long object = AddObject("Order", "Class");
    const long process = AddProcess("Place Order");
    AddProcessObject(process, object);
    long matter = -1;
    EXPECT_EQ(Collect(matter, -1, -1, process), "\"administrator\"");
    EXPECT_EQ(matter, object);
    EXPECT_EQ(m_dataType, "Class");
}

TEST_F(VisibleVariablesTest, AnObjectListsVariablesAndItsOwnDataItems)
{
    const long object = AddObject("Order", "Class");
    const long parent = AddProcess("Orders");
    const long process = AddProcess("Place Order");
    m_model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
        s.m_Process_ID = parent;
        s.m_Sub_ID = process;
    });
    AddProcessObject(parent, object);
    AddVariable(process, "Line-Count", TRUE, FALSE);
    AddVariable(process, "Max", TRUE, TRUE);
    AddVariable(parent, "Other", TRUE, FALSE);
    AddVariable(parent, "Today", FALSE, FALSE);
    const long date = AddItem(object, "Order-Date", "Date");
    // Items whose kinds carry no data of the object are left out.
    for (LPCTSTR type : {"Button Save", "Folder", "foldr", "Section", "Form View", "Dialog", "Web Page",
                         "Submit", "Database", "Database Table"})
        AddItem(object, type, type);
    const long fold = AddItem(object, "Group", "fold");
    const long price = AddItem(object, "Price", "Double");

    long matter = -1;
    EXPECT_EQ(Collect(matter, -1, -1, process),
              "Line_Count;Today;Order_Date:" + Id(date) + ";Group:" + Id(fold) + ";Price:" + Id(price) +
                  ";\"administrator\"");
    EXPECT_EQ(matter, object);
    EXPECT_EQ(NameOf(date), "Order_Date");
}

TEST_F(VisibleVariablesTest, AWebFormListsItsBoxesTheirTablesAndTheWebEntries)
{
    const long form = AddObject("Order Page", "Web Form");
    const long table = AddObject("Orders", "Database Table");
    const long name = AddItem(form, "Customer", "Text");
    const long send = AddItem(form, "Send", "Button Transfer");
    const long submit = AddItem(form, "Go", "Text");
    const long number = AddItem(table, "Order No", "Database Key");
    const long amount = AddItem(table, "Amount", "Double");
    AddBox(form, name);
    AddBox(form, send, "Button Transfer");
    AddBox(form, submit, "Submit");
    AddBox(form, number, "EditBox", table);

    const CString items = "Customer:" + Id(name) + ";Send:" + Id(send) + ";Order No:" + Id(number) + ";Amount:" +
                          Id(amount);
    long matter = -1;
    EXPECT_EQ(Collect(matter, name, -1, -1),
              items + ";<<More Data From Database>>;_argv1;_argv2;_argv3;_argv4;_argv5;\"administrator\"");
    EXPECT_EQ(matter, form);
    EXPECT_EQ(m_dataType, "Web Form");
    matter = -1;
    EXPECT_EQ(Collect(matter, name, -1, -1, FALSE, TRUE), items + ";_argv1;_argv2;_argv3;_argv4;_argv5;\"administrator\"");
    EXPECT_EQ(Collect(matter, -1, -1, -1, FALSE, FALSE), items + ";\"administrator\"");

    const long dialog = AddObject("Pick", "Dialog Form");
    const long pick = AddItem(dialog, "Choice", "Text");
    AddBox(dialog, pick);
    matter = dialog;
    EXPECT_EQ(Collect(matter, -1, -1, -1), "Choice:" + Id(pick) + ";\"administrator\"");
}

TEST_F(VisibleVariablesTest, AnotherFormAddsItsItemsOnce)
{
    const long object = AddObject("Order", "Class");
    const long form = AddObject("Order Form", "Form View");
    const long shared = AddItem(object, "Customer", "Text");
    const long own = AddItem(object, "Note", "Text");
    const long boxed = AddObject("Amount", "Double");
    const long button = AddObject("Save", "Button Save");
    const long folder = AddObject("Part", "fold");
    AddBox(form, shared);
    AddBox(form, boxed);
    AddBox(form, button, "Button Save");
    AddBox(form, folder);

    long matter = object;
    EXPECT_EQ(Collect(matter, -1, -1, -1, TRUE, TRUE, form),
              "Customer:" + Id(shared) + ";Note:" + Id(own) + ";Amount:" + Id(boxed) + ";\"administrator\"");
}

TEST_F(VisibleVariablesTest, ATableKeepsOnlyItsBoxesAndColumns)
{
    const long form = AddObject("Order Page", "Web Form");
    const long orders = AddObject("Orders", "Database Table");
    const long lines = AddObject("Lines", "Database Table");
    const long number = AddItem(orders, "Order No", "Database Key");
    const long date = AddItem(orders, "Order Date", "Date");
    const long product = AddItem(lines, "Product", "Text");
    AddItem(lines, "Quantity", "Long");
    const long note = AddObject("Note", "Text");
    AddBox(form, number, "EditBox", orders);
    AddBox(form, product, "EditBox", lines);
    AddBox(form, note);

    long matter = form;
    EXPECT_EQ(Collect(matter, -1, -1, -1, FALSE, FALSE, 0, orders),
              "Order No:" + Id(number) + ";Order Date:" + Id(date) + ";Note:" + Id(note) + ";\"administrator\"");
}

} // namespace
