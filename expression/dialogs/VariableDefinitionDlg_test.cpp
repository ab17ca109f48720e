// The variable definition and program constant dialogs, through the user's hands: the rows that
// open one after the other, the name and value checks, typing undone, and Accept, OK and Cancel.

#include "expression/dialogs/ProgramConstantDlg.h"
#include "expression/dialogs/VariableDefinitionDlg.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/ExpressionDialogFixture.h"
#include "testing/MessageBoxScript.h"

#include <functional>
#include <vector>

namespace {

// The name entry answered with the text.
void EnterName(DialogScript& dialogs, const CString& text)
{
    dialogs.Add<CNameInputDlg>([text](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, text);
        UserClick(IDC_NAME_OK);
    });
}

BOOL Shown(CDialog& dlg, int id)
{
    return dlg.GetDlgItem(id)->IsWindowVisible();
}

BOOL Enabled(CDialog& dlg, int id)
{
    return dlg.GetDlgItem(id)->IsWindowEnabled();
}

CString Text(CDialog& dlg, int id)
{
    CString text;
    dlg.GetDlgItem(id)->GetWindowText(text);
    return text;
}

std::vector<CString> ComboLines(CDialog& dlg, int id)
{
    auto* pCombo = (CComboBox*)dlg.GetDlgItem(id);
    std::vector<CString> lines;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        CString line;
        pCombo->GetLBText(i, line);
        lines.push_back(line);
    }
    return lines;
}

std::vector<CString> ListLines(CDialog& dlg, int id)
{
    auto* pList = (CListBox*)dlg.GetDlgItem(id);
    std::vector<CString> lines;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString line;
        pList->GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// Picks the line of a combo box as the user does.
void Pick(CDialog& dlg, int id, const CString& line)
{
    const int index = ((CComboBox*)dlg.GetDlgItem(id))->FindStringExact(-1, line);
    ASSERT_GE(index, 0) << line;
    UserSelect(id, index);
}

} // namespace

class VariableDialogTest : public ExpressionDialogFixture
{
protected:
    void SetUp() override
    {
        ExpressionDialogFixture::SetUp();
        ExecuteModelSql("DELETE FROM Class_Source");
        ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Include_Source, Net_Host, Data_Initial_Value) VALUES "
                        "('CString', 'afx.h', '', '\"\"'), ('double', '', '', '0.0'), ('long', '', '', '0'), "
                        "('BOOL', '', '', 'FALSE'), ('UINT', '', '', ''), ('CMyList', 'mylist.h', 'host1', 'x')");
        ExecuteModelSql("DELETE FROM User_Name_List_Definition");
        ExecuteModelSql("INSERT INTO User_Name_List_Definition (List_Name, Item_Name) VALUES ('Initial Value', 'abc'), "
                        "('Initial Value', '\"abc\"'), ('Initial Value', '3.5'), ('Initial Value', 'yes'), "
                        "('Initial Value', '1'), ('Include File', ''), ('Include File', 'a.h'), "
                        "('Include File', 'b.h'), ('Net Host', 'host2')");
        ExecuteModelSql("DELETE FROM STRING_TABLE");
        ExecuteModelSql("INSERT INTO STRING_TABLE (Variable, String_Name, StringTable_Category) VALUES "
                        "('x', 'IDS_HELLO', 'message'), ('y', 'IDS_BYE', 'message')");
    }

    // Runs the variable dialog as the workflow view opens it for a new local variable, after the
    // preset; the script acts in it.
    int RunVariable(const std::function<void(CVariableDefinitionDlg&)>& preset,
                    const std::function<void(CVariableDefinitionDlg&)>& script)
    {
        dialogs.Add<CVariableDefinitionDlg>([&](CVariableDefinitionDlg& dlg) { script(dlg); });
        DialogIdTable[10] = NativeLanguageMode == 1 ? 10217 : 217;
        CVariableDefinitionDlg dlg;
        dlg.m_strTitle = "Variable Definition";
        dlg.m_nProcessId = kChildProcess;
        dlg.m_bLocalVariable = 1;
        dlg.m_strNameSuffix = "_L";
        if (preset)
            preset(dlg);
        const int result = (int)dlg.DoModal();
        m_variable.className = dlg.m_strClassName;
        m_variable.name = dlg.m_strVariableName;
        m_variable.programmingName = dlg.m_strProgrammingName;
        m_variable.initialValue = dlg.m_strInitialValue;
        m_variable.objectId = dlg.m_nObjectId;
        return result;
    }

    // A variable of a class already chosen, as when it is edited.
    static void OfClass(CVariableDefinitionDlg& dlg, const char* className, const char* value = "old")
    {
        dlg.m_strVariableName = "count";
        dlg.m_strProgrammingName = "count_L";
        dlg.m_strClassName = className;
        dlg.m_nObjectId = -1;
        dlg.m_strInitialValue = value;
    }

    struct
    {
        CString className, name, programmingName, initialValue;
        long objectId = 0;
    } m_variable;
    DialogScript dialogs;
    MessageBoxScript boxes;
};

