// A table with a field of every data type a table's field list gives by its names, made in the
// object directory as a person makes it (a Ctrl release on the new table, the names typed, the
// key marked), and a dialog and a form view on it designed as a user designs them (the designer's
// own buttons, Edit-Box + Label of every field from the chooser, Save Existed and Select placed).
// File > Code Generator > Window Software writes the program, which is built with GCC and with
// clang, warnings as errors, and run headless: every value typed is stored as its type keeps it,
// shown again by Load and Select and changed by Save Existed; an empty box stores NULL and shows
// empty; a text that is no value of its field is refused once, at Save, naming the field, and
// nothing is stored; a box that holds one never holds the user at a focus change. A third table's
// forms show its fields in every kind of box a field can have (retyped in the designer as a user
// retypes them), and each keeps its field's value: what is typed is stored or refused by name, and
// a record loaded and saved again with Save Existed keeps every column byte for byte.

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
#include "platform/ui/ComboBox.h"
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

// The customer's fields made through its field list, the key marked.
void MakeTheFieldsInTheFieldList(CMainFrame* pFrame)
{
    std::vector<const char*> names;
    for (const Field& field : kFields)
        names.push_back(field.name);
    MakeFieldsInTheFieldList(pFrame, kCustomer, names, 0);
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
void DesignForm(CMainFrame* pFrame, const DesignedForm& form, long keyId, const char* keyName,
                const std::vector<std::pair<long, const char*>>& retypes, bool deleteRecord = false)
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
        PickInTheChooser(dialogs, keyId, keyName);
        place(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL, 200, -60);
    }
    if (deleteRecord) {
        // The default Delete button becomes a Delete Record button in its definition.
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->Item_Type == "Button Delete") {
                RetypeInDesigner(pView, *pItem, "Button Delete Record");
                break;
            }
        }
    }
    place(ID_DESIGNER_ADD_SELECT_BUTTON, 40, -330);
    // A field's box becomes another kind of box in its definition.
    for (const auto& [fieldId, itemType] : retypes) {
        const CFormSubMatterObject* pBox = nullptr;
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->SubMatter_ID == fieldId && pItem->Item_Type == "EditBox")
                pBox = pItem;
        }
        ASSERT_NE(pBox, nullptr) << form.title << " " << fieldId;
        RetypeInDesigner(pView, *pBox, itemType);
    }
    pFrame->CloseAllChildren();
}

// What a user types into a box and what the column keeps, as sqlite3 quotes it.
struct Value
{
    const char* typed;
    const char* stored;
};

// A table for each key type but the customer's text key, each with its key and a text field and
// a dialog on them (and, for a whole-number key and an automatic one, a form view). The key is made by the field list (its row marked, or none marked for the
// list's own automatic key "<table>_ID"); where the field list gives another type (madeAs), the
// key is given its type in its definition form.
struct KeyTable
{
    const char* keyType;
    const char* madeAs;
    long table;
    const char* tableName;
    const char* keyName; // as the field list is given it, or the automatic key's name
    const char* titleName;
    DesignedForm form;
    DesignedForm view; // a form view of the table too where its id is not 0
    std::vector<Value> keys; // typed and as sqlite3 quotes them; an automatic key is typed by nobody
};
bool IsEveryTypeAutoKey(const KeyTable& t) { return std::string(t.keyType).rfind("Database Auto Key", 0) == 0; }

// Keys at the length of their columns, each with an apostrophe.
const std::string kEveryTypeMemoKey = std::string(150, 'm') + "'" + std::string(149, 'n'); // 300 characters
const std::string kEveryTypeMemoKeyStored = "'" + std::string(150, 'm') + "''" + std::string(149, 'n') + "'";
const std::string kEveryTypeWideKey = std::string(254, 'k') + "'";
const std::string kEveryTypeWideKeyStored = "'" + std::string(254, 'k') + "'''";

