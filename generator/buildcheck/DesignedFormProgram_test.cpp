// A form made in the form designer as a user makes it, then generated, built and run: a dialog and
// a form view on the customer table, each opened new in the designer, so that the designer's
// opening writes its default buttons (Save, Load and the rest) before any box; then a Save Existed
// button placed, the table's fields placed from the chooser as boxes with their labels, the
// default Delete button defined as Delete Record and a Select button placed after the boxes.
// File > Code Generator > Window Software writes the program, which is built with warnings as
// errors and run headless with scripts: Save stores the values typed, Load and Select show the row
// of the key or the city typed, whatever place their rows have among the boxes', Save Existed and
// Delete Record change exactly that row. A web form made by the documents' road (a new dialog with
// its default buttons, its kind set to "Web Form" in its definition form, which turns the buttons
// into Save New, Submit and Search, then the boxes) is generated as a web program and answers
// requests as a CGI program; its definition form and designer are pictured offscreen. The web road
// of the documents is walked from an empty model through the directory's Add-Node commands, the
// page's capture and Web Software, and its program is built and serves the page, whose own
// buttons store and find a row.
// Before all of it the table's town field is renamed "City" in its definition form, typed with a
// no-break space after it, which the name box leaves out.

#include "testing/ApacheServer.h"
#include "testing/OrvoTest.h"
#include "platform/qt/QtTestSupport_test.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWebProgram.h"

#include "app/MainFrame.h"
#include "browser/IEHtmlFrame.h"
#include "browser/IEHtmlView.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "diagram/TreeView.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "platform/html/HtmlDom.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The customer table of the database Depot (40): its key, the name and the city (made as "Town"
// and renamed by the designer, see DesignerSession).
constexpr long kCustomer = 500;
constexpr long kCustomerNo = 501, kCustomerName = 502, kCity = 503;

void AddCustomerTableWithCity(GeneratorFixture& model)
{
    model.AddObject(kCustomer, "Customer", "Database Table", "Customer");
    model.AddObject(kCustomerNo, "Customer No", "Database Key Text", "Customer_No");
    model.AddObject(kCustomerName, "Customer Name", "Database Text", "Customer_Name");
    model.AddObject(kCity, "Town", "Database Text", "Town");
    AddMemberRow(40, kCustomer);
    for (long field : {kCustomerNo, kCustomerName, kCity})
        AddMemberRow(kCustomer, field);
    // As the object directory leaves the fields of a table: each knows its table, and any form
    // may show it.
    ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Database_TableID = 500 WHERE Matter_ID BETWEEN 501 "
                    "AND 503");
}

// The two forms, each made new in the designer.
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
    {"dialog", 600, "Customer Dialog", "Dialog On Menu", 1, "IDC_CUSTOMER_DIALOG_600DLG_FORM_",
     "IDD_CUSTOMER_DIALOG_600DLG_DIALOG"},
    {"form view", 700, "Customer Form", "Form On Menu", 0, "IDC_CUSTOMER_FORM_700VIEW_FORM_", nullptr},
};

// The chooser of the boxes: a table's key picked from the table (the designer then offers the
// table's other fields, which the fixture's Yes takes); the customer's key unless told.
void PickTheKeyInTheChooser(DialogScript& dialogs, long key = kCustomerNo, const char* name = "Customer No")
{
    PickInTheChooser(dialogs, key, name);
}

// The item of that kind on the designer's form; nullptr when there is none.
CFormSubMatterObject* ItemOfKind(CFormingMatterView* pView, const char* kind)
{
    CObList& items = pView->GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->Item_Type == kind)
            return pItem;
    }
    return nullptr;
}

// Designs the form as a user does: the designer opened on the new form (its default buttons), a
// Save Existed button placed, then Edit-Box + Label of the table's fields from the chooser, the
// default Delete button defined as a Delete Record button, and a Select button placed; the window
// closed.
void DesignForm(CMainFrame* pFrame, const DesignedForm& form, bool webForm = false, long key = kCustomerNo,
                const char* keyName = "Customer No", bool saveExisted = false,
                const std::function<void(CFormingMatterView*)>& beforeClose = nullptr)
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
    if (!webForm || saveExisted)
        place(ID_DESIGNER_ADD_SAVE_EXISTED_BUTTON, 40, -260);
    {
        DialogScript dialogs;
        PickTheKeyInTheChooser(dialogs, key, keyName);
        place(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL, 200, -60);
    }
    if (webForm) {
        if (beforeClose)
            beforeClose(pView);
        pFrame->CloseAllChildren();
        return;
    }
    // The default Delete button, which the boxes gave their table, becomes a Delete Record button
    // in its definition.
    const CFormSubMatterObject* pDelete = ItemOfKind(pView, "Button Delete");
    ASSERT_NE(pDelete, nullptr) << form.title;
    RetypeInDesigner(pView, *pDelete, "Button Delete Record");
    place(ID_DESIGNER_ADD_SELECT_BUTTON, 40, -330);
    pFrame->CloseAllChildren();
}

// The model and the state of a designer's session: the fixture model without forms and the
// customer table, the Designing phase, English, the main frame.
struct DesignerSession
{
    explicit DesignerSession(GeneratorFixture& model)
    {
        AddFixtureWithoutForms(model);
        AddCustomerTableWithCity(model);
        theApp.m_nWorkingPhase = 2;
        NativeLanguageMode = 0;
        theApp.m_strProjectFolder = NormalizePath(AfxGetTempFolder() + "/designed forms project");
        pFrame = model.MakeMainFrame();
        // The designer renames the town's field in its definition form and types a no-break space
        // after the new name, which the name box leaves out: the table's column and its record
        // set's field are both "City", and Save stores the rows.
        MessageBoxScript boxes;
        long city = kCity;
        EXPECT_NE(pFrame->OpenObjectForm(city), nullptr);
        UserType(363, "City\xC2\xA0"); // the Name box
        UserClick(481);                  // OK
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
        EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = " + IntToText((int)kCity) +
                                        " AND Name = 'City' AND Programming_Object_Name = 'City'"),
                  1);
        pFrame->CloseAllChildren();
    }
    // A new form of the object Order, its window sized as a new form's.
    static void AddForm(GeneratorFixture& model, const DesignedForm& form)
    {
        CString programmingName = form.name;
        programmingName.Replace(' ', '_');
        model.AddObject(form.id, form.name, form.kind, programmingName);
        ExecuteModelSql("UPDATE Matter SET X = 800, Y = -600 WHERE Matter_ID = " + IntToText((int)form.id));
        AddMemberRow(12, form.id);
    }
    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> language{NativeLanguageMode};
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<int> inRow{DefaultButtonsInRow};
    SavedValue<int> realView{RealFormViewMode};
    CMainFrame* pFrame = nullptr;
};

// The rows of a form's items as the designer wrote them: kind and id, in row order.
std::vector<std::pair<std::string, long>> RowsOfForm(GeneratorFixture& model, long form)
{
    std::vector<std::pair<std::string, long>> rows;
    for (const std::string& row :
         QueryWithSqlite(model.Model().ModelPath(), ("SELECT Item_Type || '|' || SubMatter_ID FROM FORM_SUBMATTER WHERE "
                                                     "FormingMatter_ID = " + std::to_string(form) + " ORDER BY Tag")
                                                        .c_str())) {
        const size_t bar = row.find('|');
        rows.emplace_back(row.substr(0, bar), std::stol(row.substr(bar + 1)));
    }
    return rows;
}

struct DesignedProgram
{
    GeneratedProgram program;
    // The rows of each form's items as the designer wrote them: kind and id, in row order.
    std::vector<std::vector<std::pair<std::string, long>>> rows;
};

class DesignedFormProgramTest : public OrvoTest
{
protected:
    static const DesignedProgram& Designed()
    {
        static DesignedProgram designed = [] {
            DesignedProgram made;
            GeneratorFixture model;
            DesignerSession session(model);
            for (const DesignedForm& form : kForms) {
                session.AddForm(model, form);
                DesignForm(session.pFrame, form);
                made.rows.push_back(RowsOfForm(model, form.id));
            }
            made.program =
                GenerateAndBuild(model, "Designed", NormalizePath(AfxGetTempFolder() + "/designed forms program"));
            return made;
        }();
        return designed;
    }
    static const GeneratedProgram& Program() { return Designed().program; }

