// The deletion guards and use checks of objects, processes and variables on small models with
// one use of each kind.

#include "formrules/FormStore.h"
#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <vector>

namespace {

void Sql(const CString& sql)
{
    ExecuteModelSql(sql);
}

void SetItem(long form, long item, const CString& assignments)
{
    Sql("UPDATE FORM_SUBMATTER SET " + assignments + " WHERE FormingMatter_ID = " + IntToText((int)form) +
        " AND SubMatter_ID = " + IntToText((int)item));
}

void AddProcess(long id, const CString& name, const CString& category = "Process", const CString& programming = "")
{
    Sql("INSERT INTO PROCESS (Process_ID, Name, Process_Category, Programming_Name) VALUES (" + IntToText((int)id) +
        ", '" + name + "', '" + category + "', '" + programming + "')");
}

void AddSubProcess(long parent, long child)
{
    Sql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + IntToText((int)parent) + ", " +
        IntToText((int)child) + ")");
}

} // namespace

class ObjectGuards : public OrvoTest
{
protected:
    ObjectGuards()
    {
        NativeLanguageMode = 0;
        DeletingFormId = -1;
        DataTypeChangeInProgress = 0;
        IndependentObjectText.Empty();
        AddObjectRow(12, "Amount", "Integer");
        AddObjectRow(123, "Total", "Integer");
        AddObjectRow(100, "Order", "Form");
        AddMemberRow(100, 12);
    }
    ModelFixture m_model;
    SavedValue<int> m_language{NativeLanguageMode};
    SavedValue<long> m_deleting{DeletingFormId};
    SavedValue<int> m_typeChange{DataTypeChangeInProgress};
    SavedValue<CString> m_independent{IndependentObjectText};

    // The message of the forms check of object 12 removed from the model (or from one form),
    // empty when it accepts. A refusal is answered OK.
    CString FormsMessage(long itemFormId = -1)
    {
        const long members[] = {12};
        const size_t before = m_boxes.Boxes().size();
        m_boxes.Answer(IDOK);
        const BOOL ok = theModelService.CheckObjectUsedInForms(100, "12", itemFormId, members, 1);
        if (m_boxes.Boxes().size() == before) {
            AfxMessageBox("(no refusal)"); // takes the answer that the guard did not need
            return ok ? CString() : CString("(quiet refusal)");
        }
        return ok ? CString("(message but TRUE)") : m_boxes.Boxes().back().text;
    }
};

TEST_F(ObjectGuards, FormsCheckRefusesEachKindOfUseWithItsMessage)
{
    struct Case {
        const char* setup; // columns of item 55 of form 200
        const char* itemType;
        const char* message;
    };
    const Case cases[] = {
        {"Equal_To_Data = 12", "EditBox", "Caution! It is used for the 'Equal To Data ID' in the definition of item (id = 55) ."},
        {"Filter_Rule = ':12 > 0'", "EditBox", "Caution! It is used for the 'Filter' in the definition of item (id = 55) "},
        {"Run_A_Dialog_Form = 12", "EditBox", "Caution! This object (ID= 12) has been used as dialog/form name in the definition of object (ID= 55) of other form (ID= 200).\nYou must delete it !"},
        {"ResetData = ':12+1'", "EditBox", "Caution! It or its sub-object (ID = 12 ) is used for the 'Reset Date' in the definition of item (id = 55) "},
        {"Form_Special = ':12'", "Button Add", "Caution! It is used for the 'Object Sequence' in the definition of item (id = 55) "},
        {"Form_Special = ':12'", "EditBox", "Caution! It is used for the 'Get some final data at last' in the definition of item (id = 55) "},
        {"Same_Database_Data = ':12'", "Button Login", "Caution! It is used for the 'Check the following unique record in its database' in the definition of item (id = 55) "},
        {"Same_Database_Data = ':12'", "Button OK", "Caution! It is used for the 'Same Database Data' in the definition of item (id = 55) "},
        {"Condition_Of_Hiding = ':12 = 1'", "EditBox", "Caution! It is used for the 'Dindition of Hiding' in the definition of item (id = 55) "},
        {"Condition_Of_Unable = ':12 = 1'", "EditBox", "Caution! It is used for the 'Condition_Of_Unable' in the definition of item (id = 55) "},
        {"Run_Process_Form_Dialog = 'x(:12)'", "Button Run", "Caution! the 'Button Run' (id = 55) definition box at 'Dialog/Form final Operation Definition' on form (id = 200) has used the deleting object. \nYou must change the use in that definition box before deleting this object.."},
        {"Filter_Rule = ':123 > 0'", "EditBox", ""}, // 12 against 123
        {"Group_ID = '12'", "EditBox", "Caution! It's ID is used for the 'Group ID' in the definition of item (id = 55) ."},
    };
    for (const Case& c : cases) {
        Sql("DELETE FROM FORM_SUBMATTER");
        AddFormItemRow(200, 55, c.itemType);
        SetItem(200, 55, c.setup);
        EXPECT_EQ(FormsMessage(), CString(c.message)) << c.setup << " " << c.itemType;
    }
}

