// A table with a field of every data type a table's field list gives by its names, made in the
// object directory as a person makes it (a Ctrl release on the new table, the names typed, the
// key marked), and a dialog and a form view on it designed as a user designs them (the designer's
// own buttons, Edit-Box + Label of every field from the chooser, Save Existed and Select placed).
// File > Code Generator > Window Software writes the program, which is built with GCC and with
// clang, warnings as errors, and run headless: every value typed is stored as its type keeps it,
// shown again by Load and Select and changed by Save Existed; an empty box stores NULL and shows
// empty; a text that is no value of its field is refused once, at Save, naming the field, and
// nothing is stored; a box that holds one never holds the user at a focus change.

#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include "app/MainFrame.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "dialogs/FieldNameListDlg.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr long kCustomer = 500;

// The fields as the field list is given them, and the type each name makes.
struct Field
{
    const char* name;
    const char* type;
};
const Field kFields[] = {
    {"Customer Code", "Database Key Text"}, // marked: no duplicates
    {"Full Text", "Text"},
    {"Note Memo", "Memo"},
    {"Secret Password", "Password"},
    {"Visit Long", "Long"},
    {"Size Integer", "Integer"},
    {"Price Number", "Number"},
    {"Credit Double", "Double"},
    {"Grade Char", "Char"},
    {"Active Boolean", "Boolean"},
    {"Alarm Time", "Time"},
    {"Birth Date", "Date"},
};
constexpr size_t kFieldCount = std::size(kFields);
constexpr size_t kBoolean = 9;
constexpr size_t kPassword = 3;

std::string Column(size_t field)
{
    return std::string("[") + kFields[field].name + "]";
}

// The table's fields made through its field list in the object directory: a Ctrl release on the
// table, the names typed, the key marked, OK and Yes.
void MakeTheFieldsInTheFieldList(CMainFrame* pFrame)
{
    pFrame->OnObjectDirectory();
    CMDIChildWnd* child = pFrame->MDIGetActive();
    auto* view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    CGraphicsContainer* pObjects = view->GetContainer();
    auto node = [&](long id) { return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObjects->FindNode(IntToText((int)id))); };
    ASSERT_TRUE(node(40) && node(kCustomer));
    node(40)->m_bOpened = 1;
    CPoint at;
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        at = node(kCustomer)->m_rectNormal.CenterPoint();
        dc.LPtoDP(&at);
    }
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        for (size_t n = 0; n < kFieldCount; ++n)
            UserType(IDC_FIELD_NAME_FIRST + (int)n, kFields[n].name);
        UserClick(IDC_FIELD_NO_DUPLICATE_FIRST);
        boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, at, MK_CONTROL);
    pFrame->CloseAllChildren();
}

// The types the fields were made with, in the order of kFields.
std::vector<std::string> FieldTypes(GeneratorFixture& model)
{
    std::vector<std::string> types;
    for (const Field& field : kFields) {
        const std::vector<std::string> rows =
            QueryWithSqlite(model.Model().ModelPath(),
                            ("SELECT Data_Type FROM Matter WHERE Name = '" + std::string(field.name) + "'").c_str());
        types.push_back(rows.empty() ? "" : rows[0]);
    }
    return types;
}

long FieldId(GeneratorFixture& model, size_t field)
{
    const std::vector<std::string> rows = QueryWithSqlite(
        model.Model().ModelPath(), ("SELECT Matter_ID FROM Matter WHERE Name = '" + std::string(kFields[field].name) + "'").c_str());
    return rows.empty() ? 0 : std::stol(rows[0]);
}

struct DesignedForm
{
    const char* title;
    long id;
    const char* name;
    const char* kind;
    int designerKind;     // the designer's template: 0 form view, 1 dialog
    const char* controls; // the prefix of its control ids
    const char* dialog;   // the dialog's template id, or nullptr for the form view
};
const DesignedForm kForms[] = {
    {"dialog", 600, "Customer Card", "Dialog On Menu", 1, "IDC_CUSTOMER_CARD_600DLG_FORM_", "IDD_CUSTOMER_CARD_600DLG_DIALOG"},
    {"form view", 700, "Customer View", "Form On Menu", 0, "IDC_CUSTOMER_VIEW_700VIEW_FORM_", nullptr},
};