TEST_F(VariableDialogTest, RowsOpenAsTheNameAndTheClassAreGivenAndAcceptHandsThemBack)
{
    const int result = RunVariable(nullptr, [&](CVariableDefinitionDlg& dlg) {
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(title, "Variable Definition");
        EXPECT_TRUE(Enabled(dlg, 729) && Shown(dlg, 737));
        EXPECT_FALSE(Shown(dlg, 841)) << "no prefix";
        EXPECT_TRUE(Shown(dlg, 842));
        for (int id : {730, 734, 736, 735, 803})
            EXPECT_FALSE(Enabled(dlg, id)) << id;
        for (int id : {636, 733, 646, 805, 806})
            EXPECT_FALSE(Shown(dlg, id)) << id;
        EXPECT_EQ(ComboLines(dlg, 735), (std::vector<CString>{"afx.h", "mylist.h"}));

        EnterName(dialogs, "total count");
        UserClick(737);
        EXPECT_EQ(dlg.m_strVariableName, "total_count");
        EXPECT_EQ(dlg.m_strProgrammingName, "total_count_L");
        EXPECT_EQ(Text(dlg, 730), "total_count_L");
        EXPECT_TRUE(Enabled(dlg, 734) && Shown(dlg, 733));
        EXPECT_FALSE(Enabled(dlg, 736) || Shown(dlg, 646));

        Pick(dlg, 734, "CMyList");
        EXPECT_EQ(dlg.m_nObjectId, -1);
        EXPECT_EQ(Text(dlg, 736), "x");
        EXPECT_EQ(Text(dlg, 735), "mylist.h");
        EXPECT_EQ(Text(dlg, 803), "host1");
        for (int id : {736, 735, 803})
            EXPECT_TRUE(Enabled(dlg, id)) << id;
        for (int id : {646, 805, 806})
            EXPECT_TRUE(Shown(dlg, id)) << id;

        // A message id: the string table's names, and no typed value.
        Pick(dlg, 734, "UINT");
        EXPECT_EQ(ComboLines(dlg, 736), (std::vector<CString>{"IDS_HELLO", "IDS_BYE"}));
        EXPECT_FALSE(Shown(dlg, 646));
        Pick(dlg, 736, "IDS_BYE");

        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& chooser) {
            EXPECT_EQ(chooser.m_strTitle, "Choose An Include File");
            EXPECT_EQ(ListLines(chooser, IDC_NME_LIST), (std::vector<CString>{"a.h", "b.h"}));
            UserSelect(IDC_NME_LIST, 1);
            UserClick(IDC_NME_ACCEPT);
        });
        UserClick(805);
        EXPECT_EQ(Text(dlg, 735), "b.h");
        UserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_variable.className, "UINT");
    EXPECT_EQ(m_variable.name, "total_count");
    EXPECT_EQ(m_variable.programmingName, "total_count_L");
    EXPECT_EQ(m_variable.initialValue, "IDS_BYE");
}