TEST_F(ObjectGuards, FormsCheckAcceptsLabelsAndLimitsChecksToTheItemsForm)
{
    AddObjectRow(13, "Caption", "Label");
    AddFormItemRow(200, 55, "EditBox");
    SetItem(200, 55, "Equal_To_Data = 13");
    const long none[] = {13};
    EXPECT_TRUE(theModelService.CheckObjectUsedInForms(100, "13", -1, none, 1));

    // Another form's filter does not count when one form's item is removed; 6.6 to 6.8 are not made.
    SetItem(200, 55, "Equal_To_Data = -1, Filter_Rule = ':12', Same_Database_Data = ':12', Item_Type = 'Button OK'");
    EXPECT_EQ(FormsMessage(100), CString(""));
    // The item of the object in another form than its container.
    AddFormItemRow(300, 12, "EditBox");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckObjectUsedInForms(100, "12", 100, nullptr, 0));
    EXPECT_EQ(m_boxes.LastText(),
              CString("Caution! Table member used could not delete before it need be deleted on form first"));
}

TEST_F(ObjectGuards, StaleCloseButtonReferenceIsClearedOnlyWhenTheGuardAccepts)
{
    AddFormItemRow(200, 55, "Button Close");
    SetItem(200, 55, "Same_Database_Data = ':12'");
    AddFormItemRow(200, 56, "EditBox");
    SetItem(200, 56, "Condition_Of_Hiding = ':12'");
    EXPECT_NE(FormsMessage(), CString(""));
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatter_ID = 55";
        set.Open();
        EXPECT_EQ(set.m_Same_Database_Data, CString(":12")); // kept: a later check refused
        set.Close();
    }
    SetItem(200, 56, "Condition_Of_Hiding = ''");
    EXPECT_EQ(FormsMessage(), CString(""));
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = 55";
    set.Open();
    EXPECT_EQ(set.m_Same_Database_Data, CString(""));
    set.Close();
}

TEST_F(ObjectGuards, GroupRuleIsSkippedWhileCtrlIsHeld)
{
    AddFormItemRow(200, 55, "EditBox");
    SetItem(200, 55, "Group_ID = '12'");
    AfxSetKeyDown(VK_CONTROL, true);
    EXPECT_EQ(FormsMessage(), CString(""));
    AfxSetKeyDown(VK_CONTROL, false);
    EXPECT_NE(FormsMessage(), CString(""));
}

TEST_F(ObjectGuards, CanChangeNodeNamesTheFormItemOrThePresetValue)
{
    EXPECT_TRUE(theModelService.CanChangeNode(-1, TRUE));
    AddFormItemRow(200, 12, "EditBox");
    AddFormItemRow(300, 77, "EditBox");
    CString key = ":12";
    theModelService.ConvertIdsToNames(key, 1);
    SetItem(300, 77, "Button_Attribute1 = '" + key + "'");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CanChangeNode(12, TRUE));
    EXPECT_EQ(m_boxes.LastText(), CString("Please change it in a dialog/form (ID = 200)"));
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CanChangeNode(12, FALSE));
    EXPECT_EQ(m_boxes.LastText(), "Caution! the changing Node (ID= " + key +
                                      ") occurred \nin a Preset Value of data (ID = 77) in the form (ID=300)\n"
                                      "you must delete the preset value first.\n");
    // A name with an apostrophe reaches the filter quoted.
    Sql("UPDATE Matter SET Name = 'O''Brien', FormShow_Name = 'O''Brien' WHERE Matter_ID = 123");
    EXPECT_TRUE(theModelService.CanChangeNode(123, FALSE));
}