const KeyTable kKeyTables[] = {
    {"Database Key", "Database Key Text", 510, "PlainKeyed", "PlainKeyed Code", "PlainKeyed Text",
     {"plain key dialog", 610, "PlainKeyed Card", "Dialog On Menu", 1, "IDC_PLAINKEYED_CARD_610DLG_FORM_",
      "IDD_PLAINKEYED_CARD_610DLG_DIALOG"},
     {},
     {{"O'Neil", "'O''Neil'"}, {"k 2", "'k 2'"}}},
    {"Database Key Text255", "Database Key Text", 511, "WideKeyed", "WideKeyed Code", "WideKeyed Text",
     {"Text255 key dialog", 611, "WideKeyed Card", "Dialog On Menu", 1, "IDC_WIDEKEYED_CARD_611DLG_FORM_",
      "IDD_WIDEKEYED_CARD_611DLG_DIALOG"},
     {},
     {{kEveryTypeWideKey.c_str(), kEveryTypeWideKeyStored.c_str()}, {"D'Arcy", "'D''Arcy'"}}},
    {"Database Key Memo", "Database Key Text", 512, "MemoKeyed", "MemoKeyed Code", "MemoKeyed Text",
     {"memo key dialog", 612, "MemoKeyed Card", "Dialog On Menu", 1, "IDC_MEMOKEYED_CARD_612DLG_FORM_",
      "IDD_MEMOKEYED_CARD_612DLG_DIALOG"},
     {},
     {{kEveryTypeMemoKey.c_str(), kEveryTypeMemoKeyStored.c_str()}, {"O'Neil", "'O''Neil'"}}},
    {"Database Key TextMemo", "Database Key Text", 513, "NoteKeyed", "NoteKeyed Code", "NoteKeyed Text",
     {"TextMemo key dialog", 613, "NoteKeyed Card", "Dialog On Menu", 1, "IDC_NOTEKEYED_CARD_613DLG_FORM_",
      "IDD_NOTEKEYED_CARD_613DLG_DIALOG"},
     {},
     {{kEveryTypeMemoKey.c_str(), kEveryTypeMemoKeyStored.c_str()}, {"O'Neil", "'O''Neil'"}}},
    {"Database Key Long", "Database Key Long", 514, "LongKeyed", "LongKeyed Long", "LongKeyed Text",
     {"Long key dialog", 614, "LongKeyed Card", "Dialog On Menu", 1, "IDC_LONGKEYED_CARD_614DLG_FORM_",
      "IDD_LONGKEYED_CARD_614DLG_DIALOG"},
     {},
     {{"2147483647", "2147483647"}, {"-1", "-1"}}},
    {"Database Key Integer", "Database Key Long", 515, "WholeKeyed", "WholeKeyed Long", "WholeKeyed Text",
     {"Integer key dialog", 615, "WholeKeyed Card", "Dialog On Menu", 1, "IDC_WHOLEKEYED_CARD_615DLG_FORM_",
      "IDD_WHOLEKEYED_CARD_615DLG_DIALOG"},
     {"Integer key form view", 715, "WholeKeyed View", "Form On Menu", 0, "IDC_WHOLEKEYED_VIEW_715VIEW_FORM_", nullptr},
     {{"-2147483648", "-2147483648"}, {"0", "0"}}},
    {"Database Auto Key", "Database Auto Key Long", 516, "AutoKeyed", "AutoKeyed_ID", "AutoKeyed Text",
     {"auto key dialog", 616, "AutoKeyed Card", "Dialog On Menu", 1, "IDC_AUTOKEYED_CARD_616DLG_FORM_",
      "IDD_AUTOKEYED_CARD_616DLG_DIALOG"},
     {},
     {{nullptr, "1"}, {nullptr, "2"}}},
    {"Database Auto Key Long", "Database Auto Key Long", 517, "CountKeyed", "CountKeyed_ID", "CountKeyed Text",
     {"Auto Key Long dialog", 617, "CountKeyed Card", "Dialog On Menu", 1, "IDC_COUNTKEYED_CARD_617DLG_FORM_",
      "IDD_COUNTKEYED_CARD_617DLG_DIALOG"},
     {"Auto Key Long form view", 717, "CountKeyed View", "Form On Menu", 0, "IDC_COUNTKEYED_VIEW_717VIEW_FORM_", nullptr},
     {{nullptr, "1"}, {nullptr, "2"}}},
};

// A table whose fields a dialog and a form view show in every kind of box that shows a field: the
// edit box the designer places for a text and for a memo, an edit window, combo boxes, list boxes,
// a check box and a radio button, the kinds other than the edit box given in the item's definition.
constexpr long kBoxed = 520;
struct BoxedField
{
    const char* name;
    const char* type; // as the field list makes it
    const char* box;  // the item type of its box on the forms
};
const BoxedField kBoxedFields[] = {
    {"Boxed Code", "Database Key Text", "EditBox"}, // marked: the key
    {"Plain Text", "Text", "EditBox"},
    {"Story Memo", "Memo", "EditBox"},
    {"Script Memo", "Memo", "Edit Window"},
    {"Pick Text", "Text", "ComboBox"},
    {"Pick Long", "Long", "ComboBox"},
    {"Pick Char", "Char", "ComboBox"},
    {"Pick Date", "Date", "ComboBox"},
    {"Pick Boolean", "Boolean", "ComboBox"},
    {"Shown Text", "Text", "ListBox"},
    {"Shown Long", "Long", "ListBox"},
    {"Tick Boolean", "Boolean", "CheckBox"},
    {"Radio Boolean", "Boolean", "Radio Button"},
    {"Fee Money", "Number", "EditBox_2"}, // a money name: the designer places a box of two decimals
};
constexpr size_t kFeeMoney = 13;
constexpr size_t kBoxedCount = std::size(kBoxedFields);
const DesignedForm kBoxedForms[] = {
    {"boxes dialog", 620, "Boxed Card", "Dialog On Menu", 1, "IDC_BOXED_CARD_620DLG_FORM_", "IDD_BOXED_CARD_620DLG_DIALOG"},
    {"boxes form view", 720, "Boxed View", "Form On Menu", 0, "IDC_BOXED_VIEW_720VIEW_FORM_", nullptr},
};

std::vector<std::string> EveryTypeModelRows(GeneratorFixture& model, const std::string& sql)
{
    return QueryWithSqlite(model.Model().ModelPath(), sql.c_str());
}

long EveryTypeFieldId(GeneratorFixture& model, const char* name)
{
    const std::vector<std::string> rows =
        EveryTypeModelRows(model, "SELECT Matter_ID FROM Matter WHERE Name = '" + std::string(name) + "'");
    return rows.empty() ? 0 : std::stol(rows[0]);
}