    // The id of the form's item of that kind; 0 when it has none.
    static long ItemOf(size_t form, const char* kind)
    {
        for (const auto& [itemKind, id] : Designed().rows[form])
            if (itemKind == kind)
                return id;
        ADD_FAILURE() << kForms[form].title << " has no " << kind;
        return 0;
    }
    // The control of an item: the define of the resource header that begins with the form's prefix
    // and ends with the item's id.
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
    static std::string Button(size_t form, const char* kind) { return Control(form, ItemOf(form, kind)); }
    // "type" steps for the key, the name and the city; nullptr leaves a box as it is.
    static std::string Type(size_t form, std::vector<const char*> values)
    {
        const long fields[] = {kCustomerNo, kCustomerName, kCity};
        std::string steps;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i])
                steps += "type " + Control(form, fields[i]) + " " + values[i] + "\n";
        return steps;
    }
    static std::string Click(size_t form, const char* kind) { return "click " + Button(form, kind) + "\n"; }

    // Runs the program with the form opened from the Form menu and the steps taken on it; the exit
    // code and what the program wrote.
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
    static void Execute(const char* sql) { ExecuteOnDatabase(Database(), sql); }
    static void TwoCustomers()
    {
        Execute("DELETE FROM Customer");
        Execute("INSERT INTO Customer ([Customer No], [Customer Name], City) VALUES ('C1', 'Ann', 'Oslo'), ('C2', 'Bob', "
                "'Rome')");
    }
    static std::vector<std::string> Rows()
    {
        return QueryWithSqlite(Database().c_str(), "SELECT [Customer No], [Customer Name], City FROM Customer ORDER BY rowid");
    }
};

// The designer's opening writes the default buttons before any box; Save Existed and Delete Record
// come next, Select after the boxes. The program builds with warnings as errors, and the run marks
// nothing failed.
TEST_F(DesignedFormProgramTest, TheDesignersOwnRowsGenerateAndBuild)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    for (size_t form = 0; form < std::size(kForms); ++form) {
        const auto& rows = Designed().rows[form];
        auto place = [&](const char* kind) {
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].first == kind)
                    return i;
            return rows.size();
        };
        ASSERT_LT(place("EditBox"), rows.size()) << kForms[form].title;
        for (const char* before : {"Button Save", "Button Load", "Button Save Existed", "Button Delete Record"})
            EXPECT_LT(place(before), place("EditBox")) << kForms[form].title << " " << before;
        EXPECT_GT(place("Button Select"), place("EditBox")) << kForms[form].title;
    }
}

// Save stores the values typed; Load and Select, with the key or the city typed, show the row.
TEST_F(DesignedFormProgramTest, LoadAndSelectFindTheRowSaved)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (size_t form = 0; form < std::size(kForms); ++form) {
        Execute("DELETE FROM Customer");
        Run(form, Type(form, {"C7", "Eve", "Kyiv"}) + "answer ok\n" + Click(form, "Button Save"));
        EXPECT_EQ(Rows(), std::vector<std::string>{"C7|Eve|Kyiv"}) << kForms[form].title;
        Execute("INSERT INTO Customer ([Customer No], [Customer Name], City) VALUES ('C8', 'Max', 'Riga')");
        // What a finder shows is checked by Save Existed, which writes the row of the key shown
        // with the name typed over it.
        for (const char* finder : {"Button Load", "Button Select"}) {
            for (const auto& typed : {std::vector<const char*>{"C7"}, std::vector<const char*>{nullptr, nullptr, "Kyiv"}}) {
                Execute("UPDATE Customer SET [Customer Name] = 'Eve' WHERE [Customer No] = 'C7'");
                Run(form, Type(form, typed) + Click(form, finder) + Type(form, {nullptr, "Zoe"}) + "answer ok\n" +
                              Click(form, "Button Save Existed"));
                EXPECT_EQ(Rows(), (std::vector<std::string>{"C7|Zoe|Kyiv", "C8|Max|Riga"}))
                    << kForms[form].title << " " << finder << " " << (typed[0] ? typed[0] : typed[2]);
            }
        }
        // Nothing matches: the finder says so and shows nothing.
        std::string output;
        EXPECT_EQ(Run(form, Type(form, {"C9"}) + Click(form, "Button Load"), output), 1) << output;
        EXPECT_NE(output.find("unanswered message box: \"No record matches the values of the form.\""),
                  std::string::npos)
            << kForms[form].title << "\n" << output;
    }
}

// Save Existed writes the values typed into the row of the key typed; Delete Record deletes the
// row of the values typed and only it.
TEST_F(DesignedFormProgramTest, SaveExistedAndDeleteRecordChangeExactlyTheRowTyped)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (size_t form = 0; form < std::size(kForms); ++form) {
        TwoCustomers();
        Run(form, Type(form, {"C2", "Bea", "Pisa"}) + "answer ok\n" + Click(form, "Button Save Existed"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"C1|Ann|Oslo", "C2|Bea|Pisa"})) << kForms[form].title;
        TwoCustomers();
        Run(form, Type(form, {nullptr, nullptr, "Rome"}) + "answer yes\nanswer ok\n" + Click(form, "Button Delete Record"));
        EXPECT_EQ(Rows(), std::vector<std::string>{"C1|Ann|Oslo"}) << kForms[form].title;
    }
}


// On the offscreen screen, the pictures of the documents' first program: the form view with the
// values typed before Save, and with the row Load found for the key typed.
TEST_F(DesignedFormProgramTest, TheFormViewIsPicturedBeforeSaveAndAfterLoad)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    std::filesystem::create_directories(ORVO_SCREENSHOT_DIR);
    const std::string typed = std::string(ORVO_SCREENSHOT_DIR) + "/designed-form-typed.png";
    const std::string loaded = std::string(ORVO_SCREENSHOT_DIR) + "/designed-form-loaded.png";
    for (const std::string& file : {typed, loaded})
        std::filesystem::remove(file);
    Execute("DELETE FROM Customer");
    const size_t view = 1;
    const std::string menu = std::string("menu Form/") + kForms[view].name + "\n";
    std::string output;
    EXPECT_EQ(RunProgramOffscreen(Program().program,
                                  menu + Type(view, {"C7", "Eve", "Kyiv"}) + "picture " + typed + "\nanswer ok\n" +
                                      Click(view, "Button Save"),
                                  output),
              0)
        << output;
    EXPECT_EQ(Rows(), std::vector<std::string>{"C7|Eve|Kyiv"});
    EXPECT_EQ(RunProgramOffscreen(Program().program,
                                  menu + Type(view, {"C7"}) + Click(view, "Button Load") + "picture " + loaded + "\n",
                                  output),
              0)
        << output;
    for (const std::string& file : {typed, loaded}) {
        std::error_code error;
        EXPECT_GT(std::filesystem::file_size(file, error), 1000u) << file << "\n" << output;
    }
}

// ---- The web form ----

// A web form on the customer table made by the documents' road: a new dialog, which the designer
// opens with the dialog's default buttons; in its definition form its kind becomes "Web Form", and
// after OK its buttons are the web form's Save New, Submit and Search (a Load button); then the
// boxes come from the chooser. The page the form stands for holds a text box for each field,
// cust_1 to cust_3, which the page capture links to the boxes. The definition form and the
// designer are pictured on the offscreen screen for the documents.
const DesignedForm kWebForm = {"web form", 800, "Customer Web", "Dialog On Menu", 2, "", nullptr};

struct DesignedWeb
{
    WebProgram program;
    // The name each button posts, by its kind.
    std::map<std::string, std::string> buttons;
    // The kind and show name of each button of the form, in the order they stand.
    std::vector<std::string> shownButtons;
    // Of each key table on the form of every type: its key's type as the model keeps it, its
    // key's and its text's ids.
    std::vector<std::string> keyTypes;
    std::vector<std::pair<long, long>> keyFields;
};

std::string CustomerPage(const std::map<std::string, std::string>& buttons)
{
    std::string page = "<html><head><title>Customers</title></head><body>\n<form name=\"customers\" action=\"x\">\n";
    for (int field = 1; field <= 3; ++field)
        page += "<input type=\"text\" name=\"cust_" + std::to_string(field) + "\">\n";
    for (const auto& [kind, name] : buttons)
        page += "<input type=\"submit\" name=\"" + name + "\" value=\"" + kind + "\">\n";
    return page + "</form>\n</body></html>\n";
}