// The form designed as a user designs it: opened new in the designer (its default buttons), a
// Save Existed button, Edit-Box + Label of the key picked in the chooser (the designer then places
// the table's other fields, which the Yes takes), a Select button.
void DesignForm(CMainFrame* pFrame, const DesignedForm& form, long keyId, long checkBoxId)
{
    long formId = form.id;
    CFormingMatterView* pView = dynamic_cast<CFormingMatterView*>(
        pFrame->OpenFormDesigner(form.designerKind, "", CMatterObject::LoadOrCreate(formId), 0));
    ASSERT_NE(pView, nullptr) << form.title;
    pView->UpdateWindow();
    auto place = [&](UINT command, int x, int y) {
        ASSERT_TRUE(UserCommand(command)) << form.title << " " << command;
        ClickInDesigner(pView, x, y);
        pView->UpdateWindow();
    };
    place(ID_DESIGNER_ADD_SAVE_EXISTED_BUTTON, 40, -260);
    {
        DialogScript dialogs;
        PickInTheChooser(dialogs, keyId, kFields[0].name);
        place(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL, 200, -60);
    }
    place(ID_DESIGNER_ADD_SELECT_BUTTON, 40, -330);
    if (checkBoxId) {
        // The yes/no field's box becomes a check box in its definition.
        const CFormSubMatterObject* pBox = nullptr;
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->SubMatter_ID == checkBoxId && pItem->Item_Type == "EditBox")
                pBox = pItem;
        }
        ASSERT_NE(pBox, nullptr) << form.title;
        RetypeInDesigner(pView, *pBox, "CheckBox");
    }
    pFrame->CloseAllChildren();
}

struct EveryTypeProgram
{
    GeneratedProgram program;
    GeneratedProgram clangProgram;
    std::vector<std::string> types;
    std::vector<long> fieldIds;
    std::vector<long> saveExisted, select, save, load; // each form's buttons
};

class EveryTypeProgramTest : public OrvoTest
{
public:
    static const EveryTypeProgram& Made()
    {
        static EveryTypeProgram made = [] {
            EveryTypeProgram m;
            GeneratorFixture model;
            SavedValue<int> phase{theApp.m_nWorkingPhase};
            SavedValue<int> language{NativeLanguageMode};
            SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
            SavedValue<int> inRow{DefaultButtonsInRow};
            SavedValue<int> realView{RealFormViewMode};
            AddFixtureWithoutForms(model);
            model.AddObject(kCustomer, "Customer", "Database Table", "Customer");
            AddMemberRow(40, kCustomer);
            for (const DesignedForm& form : kForms) {
                CString programmingName = form.name;
                programmingName.Replace(' ', '_');
                model.AddObject(form.id, form.name, form.kind, programmingName);
                ExecuteModelSql("UPDATE Matter SET X = 800, Y = -800 WHERE Matter_ID = " + IntToText((int)form.id));
                AddMemberRow(12, form.id);
            }
            theApp.m_nWorkingPhase = 2;
            NativeLanguageMode = 0;
            theApp.m_strProjectFolder = NormalizePath(AfxGetTempFolder() + "/every type project");
            CMainFrame* pFrame = model.MakeMainFrame();
            theApp.PrepareOpenedModel();
            MakeTheFieldsInTheFieldList(pFrame);
            m.types = FieldTypes(model);
            for (size_t f = 0; f < kFieldCount; ++f)
                m.fieldIds.push_back(FieldId(model, f));
            for (const DesignedForm& form : kForms) {
                DesignForm(pFrame, form, m.fieldIds[0], form.designerKind == 0 ? m.fieldIds[kBoolean] : 0);
                auto button = [&](const char* kind) {
                    const std::vector<std::string> rows = QueryWithSqlite(
                        model.Model().ModelPath(), ("SELECT SubMatter_ID FROM FORM_SUBMATTER WHERE FormingMatter_ID = " +
                                                    std::to_string(form.id) + " AND Item_Type = '" + kind + "'")
                                                       .c_str());
                    return rows.empty() ? 0L : std::stol(rows[0]);
                };
                m.save.push_back(button("Button Save"));
                m.load.push_back(button("Button Load"));
                m.saveExisted.push_back(button("Button Save Existed"));
                m.select.push_back(button("Button Select"));
            }
            m.program = GenerateAndBuild(model, "EveryType", NormalizePath(AfxGetTempFolder() + "/every type program"));
            {
                ClangBuilds clang;
                m.clangProgram =
                    GenerateAndBuild(model, "EveryType", NormalizePath(AfxGetTempFolder() + "/every type clang"));
            }
            return m;
        }();
        return made;
    }
    static const GeneratedProgram& Program() { return Made().program; }