struct EveryTypeProgram
{
    GeneratedProgram program;
    GeneratedProgram clangProgram;
    std::vector<std::string> types;
    std::vector<long> fieldIds;
    std::vector<long> saveExisted, select, save, load; // each form's buttons
    // Each key table's key and text field, the key's type as the model keeps it and the buttons
    // of its dialog and of its form view.
    struct KeyButtons
    {
        const DesignedForm* form = nullptr;
        long save = 0, load = 0, saveExisted = 0, select = 0, deleteRecord = 0;
    };
    struct KeyForm
    {
        long key = 0, title = 0;
        std::string keyType;
        std::vector<KeyButtons> forms;
    };
    std::vector<KeyForm> keyForms;
    // The boxed table's fields (in the order of kBoxedFields), their types as made, and the
    // buttons of its forms (in the order of kBoxedForms).
    std::vector<long> boxedIds;
    std::vector<std::string> boxedTypes, boxedItems;
    std::vector<long> boxedSave, boxedLoad, boxedSaveExisted;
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
            std::vector<DesignedForm> forms(std::begin(kForms), std::end(kForms));
            for (const KeyTable& t : kKeyTables) {
                model.AddObject(t.table, t.tableName, "Database Table", t.tableName);
                AddMemberRow(40, t.table);
                forms.push_back(t.form);
                if (t.view.id)
                    forms.push_back(t.view);
            }
            model.AddObject(kBoxed, "Boxed", "Database Table", "Boxed");
            AddMemberRow(40, kBoxed);
            forms.insert(forms.end(), std::begin(kBoxedForms), std::end(kBoxedForms));
            for (const DesignedForm& form : forms) {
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
            auto button = [&](long form, const char* kind) {
                const std::vector<std::string> rows =
                    EveryTypeModelRows(model, "SELECT SubMatter_ID FROM FORM_SUBMATTER WHERE FormingMatter_ID = " +
                                         std::to_string(form) + " AND Item_Type = '" + kind + "'");
                return rows.empty() ? 0L : std::stol(rows[0]);
            };
            for (const DesignedForm& form : kForms) {
                std::vector<std::pair<long, const char*>> retypes;
                if (form.designerKind == 0)
                    retypes.push_back({m.fieldIds[kBoolean], "CheckBox"}); // the yes/no field's box
                DesignForm(pFrame, form, m.fieldIds[0], kFields[0].name, retypes);
                m.save.push_back(button(form.id, "Button Save"));
                m.load.push_back(button(form.id, "Button Load"));
                m.saveExisted.push_back(button(form.id, "Button Save Existed"));
                m.select.push_back(button(form.id, "Button Select"));
            }
            for (const KeyTable& t : kKeyTables) {
                EveryTypeProgram::KeyForm k;
                if (IsEveryTypeAutoKey(t))
                    MakeFieldsInTheFieldList(pFrame, t.table, {t.titleName}, -1);
                else
                    MakeFieldsInTheFieldList(pFrame, t.table, {t.keyName, t.titleName}, 0);
                k.key = EveryTypeFieldId(model, t.keyName);
                k.title = EveryTypeFieldId(model, t.titleName);
                const std::vector<std::string> made =
                    EveryTypeModelRows(model, "SELECT Data_Type FROM Matter WHERE Matter_ID = " + std::to_string(k.key));
                EXPECT_EQ(made, std::vector<std::string>{t.madeAs}) << t.keyName;
                if (std::string(t.madeAs) != t.keyType)
                    RetypeInTheDefinitionForm(pFrame, k.key, t.keyType);
                const std::vector<std::string> type =
                    EveryTypeModelRows(model, "SELECT Data_Type FROM Matter WHERE Matter_ID = " + std::to_string(k.key));
                k.keyType = type.empty() ? "" : type[0];
                for (const DesignedForm* form : {&t.form, &t.view}) {
                    if (!form->id)
                        continue;
                    DesignForm(pFrame, *form, k.key, t.keyName, {}, true);
                    k.forms.push_back({form, button(form->id, "Button Save"), button(form->id, "Button Load"),
                                       button(form->id, "Button Save Existed"), button(form->id, "Button Select"),
                                       button(form->id, "Button Delete Record")});
                }
                m.keyForms.push_back(k);
            }
            {
                std::vector<const char*> names;
                for (const BoxedField& field : kBoxedFields)
                    names.push_back(field.name);
                MakeFieldsInTheFieldList(pFrame, kBoxed, names, 0);
                std::vector<std::pair<long, const char*>> retypes;
                for (const BoxedField& field : kBoxedFields) {
                    m.boxedIds.push_back(EveryTypeFieldId(model, field.name));
                    const std::vector<std::string> type = EveryTypeModelRows(
                        model, "SELECT Data_Type FROM Matter WHERE Matter_ID = " + std::to_string(m.boxedIds.back()));
                    m.boxedTypes.push_back(type.empty() ? "" : type[0]);
                    if (std::string(field.box).rfind("EditBox", 0) != 0)
                        retypes.push_back({m.boxedIds.back(), field.box});
                }
                for (const DesignedForm& form : kBoxedForms) {
                    DesignForm(pFrame, form, m.boxedIds[0], kBoxedFields[0].name, retypes);
                    m.boxedSave.push_back(button(form.id, "Button Save"));
                    m.boxedLoad.push_back(button(form.id, "Button Load"));
                    m.boxedSaveExisted.push_back(button(form.id, "Button Save Existed"));
                    for (long id : m.boxedIds) {
                        const std::vector<std::string> item = EveryTypeModelRows(
                            model, "SELECT Item_Type FROM FORM_SUBMATTER WHERE FormingMatter_ID = " +
                                       std::to_string(form.id) + " AND SubMatter_ID = " + std::to_string(id));
                        m.boxedItems.push_back(item.empty() ? "" : item[0]);
                    }
                }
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
    static std::string ControlOn(const DesignedForm& form, long id)
    {
        std::ifstream header((Program().outputFolder + "/Resource.h").GetString());
        const std::regex define("#define\\s+(" + std::string(form.controls) + "\\w*_" + std::to_string(id) +
                                ")\\s+(\\d+)");
        std::string line;
        std::smatch match;
        while (std::getline(header, line))
            if (std::regex_search(line, match, define))
                return match[2];
        ADD_FAILURE() << "no control of " << id << " on the " << form.title;
        return "0";
    }
    static std::string Control(size_t form, long id) { return ControlOn(kForms[form], id); }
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

    // The keys of the table typed into one of its forms: stored by Save, found by Load and
    // Select, changed by Save Existed, deleted by Delete Record.
    static void ExpectTheKeysStoredFoundChangedAndDeleted(const KeyTable& t, const EveryTypeProgram::KeyForm& k,
                                                          const EveryTypeProgram::KeyButtons& b);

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

// A record whose numbers and yes/no are NULL (another program left them so): a 0 typed into each
// number box and a No given to the yes/no (typed, or the grey check box ticked and unticked) are
// stored by Save Existed as 0, while the boxes left alone keep their NULL.
TEST_F(EveryTypeProgramTest, AZeroOrANoGivenOverNullIsStored)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const size_t zeroes[] = {4, 5, 6, 7};
    for (size_t form = 0; form < std::size(kForms); ++form) {
        std::string nulls;
        for (size_t f = 1; f < kFieldCount; ++f)
            nulls += (f > 1 ? ", " : "") + Column(f) + " = NULL";
        const std::string sql =
            "DELETE FROM Customer; INSERT INTO Customer ([Customer Code]) VALUES ('N1'); UPDATE Customer SET " + nulls;
        ExecuteOnDatabase(Database(), sql.c_str());
        std::vector<const char*> typed(kFieldCount, nullptr);
        for (size_t f : zeroes)
            typed[f] = "0";
        typed[kBoolean] = "No";
        std::string steps = Type(form, {"N1"}) + Click(form, Made().load) + Type(form, typed);
        if (IsCheckBox(form)) {
            std::vector<const char*> untick(kBoolean + 1, nullptr);
            untick[kBoolean] = "No";
            steps += Type(form, untick);
        }
        Run(form, steps + "answer ok\n" + Click(form, Made().saveExisted));
        EXPECT_EQ(Rows(), std::vector<std::string>{"'N1'|NULL|NULL|NULL|0|0|0.0|0.0|NULL|0|NULL|NULL"})
            << kForms[form].title;
    }
}

// Values another program stored that a box cannot show as stored (a number beyond 32 bits, two
// characters or a number in a Char, a yes/no of 2 or -1) stay byte for byte when Save Existed
// writes another field of the record, and so does a yes/no left NULL.
TEST_F(EveryTypeProgramTest, FieldsLeftAloneKeepWhatAnotherProgramStored)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const char* stored[] = {"'N2', 'x', 3000000000, -9223372036854775808, 'AB', 2, 1e-310",
                            "'N2', 'x', -3000000000, 9223372036854775807, 65, -1, -0.0",
                            "'N2', 'x', 7, 8, 'Q', NULL, 0.1"};
    for (size_t form = 0; form < std::size(kForms); ++form) {
        for (const char* values : stored) {
            const std::string sql = std::string("DELETE FROM Customer; INSERT INTO Customer ([Customer Code], "
                                                "[Full Text], [Visit Long], [Size Integer], [Grade Char], "
                                                "[Active Boolean], [Credit Double]) VALUES (") +
                                    values + ")";
            ExecuteOnDatabase(Database(), sql.c_str());
            const std::vector<std::string> before = Rows();
            ASSERT_EQ(before.size(), 1u);
            std::vector<const char*> typed(kFieldCount, nullptr);
            typed[1] = "changed";
            Run(form, Type(form, {"N2"}) + Click(form, Made().load) + Type(form, typed) + "answer ok\n" +
                          Click(form, Made().saveExisted));
            std::vector<std::string> expected = Split(before[0]);
            expected[1] = "'changed'";
            const std::vector<std::string> rows = Rows();
            ASSERT_EQ(rows.size(), 1u) << values;
            const std::vector<std::string> after = Split(rows[0]);
            for (size_t f = 0; f < kFieldCount; ++f)
                EXPECT_EQ(after[f], expected[f]) << kForms[form].title << " " << values << ": " << kFields[f].name;
        }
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
        {7, "1e-400", "Please enter a number in 'Credit Double'."},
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

// Two records that differ in one field alone (and in their keys): that box typed alone, and typed
// beside the text both share, finds the record of its value, whichever of the two it is, by Load
// and by Select; what the form then shows is that record's, so the Save Existed after it writes
// into that record and leaves the other as it was. Each data type compares as it is kept: a number
// to the very double, a date typed without a time as its day, with a time as that moment, a time
// of day at midnight as that moment; a whole number of 0 is a value, a yes/no of No is none.
TEST_F(EveryTypeProgramTest, ABoxTypedFindsTheRecordOfItsValueAndSaveExistedWritesIntoIt)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const size_t text = 1, memo = 2, time = 10, date = 11;
    struct Case
    {
        size_t field;
        const char* stored[2]; // as typed at Save into the first and the second record
        const char* typed[2];  // as typed to find each; nullptr: that value is none and finds nothing
    };
    const Case cases[] = {
        {text, {"same", "O'Neil"}, {"same", "O'Neil"}},
        {4, {"7", "0"}, {"7", "0"}},
        {5, {"-2147483648", "2147483647"}, {"-2147483648", "2147483647"}},
        {6, {"1.5", "55.128857"}, {"1.5", "55.128857"}},
        {7, {"0.3", "0.30000000000000004"}, {"0.3", "0.30000000000000004"}},
        {8, {"A", "B"}, {"A", "B"}},
        {kBoolean, {"No", "Yes"}, {nullptr, "Yes"}},
        {date, {"2001-01-01", "2002-02-02"}, {"2001-01-01", "2002-02-02"}},
        {date, {"2002-02-02 09:00", "2002-02-03 09:00"}, {"2002-02-02", "2/3/2002"}},
        {date, {"2002-02-02 09:00", "2002-02-02 10:00"}, {"2002-02-02 09:00", "2002-02-02 10:00"}},
        {time, {"18:30", "18:31"}, {"18:30", "6:31 PM"}},
        {time, {"18:30", "12:00 AM"}, {"18:30", "00:00"}},
    };
    // A box's typing; a yes/no check box is ticked for Yes (each run starts with it off).
    auto typeInto = [](size_t form, size_t field, const char* value) {
        if (field == kBoolean && IsCheckBox(form))
            return std::string(value[0] == 'Y' ? "click " + Box(form, field) + "\n" : "");
        return "type " + Box(form, field) + " \"" + value + "\"\n";
    };
    for (const Case& c : cases) {
        for (size_t form = 0; form < std::size(kForms); ++form) {
            const std::string title = std::string(kForms[form].title) + " " + kFields[c.field].name;
            ExecuteOnDatabase(Database(), "DELETE FROM Customer");
            std::string saves;
            for (int r = 0; r < 2; ++r)
                saves += typeInto(form, 0, r ? "V2" : "V1") + (c.field == text ? "" : typeInto(form, text, "same")) +
                         typeInto(form, c.field, c.stored[r]) + "answer ok\n" + Click(form, Made().save);
            Run(form, saves);
            std::vector<std::string> rows = Rows();
            ASSERT_EQ(rows.size(), 2u) << title;
            ASSERT_NE(Split(rows[0])[c.field], Split(rows[1])[c.field]) << title;
            for (int r = 0; r < 2; ++r) {
                if (!c.typed[r])
                    continue;
                for (bool beside : {false, true}) {
                    if (beside && c.field == text)
                        continue;
                    // Load and Select take turns, so each finds each record alone and beside the text.
                    const std::vector<long>& finder = (r + beside) % 2 ? Made().select : Made().load;
                    const std::string what = title + " " + c.typed[r] + (beside ? " beside the text" : " alone") +
                                             (&finder == &Made().load ? " by Load" : " by Select");
                    const std::string mark = "found " + std::to_string(r) + (beside ? " beside" : " alone");
                    Run(form, (beside ? typeInto(form, text, "same") : std::string()) +
                                  typeInto(form, c.field, c.typed[r]) + Click(form, finder) +
                                  typeInto(form, memo, mark.c_str()) + "answer ok\n" + Click(form, Made().saveExisted));
                    std::vector<std::string> fields = Split(rows[(size_t)r]);
                    fields[memo] = "'" + mark + "'";
                    std::string written = fields[0];
                    for (size_t f = 1; f < fields.size(); ++f)
                        written += "|" + fields[f];
                    rows[(size_t)r] = written;
                    EXPECT_EQ(Rows(), rows) << what;
                }
            }
        }
    }
}

// A key of each key type on a dialog (and on a form view): Save stores the key typed exactly (an automatic key the
// number the database gives, which the dialog then holds: Save Existed right after Save changes
// that record); Load and Select by the key show its record (what they show, stored under another
// key by Save, is the record's); Save Existed changes the record of the key shown and Delete
// Record deletes it, each that record alone.
TEST_F(EveryTypeProgramTest, AKeyOfEveryKeyTypeIsStoredFoundChangedAndDeleted)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (size_t n = 0; n < std::size(kKeyTables); ++n) {
        const KeyTable& t = kKeyTables[n];
        const EveryTypeProgram::KeyForm& k = Made().keyForms[n];
        EXPECT_EQ(k.keyType, t.keyType);
        for (const EveryTypeProgram::KeyButtons& b : k.forms)
            ExpectTheKeysStoredFoundChangedAndDeleted(t, k, b);
    }
}

void EveryTypeProgramTest::ExpectTheKeysStoredFoundChangedAndDeleted(const KeyTable& t, const EveryTypeProgram::KeyForm& k,
                                                                     const EveryTypeProgram::KeyButtons& b)
{
    {
        const DesignedForm& form = *b.form;
        const bool automatic = IsEveryTypeAutoKey(t);
        const bool number = automatic || k.keyType.find("Long") != std::string::npos ||
                            k.keyType.find("Integer") != std::string::npos;
        const std::string table = std::string("[") + t.tableName + "]";
        const std::string rowsSql = std::string("SELECT quote([") + t.keyName + "]) || '|' || quote([" + t.titleName +
                                    "]) FROM " + table + " ORDER BY rowid";
        auto rows = [&] { return QueryWithSqlite(Database().c_str(), rowsSql.c_str()); };
        auto box = [&](long id) { return ControlOn(form, id); };
        auto run = [&](const std::string& steps, const std::string& what) {
            std::string output;
            EXPECT_EQ(RunFormHeadless(Program(), form.name, form.dialog, steps, output), 0)
                << t.keyType << " " << form.title << " " << what << "\n" << steps.substr(0, 1000) << "\n" << output;
        };
        auto type = [&](long id, const std::string& text) { return "type " + box(id) + " \"" + text + "\"\n"; };
        auto click = [&](long id) { return "click " + box(id) + "\n"; };
        auto typeKey = [&](const Value& key) { return type(k.key, key.typed ? key.typed : key.stored); };

        // The database numbers an automatic key from 1 again.
        ExecuteOnDatabase(Database(), ("DELETE FROM " + table + "; DELETE FROM sqlite_sequence WHERE name = '" +
                                       t.tableName + "'")
                                          .c_str());
        std::vector<std::string> expected;
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const Value& key = t.keys[i];
            const std::string title = "Title " + std::to_string(i);
            // An automatic key's box is never written: a text in it that is no number is not refused.
            std::string steps = (key.typed ? typeKey(key) : automatic && i == 0 ? type(k.key, "abc") : std::string()) +
                                type(k.title, title) + "answer ok\n" + click(b.save);
            if (automatic)
                steps += type(k.title, "Given " + std::to_string(i)) + "answer ok\n" + click(b.saveExisted);
            run(steps, "Save " + title);
            expected.push_back(std::string(key.stored) + "|'" + (automatic ? "Given " : "Title ") + std::to_string(i) + "'");
            EXPECT_EQ(rows(), expected) << t.keyType << " " << form.title << " Save";
        }
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const std::string shown = expected[i].substr(expected[i].find('|') + 1);
            for (long finder : {b.load, b.select}) {
                const char* what = finder == b.load ? "Load" : "Select";
                // Save stores what the dialog shows as a new record (a key the database numbers
                // is numbered anew).
                run(typeKey(t.keys[i]) + click(finder) + (automatic ? "" : type(k.key, number ? "7" : "Z9")) +
                        "answer ok\n" + click(b.save),
                    what);
                const std::vector<std::string> after = rows();
                ASSERT_EQ(after.size(), expected.size() + 1) << t.keyType << " " << form.title << " " << what;
                EXPECT_EQ(after.back().substr(after.back().find('|') + 1), shown) << t.keyType << " " << form.title << " " << what;
                ExecuteOnDatabase(Database(), ("DELETE FROM " + table + " WHERE rowid = (SELECT max(rowid) FROM " +
                                               table + ")")
                                                  .c_str());
            }
            run(typeKey(t.keys[i]) + click(b.load) + type(k.title, "Changed " + std::to_string(i)) + "answer ok\n" +
                    click(b.saveExisted),
                "Save Existed");
            expected[i] = std::string(t.keys[i].stored) + "|'Changed " + std::to_string(i) + "'";
            EXPECT_EQ(rows(), expected) << t.keyType << " " << form.title << " Save Existed";
        }
        run(typeKey(t.keys[0]) + click(b.load) + "answer yes\nanswer ok\n" + click(b.deleteRecord), "Delete Record");
        expected.erase(expected.begin());
        EXPECT_EQ(rows(), expected) << t.keyType << " " << form.title << " Delete Record";
    }
}

