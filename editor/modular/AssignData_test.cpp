// Assign Data as a designer uses it: a string for a "UINT" parameter, variables, web-form items
// and objects for the others, with what the dialog and the step record of the choice.

#include "editor/modular/ModularCodesTestSupport_test.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/StringTableDlg.h"
#include "testing/SystemModelRows.h"

#include <vector>

namespace {

class AssignDataTest : public ModularCodesTest
{
protected:
    // The next object chooser: the entry with the text is taken from its list of variables and
    // form items (an empty text cancels).
    void ChooseEntry(DialogScript& dialogs, CString text, std::vector<CString>* pOffered = nullptr)
    {
        ChooseListEntry(dialogs, text, TRUE, pOffered, [](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(ControlText(dlg, IDC_NME_NEW_RADIO), "Local, Global Variable:");
            EXPECT_EQ(ControlText(dlg, IDC_NME_EXISTING_RADIO), "Existed Data Object:");
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Selecting A Data_Object:");
        });
    }
    // The next object chooser: the object is taken from the tree.
    void ChooseObject(DialogScript& dialogs, long id)
    {
        dialogs.Add<CNewMultiExistedDlg>([id](CNewMultiExistedDlg& dlg) {
            HTREEITEM hItem = TreeItemOf(dlg, IDC_NME_TREE, id);
            ASSERT_NE(hItem, nullptr);
            UserSelect(IDC_NME_TREE, hItem);
            UserClick(IDC_NME_ACCEPT);
        });
    }
    static void Assign(int parameterRow)
    {
        UserSelect(IDC_PMC_PARAMETER_TYPES, parameterRow);
        UserClick(IDC_PMC_ASSIGN_DATA);
    }
    CString StepColumn(CString CWorkflowSubProcessSet::*pColumn)
    {
        return Column<CWorkflowSubProcessSet>("Tag = " + Id(kStepTag), pColumn);
    }
};

} // namespace

TEST_F(AssignDataTest, AStringForAUintParameterIsChosenInTheStringTable)
{
    AddStep();
    ExecuteModelSql("DELETE FROM STRING_TABLE");
    m_model.AddRow<CStringTableSet>([](CStringTableSet& s) {
        s.m_String_Name = "IDS_GREETING";
        s.m_String_Value = 128;
        s.m_String_Caption = "Hello";
    });
    CProcessModularCodesDlg* pDlg = nullptr;
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(UINT)";
            dlg.m_strModularDescription = "Show _Var1.";
        },
        [&](CProcessModularCodesDlg& dlg) {
            // Cancel in the string table changes nothing.
            {
                DialogScript strings;
                strings.Add<CStringTableDlg>([](CStringTableDlg&) { UserClick(IDC_ST_CANCEL); });
                Assign(0);
            }
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_DATA).empty());
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), "Show _Var1.");
            EXPECT_FALSE(dlg.m_bModified);
            // Accepting the saved string shown makes it the parameter's datum.
            {
                DialogScript strings;
                strings.Add<CStringTableDlg>([](CStringTableDlg& table) {
                    EXPECT_EQ(ControlText(table, IDC_ST_CAPTION), "Hello");
                    UserClick(IDOK);
                });
                Assign(0);
            }
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), std::vector<CString>{"(UINT) IDS_GREETING"});
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), "Show (UINT) IDS_GREETING.");
            EXPECT_TRUE(dlg.m_bModified);
            UserClick(IDCANCEL);
        },
        &pDlg);
    EXPECT_EQ(StepColumn(&CWorkflowSubProcessSet::m_Function_May_Use_Variables), "(UINT) IDS_GREETING");
}

TEST_F(AssignDataTest, VariablesFillTheRowsTheDescriptionAndTheStepsVariables)
{
    AddStep();
    {
        CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
        step.m_strFilter = "Tag = " + Id(kStepTag);
        step.Open();
        step.Edit();
        step.m_Function_Return_Value_Variables = "(int) a";
        step.Update();
        step.Close();
    }
    AddVariable("int", "count");
    AddVariable("CString", "name");
    AddVariable("int", "a");
    // A local variable of another workflow is not offered; one of this step's workflow is.
    AddVariable("int", "elsewhere", -1, TRUE, 11);
    AddVariable("long", "total", -1, TRUE, 10);

    CProcessModularCodesDlg* pDlg = nullptr;
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(int,CString&,int)";
            dlg.m_strParameterData = "(int)  a";
            dlg.m_strModularDescription = "Count _Var3 and _Var3 of _Var2, from _Var1 to _Var12.";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            std::vector<CString> offered;
            // The third parameter while one datum is listed: the row between stays empty.
            ChooseEntry(dialogs, "(int)  count", &offered);
            Assign(2);
            EXPECT_EQ(offered, (std::vector<CString>{"(long)  total", "(int)  a", "(CString)  name", "(int)  count"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(int)  a", "", "(int)  count"}));
            EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_PMC_PARAMETER_DATA))->GetCurSel(), 2);
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION),
                      "Count (int)  count and (int)  count of _Var2, from _Var1 to _Var12.");
            EXPECT_TRUE(dlg.m_bModified);

            // A reference parameter takes its datum through the type match rules.
            ChooseEntry(dialogs, "(CString)  name");
            Assign(1);
            // The first parameter leaves the placeholder of the twelfth alone; the datum listed
            // among the step's results is not recorded again.
            ChooseEntry(dialogs, "(int)  a");
            Assign(0);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA),
                      (std::vector<CString>{"(int)  a", "(CString&) name", "(int)  count"}));
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION),
                      "Count (int)  count and (int)  count of (CString&) name, from (int)  a to _Var12.");
            EXPECT_EQ(dlg.m_strUsedVariables, "a;count");
            EXPECT_EQ(dlg.m_strResultVariables, "name");
            UserClick(IDCANCEL);
        },
        &pDlg);
    EXPECT_EQ(StepColumn(&CWorkflowSubProcessSet::m_Function_May_Use_Variables), "(int) count;(CString&) name");
}