    // The control of an object on the form: the define of the resource header that begins with the
    // form's prefix and ends with the object's id.
    static std::string Control(size_t form, long id)
    {
        std::ifstream header((Program().outputFolder + "/Resource.h").GetString());
        const std::regex define("#define\\s+(" + std::string(kForms[form].controls) + "\\w*_" + std::to_string(id) +
                                ")\\s+(\\d+)");
        std::string line;
        std::smatch match;
        while (std::getline(header, line))
            if (std::regex_search(line, match, define))
                return match[2];
        ADD_FAILURE() << "no control of " << id << " on the " << kForms[form].title;
        return "0";
    }
    // The form view shows the yes/no field as a check box.
    static bool IsCheckBox(size_t form) { return kForms[form].designerKind == 0; }
    static std::string Box(size_t form, size_t field) { return Control(form, Made().fieldIds[field]); }
    // "type" steps for the fields; nullptr leaves a box as it is.
    static std::string Type(size_t form, const std::vector<const char*>& values)
    {
        std::string steps;
        for (size_t f = 0; f < values.size(); ++f) {
            if (!values[f])
                continue;
            if (f == kBoolean && IsCheckBox(form))
                steps += "click " + Box(form, f) + "\n"; // a tick for the first values, off again for the second
            else
                steps += "type " + Box(form, f) + " \"" + values[f] + "\"\n";
        }
        return steps;
    }
    static std::string Click(size_t form, const std::vector<long>& buttons)
    {
        return "click " + Control(form, buttons[form]) + "\n";
    }
    // What the boxes show after a finder, read back through the form: a new key typed over the
    // one shown and Save store what every other box shows as a second row, which must hold the
    // values of the first (a password box is shown empty, so its column is NULL).
    static void ExpectShownAgain(size_t form, const std::vector<long>& finder, const char* key, const std::string& what)
    {
        const std::vector<std::string> before = Rows();
        ASSERT_EQ(before.size(), 1u) << what;
        Run(form, Type(form, {key}) + Click(form, finder) + Type(form, {"Z9"}) + "answer ok\n" + Click(form, Made().save));
        const std::vector<std::string> after = Rows();
        ASSERT_EQ(after.size(), 2u) << what;
        std::vector<std::string> expected = Split(before[0]);
        expected[0] = "'Z9'";
        expected[kPassword] = "NULL";
        const std::vector<std::string> shown = Split(after[1]);
        for (size_t f = 0; f < kFieldCount; ++f)
            EXPECT_EQ(shown[f], expected[f]) << what << ": " << kFields[f].name;
        ExecuteOnDatabase(Database(), "DELETE FROM Customer WHERE [Customer Code] = 'Z9'");
    }

    static int Run(size_t form, const std::string& steps, std::string& output)
    {
        return RunFormHeadless(Program(), kForms[form].name, kForms[form].dialog, steps, output);
    }
    static void Run(size_t form, const std::string& steps)
    {
        std::string output;
        EXPECT_EQ(Run(form, steps, output), 0) << kForms[form].title << "\n" << steps << "\n" << output;
    }

    static std::string Database() { return DepotDatabaseOf(Program()); }
    // The rows as sqlite3 quotes their values, the columns of kFields in order, "|" between them.
    static std::vector<std::string> Rows()
    {
        std::string select = "SELECT ";
        for (size_t f = 0; f < kFieldCount; ++f)
            select += (f ? " || '|' || quote(" : "quote(") + Column(f) + ")";
        return QueryWithSqlite(Database().c_str(), (select + " FROM Customer ORDER BY rowid").c_str());
    }
    static std::vector<std::string> Split(const std::string& row)
    {
        std::vector<std::string> parts;
        size_t begin = 0;
        for (size_t bar; (bar = row.find('|', begin)) != std::string::npos; begin = bar + 1)
            parts.push_back(row.substr(begin, bar - begin));
        parts.push_back(row.substr(begin));
        return parts;
    }
};