namespace {

// The boxed forms as a user drives them: a "type" into a text, combo or edit-window box, a click
// on a check box (a tick, or off again) or a radio button (a tick), nothing for a list box (it
// shows what it holds).
class BoxedFormRun
{
public:
    explicit BoxedFormRun(size_t form) : m_form(form) {}

    std::string Box(size_t field) const
    {
        return EveryTypeProgramTest::ControlOn(kBoxedForms[m_form], EveryTypeProgramTest::Made().boxedIds[field]);
    }
    std::string Type(size_t field, const std::string& text) const
    {
        if (std::string(kBoxedFields[field].box) == "CheckBox" || std::string(kBoxedFields[field].box) == "Radio Button")
            return "click " + Box(field) + "\n";
        return "type " + Box(field) + " \"" + text + "\"\n";
    }
    std::string Click(const std::vector<long>& buttons) const
    {
        return "click " + EveryTypeProgramTest::ControlOn(kBoxedForms[m_form], buttons[m_form]) + "\n";
    }
    std::string Load(const char* key) const { return Type(0, key) + Click(EveryTypeProgramTest::Made().boxedLoad); }
    int Run(const std::string& steps, std::string& output) const
    {
        return RunFormHeadless(EveryTypeProgramTest::Program(), kBoxedForms[m_form].name, kBoxedForms[m_form].dialog,
                               steps, output);
    }
    void Run(const std::string& steps, const std::string& what) const
    {
        std::string output;
        EXPECT_EQ(Run(steps, output), 0) << kBoxedForms[m_form].title << " " << what << "\n"
                                         << steps.substr(0, 2000) << "\n" << output;
    }
    std::string Title() const { return kBoxedForms[m_form].title; }

private:
    size_t m_form;
};

// The boxed table's rows, each column as sqlite3 quotes it (the columns joined by a character no
// value holds, split again here).
std::vector<std::vector<std::string>> BoxedRows()
{
    std::string select = "SELECT ";
    for (size_t f = 0; f < kBoxedCount; ++f)
        select += std::string(f ? " || char(31) || " : "") + "quote([" + kBoxedFields[f].name + "])";
    std::vector<std::vector<std::string>> rows;
    for (const std::string& joined : QueryWithSqlite(DepotDatabaseOf(EveryTypeProgramTest::Program()).c_str(),
                                                     (select + " FROM Boxed ORDER BY rowid").c_str())) {
        std::vector<std::string> row{""};
        for (char c : joined) {
            if (c == '\x1f')
                row.emplace_back();
            else
                row.back() += c;
        }
        rows.push_back(row);
    }
    return rows;
}

// What a user does with a box (typed, then further keys, or nullptr: left alone) and what its
// column then holds, as sqlite3 quotes it.
struct BoxedTyping
{
    const char* typed;
    const char* keys;
    std::string stored;
};
const char* const kLineBreakFirst = "key 36\nkey 13\n"; // Home, then Enter: a line break before the text

} // namespace