TEST_F(VariableDialogTest, RefusedNamesAndTypingLeaveTheMembersAsTheyWere)
{
    NameIllegalFree = 1;
    RunVariable(nullptr, [&](CVariableDefinitionDlg& dlg) {
        boxes.Answer(IDOK);
        EnterName(dialogs, "总数");
        UserClick(737);
        EXPECT_EQ(boxes.LastText(), "Error!  This variable name is not English word.");
        EXPECT_EQ(dlg.m_strVariableName, "");
        EXPECT_FALSE(Enabled(dlg, 734));

        boxes.Answer(IDOK);
        UserType(729, "q");
        EXPECT_EQ(boxes.LastText(), "Please use the right side 'Add New' button!");
        EXPECT_EQ(Text(dlg, 729), "");
        // Other boxes are set back without a word.
        const size_t shown = boxes.Boxes().size();
        UserType(732, "9");
        EXPECT_EQ(Text(dlg, 732), "301");
        EXPECT_EQ(boxes.Boxes().size(), shown);
        boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    NameIllegalFree = 0;
}

TEST_F(VariableDialogTest, InitialValuesAreCheckedByClassWhetherTypedOrChosen)
{
    struct Case
    {
        const char* className;
        bool typed;
        const char* value;
        const char* stored; // "old" when refused
    };
    const Case cases[] = {
        {"CString", true, "abc", "\"abc\""}, {"CString", true, "a", "old"},    {"CString", false, "abc", "old"},
        {"CString", false, "\"abc\"", "\"abc\""}, {"double", true, "3.5", "3.5"}, {"double", true, "abc", "old"},
        {"double", false, "3.5", "3.5"},      {"double", false, "abc", "old"},  {"BOOL", true, "TRUE", "TRUE"},
        {"BOOL", true, "1", "1"},             {"BOOL", true, "yes", "old"},     {"BOOL", false, "yes", "old"},
        {"long", true, "3.5", "old"},         {"long", false, "1", "1"},        {"CMyList", true, "yes", "yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.className << (c.typed ? " typed " : " chosen ") << c.value);
        const bool refused = CString(c.stored) == "old";
        RunVariable([&](CVariableDefinitionDlg& dlg) { OfClass(dlg, c.className); },
                    [&](CVariableDefinitionDlg& dlg) {
                        if (refused)
                            boxes.Answer(IDOK);
                        if (c.typed) {
                            if (!refused)
                                boxes.Answer(IDYES);
                            EnterName(dialogs, c.value);
                            UserClick(646);
                        } else {
                            Pick(dlg, 736, c.value);
                        }
                        if (refused) {
                            EXPECT_EQ(boxes.LastText(), "The initial value is type error !");
                        }
                        EXPECT_EQ(Text(dlg, 736), c.stored);
                        UserClick(IDOK);
                    });
        EXPECT_EQ(m_variable.initialValue, c.stored);
    }

    // A typed change answered No keeps the value.
    RunVariable([&](CVariableDefinitionDlg& dlg) { OfClass(dlg, "double"); },
                [&](CVariableDefinitionDlg&) {
                    boxes.Answer(IDNO);
                    EnterName(dialogs, "2.5");
                    UserClick(646);
                    EXPECT_EQ(boxes.LastText(), "Do you want to change the ititial value ?");
                    UserClick(IDOK);
                });
    EXPECT_EQ(m_variable.initialValue, "old");
}

TEST_F(VariableDialogTest, AClassChangeOfAUsedVariableIsRefusedAndKeepsItsObject)
{
    ExecuteModelSql("UPDATE PROCESS SET Program_Codes = 'count_L = 1;' WHERE Process_ID = 301");
    RunVariable([&](CVariableDefinitionDlg& dlg) { OfClass(dlg, "CString", "\"a\""); dlg.m_nObjectId = kTable; },
                [&](CVariableDefinitionDlg& dlg) {
                    boxes.Answer(IDOK);
                    Pick(dlg, 734, "double");
                    EXPECT_EQ(boxes.LastText(), "Warning! This variable has been used in its Process_Codes of the "
                                                "process (id= 301) ");
                    EXPECT_EQ(Text(dlg, 734), "CString");
                    EXPECT_EQ(Text(dlg, 728), "70");
                    UserClick(IDOK);
                });
    EXPECT_EQ(m_variable.className, "CString");
    EXPECT_EQ(m_variable.objectId, kTable);

    ExecuteModelSql("UPDATE PROCESS SET Program_Codes = '' WHERE Process_ID = 301");
    RunVariable([&](CVariableDefinitionDlg& dlg) { OfClass(dlg, "CString", "\"a\""); dlg.m_nObjectId = kTable; },
                [&](CVariableDefinitionDlg& dlg) {
                    Pick(dlg, 734, "double");
                    UserClick(IDOK);
                });
    EXPECT_EQ(m_variable.className, "double");
    EXPECT_EQ(m_variable.objectId, -1);
    EXPECT_EQ(m_variable.initialValue, "0.0");
}

TEST_F(VariableDialogTest, AcceptRefusesMissingOrIllegalTextsAndCancelAsksFirst)
{
    struct Case
    {
        const char* className;
        const char* programmingName;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"double", "count_L", "", "Wrong! The item name is nothing."},
        {"", "count_L", "1", "Wrong! The item name is nothing."},
        {"double", "9lives", "1", "Warning! An Illegal identifier '9lives'\nA name begins with a letter (A to Z, a to z) or '_', not with '9'."},
        {"类型", "count_L", "1", "Warning! the 'Name' must be made of English/Latin characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const int result = RunVariable(
            [&](CVariableDefinitionDlg& dlg) {
                OfClass(dlg, c.className, c.value);
                dlg.m_strProgrammingName = c.programmingName;
            },
            [&](CVariableDefinitionDlg& dlg) {
                boxes.Answer(IDOK);
                UserClick(IDOK);
                EXPECT_EQ(boxes.LastText(), c.message);
                EXPECT_TRUE(dlg.IsWindowVisible()) << "stays open with what was entered";
                EXPECT_EQ(dlg.m_strProgrammingName, c.programmingName);
                boxes.Answer(IDNO);
                UserClick(IDCANCEL);
                EXPECT_EQ(boxes.LastText(), "Are You Sure To Cancel  ?");
                EXPECT_TRUE(dlg.IsWindowVisible());
                boxes.Answer(IDYES);
                UserClick(IDCANCEL);
            });
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(VariableDialogTest, TheChineseTemplateInNativeMode)
{
    NativeLanguageMode = 1;
    RunVariable(nullptr, [&](CVariableDefinitionDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDOK), "接受 OK");
        EXPECT_EQ(Text(dlg, 737), "添加新的");
        boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    NativeLanguageMode = 0;
}

class ProgramConstantTest : public VariableDialogTest
{
protected:
    void SetUp() override
    {
        VariableDialogTest::SetUp();
        ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name LIKE 'Constant Definition%'");
        ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES "
                        "('Constant Definition Category', '#define'), ('Constant Definition Category', 'typedef'), "
                        "('Constant Definition Condition Head Word', 'AND'), "
                        "('Constant Definition Condition Head Word', 'OR')");
    }

    int RunConstant(const std::function<void(CProgramConstantDlg&)>& preset,
                    const std::function<void(CProgramConstantDlg&)>& script)
    {
        dialogs.Add<CProgramConstantDlg>([&](CProgramConstantDlg& dlg) { script(dlg); });
        CProgramConstantDlg dlg;
        dlg.m_nProcessId = kChildProcess;
        if (preset)
            preset(dlg);
        const int result = (int)dlg.DoModal();
        m_constant = dlg.m_strCategory + "|" + dlg.m_strConstName + "|" + dlg.m_strValue + "|" +
                     dlg.m_strIncludeFile + "|" + dlg.m_strNetHost + "|" + dlg.m_strConditions;
        return result;
    }

    CString m_constant;
};

TEST_F(ProgramConstantTest, TheRowsOpenInOrderCategoryNameAndTheRest)
{
    const int result = RunConstant(nullptr, [&](CProgramConstantDlg& dlg) {
        EXPECT_EQ(Text(dlg, 906), "301");
        EXPECT_FALSE(Shown(dlg, 650) || Enabled(dlg, 902));
        for (int id : {890, 892, 893, 641})
            EXPECT_FALSE(Shown(dlg, id)) << id;
        for (int id : {903, 891, 730, 907, 900})
            EXPECT_FALSE(Enabled(dlg, id)) << id;

        Pick(dlg, 901, "#define");
        EXPECT_TRUE(Shown(dlg, 650));
        EnterName(dialogs, "MAX COUNT");
        UserClick(650);
        EXPECT_EQ(Text(dlg, 902), "MAX_COUNT");
        for (int id : {890, 892, 893, 641})
            EXPECT_TRUE(Shown(dlg, id)) << id;
        for (int id : {903, 891, 730, 907, 900})
            EXPECT_TRUE(Enabled(dlg, id)) << id;

        EnterName(dialogs, "100 * 2");
        UserClick(890);
        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& chooser) {
            EXPECT_EQ(ListLines(chooser, IDC_NME_LIST), (std::vector<CString>{"a.h", "b.h"}));
            UserSelect(IDC_NME_LIST, 0);
            UserClick(IDC_NME_ACCEPT);
        });
        UserClick(892);
        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& chooser) {
            EXPECT_EQ(chooser.m_strTitle, "Choose A Net Host Name");
            UserSelect(IDC_NME_LIST, 0);
            UserClick(IDC_NME_ACCEPT);
        });
        UserClick(893);
        UserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_constant, "#define|MAX_COUNT|100 * 2|a.h|host2|");
}