TEST_F(ObjectGuards, ProcessAssignmentsCheckMembersFirstAndEndsOnACycle)
{
    AddObjectRow(14, "Caption", "Label");
    AddObjectRow(15, "Frame", "GroupBox");
    AddMemberRow(12, 14);
    AddMemberRow(12, 15);
    const long tree[] = {12};
    EXPECT_TRUE(theModelService.CheckObjectUsedInProcessAssignments(100, "12", 100, tree, 1, ";", ""));

    // A member cycle 12 -> 123 -> 12 ends; the nested use of 123 refuses with one message.
    AddMemberRow(12, 123);
    AddMemberRow(123, 12);
    EXPECT_TRUE(theModelService.CheckObjectUsedInProcessAssignments(100, "12", 100, tree, 1, ";", ""));
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckObjectUsedInProcessAssignments(100, "12", 100, tree, 1, ";5[9];123[7];", ""));
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<CString>{"Caution! the object (id = 123)  has been assignmented in a process (id = 7)  "
                                    "definition. \nYou must change the use in that definition box before deleting "
                                    "this object.."}));
}

TEST_F(ObjectGuards, ReturnListsHonourTheDeletingFormAndTheIndependenceTest)
{
    AddReturnVariablesRow(300, "a:5;b:12");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckObjectUsedInReturnLists("-1", -1, "12"));
    EXPECT_NE(m_boxes.LastText().Find("form-object's (id = 300)"), -1);
    EXPECT_TRUE(theModelService.CheckObjectUsedInReturnLists("400", -1, "12"));
    EXPECT_TRUE(theModelService.CheckObjectUsedInReturnLists("-1", -1, "1"));

    DeletingFormId = 100; // 12 is a member of the form being deleted
    EXPECT_TRUE(theModelService.CheckObjectUsedInReturnLists("-1", -1, "12"));
    DeletingFormId = -1;
    DataTypeChangeInProgress = 1;
    IndependentObjectText = ":12;";
    EXPECT_TRUE(theModelService.CheckObjectUsedInReturnLists("-1", -1, "12"));

    Sql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (9, 12)");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckObjectUsedInReturnLists("-1", -1, "12"));
    EXPECT_EQ(m_boxes.LastText(), CString("Caution! the object (id = 12)  has been used as a class for a process (id = "
                                          "9). \nYou must delete the object used in the process first."));
}