const DesignedWeb& Web()
{
    static DesignedWeb web = [] {
        DesignedWeb made;
        GeneratorFixture model;
        {
            // The front end shows the definition form and the designer on the offscreen screen for
            // their pictures; what is pressed there is pressed as the tests press it.
            std::unique_ptr<CQtFrontEnd> frontEnd = AttachTestFrontEnd(false);
            DesignerSession session(model);
            DesignerSession::AddForm(model, kWebForm);
            // The model's directories, as the opened model has them.
            theApp.PrepareOpenedModel();
            // The new dialog opened in the designer gets the dialog's default buttons.
            long id = kWebForm.id;
            EXPECT_NE(session.pFrame->OpenFormDesigner(1, "", CMatterObject::LoadOrCreate(id), 0), nullptr);
            session.pFrame->CloseAllChildren();
            // Its definition form, as the directory's Its Simple Description opens it, in the main
            // window of a 1280 by 900 screen: the kind chosen, pictured, and OK.
            session.pFrame->MoveWindow(0, 0, 1280, 900);
            session.pFrame->OpenObjectForm(id);
            CView* pForm = session.pFrame->GetActiveView();
            EXPECT_NE(pForm, nullptr);
            if (pForm) {
                auto* pCombo = static_cast<CComboBox*>(CWnd::FromHandle(AfxFindUserControl(323)));
                const int index = pCombo ? pCombo->FindStringExact(-1, "Web Form") : -1;
                EXPECT_GE(index, 0);
                UserSelect(323, index);
                SaveScreenshot(*frontEnd, session.pFrame->MDIGetActive()->m_hWnd, "web-form-definition.png");
                frontEnd.reset();
                UserClick(481);
                EXPECT_EQ(session.pFrame->GetActiveView(), nullptr);
                frontEnd = AttachTestFrontEnd(false);
            }
            DesignForm(session.pFrame, kWebForm, true, kCustomerNo, "Customer No", false, [&](CFormingMatterView* pView) {
                pView->UpdateWindow();
                SaveScreenshot(*frontEnd, session.pFrame->MDIGetActive()->m_hWnd, "web-form-designer.png");
            });
        }
        for (const std::string& row : QueryWithSqlite(
                 model.Model().ModelPath(), "SELECT f.Item_Type || '|' || m.FormShow_Name FROM FORM_SUBMATTER f JOIN Matter m "
                                            "ON m.Matter_ID = f.SubMatter_ID WHERE f.FormingMatter_ID = 800 AND f.Item_Type "
                                            "LIKE 'Button%' ORDER BY f.Y1 DESC"))
            made.shownButtons.push_back(row);
        // No command binds a form drawn in the designer to a page: the web road captures the
        // page's own form (WebRoad below). The rows a binding would leave (each box linked to its
        // element of the page, the page and its submit form) are written here, so that the web
        // generator is tried on the form the designer drew.
        const long fields[] = {kCustomerNo, kCustomerName, kCity};
        for (int i = 0; i < 3; ++i) {
            const CString element = "cust_" + IntToText(i + 1);
            model.AddObject(810 + i, element, "Web Element", element);
            GeneratorFixture::SetFormItemColumn(kWebForm.id, fields[i], "Web_SubMatter_ID", IntToText(810 + i));
        }
        model.AddObject(799, "Customer Page", "Web Page", "Customer_Page");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\customers.htm' WHERE Matter_ID = 799");
        ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (799, "
                        "800, '')");
        // A button captured from no element posts its object's programming name (its name with "_"
        // for each blank) and id.
        for (const auto& [kind, id] : RowsOfForm(model, kWebForm.id))
            if (kind.rfind("Button", 0) == 0)
                for (std::string name : QueryWithSqlite(
                         model.Model().ModelPath(), ("SELECT Name FROM Matter WHERE Matter_ID = " + std::to_string(id)).c_str())) {
                    std::replace(name.begin(), name.end(), ' ', '_');
                    made.buttons[kind] = name + "_" + std::to_string(id);
                }
        made.program = GenerateAndBuildWebProgram(model, 1, "CustomerWeb", {{"customers.htm", CustomerPage(made.buttons)}});
        return made;
    }();
    return web;
}

// The request body of the values typed (key, name, city; nullptr leaves a box empty) and the button
// of that kind pressed.
std::string WebBody(std::vector<const char*> values, const char* kind)
{
    std::string body;
    for (size_t i = 0; i < 3; ++i)
        body += "cust_" + std::to_string(i + 1) + "=" + (i < values.size() && values[i] ? values[i] : "") + "&";
    const auto button = Web().buttons.find(kind);
    EXPECT_NE(button, Web().buttons.end()) << kind;
    return button == Web().buttons.end() ? body : body + button->second + "=x";
}

// Through the web program's request handler: Save New stores the values typed, and Search, made by
// the designer's opening before any box, shows the row of the key typed.
TEST_F(DesignedFormProgramTest, TheWebFormsSearchFindsTheRowSaved)
{
    const DesignedWeb& web = Web();
    // The dialog's default buttons became the web form's when its kind changed.
    EXPECT_EQ(web.shownButtons,
              (std::vector<std::string>{"Button Save|Save New", "Button Submit|Submit", "Button Load|Search"}));
    ASSERT_TRUE(web.program.built) << web.program.Explain();
    EXPECT_EQ(web.program.nFlagged, 0) << web.program.Explain();
    const std::string database = (web.program.folder + "/db/Depot.mdb").GetString();
    ExecuteOnDatabase(database, "DELETE FROM Customer");
    CgiAnswer answer = RunCgi(web.program.program, "POST", WebBody({"C7", "Eve", "Kyiv"}, "Button Save"));
    EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.body;
    ExecuteOnDatabase(database, "INSERT INTO Customer ([Customer No], [Customer Name], City) VALUES ('C8', 'Max', 'Riga')");
    EXPECT_EQ(QueryWithSqlite(database.c_str(), "SELECT [Customer No], [Customer Name], City FROM Customer ORDER BY rowid"),
              (std::vector<std::string>{"C7|Eve|Kyiv", "C8|Max|Riga"}));
    for (const auto& [key, name, city] : {std::tuple{"C7", "Eve", "Kyiv"}, std::tuple{"C8", "Max", "Riga"}}) {
        answer = RunCgi(web.program.program, "POST", WebBody({key}, "Button Load"));
        const ParsedPage page = Parse(answer.body);
        ASSERT_FALSE(page.forms.empty()) << answer.body;
        for (const auto& [control, value] : {std::pair{"cust_2", name}, std::pair{"cust_3", city}}) {
            const ParsedControl* shown = ControlNamed(page.forms.back(), control);
            ASSERT_NE(shown, nullptr) << control;
            EXPECT_EQ(shown->value, value) << key << " " << control << "\n" << answer.body;
        }
    }
    answer = RunCgi(web.program.program, "POST", WebBody({"C9"}, "Button Load"));
    EXPECT_NE(PageText(answer).find("No record was found."), std::string::npos) << answer.body;
}

// ---- The web road: from an empty model to a served web program ----

// The page a designer has for the web program: one form with a box for each field it keeps, a
// Save and a Load button.
const char kRoadPage[] = "<html><head><title>Customers</title></head><body>\n"
                         "<form name=\"customers\" action=\"customers.cgi\" method=\"post\">\n"
                         "<input type=\"text\" name=\"Customer_No\" id=\"Customer_No\">\n"
                         "<input type=\"text\" name=\"Customer_Name\" id=\"Customer_Name\">\n"
                         "<input type=\"text\" name=\"City\" id=\"City\">\n"
                         "<input type=\"submit\" name=\"Save\" id=\"Save\" value=\"Save\">\n"
                         "<input type=\"submit\" name=\"Load\" id=\"Load\" value=\"Load\">\n"
                         "<input type=\"submit\" name=\"Find\" id=\"Find\" value=\"Search\">\n"
                         "</form>\n</body></html>\n";

struct WebRoadResult
{
    // Each step's outcome, for the test to judge; empty when the step went as a user expects.
    std::vector<std::string> faults;
    WebProgram program;
    // The page's table as the capture made it, and the name of its web form.
    std::string table, form;
};

// The object directory's view in the frame, the active window.
CTreeView* ObjectDirectory(CMainFrame* pFrame)
{
    pFrame->OnObjectDirectory();
    CMDIChildWnd* child = pFrame->MDIGetActive();
    return child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
}