// Every kind of box keeps what is typed into it as its field's type keeps it: a memo's edit box
// takes line breaks and a memo as long as its column, combo boxes read what is typed into their
// edit part as edit boxes do; the designer made each box as the forms show it.
TEST_F(EveryTypeProgramTest, EveryKindOfBoxStoresWhatIsTypedIntoIt)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (size_t f = 0; f < kBoxedCount; ++f) {
        EXPECT_EQ(Made().boxedTypes[f], kBoxedFields[f].type) << kBoxedFields[f].name;
        for (size_t form = 0; form < std::size(kBoxedForms); ++form)
            EXPECT_EQ(Made().boxedItems[form * kBoxedCount + f], kBoxedFields[f].box)
                << kBoxedForms[form].title << " " << kBoxedFields[f].name;
    }
    // Saved new, then loaded and changed by Save Existed.
    const BoxedTyping saved[kBoxedCount] = {
        {"B1", nullptr, "'B1'"},
        {"Ann O'Neil", nullptr, "'Ann O''Neil'"},
        {"Line two", kLineBreakFirst, "'\r\nLine two'"},
        {"x = 1;", kLineBreakFirst, "'\r\nx = 1;'"},
        {"Bea", nullptr, "'Bea'"},
        {"-42", nullptr, "-42"},
        {"Q", nullptr, "'Q'"},
        {"5/17/1990", nullptr, "'1990-05-17 00:00:00.000'"},
        {"yes", nullptr, "1"},
        {nullptr, nullptr, "NULL"},
        {nullptr, nullptr, "NULL"},
        {"tick", nullptr, "1"},
        {"tick", nullptr, "1"},
        {"1500.5678", nullptr, "1500.5678"},
    };
    const BoxedTyping changed[kBoxedCount] = {
        {nullptr, nullptr, "'B1'"},
        {"", nullptr, "NULL"},
        {"Short", nullptr, "'Short'"},
        {nullptr, nullptr, "'\r\nx = 1;'"},
        {"", nullptr, "NULL"},
        {"2147483647", nullptr, "2147483647"},
        {"", nullptr, "NULL"},
        {"18:30", nullptr, "'1899-12-30 18:30:00.000'"},
        {"No", nullptr, "0"},
        {nullptr, nullptr, "NULL"},
        {nullptr, nullptr, "NULL"},
        {"off", nullptr, "0"},
        {nullptr, nullptr, "1"}, // a click on a radio button only ever ticks it
        {nullptr, nullptr, "1500.5678"}, // shown as 1500.57, it keeps every digit
    };
    auto steps = [](const BoxedFormRun& run, const BoxedTyping (&typing)[kBoxedCount]) {
        std::string text;
        for (size_t f = 0; f < kBoxedCount; ++f)
            if (typing[f].typed)
                text += run.Type(f, typing[f].typed) + (typing[f].keys ? typing[f].keys : "");
        return text;
    };
    auto expected = [](const BoxedTyping (&typing)[kBoxedCount]) {
        std::vector<std::string> row;
        for (const BoxedTyping& t : typing)
            row.push_back(t.stored);
        return std::vector<std::vector<std::string>>{row};
    };
    const std::string memo(65535, 'w');
    for (size_t form = 0; form < std::size(kBoxedForms); ++form) {
        const BoxedFormRun run(form);
        ExecuteOnDatabase(Database(), "DELETE FROM Boxed");
        run.Run(steps(run, saved) + "answer ok\n" + run.Click(Made().boxedSave), "Save");
        EXPECT_EQ(BoxedRows(), expected(saved)) << run.Title() << " Save";
        run.Run(run.Load("B1") + steps(run, changed) + "answer ok\n" + run.Click(Made().boxedSaveExisted), "Save Existed");
        EXPECT_EQ(BoxedRows(), expected(changed)) << run.Title() << " Save Existed";
        // A memo as long as its column is kept whole.
        run.Run(run.Load("B1") + run.Type(2, memo) + "answer ok\n" + run.Click(Made().boxedSaveExisted), "whole memo");
        EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT length([Story Memo]) FROM Boxed"),
                  std::vector<std::string>{"65535"})
            << run.Title();
    }
}

