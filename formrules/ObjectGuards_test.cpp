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