// What a user types into each box and what the column keeps, as sqlite3 quotes it (nullptr: the
// password's hash, not checked here).
struct Value
{
    const char* typed;
    const char* stored;
};
const Value kFirst[kFieldCount] = {
    {"C7", "'C7'"},
    {"Ann O'Neil", "'Ann O''Neil'"},
    {"Line one", "'Line one'"},
    {"s3cret", nullptr},
    {"-42", "-42"},
    {"2147483647", "2147483647"},
    {"1500.50", "1500.5"},
    {"0.1", "0.1"},
    {"Q", "'Q'"},
    {"yes", "1"},
    {"18:30", "'1899-12-30 18:30:00.000'"},
    {"5/17/1990", "'1990-05-17 00:00:00.000'"},
};
// The values Save Existed writes over them: a date before 1970 and a time with seconds; empty
// boxes, and a zero, a yes/no of No and the least integer.
const Value kSecond[kFieldCount] = {
    {"C7", "'C7'"},
    {"Bea", "'Bea'"},
    {"", "NULL"},
    {"", nullptr},
    {"0", "0"},
    {"-2147483648", "-2147483648"},
    {"", "NULL"},
    {"1e+300", "1.0e+300"},
    {"", "NULL"},
    {"No", "0"},
    {"6:05:09 PM", "'1899-12-30 18:05:09.000'"},
    {"1969-07-20", "'1969-07-20 00:00:00.000'"},
};

std::vector<const char*> Typed(const Value (&values)[kFieldCount])
{
    std::vector<const char*> typed;
    for (const Value& v : values)
        typed.push_back(v.typed);
    return typed;
}

void ExpectStored(const std::vector<std::string>& rows, const Value (&values)[kFieldCount], const std::string& what)
{
    ASSERT_EQ(rows.size(), 1u) << what;
    const std::vector<std::string> stored = EveryTypeProgramTest::Split(rows[0]) ;
    ASSERT_EQ(stored.size(), kFieldCount) << what << " " << rows[0];
    for (size_t f = 0; f < kFieldCount; ++f) {
        if (values[f].stored) {
            EXPECT_EQ(stored[f], values[f].stored) << what << ": " << kFields[f].name;
        }
    }
}

} // namespace

// The field list makes a field of each type by its name, and the program builds with both
// compilers without a warning.
TEST_F(EveryTypeProgramTest, TheFieldsOfEveryTypeGenerateAndBuildWithBothCompilers)
{
    for (size_t f = 0; f < kFieldCount; ++f)
        EXPECT_EQ(Made().types[f], kFields[f].type) << kFields[f].name;
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    EXPECT_TRUE(Made().clangProgram.built) << Made().clangProgram.Explain();
}

// Save stores every value typed as its type keeps it; Load and Select show each again as a value
// of its type (the form stores what it shows as the same values); Save Existed changes each of
// them, an emptied box to NULL.
TEST_F(EveryTypeProgramTest, EveryValueTypedIsStoredShownAgainAndChanged)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (size_t form = 0; form < std::size(kForms); ++form) {
        const std::string title = kForms[form].title;
        ExecuteOnDatabase(Database(), "DELETE FROM Customer");
        Run(form, Type(form, Typed(kFirst)) + "answer ok\n" + Click(form, Made().save));
        ExpectStored(Rows(), kFirst, title + " Save");
        const std::vector<std::string> saved = Rows();
        ASSERT_FALSE(saved.empty());
        EXPECT_NE(Split(saved[0])[kPassword], "'s3cret'") << title;
        EXPECT_NE(Split(saved[0])[kPassword], "NULL") << title;
        ExpectShownAgain(form, Made().load, "C7", title + " Load");
        ExpectShownAgain(form, Made().select, "C7", title + " Select");
        // The check box was ticked by Load: the click of the second values takes the tick off.
        Run(form, Type(form, {"C7"}) + Click(form, Made().load) + Type(form, Typed(kSecond)) + "answer ok\n" +
                      Click(form, Made().saveExisted));
        ExpectStored(Rows(), kSecond, title + " Save Existed");
        ExpectShownAgain(form, Made().load, "C7", title + " Load after Save Existed");
    }
}