TEST_F(ProgramConstantTest, ConditionsAreJoinedToTheirConnectiveAndDeletedOneByOne)
{
    RunConstant([](CProgramConstantDlg& dlg) {
        dlg.m_strCategory = "#define";
        dlg.m_strConstName = "MAXN";
    },
                [&](CProgramConstantDlg& dlg) {
                    EnterName(dialogs, "x > 0");
                    Pick(dlg, 907, "AND");
                    EXPECT_EQ(dlg.m_strConditions, "AND  x > 0;");
                    EXPECT_EQ(ListLines(dlg, 900).front(), "AND  x > 0");

                    // The list's separator inside one condition would split it in two.
                    boxes.Answer(IDOK);
                    EnterName(dialogs, "a;b");
                    Pick(dlg, 907, "OR");
                    EXPECT_EQ(boxes.LastText(), "The condition can not hold ';'.");
                    EXPECT_EQ(dlg.m_strConditions, "AND  x > 0;");

                    UserSelect(900, 0);
                    UserClick(641);
                    EXPECT_EQ(dlg.m_strConditions, "");
                    UserClick(IDOK);
                });
    EXPECT_EQ(m_constant, "#define|MAXN||||");
}

TEST_F(ProgramConstantTest, CancelAsksFirst)
{
    const int result = RunConstant(nullptr, [&](CProgramConstantDlg& dlg) {
        boxes.Answer(IDNO);
        UserClick(IDCANCEL);
        EXPECT_TRUE(dlg.IsWindowVisible());
        boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}