// A click on empty space of the directory, to the right of every node: the new node becomes a root.
void ClickOnEmptySpace(CTreeView* pView)
{
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    CPoint point(900, -30);
    dc.LPtoDP(&point);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, point, MK_LBUTTON);
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, point, 0);
}

// The object directory's Add-Node command with the name typed in its name box, placed at the root.
BOOL AddRootNode(CTreeView* pView, UINT command, const char* name)
{
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([name](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, name);
        UserClick(IDC_NAME_OK);
    });
    if (!UserCommand(command))
        return FALSE;
    ClickOnEmptySpace(pView);
    return TRUE;
}

// Is the command enabled, as the menu of the active window shows it?
BOOL CommandEnabled(UINT command)
{
    return AfxQueryCommandState(command).bEnabled;
}

// Where the web road starts: an empty model in the Designing phase, the designer's page file in a
// project folder of its own, the main frame made and its object directory open.
struct WebRoadStart
{
    GeneratorFixture model;
    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> language{NativeLanguageMode};
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<int> stage{WebPageDesignStage};
    SavedValue<CString> orderKind{theOrderPageKind};
    TempFolder home;
    CString pageFile;
    CMainFrame* pFrame = nullptr;
    CTreeView* pView = nullptr;

    WebRoadStart()
    {
        theApp.m_nWorkingPhase = 2;
        NativeLanguageMode = 0;
        theOrderPageKind.Empty();
        WebPageDesignStage = 0;
        theApp.m_strProjectFolder = home.Path();
        pageFile = home.Write("customers.htm", kRoadPage);
        model.m_nYesNoAnswer = IDYES;
        pFrame = model.MakeMainFrame();
        theApp.PrepareOpenedModel();
        pView = ObjectDirectory(pFrame);
    }
};

// One of the directory's Add One Web Page commands with the file chosen in its file dialog; FALSE
// when the command is not enabled.
BOOL AddPageFromFile(UINT command, const CString& file)
{
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([file](CFileDialog&) {
        UserType(edt1, file);
        UserClick(IDOK);
    });
    return UserCommand(command);
}

// The road of the documents, each step a command of the program: in an empty model, Add-Node >
// Add  Database, Add-Node > Add  Object named WWW (the web server), both at the root; Add-Node >
// Add  One Web Page ( Create A New  Database Table ) with the designer's HTML file; in the page's
// window Go > Stage of Designing Web Page and the mouse over the page, which captures it (the key
// picked in the list of the page's fields); then File > Code Generator > Web Software (for Apache
// Server) writes and builds the program.
const WebRoadResult& WebRoad()
{
    static WebRoadResult road = [] {
        WebRoadResult made;
        auto fault = [&made](const std::string& what) { made.faults.push_back(what); };
        WebRoadStart start;
        GeneratorFixture& model = start.model;
        CMainFrame* pFrame = start.pFrame;
        CTreeView* pView = start.pView;
        if (!pView) {
            fault("the object directory did not open");
            return made;
        }
        for (UINT command : {ID_TREE_ADD_WEB_PAGE_NEW_TABLE, ID_TREE_ADD_WEB_PAGE_EXISTING_DATA, ID_TREE_ADD_WEB_PAGE_NO_DATA})
            if (CommandEnabled(command))
                fault("a web page command is enabled before the model has a web server: " + std::to_string(command));

        // The database and the web server, as roots.
        if (!AddRootNode(pView, ID_TREE_ADD_DATABASE, "Depot"))
            fault("Add-Node > Add  Database is not enabled in an empty model");
        if (!AddRootNode(pView, ID_TREE_ADD_NODE, "WWW"))
            fault("Add-Node > Add  Object is not enabled");
        for (const auto& [name, type] : {std::pair{"Depot", "Database"}, std::pair{"WWW", "Web Server"}})
            if (CountRows<CMatterSet>(CString("Name = '") + name + "' AND Data_Type = '" + type + "'") != 1) {
                std::string rows;
                for (const std::string& row : QueryWithSqlite(model.Model().ModelPath(),
                                                              "SELECT Matter_ID || ' ' || Name || ' ' || Data_Type FROM Matter"))
                    rows += " [" + row + "]";
                for (const CString& box : model.BoxTexts())
                    rows += " {" + std::string(box.GetString()) + "}";
                fault(std::string("no ") + type + " named " + name + " after the add:" + rows);
            }

        // The page, from the designer's file.
        if (!CommandEnabled(ID_TREE_ADD_WEB_PAGE_NEW_TABLE))
            fault("Add One Web Page ( Create A New  Database Table ) stays disabled with a web server");
        AddPageFromFile(ID_TREE_ADD_WEB_PAGE_NEW_TABLE, start.pageFile);
        CFrameWnd* pPageFrame = CIEHtmlFrame::OpenFrames().empty() ? nullptr : CIEHtmlFrame::OpenFrames().back();
        auto* pPage = pPageFrame ? dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView()) : nullptr;
        if (!pPage || !pPage->Page()) {
            fault("the added page did not open in its window");
            return made;
        }

        // Its capture: the design stage on, the mouse over the page; the key picked from its fields.
        pPageFrame->SendMessage(WM_COMMAND, 3110);
        if (WebPageDesignStage != 1)
            fault("Go > Stage of Designing Web Page did not turn the design stage on");
        {
            DialogScript dialogs;
            dialogs.Add<CSelectOneDlg>([&made](CSelectOneDlg& dlg) {
                const std::string list = dlg.m_strNameList.GetString();
                const size_t at = list.find("Customer_No");
                const int index = at == std::string::npos ? 0 : (int)std::count(list.begin(), list.begin() + at, ';');
                UserSelect(IDC_SELECT_ONE_LIST, index);
                UserClick(IDC_SELECT_ONE_ACCEPT);
            });
            pPage->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
            pPage->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
            AfxPumpPendingMessages();
        }
        WebPageDesignStage = 0;
        CIEHtmlFrame::CloseAll();
        AfxPumpPendingMessages();
        // The object directory after the capture, pictured on the offscreen screen for the
        // documents: the database with the page's table, the web server with its page.
        {
            std::unique_ptr<CQtFrontEnd> frontEnd = AttachTestFrontEnd(false);
            pFrame->MoveWindow(0, 0, 1280, 900);
            CTreeView* pShown = ObjectDirectory(pFrame);
            if (pShown) {
                for (const char* name : {"Depot", "WWW", "customers.htm"})
                    for (const std::string& id : QueryWithSqlite(model.Model().ModelPath(),
                                                                 (std::string("SELECT Matter_ID FROM Matter WHERE Name = '") +
                                                                  name + "'")
                                                                     .c_str()))
                        if (auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pShown->GetContainer()->FindNode(id.c_str())))
                            pNode->m_bOpened = 1;
                pShown->Invalidate();
                pShown->UpdateWindow();
                SaveScreenshot(*frontEnd, pFrame->MDIGetActive()->m_hWnd, "web-road-directory.png");
            }
        }
        for (const std::string& row :
             QueryWithSqlite(model.Model().ModelPath(), "SELECT Name FROM Matter WHERE Data_Type LIKE 'Database Table%'"))
            made.table += row + ";";
        for (const std::string& row :
             QueryWithSqlite(model.Model().ModelPath(), "SELECT Name FROM Matter WHERE Data_Type = 'Web Form'"))
            made.form += row + ";";
        pFrame->CloseAllChildren();

        // File > Code Generator > Web Software (for Apache Server), built and released.
        made.program = GenerateAndBuildWebProgram(model, 1, "CustomerRoad", {{"customers.htm", kRoadPage}});
        return made;
    }();
    return road;
}