// A record saved with nothing but its key keeps NULL in every other column but the yes/no (0), and
// Load shows the boxes empty: what they show stores NULL again.
TEST_F(EveryTypeProgramTest, EmptyBoxesStoreNullAndShowEmpty)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (size_t form = 0; form < std::size(kForms); ++form) {
        ExecuteOnDatabase(Database(), "DELETE FROM Customer");
        Run(form, Type(form, {"C8"}) + "answer ok\n" + Click(form, Made().save));
        std::string expected = "'C8'";
        for (size_t f = 1; f < kFieldCount; ++f)
            expected += std::string("|") + (f == kBoolean ? "0" : "NULL");
        EXPECT_EQ(Rows(), std::vector<std::string>{expected}) << kForms[form].title;
        ExpectShownAgain(form, Made().load, "C8", std::string(kForms[form].title) + " Load");
    }
}

// Dates and times as a user types them: leap days, years before 1970 and after 2038, the forms of
// a date; and texts that are no value of their field, refused at Save with one message naming the
// field, with nothing stored, while the focus moves freely from the box that holds them.
TEST_F(EveryTypeProgramTest, MomentsAsTypedAndTextsThatAreNoValue)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const size_t date = 11, time = 10;
    struct Moment
    {
        size_t field;
        const char* typed;
        const char* stored;
    };
    const Moment moments[] = {
        {date, "2/29/2000", "'2000-02-29 00:00:00.000'"},     {date, "1900-01-01", "'1900-01-01 00:00:00.000'"},
        {date, "2040/12/31", "'2040-12-31 00:00:00.000'"},    {date, "1970-01-01", "'1970-01-01 00:00:00.000'"},
        {time, "12:00 AM", "'1899-12-30 00:00:00.000'"},      {time, "1990-05-17 07:45", "'1990-05-17 07:45:00.000'"},
    };
    for (const Moment& m : moments) {
        ExecuteOnDatabase(Database(), "DELETE FROM Customer");
        std::vector<const char*> typed(kFieldCount, nullptr);
        typed[0] = "C9";
        typed[m.field] = m.typed;
        Run(1, Type(1, typed) + "answer ok\n" + Click(1, Made().save));
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), 1u) << m.typed;
        EXPECT_EQ(Split(rows[0])[m.field], m.stored) << m.typed;
    }

    struct Refused
    {
        size_t field;
        const char* typed;
        const char* message;
    };
    const std::string tooLong(256, 'x');
    const Refused refusals[] = {
        {4, "12.5", "Please enter an integer in 'Visit Long'."},
        {5, "2147483648", "Please enter an integer in 'Size Integer'."},
        {7, "1,5", "Please enter a number in 'Credit Double'."},
        {7, "inf", "Please enter a number in 'Credit Double'."},
        {8, "AB", "Please enter a single character in 'Grade Char'."},
        {9, "maybe", "Please enter Yes or No in 'Active Boolean'."},
        {10, "25:00", "Please enter a date (1990-05-17 or 5/17/1990), a time of day (18:30) or both in 'Alarm Time'."},
        {11, "2/29/2001", "Please enter a date (1990-05-17 or 5/17/1990), a time of day (18:30) or both in 'Birth Date'."},
        {1, tooLong.c_str(), "Please enter no more than 255 characters in 'Full Text'."},
    };
    for (size_t form = 0; form < std::size(kForms); ++form) {
        ExecuteOnDatabase(Database(), "DELETE FROM Customer");
        for (const Refused& r : refusals) {
            if (r.field == kBoolean && IsCheckBox(form))
                continue;
            std::vector<const char*> typed(kFieldCount, nullptr);
            typed[r.field] = r.typed;
            // The focus leaves the box for the key's, and the key is typed: no message yet.
            std::string output;
            EXPECT_EQ(Run(form, Type(form, typed) + Type(form, {"C9"}) + Click(form, Made().save), output), 1)
                << kForms[form].title << " " << r.typed << "\n" << output;
            EXPECT_NE(output.find(std::string("unanswered message box: \"") + r.message + "\""), std::string::npos)
                << kForms[form].title << " " << r.typed << "\n" << output;
            // Answered, it is the only message.
            Run(form, Type(form, typed) + Type(form, {"C9"}) + "answer ok\n" + Click(form, Made().save));
            EXPECT_TRUE(Rows().empty()) << kForms[form].title << " " << r.typed;
        }
    }
}