// A text that the field of a box cannot hold, typed into an edit box or a combo box, is refused
// once at Save, naming the field as the form shows it, and nothing is stored.
TEST_F(EveryTypeProgramTest, EveryKindOfBoxRefusesWhatItsFieldCannotHold)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    struct Refused
    {
        size_t field;
        std::string typed;
        const char* message;
    };
    const Refused refusals[] = {
        {2, std::string(65536, 'w'), "Please enter no more than 65535 characters in 'Story Memo'."},
        {1, std::string(256, 't'), "Please enter no more than 255 characters in 'Plain Text'."},
        {4, std::string(256, 't'), "Please enter no more than 255 characters in 'Pick Text'."},
        {5, "2147483648", "Please enter an integer in 'Pick Long'."},
        {6, "AB", "Please enter a single character in 'Pick Char'."},
        {7, "2023-02-30", "Please enter a date (1990-05-17 or 5/17/1990), a time of day (18:30) or both in 'Pick Date'."},
        {8, "maybe", "Please enter Yes or No in 'Pick Boolean'."},
        {kFeeMoney, "1,5", "Please enter a number in 'Fee Money'."},
    };
    for (size_t form = 0; form < std::size(kBoxedForms); ++form) {
        const BoxedFormRun run(form);
        for (const Refused& r : refusals) {
            ExecuteOnDatabase(Database(), "DELETE FROM Boxed");
            const std::string steps = run.Type(r.field, r.typed) + run.Type(0, "B2");
            std::string output;
            EXPECT_EQ(run.Run(steps + run.Click(Made().boxedSave), output), 1) << run.Title() << " " << r.message << "\n"
                                                                               << output.substr(0, 2000);
            EXPECT_NE(output.find(std::string("unanswered message box: \"") + r.message + "\""), std::string::npos)
                << run.Title() << " " << r.message << "\n" << output.substr(0, 2000);
            // Answered, it is the only message.
            run.Run(steps + "answer ok\n" + run.Click(Made().boxedSave), r.message);
            EXPECT_TRUE(BoxedRows().empty()) << run.Title() << " " << r.message;
        }
    }
}