TEST_F(ObjectGuards, DeletionGuardRefusesAtTheFirstUse)
{
    EXPECT_TRUE(theFormStore.CanDeleteMatter(-1));
    EXPECT_TRUE(theFormStore.CanDeleteMatter(12));

    struct Case {
        const char* sql;
        const char* start;
    };
    const Case cases[] = {
        {"UPDATE Matter SET Data_Type = 'Web Form' WHERE Matter_ID = 100", "Caution! a web page is a whole"},
        {"INSERT INTO PROCESS (Process_ID, Name, Process_Category) VALUES (8, '120::x', 'Process')", ""},
        {"INSERT INTO PROCESS (Process_ID, Name, Process_Category) VALUES (8, '12::x', 'Process')",
         "Caution! the object (id = 12)  has been used as a 'Button Process' for a process (id = 8)"},
        {"INSERT INTO SUBMIT_TARGETS (FormingMatterID, Send_Same_Data_List) VALUES (300, ';123;')", ""},
        {"INSERT INTO SUBMIT_TARGETS (FormingMatterID, Send_Same_Data_List) VALUES (300, ';5;12;')",
         "Caution! the object (id = 12)  has been used as a button definition of Web process (id = 300)"},
        {"INSERT INTO WORKFLOW_STATE (Tag, Condition, WorkflowProcess_ID) VALUES (3, ':123 > 0 AND (:12)', 4)",
         "Caution! the object (id = 12)  has been used \nin a condition of state (Tag = 3) \nin a workflow process (ID = 4)"},
        {"INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID, Equal_To_Data) VALUES (6, 40, -1, 12)",
         "Warning! the object has been used in 'Initial Value' definition\nof item (id = 40)   in the process (id = 6)"},
    };
    for (const Case& c : cases) {
        Sql("DELETE FROM PROCESS");
        Sql("DELETE FROM SUBMIT_TARGETS");
        Sql("DELETE FROM WORKFLOW_STATE");
        Sql("DELETE FROM PROCESS_SUBMATTER");
        Sql("UPDATE Matter SET Data_Type = 'Form' WHERE Matter_ID = 100");
        Sql(c.sql);
        if (*c.start == '\0') {
            EXPECT_TRUE(theFormStore.CanDeleteMatter(12)) << c.sql;
            continue;
        }
        m_boxes.Answer(IDOK);
        EXPECT_FALSE(theFormStore.CanDeleteMatter(12)) << c.sql;
        EXPECT_EQ(m_boxes.LastText().Left((int)strlen(c.start)), CString(c.start)) << c.sql;
    }
    // A dialog bound to a 'Program Dialog' process, and the item message in English in Chinese mode.
    Sql("DELETE FROM PROCESS_SUBMATTER");
    AddProcess(8, "100 :: Edit", "Program Dialog");
    Sql("UPDATE Matter SET Data_Type = 'Dialog' WHERE Matter_ID = 100");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theFormStore.CanDeleteMatter(100));
    EXPECT_NE(m_boxes.LastText().Find("has been used as process (id = 8)"), -1);
    NativeLanguageMode = 1;
    Sql("UPDATE Matter SET Data_Type = 'Web Page' WHERE Matter_ID = 12");
    Sql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID) VALUES (6, 12, -1)");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theFormStore.CanDeleteMatter(12));
    EXPECT_EQ(m_boxes.LastText(), CString("Worning! the object (id = 12)  in the definition of process (id = 6)\n"
                                          "you must delete that object before delete this object !"));
}

TEST(ReplaceWholeWord, ReplacesOnlyWholeIdentifiers)
{
    struct Case {
        const char* oldName;
        const char* newName;
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"count", "total", "count+1", "total+1"},
        {"count", "total", "(count)", "(total)"},
        {"count", "total", "a = count", "a = total"},
        {"count", "total", "count", "total"},
        {"count", "total", "counter mycount count_2 count2", "counter mycount count_2 count2"},
        {"x", "x_new", "x+x", "x_new+x_new"},
        {"count", "total", "数count量", "数total量"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(theModelService.ReplaceWholeWord(c.oldName, c.newName, &text), CString(c.text) != c.result) << c.text;
        EXPECT_EQ(text, CString(c.result));
    }
}

TEST_F(ObjectGuards, VariableRenamingWarnsAtTheFirstUseAndRenamesAllOrNothing)
{
    Sql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Variable_Name) VALUES ('count')");
    EXPECT_FALSE(theModelService.WarnVariableUsage("count", "total", 0, 0, TRUE));
    AddFormItemRow(7, 12, "EditBox");
    SetItem(7, 12, "Filter_Rule = 'count > 1'");
    AddProcess(5, "P");
    Sql("UPDATE PROCESS SET Program_Codes = 'count = 0;' WHERE Process_ID = 5");
    Sql("INSERT INTO WORKFLOW_STATE (Tag, Condition, WorkflowProcess_ID) VALUES (3, 'count > 2', 4)");
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(theModelService.WarnVariableUsage("count", "total", 0, 0, TRUE));
    EXPECT_EQ(m_boxes.LastText(),
              CString("Warning! This variable has been used in its Filter_Rule of the item (id= 12)  in the form (id= 7). "));

    // A failing write in the last table leaves every table as it was.
    Sql("CREATE TRIGGER NoStateChange BEFORE UPDATE ON WORKFLOW_STATE BEGIN SELECT RAISE(ABORT, 'locked'); END");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.WarnVariableUsage("count", "total", 0, 0, FALSE));
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.Open();
    EXPECT_EQ(items.m_Filter_Rule, CString("count > 1"));
    items.Close();
    Sql("DROP TRIGGER NoStateChange");

    EXPECT_TRUE(theModelService.WarnVariableUsage("count", "total", 0, 0, FALSE));
    CProcessVariableSet variables(theModelDatabase.m_pDatabase);
    variables.Open();
    EXPECT_EQ(variables.m_Variable_Name, CString("total"));
    variables.Close();
    CWorkflowStateSet states(theModelDatabase.m_pDatabase);
    states.Open();
    EXPECT_EQ(states.m_Condition, CString("total > 2"));
    states.Close();
}