TEST_F(AssignDataTest, AProcessThatIsNoStepKeepsItsDataInTheDialog)
{
    AddVariable("int", "count");
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_nStepTag = 999;
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(int)";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            ChooseEntry(dialogs, "(int)  count");
            Assign(0);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(int)  count"}));
            EXPECT_EQ(dlg.m_strUsedVariables, "count");
            UserClick(IDCANCEL);
        });
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS"), 0);
}

// The data items of a web form that owns the workflow are offered with "_" for "-" in their
// names; the model keeps the "-" until the item is chosen.
TEST_F(AssignDataTest, WebFormItemsAreOfferedForAWebFormOwner)
{
    AddStep();
    const long form = AddObject("Order Page", "Web Form");
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = 10;
        s.m_Matter_ID = form;
    });
    const long firstName = AddObject("first-name", "Text");
    const long label = AddObject("Title", "Label");
    const long button = AddObject("Send", "Button");
    for (long item : {firstName, label, button}) {
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = form;
            s.m_SubMatter_ID = item;
            s.m_Web_SubMatter_ID = item;
            s.m_Database_TableID = -1;
            s.m_Item_Type = item == button ? "Button Submit" : "Edit";
        });
    }
    const CString entry = "first_name:" + Id(firstName);
    auto name = [&] { return Column<CMatterSet>("Matter_ID = " + Id(firstName), &CMatterSet::m_Name); };

    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(,int)";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            std::vector<CString> offered;
            ChooseEntry(dialogs, "", &offered);
            Assign(0);
            EXPECT_EQ(offered, std::vector<CString>{entry});
            EXPECT_EQ(name(), "first-name");
            // An item fits a parameter without a type.
            ChooseEntry(dialogs, entry);
            Assign(0);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), std::vector<CString>{entry});
            UserClick(IDCANCEL);
        });
    EXPECT_EQ(name(), "first_name");

    // The same workflow owned by an object of another type offers no form items.
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(form);
        set.Open();
        set.Edit();
        set.m_Data_Type = "Form";
        set.Update();
        set.Close();
    }
    Run([](CProcessModularCodesDlg& dlg) { dlg.m_strFunctionCall = "(,int)"; },
        [&](CProcessModularCodesDlg&) {
            DialogScript dialogs;
            std::vector<CString> offered;
            ChooseEntry(dialogs, "", &offered);
            Assign(0);
            EXPECT_TRUE(offered.empty());
            UserClick(IDCANCEL);
        });
}

// An object from the tree is taken when its storage lets the process use it; otherwise the
// storage check refuses it and nothing changes.
TEST_F(AssignDataTest, ObjectsPassTheStorageCheck)
{
    AddStep();
    SavedValue<CString> global(GlobalObjectStorageType);
    GlobalObjectStorageType = "global";
    const long shared = m_model.AddObject("Shared", "Text");
    const long plain = m_model.AddObject("Plain", "Text");
    for (auto [id, storage] : {std::pair<long, const char*>{shared, "global"}, {plain, "automatic"}}) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(id);
        set.Open();
        set.Edit();
        set.m_Object_Storage = storage;
        set.m_Private_Type = "public";
        set.Update();
        set.Close();
    }
    m_model.OpenDirectories();

    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(CString)";
            dlg.m_strModularDescription = "Keep _Var1.";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            // Refused: the designer declines the storage change.
            ChooseObject(dialogs, plain);
            m_boxes.Answer(IDNO).Answer(IDOK);
            Assign(0);
            EXPECT_EQ(m_boxes.Texts().size(), 2u);
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_DATA).empty());
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), "Keep _Var1.");
            EXPECT_FALSE(dlg.m_bModified);

            ChooseObject(dialogs, shared);
            Assign(0);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), std::vector<CString>{"(CString)*Shared:" + Id(shared)});
            UserClick(IDCANCEL);
        });
    EXPECT_EQ(Column<CMatterSet>("Matter_ID = " + Id(plain), &CMatterSet::m_Object_Storage), "automatic");
}