// The documents' web road walked through the program's own commands gives a program that a web
// server runs: the capture made the page's web form and its table (the key the field picked), Web
// Software wrote the project, the build made the program with warnings as errors, and the program
// shows the page it was made from with the form's boxes and buttons and its own token.
TEST_F(DesignedFormProgramTest, TheWebRoadFromAnEmptyModelGivesAServedProgram)
{
    const WebRoadResult& road = WebRoad();
    EXPECT_EQ(road.faults, std::vector<std::string>{});
    EXPECT_EQ(road.form, "customers;");
    EXPECT_EQ(road.table, "customers.htm;");
    ASSERT_TRUE(road.program.built) << road.program.Explain();
    EXPECT_EQ(road.program.nFlagged, 0) << road.program.Explain();
    const std::string database = (road.program.folder + "/db/Depot.mdb").GetString();
    EXPECT_EQ(QueryWithSqlite(database.c_str(), "SELECT name FROM sqlite_master WHERE name = 'customers_htm'"),
              std::vector<std::string>{"customers_htm"});
    const CgiAnswer answer = RunCgi(road.program.program, "GET", "");
    const ParsedPage page = Parse(answer.body);
    ASSERT_EQ(page.forms.size(), 1u) << answer.body;
    for (const char* control : {"Customer_No", "Customer_Name", "City", "Save", "Load", "Find", "_orvo_token"})
        EXPECT_NE(ControlNamed(page.forms[0], control), nullptr) << control << "\n" << answer.body;
}

// A root named as the web server in any of its spellings is the web server: Add One Web Page puts
// its page under it and makes no second server.
TEST_F(DesignedFormProgramTest, AddOneWebPageFindsTheWebServerByEachOfItsNames)
{
    for (const char* server : {"WWW", "_WWW", "www", "_www"}) {
        WebRoadStart start;
        ASSERT_NE(start.pView, nullptr) << server;
        ASSERT_TRUE(AddRootNode(start.pView, ID_TREE_ADD_NODE, server)) << server;
        EXPECT_TRUE(AddPageFromFile(ID_TREE_ADD_WEB_PAGE_NO_DATA, start.pageFile)) << server;
        CIEHtmlFrame::CloseAll();
        AfxPumpPendingMessages();
        start.pFrame->CloseAllChildren();
        const std::vector<std::string> one{server};
        const CString modelPath = start.model.Model().ModelPath();
        EXPECT_EQ(QueryWithSqlite(modelPath, "SELECT Name FROM Matter WHERE Data_Type = 'Web Server'"), one);
        EXPECT_EQ(QueryWithSqlite(modelPath,
                                  "SELECT s.Name FROM Matter_SubMatter l JOIN Matter s ON s.Matter_ID = l.Matter_ID "
                                  "JOIN Matter p ON p.Matter_ID = l.SubMatter_ID WHERE p.Data_Type = 'Web Page'"),
                  one);
    }
}

// The road's program served by Apache does what the page's own buttons say, pressed by the names
// the page posts: Save stores the values typed, and Load, like Search (the button named Find),
// shows the row of the key typed.
TEST_F(DesignedFormProgramTest, TheWebRoadsPageStoresAndFindsARowWithItsOwnButtons)
{
    const WebRoadResult& road = WebRoad();
    ASSERT_TRUE(road.program.built) << road.program.Explain();
    const std::string missing = ApacheServer::MissingReason();
    if (!missing.empty())
        GTEST_SKIP() << missing;
    ApacheServer server(road.program.folder.GetString(), "CustomerRoad");
    ASSERT_TRUE(server.Running()) << server.Explain();
    const std::string database = server.Site() + "/db/Depot.mdb";
    const std::string token = "&_orvo_token=" + TokenOfPage(HttpRequest(server.Url(), "GET").body);
    const auto post = [&](const std::string& values, const std::string& button) {
        const HttpAnswer answer = HttpRequest(server.Url(), "POST", values + "&" + button + token);
        EXPECT_EQ(answer.status, 200) << button << "\n" << answer.header << server.Explain();
        return answer;
    };
    const auto stored = [&] {
        return QueryWithSqlite(database.c_str(), "SELECT Customer_No || '|' || Customer_Name || '|' || City FROM "
                                                 "customers_htm ORDER BY rowid");
    };

    HttpAnswer answer = post("Customer_No=C1&Customer_Name=Ann&City=Kyiv", "Save=Save");
    EXPECT_NE(answer.body.find("The record is saved."), std::string::npos) << answer.body;
    EXPECT_EQ(stored(), std::vector<std::string>{"C1|Ann|Kyiv"});

    const auto shown = [](const HttpAnswer& page, const char* control) {
        const ParsedPage parsed = Parse(page.body);
        const ParsedControl* box = parsed.forms.empty() ? nullptr : ControlNamed(parsed.forms[0], control);
        return box ? box->value : std::string("(no box)");
    };
    for (const char* button : {"Load=Load", "Find=Search"}) {
        answer = post("Customer_No=C1&Customer_Name=&City=", button);
        EXPECT_EQ(shown(answer, "Customer_Name"), "Ann") << button << "\n" << answer.body;
        EXPECT_EQ(shown(answer, "City"), "Kyiv") << button << "\n" << answer.body;
    }
    EXPECT_EQ(stored(), std::vector<std::string>{"C1|Ann|Kyiv"});
}

} // namespace

// ---- Every data type on a web form ----

namespace {

// A table of the database Depot with a field of every data type the field list offers, its key a
// text; each field has its control on the page, of the kind a browser posts such a value from: a
// text box, a text area for the memo, a password box, a check box for the Boolean.
constexpr long kEveryTable = 900;
struct TypedField
{
    long id;
    const char* name;
    const char* type;
    const char* element; // the control of the page
    const char* control; // the control's tag and type
};
const TypedField kTypedFields[] = {
    {901, "Code", "Database Key Text", "e_code", "text"},
    {902, "Title", "Text", "e_title", "text"},
    {903, "Note", "Memo", "e_note", "textarea"},
    {904, "Secret", "Password", "e_secret", "password"},
    {905, "Count", "Long", "e_count", "text"},
    {906, "Rank", "Integer", "e_rank", "text"},
    {907, "Price", "Number", "e_price", "text"},
    {908, "Ratio", "Double", "e_ratio", "text"},
    {909, "Grade", "Char", "e_grade", "text"},
    {910, "Active", "Boolean", "e_active", "checkbox"},
    {911, "Start", "Time", "e_start", "text"},
    {912, "Born", "Date", "e_born", "text"},
};
const DesignedForm kEveryWebForm = {"web form of every type", 950, "Every Type Web", "Web Form", 2, "", nullptr};

void AddEveryTypeTable(GeneratorFixture& model)
{
    model.AddObject(kEveryTable, "Every Type", "Database Table", "Every_Type");
    AddMemberRow(40, kEveryTable);
    for (const TypedField& field : kTypedFields) {
        model.AddObject(field.id, field.name, field.type, field.name);
        AddMemberRow(kEveryTable, field.id);
    }
    ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Database_TableID = 900 WHERE Matter_ID BETWEEN 901 "
                    "AND 912");
}

// Beside it on the same web form, a table for each key type but Code's text key, each of its key
// and a text, made by the field list (the key's row marked, or none for the list's own automatic
// key "<table>_ID") and, where the list gives another type (madeAs), the key given its type in its
// definition form; their boxes are the page's text boxes "<page>_key" and "<page>_text" (elements
// from 6000). A Save New stores a record in each table, so every post gives each typed key one
// (defaultKey unless the test types another).
struct WebKeyTable
{
    const char* keyType;
    const char* madeAs;
    long table;
    const char* tableName;
    const char* keyName;
    const char* titleName;
    const char* page;
    const char* defaultKey; // "" for a number the database gives
    std::vector<std::pair<std::string, std::string>> keys; // typed ("" for a number the database gives), stored
};
bool IsWebAutoKey(const WebKeyTable& t) { return std::string(t.keyType).rfind("Database Auto Key", 0) == 0; }

std::string WebKeySqlQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}
// Keys at the length of their columns, each with an apostrophe.
const std::string kWebMemoKey = std::string(200, 'm') + "'" + std::string(99, 'n'); // 300 characters
const std::string kWebWideKey = std::string(254, 'w') + "'";