TEST_F(ObjectGuards, ProcessButtonsRepairSelectAllAndGuardAgainstFinalStatements)
{
    AddObjectRow(30, "SelectAll", "Button Select All");
    AddObjectRow(31, "Send", "Button Transfer");
    AddProcess(1, "Top", "Process", "Top");
    AddProcess(2, "30::pick", "Process", "Pick");
    AddProcess(3, "31::send", "Process", "Send");
    AddProcess(4, "abc::x", "Process", "Grand");
    AddSubProcess(1, 2);
    AddSubProcess(1, 3);
    AddSubProcess(2, 4);
    AddFormItemRow(200, 30, "Button Select All");
    SetItem(200, 30, "Filter_Rule = 'x > 1'");
    m_boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(theModelService.CheckProcessFormButtons(1));
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<CString>{"Note! The  'Button Select All' (id=30), its  'select rule' has been set as 'TRUE'.\n",
                                    "Warning! The  'Button Transfer' (id=31), its  'transfer target address' did not be "
                                    "set.\nYou need fix it."}));

    EXPECT_TRUE(theModelService.CheckProcessRunByButtons(1));
    AddSubProcess(4, 1); // a cycle ends
    EXPECT_TRUE(theModelService.CheckProcessRunByButtons(1));
    theModelDatabase.m_pDatabase->BeginTrans();
    for (int i = 0; i < 501; ++i) {
        AddFormItemRow(500, 1000 + i, "Button Run");
        SetItem(500, 1000 + i, i == 500 ? "Run_Process_Form_Dialog = 'a::Grand(1)'" : "Run_Process_Form_Dialog = 'Grand(1)'");
    }
    theModelDatabase.m_pDatabase->CommitTrans();
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckProcessRunByButtons(1));
    EXPECT_EQ(m_boxes.LastText(),
              CString("你必须先删除窗体 (编号= 500) 的按钮 (编号= 1500) 定义里的结束操作中\n进程 '::Grand( ' 的出现. "));
}