// A record written by another program, its texts with line breaks of every kind (CR LF, a lone
// CR, a lone LF), loaded into either form: Save Existed with nothing changed leaves every column
// byte for byte, and with one box changed every other column.
TEST_F(EveryTypeProgramTest, EveryKindOfBoxWritesBackTheValueItWasShown)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const char* const records[] = {
        "'R1', 'a' || char(13, 10) || 'b', 'one' || char(13, 10) || 'two' || char(13) || 'three' || char(10) || 'four', "
        "'x' || char(13) || 'y' || char(10) || 'z' || char(13, 10), 'Listed', 2147483647, 'Q', "
        "'1969-07-20 00:00:00.000', 1, 'Sh' || char(13, 10) || 'own', -7, 1, 1, 2.345678",
        "'R2', 'c' || char(13) || 'd', char(13, 10) || char(13, 10), 'w' || char(13, 10) || 'v', "
        "'p' || char(13) || 'q', -2147483648, 'z', '1899-12-30 18:30:00.000', 0, 'Shown', 0, 0, 0, -0.001",
        "'R3', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, 0, 0, NULL",
    };
    std::string columns;
    for (const BoxedField& field : kBoxedFields)
        columns += std::string(columns.empty() ? "" : ", ") + "[" + field.name + "]";
    for (size_t form = 0; form < std::size(kBoxedForms); ++form) {
        const BoxedFormRun run(form);
        for (const char* record : records) {
            ExecuteOnDatabase(Database(), ("DELETE FROM Boxed; INSERT INTO Boxed (" + columns + ") VALUES (" + record + ")").c_str());
            const std::vector<std::vector<std::string>> before = BoxedRows();
            ASSERT_EQ(before.size(), 1u) << record;
            const std::string key = before[0][0].substr(1, 2);
            run.Run(run.Load(key.c_str()) + "answer ok\n" + run.Click(Made().boxedSaveExisted), "Save Existed " + key);
            EXPECT_EQ(BoxedRows(), before) << run.Title() << " " << key << " nothing changed";
            run.Run(run.Load(key.c_str()) + run.Type(5, "12") + "answer ok\n" + run.Click(Made().boxedSaveExisted),
                    "Save Existed " + key);
            std::vector<std::vector<std::string>> after = before;
            after[0][5] = "12";
            EXPECT_EQ(BoxedRows(), after) << run.Title() << " " << key << " one box changed";
        }
    }
}