const WebKeyTable kWebKeyTables[] = {
    {"Database Key", "Database Key Text", 5510, "PlainWeb", "PlainWeb Code", "PlainWeb Text", "k_plain", "d",
     {{"O'Neil", "'O''Neil'"}, {"k 2", "'k 2'"}}},
    {"Database Key Text255", "Database Key Text", 5511, "WideWeb", "WideWeb Code", "WideWeb Text", "k_wide", "d",
     {{kWebWideKey, WebKeySqlQuoted(kWebWideKey)}, {"D'Arcy", "'D''Arcy'"}}},
    {"Database Key Memo", "Database Key Text", 5512, "MemoWeb", "MemoWeb Code", "MemoWeb Text", "k_memo", "d",
     {{kWebMemoKey, WebKeySqlQuoted(kWebMemoKey)}, {"O'Neil", "'O''Neil'"}}},
    {"Database Key TextMemo", "Database Key Text", 5513, "NoteWeb", "NoteWeb Code", "NoteWeb Text", "k_note", "d",
     {{"O'Neil", "'O''Neil'"}, {kWebMemoKey, WebKeySqlQuoted(kWebMemoKey)}}},
    {"Database Key Long", "Database Key Long", 5514, "LongWeb", "LongWeb Long", "LongWeb Text", "k_long", "5",
     {{"2147483647", "2147483647"}, {"-1", "-1"}}},
    {"Database Key Integer", "Database Key Long", 5515, "WholeWeb", "WholeWeb Long", "WholeWeb Text", "k_whole", "5",
     {{"-2147483648", "-2147483648"}, {"0", "0"}}},
    {"Database Auto Key", "Database Auto Key Long", 5516, "AutoWeb", "AutoWeb_ID", "AutoWeb Text", "k_auto", "",
     {{"", "1"}, {"", "2"}}},
    {"Database Auto Key Long", "Database Auto Key Long", 5517, "CountWeb", "CountWeb_ID", "CountWeb Text", "k_count", "",
     {{"", "1"}, {"", "2"}}},
};
std::string WebKeyElement(const WebKeyTable& t) { return std::string(t.page) + "_key"; }
std::string WebTextElement(const WebKeyTable& t) { return std::string(t.page) + "_text"; }

long WebFieldId(GeneratorFixture& model, const char* name)
{
    const std::vector<std::string> rows = QueryWithSqlite(
        model.Model().ModelPath(), ("SELECT Matter_ID FROM Matter WHERE Name = '" + std::string(name) + "'").c_str());
    return rows.empty() ? 0 : std::stol(rows[0]);
}

std::string WebDataType(GeneratorFixture& model, long id)
{
    const std::vector<std::string> rows = QueryWithSqlite(
        model.Model().ModelPath(), ("SELECT Data_Type FROM Matter WHERE Matter_ID = " + std::to_string(id)).c_str());
    return rows.empty() ? "" : rows[0];
}

// The key tables and their fields, made in the designer's session; their key types as the model
// keeps them and their key's and text's ids into made.
void AddWebKeyTables(GeneratorFixture& model, DesignerSession& session, DesignedWeb& made)
{
    for (const WebKeyTable& t : kWebKeyTables) {
        model.AddObject(t.table, t.tableName, "Database Table", t.tableName);
        AddMemberRow(40, t.table);
    }
    theApp.PrepareOpenedModel();
    for (const WebKeyTable& t : kWebKeyTables) {
        if (IsWebAutoKey(t))
            MakeFieldsInTheFieldList(session.pFrame, t.table, {t.titleName}, -1);
        else
            MakeFieldsInTheFieldList(session.pFrame, t.table, {t.keyName, t.titleName}, 0);
        const long key = WebFieldId(model, t.keyName), title = WebFieldId(model, t.titleName);
        EXPECT_EQ(WebDataType(model, key), t.madeAs) << t.keyName;
        if (std::string(t.madeAs) != t.keyType)
            RetypeInTheDefinitionForm(session.pFrame, key, t.keyType);
        made.keyTypes.push_back(WebDataType(model, key));
        made.keyFields.push_back({key, title});
    }
}

// The key tables' boxes placed on the web form with the designer's Edit-Box + Label, each table
// picked by its key in the chooser, in two columns to the right of the every-type boxes.
void PlaceWebKeyTables(CFormingMatterView* pView, const DesignedWeb& made)
{
    for (size_t n = 0; n < std::size(kWebKeyTables); ++n) {
        DialogScript dialogs;
        PickInTheChooser(dialogs, made.keyFields[n].first, kWebKeyTables[n].keyName);
        ASSERT_TRUE(UserCommand(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL)) << kWebKeyTables[n].keyName;
        // Beside the boxes of every type (to x 350), the second column below the default buttons.
        const int x = n < 4 ? 460 : 640, y = n < 4 ? -60 - 100 * (int)n : -190 - 100 * (int)(n - 4);
        ClickInDesigner(pView, x, y);
        pView->UpdateWindow();
    }
}

// What the page captures of the key tables' boxes: each box to its element.
void CaptureWebKeyElements(GeneratorFixture& model, const DesignedWeb& made)
{
    for (size_t n = 0; n < std::size(kWebKeyTables); ++n) {
        const std::string element[] = {WebKeyElement(kWebKeyTables[n]), WebTextElement(kWebKeyTables[n])};
        const long fields[] = {made.keyFields[n].first, made.keyFields[n].second};
        for (int i = 0; i < 2; ++i) {
            const long id = 6000 + 2 * (long)n + i;
            model.AddObject(id, element[i].c_str(), "Web Element", element[i].c_str());
            GeneratorFixture::SetFormItemColumn(kEveryWebForm.id, fields[i], "Web_SubMatter_ID", IntToText((int)id));
        }
    }
}

std::string EveryTypePage(const std::map<std::string, std::string>& buttons)
{
    std::string page = "<html><head><title>Every type</title></head><body>\n<form name=\"every\" action=\"x\">\n";
    for (const TypedField& field : kTypedFields)
        page += std::string(field.control) == "textarea"
                    ? std::string("<textarea name=\"") + field.element + "\"></textarea>\n"
                    : std::string("<input type=\"") + field.control + "\" name=\"" + field.element + "\">\n";
    for (const WebKeyTable& t : kWebKeyTables)
        page += "<input type=\"text\" name=\"" + WebKeyElement(t) + "\">\n<input type=\"text\" name=\"" +
                WebTextElement(t) + "\">\n";
    for (const auto& [kind, name] : buttons)
        page += "<input type=\"submit\" name=\"" + name + "\" value=\"" + kind + "\">\n";
    return page + "</form>\n</body></html>\n";
}

// The web form made in the designer (its opening's Save New and Search, the boxes of every field
// from the chooser), a Save Existed button placed after them; generated as Web Software and built
// with GCC (compiler: empty) or clang.
DesignedWeb MakeEveryTypeWeb(bool clang)
{
    DesignedWeb made;
    GeneratorFixture model;
    {
        DesignerSession session(model);
        AddEveryTypeTable(model);
        DesignerSession::AddForm(model, kEveryWebForm);
        AddWebKeyTables(model, session, made);
        DesignForm(session.pFrame, kEveryWebForm, true, 901, "Code", true,
                   [&](CFormingMatterView* pView) { PlaceWebKeyTables(pView, made); });
    }
    CaptureWebKeyElements(model, made);
    for (size_t i = 0; i < std::size(kTypedFields); ++i) {
        const long element = 3000 + (long)i;
        model.AddObject(element, kTypedFields[i].element, "Web Element", kTypedFields[i].element);
        GeneratorFixture::SetFormItemColumn(kEveryWebForm.id, kTypedFields[i].id, "Web_SubMatter_ID", IntToText(element));
    }
    model.AddObject(2999, "Every Page", "Web Page", "Every_Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\every.htm' WHERE Matter_ID = 2999");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (2999, "
                    "950, '')");
    for (const auto& [kind, id] : RowsOfForm(model, kEveryWebForm.id))
        if (kind.rfind("Button", 0) == 0)
            for (std::string name : QueryWithSqlite(
                     model.Model().ModelPath(), ("SELECT Name FROM Matter WHERE Matter_ID = " + std::to_string(id)).c_str())) {
                std::replace(name.begin(), name.end(), ' ', '_');
                made.buttons[kind] = name + "_" + std::to_string(id);
            }
    std::unique_ptr<ClangBuilds> clangBuilds;
    if (clang)
        clangBuilds = std::make_unique<ClangBuilds>();
    made.program = GenerateAndBuildWebProgram(model, 1, clang ? "EveryTypeClang" : "EveryType",
                                              {{"every.htm", EveryTypePage(made.buttons)}});
    return made;
}

const DesignedWeb& EveryWeb()
{
    static DesignedWeb web = MakeEveryTypeWeb(false);
    return web;
}

std::string EveryDatabase(const DesignedWeb& web) { return (web.program.folder + "/db/Depot.mdb").GetString(); }