TEST_F(ObjectGuards, FormsCheckWebPagesDataLinesWebProcessesAndTheDeletedFormsExemption)
{
    // Group boxes, like labels, are never in the way.
    AddObjectRow(14, "Frame", "GroupBox");
    AddFormItemRow(200, 55, "EditBox");
    SetItem(200, 55, "Equal_To_Data = 14");
    const long frame[] = {14};
    EXPECT_TRUE(theModelService.CheckObjectUsedInForms(100, "14", -1, frame, 1));

    // An item of a captured web page in the form being changed, as the item or as the page's data.
    const CString webPage = "Caution! This data item corresponds to a web page data.\nA web page is a whole loaded data "
                            "struction.\nYou may delete the entire web page,\nbut you can not delete its a part of data.\n";
    Sql("DELETE FROM FORM_SUBMATTER");
    AddFormItemRow(200, 12, "EditBox");
    SetItem(200, 12, "Web_SubMatter_ID = 5");
    EXPECT_EQ(FormsMessage(200), webPage);
    EXPECT_EQ(FormsMessage(300), CString(""));
    SetItem(200, 12, "Web_SubMatter_ID = -1");
    AddFormItemRow(200, 56, "EditBox");
    SetItem(200, 56, "Web_SubMatter_ID = 12");
    EXPECT_EQ(FormsMessage(200), webPage);

    // While a form is deleted from its own definition (0), naming the object as a form is met later
    // with the item's own message.
    Sql("DELETE FROM FORM_SUBMATTER");
    AddFormItemRow(200, 55, "Button Run");
    SetItem(200, 55, "Run_A_Dialog_Form = 12");
    DeletingFormId = 0;
    EXPECT_EQ(FormsMessage(), CString("Caution! It is used for the 'Form/dialog:Name' in the definition of item (id = 55) "));
    DeletingFormId = -1;

    // A button's final operation that hands a value to the object through its form's return list:
    // the data-line check refuses with its own message only.
    Sql("DELETE FROM FORM_SUBMATTER");
    AddFormItemRow(200, 55, "Button OK");
    SetItem(200, 55, "Run_Process_Form_Dialog = 'Close:200(:5)'");
    AddReturnVariablesRow(200, "a:12");
    EXPECT_EQ(FormsMessage(), CString("Caution! This deleting this data line: '12' has been used \nin definition of item "
                                      "( id=  55 ) on  a Form-Dialog ( id= 200 ).\nData (ID= 5)  will send value to "
                                      "(ID= 12).You must change that definition first before deleting this data line."));
    EXPECT_EQ(m_boxes.Texts().size(), 5u); // one box per refusal

    // A web button that sends the object, in any form.
    Sql("DELETE FROM FORM_SUBMATTER");
    Sql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, Send_Same_Data_List) VALUES (300, ';125;')");
    EXPECT_EQ(FormsMessage(100), CString(""));
    Sql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, Send_Same_Data_List) VALUES (301, ';5;12;')");
    EXPECT_EQ(FormsMessage(100), CString("Caution! the object (id = 12)  has been used as a button definition of Web "
                                         "process (id = 301). \nYou must delete  the object use the process first."));
}

TEST_F(ObjectGuards, DeletionGuardWebFormsWebPagesAndProcessItemUses)
{
    // A type of its own that begins with "Web Form" is refused before anything else.
    Sql("UPDATE Matter SET Data_Type = 'Web Form Page' WHERE Matter_ID = 123");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theFormStore.CanDeleteMatter(123));
    EXPECT_EQ(m_boxes.LastText().Left(32), CString("Caution! a web page is a whole l"));

    // A web page is passed by the form, button, web button and state checks ...
    Sql("UPDATE Matter SET Data_Type = 'Web Page' WHERE Matter_ID = 12");
    AddFormItemRow(200, 55, "EditBox");
    SetItem(200, 55, "Filter_Rule = ':12 > 0'");
    AddProcess(8, "12::x");
    Sql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, Send_Same_Data_List) VALUES (300, ';12;')");
    Sql("INSERT INTO WORKFLOW_STATE (Tag, Condition, WorkflowProcess_ID) VALUES (3, ':12 > 0', 4)");
    EXPECT_TRUE(theFormStore.CanDeleteMatter(12));

    // ... and refused by the items of processes, in the order of the checks, English in both
    // modes where the message has no Chinese text.
    struct Case {
        // Process_ID, SubMatter_ID, Matter_ID, Equal_To_Data, Filter_Rule, ResetData; a process item's
        // texts name the object as the label that ends them.
        const char* row;
        int language;
        const char* message;
    };
    const Case cases[] = {
        {"6, 40, -1, 12, 'x > :12', '1 + :12'", 0,
         "Warning! the object has been used in 'Reset Value' definition\nof item (id = 40)   in the process (id = 6)\n"
         "you must change that definition before delete this object !"},
        {"6, 40, -1, 12, 'x > :12', ''", 0,
         "Warning! the object has been used in 'Filter Rule' definition\nof item (id = 40)   in the process (id = 6)\n"
         "you must changethat definition before delete this object !"},
        {"6, 40, 12, 12, '', ''", 1,
         "Worning! the object (id = 12) its sub-objects have been used\nfor the definition of process (id = 6)\n"
         "you must delete these sub-objets object before delete this object !"},
        {"6, 12, -1, -1, '', ''", 0,
         "Worning! the object (id = 12)  in the definition of process (id = 6)\n"
         "you must delete that object before delete this object !"},
        {"6, 40, -1, -1, ':123', ''", 0, ""},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        Sql("DELETE FROM PROCESS_SUBMATTER");
        Sql(CString("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID, Equal_To_Data, Filter_Rule, "
                    "ResetData) VALUES (") + c.row + ")");
        if (*c.message == '\0') {
            EXPECT_TRUE(theFormStore.CanDeleteMatter(12)) << c.row;
            continue;
        }
        m_boxes.Answer(IDOK);
        EXPECT_FALSE(theFormStore.CanDeleteMatter(12)) << c.row;
        EXPECT_EQ(m_boxes.LastText(), CString(c.message)) << c.row;
    }
}