// A box of two decimals (the designer's for a money name), on the dialog and on the form view
// alike: the number is stored as typed, with every digit it was typed with, and after Load the box
// shows it with two decimals. What it shows is seen through the rule that a box holding the text
// it showed gives its value back: that very text typed over it keeps the number as stored, while
// Save Existed writes another box of the record.
TEST_F(EveryTypeProgramTest, ABoxOfTwoDecimalsShowsThemAndStoresTheNumberAsTyped)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    struct Case
    {
        const char* typed;
        const char* stored; // as sqlite3 quotes it
        const char* shown;
    };
    const Case cases[] = {{"1500.5678", "1500.5678", "1500.57"}, {"-0.001", "-0.001", "0.00"},
                          {" 7 ", "7.0", "7.00"},                {"-2.5e3", "-2500.0", "-2500.00"},
                          {"1500.5", "1500.5", "1500.50"}};
    for (size_t form = 0; form < std::size(kBoxedForms); ++form) {
        const BoxedFormRun run(form);
        for (const Case& c : cases) {
            const std::string what = run.Title() + " " + c.typed;
            ExecuteOnDatabase(Database(), "DELETE FROM Boxed");
            run.Run(run.Type(0, "F1") + run.Type(kFeeMoney, c.typed) + "answer ok\n" + run.Click(Made().boxedSave),
                    what + " Save");
            const char* const sql = "SELECT quote([Plain Text]) || ' ' || quote([Fee Money]) FROM Boxed";
            EXPECT_EQ(QueryWithSqlite(Database().c_str(), sql), std::vector<std::string>{std::string("NULL ") + c.stored})
                << what;
            run.Run(run.Load("F1") + run.Type(kFeeMoney, c.shown) + run.Type(1, "changed") + "answer ok\n" +
                        run.Click(Made().boxedSaveExisted),
                    what + " Save Existed");
            EXPECT_EQ(QueryWithSqlite(Database().c_str(), sql),
                      std::vector<std::string>{std::string("'changed' ") + c.stored})
                << what << ": the box showed another text than " << c.shown;
        }
    }
}

// In Los Angeles the clock skips from 02:00 to 03:00 on 2024-03-10. The program started in that
// time zone (given as the zone's rule, so that no zone files are needed) refuses a date and time
// of that hour at Save, naming the field, and stores nothing; the minute before it and the hour
// after it are stored as typed.
TEST_F(EveryTypeProgramTest, AWallTimeTheClockSkipsIsRefusedNamingTheField)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const std::vector<std::string> losAngeles = {"TZ=PST8PDT,M3.2.0,M11.1.0"};
    const size_t time = 10, date = 11;
    struct Case
    {
        size_t field;
        const char* typed;
        const char* stored; // nullptr: refused
    };
    const Case cases[] = {
        {date, "2024-03-10 02:30", nullptr},
        {time, "3/10/2024 2:30 AM", nullptr},
        {date, "2024-03-10 01:59", "'2024-03-10 01:59:00.000'"},
        {time, "2024-03-10 03:30", "'2024-03-10 03:30:00.000'"},
    };
    for (size_t form = 0; form < std::size(kForms); ++form) {
        for (const Case& c : cases) {
            const std::string what = std::string(kForms[form].title) + " " + kFields[c.field].name + " " + c.typed;
            ExecuteOnDatabase(Database(), "DELETE FROM Customer");
            std::vector<const char*> typed(kFieldCount, nullptr);
            typed[0] = "T1";
            typed[c.field] = c.typed;
            std::string output;
            const std::string steps = Type(form, typed) + Click(form, Made().save);
            const int code = RunFormHeadless(Program(), kForms[form].name, kForms[form].dialog,
                                             (c.stored ? "answer ok\n" : "") + steps, output, losAngeles);
            if (!c.stored) {
                const std::string message = std::string("unanswered message box: \"Please enter a date (1990-05-17 or "
                                                        "5/17/1990), a time of day (18:30) or both in '") +
                                            kFields[c.field].name + "'.\"";
                EXPECT_EQ(code, 1) << what << "\n" << output;
                EXPECT_NE(output.find(message), std::string::npos) << what << "\n" << output;
                // Answered, the refusal is the only message, and nothing is stored.
                EXPECT_EQ(RunFormHeadless(Program(), kForms[form].name, kForms[form].dialog, "answer ok\n" + steps,
                                          output, losAngeles),
                          0)
                    << what << "\n" << output;
                EXPECT_TRUE(Rows().empty()) << what;
            } else {
                EXPECT_EQ(code, 0) << what << "\n" << output;
                const std::vector<std::string> rows = Rows();
                ASSERT_EQ(rows.size(), 1u) << what;
                EXPECT_EQ(Split(rows[0])[c.field], c.stored) << what;
            }
        }
    }
}