// A value as a browser sends it in a form's body.
std::string Sent(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string sent;
    for (unsigned char c : text)
        sent += std::isalnum(c) || c == '-' || c == '.' || c == '_' ? std::string(1, (char)c)
                : c == ' '                                           ? std::string("+")
                                                                     : std::string{'%', hex[c >> 4], hex[c & 15]};
    return sent;
}

// The body of a form with the values typed (by element; a check box is sent only when ticked, as a
// browser sends it) and the button of that kind pressed.
std::string EveryBody(const DesignedWeb& web, const std::map<std::string, std::string>& typed, const char* kind)
{
    std::string body;
    for (const TypedField& field : kTypedFields) {
        const auto value = typed.find(field.element);
        if (std::string(field.control) == "checkbox") {
            if (value != typed.end() && !value->second.empty())
                body += std::string(field.element) + "=on&";
            continue;
        }
        body += std::string(field.element) + "=" + (value == typed.end() ? "" : Sent(value->second)) + "&";
    }
    for (const WebKeyTable& t : kWebKeyTables) {
        const auto key = typed.find(WebKeyElement(t)), text = typed.find(WebTextElement(t));
        body += WebKeyElement(t) + "=" + Sent(key == typed.end() ? t.defaultKey : key->second) + "&" + WebTextElement(t) +
                "=" + (text == typed.end() ? "" : Sent(text->second)) + "&";
    }
    const auto button = web.buttons.find(kind);
    EXPECT_NE(button, web.buttons.end()) << kind;
    return button == web.buttons.end() ? body : body + button->second + "=x";
}

// What the page shows in each control (a check box: "on" when ticked, else empty).
std::map<std::string, std::string> Shown(const std::string& html)
{
    std::map<std::string, std::string> shown;
    const ParsedPage page = Parse(html);
    if (page.forms.empty())
        return shown;
    for (const TypedField& field : kTypedFields)
        if (const ParsedControl* control = ControlNamed(page.forms.back(), field.element))
            shown[field.element] = std::string(field.control) == "checkbox" ? (control->checked ? "on" : "") : control->value;
    return shown;
}

// The stored row, a column each as SQLite quotes it (NULL as "NULL", a number with every digit it
// keeps, a date as the database keeps it), the memo by its length, the password by the beginning
// of its hash.
std::vector<std::string> StoredRow(const DesignedWeb& web)
{
    return QueryWithSqlite(
        EveryDatabase(web).c_str(),
        "SELECT quote(Code) || '|' || quote(Title) || '|' || ifnull(length(Note), 'NULL') || '|' || "
        "ifnull(substr(Secret, 1, 14), 'NULL') || '|' || quote(Count) || '|' || quote(Rank) || '|' || quote(Price) || "
        "'|' || quote(Ratio) || '|' || quote(Grade) || '|' || quote(Active) || '|' || quote(Start) || '|' || "
        "quote(Born) FROM Every_Type ORDER BY rowid");
}

// The stored row's key and the values a user reads as typed, by sqlite3.
std::vector<std::string> StoredKeyAndTitle(const std::string& database)
{
    return QueryWithSqlite(database.c_str(), "SELECT Code || '|' || Title || '|' || Start || '|' || Born FROM Every_Type");
}

class EveryTypeWebTest : public OrvoTest
{
protected:
    static const DesignedWeb& Web() { return EveryWeb(); }
    static CgiAnswer Post(const std::map<std::string, std::string>& typed, const char* kind)
    {
        CgiRequest request;
        request.method = "POST";
        request.body = EveryBody(Web(), typed, kind);
        request.environment = "TZ=UTC0";
        return RunCgiRequest(Web().program.program, request);
    }
    static void Clear()
    {
        ExecuteOnDatabase(EveryDatabase(Web()), "DELETE FROM Every_Type");
        // The database numbers an automatic key from 1 again.
        for (const WebKeyTable& t : kWebKeyTables)
            ExecuteOnDatabase(EveryDatabase(Web()), (std::string("DELETE FROM [") + t.tableName +
                                                     "]; DELETE FROM sqlite_sequence WHERE name = '" + t.tableName + "'")
                                                        .c_str());
    }
};

// Every value typed as a user types it is stored exactly, shown again exactly by Search (the
// form's Load) after Save New, and changed exactly by Save Existed: whole numbers at both ends of
// their range, numbers in their own shortest format, one character, a memo and a text of the
// characters their columns keep (65,535 and 255), a time of day, dates before 1970 and after 2038 and a leap day; the
// password is kept as its hash and never shown.
TEST_F(EveryTypeWebTest, EveryValueTypedIsStoredShownAgainAndChangedExactly)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain() << Web().program.buildLog;
    EXPECT_EQ(Web().program.nFlagged, 0) << Web().program.Explain();
    Clear();
    const std::string memo = std::string(65534, 'm') + "\xC3\xA9";
    const std::map<std::string, std::string> typed = {
        {"e_code", "K1"},          {"e_title", std::string(254, 't') + "\xE4\xB8\xAD"}, {"e_note", memo},
        {"e_secret", "s3cret"},    {"e_count", "-2147483648"},   {"e_rank", "2147483647"},
        {"e_price", "1500.50"},    {"e_ratio", "0.30000000000000004"}, {"e_grade", "x"},
        {"e_active", "on"},        {"e_start", "18:30"},         {"e_born", "1960-02-29"},
    };
    CgiAnswer answer = Post(typed, "Button Save");
    EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.header << answer.body.substr(0, 300);
    // A number shows in its own format, the same after Save and after Load: 1500.50 is 1500.5.
    std::map<std::string, std::string> expected = typed;
    expected["e_price"] = "1500.5";
    expected["e_secret"] = "";
    EXPECT_EQ(Shown(answer.body), expected);
    const std::vector<std::string> stored = StoredRow(Web());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], "'K1'|'" + std::string(254, 't') + "\xE4\xB8\xAD'|65535|pbkdf2-sha256$|-2147483648|2147483647|"
                             "1500.5|3.00000000000000044408e-01|'x'|1|'1899-12-30 18:30:00.000'|'1960-02-29 00:00:00.000'");
    answer = Post({{"e_code", "K1"}}, "Button Load");
    EXPECT_EQ(Shown(answer.body), expected) << answer.body.substr(0, 300);

    // Save Existed changes exactly what is typed anew: seconds of a time, a date after 2038, a box
    // left unticked, a number emptied, which is stored as NULL.
    std::map<std::string, std::string> changed = expected;
    changed["e_start"] = "07:05:09";
    changed["e_born"] = "2039-01-19 03:14";
    changed["e_active"] = "";
    changed["e_count"] = "";
    changed["e_ratio"] = "-1e-300";
    answer = Post(changed, "Button Save Existed");
    EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.body.substr(0, 300);
    const std::vector<std::string> updated = StoredRow(Web());
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0], "'K1'|'" + std::string(254, 't') + "\xE4\xB8\xAD'|65535|pbkdf2-sha256$|NULL|2147483647|"
                              "1500.5|-1.0e-300|'x'|0|'1899-12-30 07:05:09.000'|'2039-01-19 03:14:00.000'");
    answer = Post({{"e_code", "K1"}}, "Button Load");
    EXPECT_EQ(Shown(answer.body), changed) << answer.body.substr(0, 300);
}

// A box left empty is no value: every non-key field is stored as NULL (the unticked Boolean as
// FALSE) and shows empty again at Load, also where the row held values before Save Existed.
TEST_F(EveryTypeWebTest, EmptyBoxesAreStoredAsNullAndShowEmpty)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    Clear();
    const std::map<std::string, std::string> empty = {{"e_code", "K2"}};
    CgiAnswer answer = Post(empty, "Button Save");
    EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.body.substr(0, 300);
    const std::string nothing = "'K2'|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|0|NULL|NULL";
    EXPECT_EQ(StoredRow(Web()), std::vector<std::string>{nothing});
    std::map<std::string, std::string> shown;
    for (const TypedField& field : kTypedFields)
        shown[field.element] = "";
    shown["e_code"] = "K2";
    answer = Post(empty, "Button Load");
    EXPECT_EQ(Shown(answer.body), shown);
    // Values given, then taken away again by Save Existed with empty boxes.
    ExecuteOnDatabase(EveryDatabase(Web()), "UPDATE Every_Type SET Title = 'T', Count = 5, Price = 2.5, Grade = 'g', "
                                            "Active = 1, Born = '2001-01-01 00:00:00'");
    answer = Post(empty, "Button Save Existed");
    EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.body.substr(0, 300);
    EXPECT_EQ(StoredRow(Web()), std::vector<std::string>{nothing});
}