TEST_F(ObjectGuards, ProcessButtonWarningsNameEachIncompleteButtonOnce)
{
    AddProcess(1, "Top");
    AddSubProcess(1, 2);
    AddSubProcess(1, 3);
    AddSubProcess(1, 4);
    AddProcess(2, "Plain");
    AddProcess(3, "999::ghost"); // no such object
    AddProcess(4, "abc::x");     // no id
    AddObjectRow(31, "Send", "Button Transfer");
    AddFormItemRow(200, 31, "Button Transfer");
    EXPECT_TRUE(theModelService.CheckProcessFormButtons(1)); // no button, no word
    EXPECT_TRUE(theModelService.CheckProcessFormButtons(77)); // no process

    // A transfer button alone says nothing of its address; an all-selecting button with its rule
    // "TRUE" neither.
    AddSubProcess(1, 5);
    AddProcess(5, "31::send");
    EXPECT_TRUE(theModelService.CheckProcessFormButtons(1));
    AddObjectRow(30, "All", "Button Select All");
    AddFormItemRow(200, 30, "Button Select All");
    SetItem(200, 30, "Filter_Rule = 'TRUE'");
    AddSubProcess(1, 6);
    AddProcess(6, "30::all");
    Sql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Target_Address) VALUES (200, 31, 'x.htm')");
    EXPECT_TRUE(theModelService.CheckProcessFormButtons(1));

    // Each incomplete button in table order.
    const struct {
        long id;
        const char* type;
        const char* setup;
    } buttons[] = {{32, "Button Login", "Run_A_Dialog_Form = -1"},
                   {33, "Button Select", "Filter_Rule = ''"},
                   {34, "Button Select Deleting", "Filter_Rule = 'TRUE'"},
                   {35, "Button Select Deleting", "Filter_Rule = 'x > 1'"}};
    for (const auto& b : buttons) {
        AddObjectRow(b.id, "B", b.type);
        AddFormItemRow(200, b.id, b.type);
        SetItem(200, b.id, b.setup);
        AddSubProcess(1, b.id + 100);
        AddProcess(b.id + 100, IntToText((int)b.id) + "::b");
    }
    Sql("UPDATE SUBMIT_TARGETS SET Target_Address = ''");
    SetItem(200, 30, "Filter_Rule = ''");
    m_boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(theModelService.CheckProcessFormButtons(1));
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<CString>{
                  "Note! The  'Button Select All' (id=30), its  'select rule' has been set as 'TRUE'.\n",
                  "Error! The  'Button Login' (id=32) has not set its 'login password database table' name'.\nYou need "
                  "complete it.",
                  "Error! The  'Button Select' (id=33), its  'select rule' is not correct.\nYou need fix it.",
                  "Caution! The  'Button Select Deleting' (id=34) will delete all data,\nbeause its 'Select Delete Rule' "
                  "= 'TRUE.",
                  "Warning! The  'Button Transfer' (id=31), its  'transfer target address' did not be set.\nYou need do "
                  "it."}));
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = 30";
    set.Open();
    EXPECT_EQ(set.m_Filter_Rule, CString("TRUE"));
    set.Close();
}