// A value that is none of its type's is refused once, at Save, naming its field, and nothing is
// stored: a number with other characters or out of its range, more than one character for a Char,
// a time of day or a date that is none, a text or a memo longer than its column (a memo of 100,000
// characters among them).
TEST_F(EveryTypeWebTest, AValueThatDoesNotParseIsRefusedNamingItsFieldAndNothingIsStored)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    const std::pair<const char*, std::string> refused[] = {
        {"e_count", "12abc"},  {"e_rank", "2147483648"}, {"e_price", "1,5"},   {"e_ratio", "abc"},
        {"e_grade", "ab"},     {"e_grade", "\xC3\xA9"},  {"e_start", "25:00"}, {"e_start", "18:3"},
        {"e_born", "2023-02-29"}, {"e_title", std::string(256, 't')}, {"e_note", std::string(100000, 'm')},
    };
    for (const auto& [element, value] : refused) {
        Clear();
        const CgiAnswer answer = Post({{"e_code", "K3"}, {element, value}}, "Button Save");
        EXPECT_EQ(answer.header.rfind("Status: 400", 0), 0u) << element << " " << value << ": " << answer.header;
        EXPECT_NE(answer.body.find(std::string("'") + element + "'"), std::string::npos) << answer.body;
        EXPECT_TRUE(StoredRow(Web()).empty()) << element << " " << value;
    }
}

// A key of each key type on the web form: Save New stores each key typed exactly (a key the
// database numbers: the number it gives, which the page then shows), Search by the keys shows each
// table's record and Save Existed changes each record of its key, that record alone.
TEST_F(EveryTypeWebTest, AKeyOfEveryKeyTypeIsStoredFoundAndChanged)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain() << Web().program.buildLog;
    ASSERT_EQ(Web().keyTypes.size(), std::size(kWebKeyTables));
    for (size_t n = 0; n < std::size(kWebKeyTables); ++n)
        EXPECT_EQ(Web().keyTypes[n], kWebKeyTables[n].keyType);
    const std::string database = EveryDatabase(Web());
    auto rows = [&](const WebKeyTable& t) {
        return QueryWithSqlite(database.c_str(), (std::string("SELECT quote([") + t.keyName + "]) || '|' || quote([" +
                                                  t.titleName + "]) FROM [" + t.tableName + "] ORDER BY rowid")
                                                     .c_str());
    };
    auto shown = [&](const CgiAnswer& answer, const std::string& element) {
        const ParsedPage page = Parse(answer.body);
        const ParsedControl* control = page.forms.empty() ? nullptr : ControlNamed(page.forms.back(), element);
        return control ? control->value : std::string("(no control)");
    };
    // The keys of the i-th record of every table (the number given for a key the database numbers)
    // and a text for each.
    auto typed = [&](size_t i, const std::string& text, bool given) {
        std::map<std::string, std::string> values{{"e_code", "W" + std::to_string(i)}};
        for (const WebKeyTable& t : kWebKeyTables) {
            values[WebKeyElement(t)] = !t.keys[i].first.empty() ? t.keys[i].first : given ? t.keys[i].second : "";
            values[WebTextElement(t)] = text;
        }
        return values;
    };
    Clear();
    std::vector<std::vector<std::string>> expected(std::size(kWebKeyTables));
    for (size_t i = 0; i < 2; ++i) {
        const std::string title = "Title " + std::to_string(i);
        const CgiAnswer answer = Post(typed(i, title, false), "Button Save");
        EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << PageText(answer).substr(0, 600);
        for (size_t n = 0; n < std::size(kWebKeyTables); ++n) {
            const WebKeyTable& t = kWebKeyTables[n];
            expected[n].push_back(t.keys[i].second + "|'" + title + "'");
            EXPECT_EQ(rows(t), expected[n]) << t.keyType << " Save";
            EXPECT_EQ(shown(answer, WebKeyElement(t)), t.keys[i].first.empty() ? t.keys[i].second : t.keys[i].first)
                << t.keyType << " Save";
        }
    }
    for (size_t i = 0; i < 2; ++i) {
        CgiAnswer answer = Post(typed(i, "", true), "Button Load");
        for (const WebKeyTable& t : kWebKeyTables)
            EXPECT_EQ(shown(answer, WebTextElement(t)), "Title " + std::to_string(i)) << t.keyType << " Search " << i;
        const std::string changed = "Changed " + std::to_string(i);
        answer = Post(typed(i, changed, true), "Button Save Existed");
        EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << PageText(answer).substr(0, 600);
        for (size_t n = 0; n < std::size(kWebKeyTables); ++n) {
            expected[n][i] = kWebKeyTables[n].keys[i].second + "|'" + changed + "'";
            EXPECT_EQ(rows(kWebKeyTables[n]), expected[n]) << kWebKeyTables[n].keyType << " Save Existed";
        }
    }
}

// The same form built with clang (warnings are errors) answers alike; and the program built with
// GCC, served by Apache as deployed, stores what a browser sends and shows it again at Search.
TEST_F(EveryTypeWebTest, ClangBuildsTheFormAndApacheServesIt)
{
    const DesignedWeb clang = MakeEveryTypeWeb(true);
    ASSERT_TRUE(clang.program.built) << clang.program.Explain() << clang.program.buildLog;
    EXPECT_EQ(clang.program.nFlagged, 0) << clang.program.Explain();
    EXPECT_NE(clang.program.buildLog.find("clang"), std::string::npos) << clang.program.buildLog;
    ExecuteOnDatabase(EveryDatabase(clang), "DELETE FROM Every_Type");
    for (const WebKeyTable& t : kWebKeyTables)
        ExecuteOnDatabase(EveryDatabase(clang), (std::string("DELETE FROM [") + t.tableName + "]").c_str());
    CgiRequest request;
    request.method = "POST";
    request.environment = "TZ=UTC0";
    request.body = EveryBody(clang, {{"e_code", "C1"}, {"e_title", "Ann"}, {"e_start", "18:30"}, {"e_born", "1960-02-29"}},
                             "Button Save");
    EXPECT_NE(PageText(RunCgiRequest(clang.program.program, request)).find("The record is saved."), std::string::npos);
    EXPECT_EQ(StoredKeyAndTitle(EveryDatabase(clang)),
              std::vector<std::string>{"C1|Ann|1899-12-30 18:30:00.000|1960-02-29 00:00:00.000"});

    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    const std::string missing = ApacheServer::MissingReason();
    if (!missing.empty())
        GTEST_SKIP() << missing;
    Clear();
    ApacheServer server(Web().program.folder.GetString(), "EveryType");
    ASSERT_TRUE(server.Running()) << server.Explain();
    const std::string database = server.Site() + "/db/Depot.mdb";
    const HttpAnswer page = HttpRequest(server.Url(), "GET");
    const std::string token = "&_orvo_token=" + TokenOfPage(page.body);
    const std::map<std::string, std::string> typed = {{"e_code", "A1"},       {"e_title", "Zo\xC3\xAB"},
                                                      {"e_count", "-7"},      {"e_price", "1500.50"},
                                                      {"e_grade", "q"},       {"e_active", "on"},
                                                      {"e_start", "18:30:15"}, {"e_born", "2040-12-31 23:59"}};
    HttpAnswer answer = HttpRequest(server.Url(), "POST", EveryBody(Web(), typed, "Button Save") + token);
    ASSERT_EQ(answer.status, 200) << answer.header << server.Explain();
    EXPECT_NE(answer.body.find("The record is saved."), std::string::npos) << answer.body.substr(0, 300);
    EXPECT_EQ(StoredKeyAndTitle(database), std::vector<std::string>{"A1|Zo\xC3\xAB|1899-12-30 18:30:15.000|2040-12-31 23:59:00.000"});
    answer = HttpRequest(server.Url(), "POST", EveryBody(Web(), {{"e_code", "A1"}}, "Button Load") + token);
    std::map<std::string, std::string> shown = typed;
    shown["e_price"] = "1500.5";
    for (const char* empty : {"e_note", "e_secret", "e_rank", "e_ratio"})
        shown[empty] = "";
    EXPECT_EQ(Shown(answer.body), shown) << answer.body.substr(0, 300);
}

} // namespace
