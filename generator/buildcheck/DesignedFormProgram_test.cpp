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
// into Save New, Submit and Search, then the boxes) is pictured offscreen in its definition form
// and designer; the page it stands for is added and captured onto its table with the directory's
// commands, and the web program made of the page answers requests as a CGI program. The web road
// of the documents is walked from an empty model through the directory's Add-Node commands, the
// page's capture and Web Software, and its program is built and serves the page, whose own
// buttons store and find a row; walked onto a table made first through its field list, the page's
// Save Existed changes the row saved.
// Before all of it the table's town field is renamed "City" in its definition form, typed with a
// no-break space after it, which the name box leaves out.

#include "testing/ApacheServer.h"
#include "testing/HeadlessBrowser.h"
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
#include "dialogs/FieldNameListDlg.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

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
// nothing failed and shows no caution or error, also not of the default buttons left unlinked
// (the form view's Add and Change open no dialog).
TEST_F(DesignedFormProgramTest, TheDesignersOwnRowsGenerateAndBuild)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    // What the designer's own commands made asks nothing of the designer.
    EXPECT_EQ(CautionsAndErrors(Program().boxes), std::vector<CString>{}) << Program().Explain();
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

// ---- Forms with their buttons in a row ----

// A table of visits with a field of every type, two of them "Start Time" and "Birth Date", and a
// form view and a dialog on it, each opened new after the directory's No to its question on the
// buttons (the form view's in a row at its top), the table's key placed from the chooser by Edit-Box + Label and the
// Yes placing its other fields with theirs, side by side or one under the other. Fourteen fields
// reach below the part of the form the designer's window shows, whose labels it never draws. The
// generated forms show every button and label whole inside the form's own frame, none over
// another, each label as wide as its text; and on the offscreen screen, laid out at the form's
// own size as the program lays it out, each label's text in the font it is shown with fits its
// rectangle, so it never breaks into a first word alone.
constexpr long kVisit = 560;
// The form, its template, the directory's answer on its buttons (1 a row at the top, 2 a column at
// the left, 0 none asked: a column at the right) and where on it the boxes are placed (in the
// designer's units). The dialog's boxes begin below its buttons; the last form's first box stands
// beside its column of buttons, and the labels left of the boxes would lie over the buttons where
// the placement did not take them clear of them.
struct RowForm
{
    DesignedForm form;
    const char* dialogTemplate;
    int buttonsInRow;
    int boxesX, boxesY;
    const char* picturedAs; // the picture's name: build/screenshots/visit-<picturedAs>-<arrangement>.png
};
const RowForm kRowForms[] = {
    {{"form view in a row", 760, "Visit Form", "Form On Menu", 0, "IDC_VISIT_FORM_760VIEW_FORM_", nullptr},
     "IDD_VISIT_FORM_760VIEW_FORM", 1, 40, -250, "form"},
    {{"dialog", 800, "Visit Dialog", "Dialog On Menu", 1, "IDC_VISIT_DIALOG_800DLG_FORM_",
      "IDD_VISIT_DIALOG_800DLG_DIALOG"},
     "IDD_VISIT_DIALOG_800DLG_DIALOG", 0, 40, -450, "dialog"},
    {{"form view with its buttons on the left", 840, "Visit Side Form", "Form On Menu", 0,
      "IDC_VISIT_SIDE_FORM_840VIEW_FORM_", nullptr},
     "IDD_VISIT_SIDE_FORM_840VIEW_FORM", 2, 200, -40, "form-buttons-left"},
};

// One control of a generated dialog template: its statement, its text and its rectangle.
struct TemplateControl
{
    std::string statement, text;
    int x, y, cx, cy;
};

// The frame and the controls of the dialog template `name` in a generated resource script.
bool ReadDialogTemplate(const std::string& script, const std::string& name, CSize& frame,
                        std::vector<TemplateControl>& controls)
{
    std::ifstream in(script);
    const std::regex head("^" + name + " DIALOG\\s+\\d+,\\s*\\d+,\\s*(\\d+),\\s*(\\d+)");
    const std::regex control("^\\s+(\\w+)\\s+(?:\"([^\"]*)\",)?\\w+,(-?\\d+),(-?\\d+),(\\d+),(\\d+)");
    std::string line;
    std::smatch match;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!inside) {
            if (std::regex_search(line, match, head)) {
                frame = CSize(std::stoi(match[1]), std::stoi(match[2]));
                inside = true;
            }
        } else if (line == "END") {
            return true;
        } else if (std::regex_search(line, match, control)) {
            controls.push_back({match[1], match[2], std::stoi(match[3]), std::stoi(match[4]), std::stoi(match[5]),
                                std::stoi(match[6])});
        }
    }
    return false;
}

// The template's controls as the screen shows them: laid out with the base units the program
// takes for it in a window of the form's own size, each label's text measured in its font.
void ExpectEveryLabelShownWholeOnScreen(const ResDialogTemplate& tmpl, const char* title, const char* picturedAs,
                                        int arrangement)
{
    std::unique_ptr<CQtFrontEnd> frontEnd = AttachTestFrontEnd(false);
    const CSize units = AfxTemplateBaseUnits(tmpl);
    CRect frame(0, 0, tmpl.cx, tmpl.cy);
    AfxMapDialogRect(&frame, units);
    CWnd form;
    ASSERT_TRUE(form.CreateEx(0, AFX_DIALOG_CLASS, title, WS_POPUP, 0, 0, frame.Width(), frame.Height(),
                              nullptr, nullptr));
    ::SendMessage(form.m_hWnd, WM_SETFONT, (WPARAM)AfxDialogFontHandle(tmpl), FALSE);
    ASSERT_TRUE(AfxCreateTemplateControls(form.m_hWnd, tmpl, units));
    // Pictured as the window would show it: the peer painted off the screen.
    frontEnd->Flush();
    QWidget* pForm = frontEnd->PeerWidget(form.m_hWnd);
    ASSERT_NE(pForm, nullptr) << title;
    const QString picture = QString("visit-%1-%2.png")
                                .arg(picturedAs)
                                .arg(arrangement == IDNO ? "side-by-side" : "one-under-another");
    EXPECT_TRUE(SaveScreenshotImage(pForm->grab().toImage(), picture.toUtf8().constData())) << picture.toStdString();
    int labels = 0;
    for (const ResDialogControl& c : tmpl.controls) {
        if (!AfxIsTextLabel(c))
            continue;
        ++labels;
        auto* pLabel = qobject_cast<QLabel*>(frontEnd->PeerWidget(::GetDlgItem(form.m_hWnd, (int)c.id)));
        ASSERT_NE(pLabel, nullptr) << c.text;
        const int needed = QFontMetrics(pLabel->font()).horizontalAdvance(pLabel->text());
        EXPECT_LE(needed, pLabel->contentsRect().width())
            << title << ": \"" << c.text << "\" is cut, in " << pLabel->font().family().toStdString() << " "
            << pLabel->font().pixelSize() << " px";
        EXPECT_TRUE(QRect(QPoint(0, 0), QSize(frame.Width(), frame.Height())).contains(pLabel->geometry()))
            << title << ": \"" << c.text << "\" outside the form";
    }
    EXPECT_EQ(labels, 14) << title;
    form.DestroyWindow();
}

// The row forms designed with their boxes arranged as answered (IDNO side by side, IDYES one
// under the other), generated and measured.
void ExpectTheRowFormsShownWhole(int arrangement)
{
    GeneratorFixture model;
    DesignerSession session(model);
    model.AddObject(kVisit, "Visit", "Database Table", "Visit");
    AddMemberRow(40, kVisit);
    // The price and the credit get boxes of two decimals (money names), which generate without a
    // word.
    const std::pair<const char*, const char*> fields[] = {
        {"Visit No", "Database Key Text"}, {"Guest Name", "Text"},     {"Note Memo", "Memo"},
        {"Secret Password", "Password"},   {"Visit Long", "Long"},     {"Size Integer", "Integer"},
        {"Price", "Number"},               {"Credit Double", "Double"}, {"Grade Char", "Char"},
        {"Active Boolean", "Boolean"},     {"Start Time", "Time"},     {"Birth Date", "Date"},
        {"Room Text", "Text"},             {"Nights Integer", "Integer"}};
    const long count = (long)std::size(fields);
    for (long i = 0; i < count; ++i) {
        CString programmingName = fields[i].first;
        programmingName.Replace(' ', '_');
        model.AddObject(kVisit + 1 + i, fields[i].first, fields[i].second, programmingName);
        AddMemberRow(kVisit, kVisit + 1 + i);
    }
    ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Database_TableID = " + IntToText((int)kVisit) +
                    " WHERE Matter_ID BETWEEN " + IntToText((int)kVisit + 1) + " AND " + IntToText((int)(kVisit + count)));
    model.m_yesNoAnswerFor = [arrangement](const CString& text) {
        return text.Find("arranged vertically") >= 0 ? arrangement : 0;
    };
    for (const RowForm& row : kRowForms) {
        const DesignedForm& form = row.form;
        DesignerSession::AddForm(model, form);
        long formId = form.id;
        // The directory's answer to its question on the buttons, which it asks as it opens the new
        // form.
        DefaultButtonsInRow = row.buttonsInRow;
        auto* pView = dynamic_cast<CFormingMatterView*>(
            session.pFrame->OpenFormDesigner(form.designerKind, "", CMatterObject::LoadOrCreate(formId), 0));
        ASSERT_NE(pView, nullptr) << form.title;
        pView->UpdateWindow();
        {
            DialogScript dialogs;
            PickInTheChooser(dialogs, kVisit + 1, "Visit No");
            ASSERT_TRUE(UserCommand(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL));
            ClickInDesigner(pView, row.boxesX, row.boxesY);
            pView->UpdateWindow();
        }
        session.pFrame->CloseAllChildren();
    }
    const GeneratedProgram program =
        GenerateAndBuild(model, "Visits", NormalizePath(AfxGetTempFolder() + "/visit forms program"));
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(CautionsAndErrors(program.boxes), std::vector<CString>{}) << program.Explain();
    const GeneratedResources resources(program);
    ASSERT_TRUE(resources.parsed) << (resources.table.GetErrors().empty() ? "" : resources.table.GetErrors()[0].Text().Str());

    for (const RowForm& row : kRowForms) {
        const char* title = row.form.title;
        CSize frame;
        std::vector<TemplateControl> controls;
        ASSERT_TRUE(ReadDialogTemplate((program.outputFolder + "/Visits.rc").GetString(), row.dialogTemplate, frame,
                                       controls))
            << title;
        ResDialogTemplate dialog;
        dialog.fontFace = "MS Sans Serif";
        dialog.fontSize = 8;
        std::vector<const TemplateControl*> shown;
        std::string layout;
        for (const TemplateControl& c : controls) {
            layout += c.statement + " \"" + c.text + "\" " + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                      std::to_string(c.cx) + "," + std::to_string(c.cy) + "\n";
            if (c.statement == "PUSHBUTTON" || c.statement == "LTEXT" || c.statement == "EDITTEXT")
                shown.push_back(&c);
        }
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](auto* c) { return c->statement == "PUSHBUTTON"; }), 6)
            << title << "\n" << layout;
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](auto* c) { return c->statement == "LTEXT"; }), count)
            << title << "\n" << layout;
        // The default buttons are laid out equally wide, and keep that width: the template ends a
        // button before a control that begins over it on its line.
        int widestButton = 0;
        for (const TemplateControl* c : shown)
            if (c->statement == "PUSHBUTTON")
                widestButton = std::max(widestButton, c->cx);
        for (const TemplateControl* c : shown) {
            if (c->statement == "PUSHBUTTON") {
                EXPECT_GE(c->cx + 1, widestButton) << title << ": " << c->text << " made narrower\n" << layout;
            }
        }
        // Every button and label inside the form's frame, within the margin of 7 units the frame
        // keeps around its controls, and showing its caption whole, a button's on its one line: a
        // button the template ended before a control placed over it would be too narrow for it.
        for (const TemplateControl* c : shown) {
            if (c->statement == "EDITTEXT")
                continue;
            EXPECT_TRUE(c->x >= 0 && c->y >= 0 && c->x + c->cx + 7 <= frame.cx && c->y + c->cy + 7 <= frame.cy)
                << title << ": " << c->text << " outside the form of " << frame.cx << " by " << frame.cy << "\n" << layout;
            ResDialogControl caption;
            caption.className = "STATIC";
            caption.text = c->text.c_str();
            caption.style = SS_LEFT;
            caption.cx = c->cx;
            caption.cy = c->statement == "PUSHBUTTON" ? 8 : c->cy;
            EXPECT_TRUE(AfxLabelFits(dialog, caption, CSize(6, 13))) << title << ": " << c->text << " is cut\n" << layout;
            // No button or label over another control, nor a box over a button.
            for (const TemplateControl* other : shown) {
                if (other == c || (other->statement == "EDITTEXT" && c->statement != "PUSHBUTTON"))
                    continue;
                EXPECT_FALSE(c->x < other->x + other->cx && other->x < c->x + c->cx && c->y < other->y + other->cy &&
                                 other->y < c->y + c->cy)
                    << title << ": " << c->text << " over " << other->text << "\n" << layout;
            }
        }
        const ResDialogTemplate* tmpl =
            resources.table.FindDialog((UINT)std::stoul(ResourceIdOf(program, row.dialogTemplate)));
        ASSERT_NE(tmpl, nullptr) << title;
        ExpectEveryLabelShownWholeOnScreen(*tmpl, title, row.picturedAs, arrangement);
    }
}

TEST(DesignedRowFormTest, TheButtonsAndLabelsLaidOutInARowShowWholeInsideTheForm)
{
    for (int arrangement : {IDNO, IDYES}) {
        SCOPED_TRACE(arrangement == IDNO ? "boxes side by side" : "boxes one under the other");
        ExpectTheRowFormsShownWhole(arrangement);
    }
}

// ---- The Chinese interface ----

// Whether a text holds a Chinese character (a CJK ideograph of the basic block, U+4E00 to U+9FFF,
// whose UTF-8 begins with E4 to E9).
bool HoldsChinese(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if ((unsigned char)text[i] >= 0xE4 && (unsigned char)text[i] <= 0xE9)
            return true;
    return false;
}

// In the Chinese interface the road of a form speaks Chinese: the designer's opening hint, its
// offer of the table's other fields (naming the table), its question on the boxes' arrangement,
// the build's notices and the box that says the release folder's database was kept aside; the
// buttons of every box and the check boxes of the field list read in Chinese as well.
TEST(ChineseInterfaceTest, TheTextsOfAFormsRoadAreChinese)
{
    GeneratorFixture model;
    DesignerSession session(model);
    NativeLanguageMode = 1;
    DesignerSession::AddForm(model, kForms[1]);
    long formId = kForms[1].id;
    auto* pView = dynamic_cast<CFormingMatterView*>(
        session.pFrame->OpenFormDesigner(0, "", CMatterObject::LoadOrCreate(formId), 0));
    ASSERT_NE(pView, nullptr);
    pView->UpdateWindow();
    {
        DialogScript dialogs;
        PickTheKeyInTheChooser(dialogs);
        ASSERT_TRUE(UserCommand(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL));
        ClickInDesigner(pView, 200, -60);
        pView->UpdateWindow();
    }
    session.pFrame->CloseAllChildren();
    std::vector<CString> boxes = model.BoxTexts();

    // The release folder holds a database of another program, which the build keeps aside.
    const CString release = NormalizePath(CString("C:\\Product_Released\\Chinese"));
    std::error_code ignored;
    std::filesystem::remove_all(release.GetString(), ignored);
    std::filesystem::create_directories((release + "/db").GetString());
    ExecuteOnDatabase((release + "/db/Depot.mdb").GetString(), "CREATE TABLE Other (Note TEXT)");
    const CString folder = NormalizePath(AfxGetTempFolder() + "/chinese forms program");
    std::filesystem::remove_all((folder + "/Chinese").GetString(), ignored);
    const GeneratedProgram program = RunGeneratorCommand(model, &COrvoApp::OnGenerateWindowSoftware, "Chinese",
                                                         folder + "/Chinese", TRUE, TRUE, IDNO, TRUE);
    ASSERT_TRUE(program.built) << program.Explain();
    boxes.insert(boxes.end(), program.boxes.begin(), program.boxes.end());
    std::string shown;
    for (const CString& box : boxes)
        shown += std::string("  [") + box.GetString() + "]\n";

    // Each text as the English interface begins it, and as the Chinese one does.
    struct Case
    {
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"In the upcoming dialog/form", "在这个对话框/视窗里"},
        {"Note! you did not select all field name", "注意! 你没有选择数据库表 'Customer' (ID = 500)"},
        {"Do You want to edit box", "你要把编辑框/单选按钮/复选框竖着排列吗?"},
        {"If your purely work Window XP system", "如果你的 Windows XP 系统"},
        {"exetute the designed software", "现在, 你可以试着运行设计好的软件!"},
        {"of the release folder does not hold the tables", "没有程序所需要的表和列"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [&](const CString& box) { return box.Find(c.english) >= 0; }))
            << c.english << "\n" << shown;
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const CString& box) { return box.Find(c.chinese) >= 0; }))
            << c.chinese << "\n" << shown;
    }
    for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
        EXPECT_TRUE(HoldsChinese(AfxMessageBoxButtonText(id))) << id << " " << AfxMessageBoxButtonText(id).GetString();
    const ResDialogTemplate* fieldList = AfxGetResourceTable().FindDialog(IDD_FIELD_NAME_LIST + 10000);
    ASSERT_NE(fieldList, nullptr);
    int checkBoxes = 0;
    for (const ResDialogControl& control : fieldList->controls)
        if (control.id >= IDC_FIELD_NO_DUPLICATE_FIRST && control.id < IDC_FIELD_NO_DUPLICATE_FIRST + 20) {
            ++checkBoxes;
            EXPECT_TRUE(HoldsChinese(control.text)) << control.text.GetString();
        }
    EXPECT_EQ(checkBoxes, 20);
}

// ---- The web road's commands ----

// The object directory's view in the frame, the active window.
CTreeView* ObjectDirectory(CMainFrame* pFrame)
{
    pFrame->OnObjectDirectory();
    CMDIChildWnd* child = pFrame->MDIGetActive();
    return child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
}

// A press and release of the left button at a logical point of the directory.
void ClickInDirectory(CTreeView* pView, CPoint point)
{
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    dc.LPtoDP(&point);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, point, MK_LBUTTON);
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, point, 0);
}

// A click on empty space of the directory, to the right of every node: the new node becomes a root.
void ClickOnEmptySpace(CTreeView* pView)
{
    ClickInDirectory(pView, CPoint(900, -30));
}

// A click on the middle of a node's box, where the view draws it now; FALSE when it shows no such
// node.
BOOL ClickOnNode(CTreeView* pView, const std::string& id)
{
    {
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        pView->OnDraw(&dc);
    }
    auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pView->GetContainer()->FindNode(id.c_str()));
    if (!pNode)
        return FALSE;
    ClickInDirectory(pView, pNode->m_rectNormal.CenterPoint());
    return TRUE;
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

// The ids of the model's objects of that name.
std::vector<std::string> IdsNamed(GeneratorFixture& model, const std::string& name)
{
    return QueryWithSqlite(model.Model().ModelPath(),
                           ("SELECT Matter_ID FROM Matter WHERE Name = '" + name + "' ORDER BY Matter_ID").c_str());
}

// Picks the entry of that name in a one-choice list (entries "name:id", or names, between ";") and
// accepts it; the first entry when none has the name.
void PickInSelectOne(CSelectOneDlg& dlg, const std::string& name)
{
    const std::string list = dlg.m_strNameList.GetString();
    int index = 0;
    for (size_t from = 0, n = 0; from <= list.size(); ++n) {
        const size_t end = std::min(list.find(';', from), list.size());
        const std::string entry = list.substr(from, end - from);
        if (entry.substr(0, entry.find(':')) == name) {
            index = (int)n;
            break;
        }
        from = end + 1;
    }
    UserSelect(IDC_SELECT_ONE_LIST, index);
    UserClick(IDC_SELECT_ONE_ACCEPT);
}

// Add-Node > Add  Database Table with its name typed and placed by a click on the database: the
// table's field list opens, the fields are typed one a line and the key's "no duplicate" box is
// ticked. FALSE when no field list was shown.
BOOL AddTableWithFields(CTreeView* pView, const std::string& database, const char* name,
                        const std::vector<const char*>& fields, int key)
{
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([name](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, name);
        UserClick(IDC_NAME_OK);
    });
    bool listed = false;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        listed = true;
        for (size_t n = 0; n < fields.size(); ++n)
            UserType(IDC_FIELD_NAME_FIRST + (int)n, fields[n]);
        UserClick(IDC_FIELD_NO_DUPLICATE_FIRST + key);
        UserClick(IDOK);
    });
    if (!UserCommand(ID_TREE_ADD_DATABASE_TABLE) || !ClickOnNode(pView, database))
        return FALSE;
    return listed;
}

// One of the directory's Add One Web Page commands with the file chosen in its file dialog and,
// for ( Use An Existed Database Data ), the table picked in its list; FALSE when the command is
// not enabled or asks for no table where one is given.
BOOL AddPageFromFile(UINT command, const CString& file, const char* table = nullptr)
{
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([file](CFileDialog&) {
        UserType(edt1, file);
        UserClick(IDOK);
    });
    bool tableAsked = false;
    if (table)
        dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
            tableAsked = true;
            PickInSelectOne(dlg, table);
        });
    return UserCommand(command) && (!table || tableAsked);
}

// How many buttons of each kind the model's web forms hold: the design steps the capture made
// of the page's submit buttons.
std::map<std::string, int> ButtonKinds(GeneratorFixture& model)
{
    std::map<std::string, int> kinds;
    for (const std::string& kind :
         QueryWithSqlite(model.Model().ModelPath(), "SELECT f.Item_Type FROM FORM_SUBMATTER f JOIN Matter w ON w.Matter_ID = "
                                                    "f.FormingMatter_ID WHERE w.Data_Type = 'Web Form' AND f.Item_Type "
                                                    "LIKE 'Button%'"))
        ++kinds[kind];
    return kinds;
}

// The page added last captured in its window: Go > Stage of Designing Web Page and the mouse over
// the page, which reads it twice and captures it; the key picked in the list of the page's fields
// where the capture asks for one (key nullptr: it must not ask). Then the page's windows close.
// What does not go as a user expects is told to fault.
void CapturePage(const char* key, const std::function<void(const std::string&)>& fault)
{
    SavedValue<int> stage{WebPageDesignStage};
    SavedValue<CString> orderKind{theOrderPageKind};
    theOrderPageKind.Empty();
    WebPageDesignStage = 0;
    CFrameWnd* pPageFrame = CIEHtmlFrame::OpenFrames().empty() ? nullptr : CIEHtmlFrame::OpenFrames().back();
    auto* pPage = pPageFrame ? dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView()) : nullptr;
    if (!pPage || !pPage->Page()) {
        fault("the added page did not open in its window");
        return;
    }
    pPageFrame->SendMessage(WM_COMMAND, 3110);
    if (WebPageDesignStage != 1)
        fault("Go > Stage of Designing Web Page did not turn the design stage on");
    bool keyAsked = false;
    {
        DialogScript dialogs;
        if (key)
            dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
                keyAsked = true;
                PickInSelectOne(dlg, key);
            });
        pPage->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
        pPage->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
        AfxPumpPendingMessages();
    }
    if (keyAsked != (key != nullptr))
        fault(key ? "the capture asked for no key" : "the capture asked for a key of a table that has one");
    WebPageDesignStage = 0;
    CIEHtmlFrame::CloseAll();
    AfxPumpPendingMessages();
}

// A page of a customer table that the model holds before the page: its boxes named as the table's
// fields, a Save New, a Search and a Save Existed button.
const char kSaveExistedPage[] = "<html><head><title>Customers</title></head><body>\n"
                                "<form name=\"customers\" action=\"customers.cgi\" method=\"post\">\n"
                                "<input type=\"text\" name=\"Customer_No\" id=\"Customer_No\">\n"
                                "<input type=\"text\" name=\"Customer_Name\" id=\"Customer_Name\">\n"
                                "<input type=\"text\" name=\"City\" id=\"City\">\n"
                                "<input type=\"submit\" name=\"SaveNew\" id=\"SaveNew\" value=\"Save New\">\n"
                                "<input type=\"submit\" name=\"Find\" id=\"Find\" value=\"Search\">\n"
                                "<input type=\"submit\" name=\"Change\" id=\"Change\" value=\"Save Existed\">\n"
                                "</form>\n</body></html>\n";

// ---- The web form ----

// A web form on the customer table made by the documents' road: a new dialog, which the designer
// opens with the dialog's default buttons; in its definition form its kind becomes "Web Form", and
// after OK its buttons are the web form's Save New, Submit and Search (a Load button); then the
// boxes come from the chooser. The page the form stands for holds a text box for each field, which
// the page's capture binds to the table's fields. The definition form and the designer are
// pictured on the offscreen screen for the documents.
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

const DesignedWeb& Web()
{
    static DesignedWeb web = [] {
        DesignedWeb made;
        GeneratorFixture model;
        TempFolder pages;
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
            frontEnd.reset();
            for (const std::string& row : QueryWithSqlite(
                     model.Model().ModelPath(), "SELECT f.Item_Type || '|' || m.FormShow_Name FROM FORM_SUBMATTER f JOIN Matter m "
                                                "ON m.Matter_ID = f.SubMatter_ID WHERE f.FormingMatter_ID = 800 AND f.Item_Type "
                                                "LIKE 'Button%' ORDER BY f.Y1 DESC"))
                made.shownButtons.push_back(row);
            // No command binds a form drawn in the designer to a page: a web program is made of a
            // captured page's form. So the page the form stands for is added and captured onto the
            // customer table by the web road's commands: the web server WWW at the root, Add One
            // Web Page ( Use An Existed Database Data ) with the page's file and the table picked,
            // and the page's capture, which binds each box to the table's field of its name.
            model.m_nYesNoAnswer = IDYES;
            CTreeView* pView = ObjectDirectory(session.pFrame);
            const auto fault = [](const std::string& what) { ADD_FAILURE() << what; };
            if (!pView || !AddRootNode(pView, ID_TREE_ADD_NODE, "WWW"))
                fault("no web server was added");
            if (!AddPageFromFile(ID_TREE_ADD_WEB_PAGE_EXISTING_DATA, pages.Write("customers.htm", kSaveExistedPage),
                                 "Customer"))
                fault("Add One Web Page did not add the page onto the customer table");
            CapturePage(nullptr, fault);
            session.pFrame->CloseAllChildren();
        }
        // The page's buttons post their own names.
        made.buttons = {{"Button Save", "SaveNew"}, {"Button Load", "Find"}};
        made.program = GenerateAndBuildWebProgram(model, 1, "CustomerWeb", {{"customers.htm", kSaveExistedPage}});
        return made;
    }();
    return web;
}

// The request body of the values typed (key, name, city; nullptr leaves a box empty) and the button
// of that kind pressed.
std::string WebBody(std::vector<const char*> values, const char* kind)
{
    std::string body;
    const char* const boxes[] = {"Customer_No", "Customer_Name", "City"};
    for (size_t i = 0; i < std::size(boxes); ++i)
        body += std::string(boxes[i]) + "=" + (i < values.size() && values[i] ? values[i] : "") + "&";
    const auto button = Web().buttons.find(kind);
    EXPECT_NE(button, Web().buttons.end()) << kind;
    return button == Web().buttons.end() ? body : body + button->second + "=x";
}

// The designer's opening gave the web form Save New, Submit and Search. Through the request handler
// of the web program made of the page the form stands for, captured onto the customer table: Save
// New stores the values typed, and Search shows the row of the key typed.
TEST_F(DesignedFormProgramTest, TheWebFormsSearchFindsTheRowSaved)
{
    const DesignedWeb& web = Web();
    // The dialog's default buttons became the web form's when its kind changed.
    EXPECT_EQ(web.shownButtons,
              (std::vector<std::string>{"Button Save|Save New", "Button Submit|Submit", "Button Load|Search"}));
    ASSERT_TRUE(web.program.built) << web.program.Explain();
    EXPECT_EQ(web.program.nFlagged, 0) << web.program.Explain();
    EXPECT_EQ(CautionsAndErrors(web.program.boxes), std::vector<CString>{}) << web.program.Explain();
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
        for (const auto& [control, value] : {std::pair{"Customer_Name", name}, std::pair{"City", city}}) {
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

// The fields of the customer table made through the field list; the first is its key.
const std::vector<const char*> kRoadFields = {"Customer_No", "Customer_Name", "City"};

// Which road is walked.
struct WebRoadWay
{
    const char* project;
    const char* page;
    // The page's table made first, through the directory's field list, and the page added onto it
    // with ( Use An Existed Database Data ); else the capture makes the table, asked for its key
    // (( Create A New  Database Table )).
    bool tableFirst;
    // The object directory pictured after the capture for the documents, or nullptr.
    const char* picture;
};

struct WebRoadResult
{
    // Each step's outcome, for the test to judge; empty when the step went as a user expects.
    std::vector<std::string> faults;
    WebProgram program;
    // The model's tables and web forms, each name followed by ";", and the kinds of the design
    // steps made of the page's buttons, each with its count.
    std::string table, form;
    std::map<std::string, int> buttonKinds;
};

// Where the web road starts: an empty model in the Designing phase, the designer's page file in a
// project folder of its own, the main frame made and its object directory open.
struct WebRoadStart
{
    GeneratorFixture model;
    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> language{NativeLanguageMode};
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    TempFolder home;
    CString pageFile;
    CMainFrame* pFrame = nullptr;
    CTreeView* pView = nullptr;

    explicit WebRoadStart(const char* page = kRoadPage)
    {
        theApp.m_nWorkingPhase = 2;
        NativeLanguageMode = 0;
        theApp.m_strProjectFolder = home.Path();
        pageFile = home.Write("customers.htm", page);
        model.m_nYesNoAnswer = IDYES;
        pFrame = model.MakeMainFrame();
        theApp.PrepareOpenedModel();
        pView = ObjectDirectory(pFrame);
    }
};

// The road of the documents, each step a command of the program: in an empty model, Add-Node >
// Add  Database, (for the road onto a table made first: Add-Node > Add  Database Table under it,
// with its fields typed in its field list), Add-Node > Add  Object named WWW (the web server),
// both at the root; Add-Node > Add  One Web Page with the designer's HTML file (the table picked
// where the page uses it); in the page's window Go > Stage of Designing Web Page and the mouse
// over the page, which captures it (the key picked in the list of the page's fields, where the
// capture makes the table); then File > Code Generator > Web Software (for Apache Server) writes
// and builds the program.
WebRoadResult WalkWebRoad(const WebRoadWay& way)
{
    WebRoadResult made;
    auto fault = [&made](const std::string& what) { made.faults.push_back(what); };
    WebRoadStart start(way.page);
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

    // The database (with its table, on the road onto a table made first) and the web server.
    if (!AddRootNode(pView, ID_TREE_ADD_DATABASE, "Depot"))
        fault("Add-Node > Add  Database is not enabled in an empty model");
    if (way.tableFirst) {
        const std::vector<std::string> depot = IdsNamed(model, "Depot");
        if (depot.size() != 1 || !AddTableWithFields(pView, depot[0], "Customer", kRoadFields, 0))
            fault("Add-Node > Add  Database Table under Depot showed no field list");
        const std::vector<std::string> fields = QueryWithSqlite(
            model.Model().ModelPath(), "SELECT f.Name || ' ' || f.Data_Type FROM Matter_SubMatter l JOIN Matter t ON "
                                       "t.Matter_ID = l.Matter_ID JOIN Matter f ON f.Matter_ID = l.SubMatter_ID WHERE "
                                       "t.Name = 'Customer' ORDER BY f.Matter_ID");
        if (fields != std::vector<std::string>{"Customer_No Database Key Text", "Customer_Name Text", "City Text"}) {
            std::string shown;
            for (const std::string& field : fields)
                shown += " [" + field + "]";
            fault("the field list made the table's fields:" + shown);
        }
    }
    if (!AddRootNode(pView, ID_TREE_ADD_NODE, "WWW"))
        fault("Add-Node > Add  Object is not enabled");
    for (const auto& [name, type] : {std::pair{"Depot", "Database"}, std::pair{"WWW", "Web Server"}})
        if (CountRows<CMatterSet>(CString("Name = '") + name + "' AND Data_Type = '" + type + "'") != 1) {
            std::string rows;
            for (const std::string& row :
                 QueryWithSqlite(model.Model().ModelPath(), "SELECT Matter_ID || ' ' || Name || ' ' || Data_Type FROM Matter"))
                rows += " [" + row + "]";
            for (const CString& box : model.BoxTexts())
                rows += " {" + std::string(box.GetString()) + "}";
            fault(std::string("no ") + type + " named " + name + " after the add:" + rows);
        }

    // The page, from the designer's file, and its capture.
    const UINT addPage = way.tableFirst ? ID_TREE_ADD_WEB_PAGE_EXISTING_DATA : ID_TREE_ADD_WEB_PAGE_NEW_TABLE;
    if (!CommandEnabled(addPage))
        fault("Add One Web Page stays disabled with a web server: " + std::to_string(addPage));
    if (!AddPageFromFile(addPage, start.pageFile, way.tableFirst ? "Customer" : nullptr))
        fault("Add One Web Page did not add the page onto its table: " + std::to_string(addPage));
    CapturePage(way.tableFirst ? nullptr : "Customer_No", fault);
    // The object directory after the capture, pictured on the offscreen screen for the
    // documents: the database with the page's table, the web server with its page.
    if (way.picture) {
        std::unique_ptr<CQtFrontEnd> frontEnd = AttachTestFrontEnd(false);
        pFrame->MoveWindow(0, 0, 1280, 900);
        CTreeView* pShown = ObjectDirectory(pFrame);
        if (pShown) {
            for (const char* name : {"Depot", "WWW", "customers.htm"})
                for (const std::string& id : IdsNamed(model, name))
                    if (auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pShown->GetContainer()->FindNode(id.c_str())))
                        pNode->m_bOpened = 1;
            pShown->Invalidate();
            pShown->UpdateWindow();
            SaveScreenshot(*frontEnd, pFrame->MDIGetActive()->m_hWnd, way.picture);
        }
    }
    for (const std::string& row :
         QueryWithSqlite(model.Model().ModelPath(), "SELECT Name FROM Matter WHERE Data_Type LIKE 'Database Table%'"))
        made.table += row + ";";
    for (const std::string& row : QueryWithSqlite(model.Model().ModelPath(), "SELECT Name FROM Matter WHERE Data_Type = 'Web Form'"))
        made.form += row + ";";
    made.buttonKinds = ButtonKinds(model);
    pFrame->CloseAllChildren();

    // File > Code Generator > Web Software (for Apache Server), built and released.
    made.program = GenerateAndBuildWebProgram(model, 1, way.project, {{"customers.htm", way.page}});
    return made;
}

// The road onto a table the capture makes.
const WebRoadResult& WebRoad()
{
    static const WebRoadResult road = WalkWebRoad({"CustomerRoad", kRoadPage, false, "web-road-directory.png"});
    return road;
}

// The road onto a table made first through its field list, whose page has a Save Existed.
const WebRoadResult& SaveExistedRoad()
{
    static const WebRoadResult road = WalkWebRoad({"CustomerChange", kSaveExistedPage, true, nullptr});
    return road;
}

// Each row of the table with every column as sqlite3's quote() gives it, byte for byte, the
// columns joined by "|" in the table's order.
std::vector<std::string> QuotedRows(const std::string& database, const std::string& table)
{
    std::string columns;
    for (const std::string& column :
         QueryWithSqlite(database.c_str(), ("SELECT name FROM pragma_table_info('" + table + "')").c_str()))
        columns += (columns.empty() ? "quote([" : " || '|' || quote([") + column + "])";
    return QueryWithSqlite(database.c_str(), ("SELECT " + columns + " FROM [" + table + "] ORDER BY rowid").c_str());
}

// The value of the box of that name on the page's first form, or "(no box)".
std::string ShownValue(const std::string& html, const char* control)
{
    const ParsedPage parsed = Parse(html);
    const ParsedControl* box = parsed.forms.empty() ? nullptr : ControlNamed(parsed.forms[0], control);
    return box ? box->value : std::string("(no box)");
}

// The road's program served by Apache on a port of its own, with its database and the token of
// the page it shows.
struct ServedRoad
{
    ServedRoad(const WebRoadResult& road, const char* project)
        : server(road.program.folder.GetString(), project), database(server.Site() + "/db/Depot.mdb")
    {
        if (server.Running())
            token = "&_orvo_token=" + TokenOfPage(HttpRequest(server.Url(), "GET").body);
    }
    // The values typed posted with the button pressed ("name=caption"), as the page posts them.
    HttpAnswer Post(const std::string& values, const char* button)
    {
        const HttpAnswer answer = HttpRequest(server.Url(), "POST", values + "&" + button + token);
        EXPECT_EQ(answer.status, 200) << button << "\n" << answer.header << server.Explain();
        return answer;
    }
    ApacheServer server;
    std::string database, token;
};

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
    ServedRoad served(road, "CustomerRoad");
    ASSERT_TRUE(served.server.Running()) << served.server.Explain();
    const auto stored = [&] {
        return QueryWithSqlite(served.database.c_str(), "SELECT Customer_No || '|' || Customer_Name || '|' || City FROM "
                                                 "customers_htm ORDER BY rowid");
    };

    HttpAnswer answer = served.Post("Customer_No=C1&Customer_Name=Ann&City=Kyiv", "Save=Save");
    EXPECT_NE(answer.body.find("The record is saved."), std::string::npos) << answer.body;
    EXPECT_EQ(stored(), std::vector<std::string>{"C1|Ann|Kyiv"});

    for (const char* button : {"Load=Load", "Find=Search"}) {
        answer = served.Post("Customer_No=C1&Customer_Name=&City=", button);
        EXPECT_EQ(ShownValue(answer.body, "Customer_Name"), "Ann") << button << "\n" << answer.body;
        EXPECT_EQ(ShownValue(answer.body, "City"), "Kyiv") << button << "\n" << answer.body;
    }
    EXPECT_EQ(stored(), std::vector<std::string>{"C1|Ann|Kyiv"});
}

// The road onto a table made first through its field list keeps the page's Save Existed a Save
// Existed, and the served page changes a saved row with it: Save New stores two rows, Search shows
// the one of the key typed, and Save Existed writes the values typed into that row alone, every
// other column and the other row staying byte for byte as they were.
TEST_F(DesignedFormProgramTest, TheWebRoadOntoATableMadeFirstChangesTheSavedRowWithSaveExisted)
{
    const WebRoadResult& road = SaveExistedRoad();
    EXPECT_EQ(road.faults, std::vector<std::string>{});
    EXPECT_EQ(road.table, "Customer;");
    // The page's Save Existed stands for one Save Existed step, and no button became a Create.
    EXPECT_EQ(road.buttonKinds.count("Button Save Existed") ? road.buttonKinds.at("Button Save Existed") : 0, 1);
    EXPECT_EQ(road.buttonKinds.count("Button Create"), 0u);
    ASSERT_TRUE(road.program.built) << road.program.Explain();
    EXPECT_EQ(road.program.nFlagged, 0) << road.program.Explain();
    const std::string missing = ApacheServer::MissingReason();
    if (!missing.empty())
        GTEST_SKIP() << missing;
    ServedRoad served(road, "CustomerChange");
    ASSERT_TRUE(served.server.Running()) << served.server.Explain();

    for (const char* values : {"Customer_No=C1&Customer_Name=Ann&City=Kyiv", "Customer_No=C2&Customer_Name=Bob&City=Rome"}) {
        const HttpAnswer answer = served.Post(values, "SaveNew=Save+New");
        EXPECT_NE(answer.body.find("The record is saved."), std::string::npos) << values << "\n" << answer.body;
    }
    EXPECT_EQ(QueryWithSqlite(served.database.c_str(), "SELECT Customer_No || '|' || Customer_Name || '|' || City FROM Customer "
                                                "ORDER BY rowid"),
              (std::vector<std::string>{"C1|Ann|Kyiv", "C2|Bob|Rome"}));
    const std::vector<std::string> saved = QuotedRows(served.database, "Customer");
    ASSERT_EQ(saved.size(), 2u) << served.database;

    HttpAnswer answer = served.Post("Customer_No=C1&Customer_Name=&City=", "Find=Search");
    EXPECT_EQ(ShownValue(answer.body, "Customer_Name"), "Ann") << answer.body;
    EXPECT_EQ(ShownValue(answer.body, "City"), "Kyiv") << answer.body;

    // Save Existed pressed on the key of each row in turn: the row of the key typed takes the values
    // typed, its other columns and the other row stay as they were; a key that no row holds
    // changes nothing.
    struct Change
    {
        const char *key, *name, *city;
        int row; // the row changed, -1 for none
    };
    const Change changes[] = {
        {"C1", "Anna", "Kyiv", 0}, {"C2", "Bob", "Milan", 1}, {"C1", "Ann", "Lviv", 0}, {"C3", "Eve", "Oslo", -1}};
    std::vector<std::string> expected = saved;
    for (const Change& c : changes) {
        answer = served.Post(std::string("Customer_No=") + c.key + "&Customer_Name=" + c.name + "&City=" + c.city,
                             "Change=Save+Existed");
        EXPECT_EQ(answer.body.find("The record is saved.") != std::string::npos, c.row >= 0) << c.key << "\n" << answer.body;
        if (c.row >= 0) {
            std::string& row = expected[c.row];
            size_t afterCity = 0;
            for (int bar = 0; bar < 3; ++bar)
                afterCity = row.find('|', afterCity + (bar ? 1 : 0));
            row = std::string("'") + c.key + "'|'" + c.name + "'|'" + c.city + "'" + row.substr(afterCity);
        }
        EXPECT_EQ(QuotedRows(served.database, "Customer"), expected) << c.key << " " << c.name << " " << c.city;
    }
}

// The same page used as a user uses it, in a browser (Chromium) that fills the boxes, presses the
// page's own buttons and sends the form itself: Save New stores the row typed, Search by its key
// shows it, and Save Existed of a changed value writes that value into the row, the other columns
// staying as they were.
TEST_F(DesignedFormProgramTest, TheWebRoadsPageStoresShowsAndChangesARowInABrowser)
{
    const WebRoadResult& road = SaveExistedRoad();
    ASSERT_TRUE(road.program.built) << road.program.Explain();
    for (const std::string& missing : {ApacheServer::MissingReason(), HeadlessBrowser::MissingReason()})
        if (!missing.empty())
            GTEST_SKIP() << missing;
    ApacheServer server(road.program.folder.GetString(), "CustomerChange");
    ASSERT_TRUE(server.Running()) << server.Explain();
    const std::string database = server.Site() + "/db/Depot.mdb";
    HeadlessBrowser browser;
    ASSERT_TRUE(browser.Running()) << browser.Explain();
    ASSERT_TRUE(browser.Open(server.Url())) << browser.Explain();
    auto box = [](const char* name) { return std::string("document.getElementsByName('") + name + "')[0]"; };
    auto type = [&](const char* name, const char* value) {
        browser.Evaluate(box(name) + ".value = '" + value + "'");
    };
    auto press = [&](const char* button) {
        EXPECT_TRUE(browser.EvaluateAndWait(box(button) + ".click()")) << button << ": " << browser.Explain();
        return browser.Evaluate("document.body.innerText");
    };
    const char* const rowQuery = "SELECT quote(Customer_No) || '|' || quote(Customer_Name) || '|' || quote(City) FROM Customer";

    type("Customer_No", "C7");
    type("Customer_Name", "Zoe");
    type("City", "Paris");
    EXPECT_NE(press("SaveNew").find("The record is saved."), std::string::npos);
    EXPECT_EQ(QueryWithSqlite(database.c_str(), rowQuery), std::vector<std::string>{"'C7'|'Zoe'|'Paris'"});

    ASSERT_TRUE(browser.Open(server.Url())) << browser.Explain();
    type("Customer_No", "C7");
    press("Find");
    EXPECT_EQ(browser.Evaluate(box("Customer_Name") + ".value"), "Zoe");
    EXPECT_EQ(browser.Evaluate(box("City") + ".value"), "Paris");

    type("City", "Nice");
    EXPECT_NE(press("Change").find("The record is saved."), std::string::npos);
    EXPECT_EQ(QueryWithSqlite(database.c_str(), rowQuery), std::vector<std::string>{"'C7'|'Zoe'|'Nice'"})
        << server.ErrorLog();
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
        // Beside the boxes of every type (to x 350), the second column below the default buttons,
        // its labels clear of the first column's boxes (to x 585).
        const int x = n < 4 ? 460 : 740, y = n < 4 ? -60 - 100 * (int)n : -190 - 100 * (int)(n - 4);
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
    EXPECT_EQ(CautionsAndErrors(Web().program.boxes), std::vector<CString>{}) << Web().program.Explain();
    Clear();
    const std::string memo = std::string(65534, 'm') + "\xC3\xA9";
    const std::map<std::string, std::string> typed = {
        {"e_code", "K1"},          {"e_title", std::string(254, 't') + "\xE4\xB8\xAD"}, {"e_note", memo},
        {"e_secret", "s3cret"},    {"e_count", "-2147483648"},   {"e_rank", "2147483647"},
        {"e_price", "1500.5"},     {"e_ratio", "0.30000000000000004"}, {"e_grade", "x"},
        {"e_active", "on"},        {"e_start", "18:30"},         {"e_born", "1960-02-29"},
    };
    CgiAnswer answer = Post(typed, "Button Save");
    EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.header << answer.body.substr(0, 300);
    // A number shows as its box asks, the same after Save and after Load: the price's box (a
    // money name) with two decimals, whatever was typed (1500.5 shows as 1500.50), the other
    // numbers in their own format.
    std::map<std::string, std::string> expected = typed;
    expected["e_price"] = "1500.50";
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

// A value that is none of its type's is refused once, at Save, and nothing is stored: a number
// with other characters or out of its range, more than one character for a Char, a time of day or
// a date that is none, a text or a memo longer than its column (a memo of 100,000 characters among
// them). The page comes again with what was typed and says which field, by the name the form shows,
// holds what kind of value.
TEST_F(EveryTypeWebTest, AValueThatDoesNotParseIsRefusedNamingItsFieldAndNothingIsStored)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    const std::string whole = "holds no value of its kind (a whole number from -2147483648 to 2147483647)";
    const std::string number = "holds no value of its kind (a number)";
    const std::string date = "holds no value of its kind (a date as YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DD "
                             "HH:MM:SS, or a time as HH:MM or HH:MM:SS)";
    const struct
    {
        const char* element;
        std::string value;
        std::string says;
    } refused[] = {
        {"e_count", "12abc", whole},
        {"e_rank", "2147483648", whole},
        {"e_price", "1,5", number},
        {"e_ratio", "abc", number},
        {"e_ratio", "1e309", number},
        {"e_grade", "ab", "holds no value of its kind (one character)"},
        {"e_grade", "\xC3\xA9", "holds no value of its kind (one character)"},
        {"e_start", "25:00", date},
        {"e_start", "18:3", date},
        {"e_born", "2023-02-29", date},
        {"e_title", std::string(256, 't'), "holds more than the 255 characters its column keeps"},
        {"e_note", std::string(100000, 'm'), "holds more than the 65535 characters its column keeps"},
    };
    for (const auto& c : refused) {
        Clear();
        std::map<std::string, std::string> typed = {{"e_code", "K3"}, {"e_title", "Ann"}};
        typed[c.element] = c.value;
        const CgiAnswer answer = Post(typed, "Button Save");
        EXPECT_EQ(answer.header.rfind("Status: 400", 0), 0u) << c.element << " " << c.value << ": " << answer.header;
        const TypedField* field = nullptr;
        for (const TypedField& f : kTypedFields)
            if (std::string(f.element) == c.element)
                field = &f;
        ASSERT_NE(field, nullptr) << c.element;
        EXPECT_NE(PageText(answer).find(std::string("The field '") + field->name + "' " + c.says + "; nothing was done."),
                  std::string::npos)
            << c.element << " " << c.value.substr(0, 20) << ": " << PageText(answer).substr(0, 600);
        const std::map<std::string, std::string> shown = Shown(answer.body);
        for (const auto& [element, value] : typed)
            EXPECT_EQ(shown.at(element), value) << c.element << " " << c.value.substr(0, 20) << ": " << element;
        EXPECT_TRUE(StoredRow(Web()).empty()) << c.element << " " << c.value;
    }
}

// What the desktop program takes is taken alike and shown in one form after Save and after Load:
// numbers below a double's normal range, a zero typed with a sign, a character with blanks around
// it, and the first moment of 1970 (UTC), which is a date like any other.
TEST_F(EveryTypeWebTest, ValuesTheDesktopTakesAreStoredAndShownAlike)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    const struct
    {
        const char* element;
        const char* column;
        const char* typed;
        const char* stored; // by sqlite3's quote()
        const char* shown;
    } cases[] = {
        {"e_ratio", "Ratio", "1e-308", "1.0e-308", "1e-308"},
        {"e_ratio", "Ratio", "4.9e-324", "4.94065645841247e-324", "4.94065645841247e-324"},
        // The price's box shows two decimals (a money name), a zero without its sign.
        {"e_price", "Price", "-0", "0.0", "0.00"},
        {"e_grade", "Grade", " Q ", "'Q'", "Q"},
        {"e_born", "Born", "1970-01-01", "'1970-01-01 00:00:00.000'", "1970-01-01"},
        {"e_start", "Start", "1970-01-01 00:00", "'1970-01-01 00:00:00.000'", "1970-01-01"},
    };
    for (const auto& c : cases) {
        Clear();
        CgiAnswer answer = Post({{"e_code", "K4"}, {c.element, c.typed}}, "Button Save");
        EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << c.typed << ": " << PageText(answer);
        EXPECT_EQ(Shown(answer.body)[c.element], c.shown) << c.typed << " after Save";
        EXPECT_EQ(QueryWithSqlite(EveryDatabase(Web()).c_str(),
                                  (std::string("SELECT quote(") + c.column + ") FROM Every_Type").c_str()),
                  std::vector<std::string>{c.stored})
            << c.typed;
        answer = Post({{"e_code", "K4"}}, "Button Load");
        EXPECT_EQ(Shown(answer.body)[c.element], c.shown) << c.typed << " after Load";
    }
}

// What a browser sends of the page's form as the page shows it: a check box "on" when ticked, a
// text area's text with each line break as CR LF, a one-line box's text without line breaks, and
// a date, time or datetime-local box empty when it holds no value of the form its type takes (as
// Chromium empties such a box).
std::map<std::string, std::string> SentByABrowser(const std::string& html)
{
    std::map<std::string, std::string> sent;
    const ParsedPage page = Parse(html);
    if (page.forms.empty())
        return sent;
    const std::map<std::string, std::regex> forms = {
        {"date", std::regex("\\d{4}-\\d{2}-\\d{2}")},
        {"time", std::regex("\\d{2}:\\d{2}(:\\d{2})?")},
        {"datetime-local", std::regex("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(:\\d{2})?")}};
    for (const ParsedControl& control : page.forms.back().controls) {
        std::string value;
        if (control.type == "checkbox") {
            value = control.checked ? "on" : "";
        } else if (control.tag == "textarea") {
            for (char c : control.value)
                value += c == '\n' ? std::string("\r\n") : std::string(1, c);
        } else if (control.type != "password" && control.type != "submit") {
            for (char c : control.value)
                if (c != '\r' && c != '\n')
                    value += c;
            const auto form = forms.find(control.type);
            if (form != forms.end() && !std::regex_match(value, form->second))
                value.clear();
        }
        sent[control.name] = value;
    }
    return sent;
}

// The page's file beside the program, with the boxes of some elements of another input type while
// it lives: as a user who gives the page the browser's own date boxes has it.
class PageWithInputTypes
{
public:
    PageWithInputTypes(const DesignedWeb& web, const std::map<std::string, std::string>& types)
        : m_path((web.program.folder + "/my_html/every.htm").GetString()), m_page(EveryTypePage(web.buttons))
    {
        std::string page = m_page;
        for (const auto& [element, type] : types) {
            const std::string box = "<input type=\"text\" name=\"" + element + "\">";
            const size_t at = page.find(box);
            EXPECT_NE(at, std::string::npos) << box;
            if (at != std::string::npos)
                page.replace(at, box.size(), "<input type=\"" + type + "\" name=\"" + element + "\">");
        }
        Write(page);
    }
    ~PageWithInputTypes() { Write(m_page); }
    PageWithInputTypes(const PageWithInputTypes&) = delete;
    PageWithInputTypes& operator=(const PageWithInputTypes&) = delete;

private:
    void Write(const std::string& text)
    {
        EXPECT_TRUE(std::filesystem::exists(m_path)) << m_path;
        std::ofstream(m_path, std::ios::binary) << text;
    }
    std::string m_path, m_page;
};

// The element of the field of that column.
std::string ElementOfColumn(const std::string& column)
{
    for (const TypedField& field : kTypedFields)
        if (field.name == column)
            return field.element;
    return std::string();
}

const char* const kEveryColumns[] = {"Code", "Title", "Note", "Secret", "Count", "Rank", "Price", "Ratio",
                                     "Grade", "Active", "Start", "Born"};

// Each column of the row as sqlite3's quote() gives it, byte for byte.
std::map<std::string, std::string> QuotedColumns(const std::string& database)
{
    std::map<std::string, std::string> quoted;
    for (const char* column : kEveryColumns) {
        const std::vector<std::string> rows =
            QueryWithSqlite(database.c_str(), (std::string("SELECT quote(") + column + ") FROM Every_Type").c_str());
        quoted[column] = rows.size() == 1 ? rows[0] : "(" + std::to_string(rows.size()) + " rows)";
    }
    return quoted;
}

// The row K5 as another program stores it, before a column is given the value a test looks at.
const char* const kRowOfAnotherProgram =
    "INSERT INTO Every_Type (Code, Title, Note, Count, Rank, Price, Ratio, Grade, Active, Start, Born) VALUES ('K5', "
    "'T', 'N', 1, 2, 2.5, 0.5, 'g', 1, '1899-12-30 18:30:00.000', '2001-01-01 00:00:00.000')";

// A value another program stored is written back byte for byte when the page shows it, a user
// changes another field and presses Save Existed, also where the page cannot show it as stored:
// the first moment of 1970, a Boolean kept as 'yes' or NULL, a text with CR LF or a lone CR in a
// one-line box, a memo that begins with a line break or holds a lone CR, a date at midnight in a
// datetime-local box, a date with a time in a date box, a moment in a time box. Each box is
// written in the form its input type takes, and a value typed into it is stored.
TEST_F(EveryTypeWebTest, AValueStoredByAnotherProgramIsKeptWhenAnotherFieldIsSaved)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    const struct
    {
        const char* column;
        const char* stored; // SQL
        const char* type;   // the input type of its box; nullptr: the page's own
        const char* shown;  // the box's value after Load; nullptr: not looked at
        const char* typed;  // then typed into it and saved; nullptr: none
        const char* typedStored;
    } cases[] = {
        {"Born", "'1970-01-01 00:00:00.000'", nullptr, "1970-01-01", nullptr, nullptr},
        {"Start", "'1970-01-01 00:00:00.000'", nullptr, "1970-01-01", nullptr, nullptr},
        {"Active", "'yes'", nullptr, nullptr, nullptr, nullptr},
        {"Active", "NULL", nullptr, nullptr, nullptr, nullptr},
        {"Count", "NULL", nullptr, "", nullptr, nullptr},
        {"Title", "'a' || char(13, 10) || 'b'", nullptr, nullptr, nullptr, nullptr},
        {"Title", "'a' || char(13) || 'b'", nullptr, nullptr, nullptr, nullptr},
        {"Note", "char(13, 10) || 'One'", nullptr, "\nOne", nullptr, nullptr},
        {"Note", "char(10) || 'One'", nullptr, "\nOne", nullptr, nullptr},
        {"Note", "'x' || char(13) || 'y' || char(10) || 'z'", nullptr, nullptr, nullptr, nullptr},
        {"Born", "'1960-02-29 00:00:00.000'", "datetime-local", "1960-02-29T00:00", "2040-12-31T23:59",
         "'2040-12-31 23:59:00.000'"},
        {"Born", "'2039-01-19 03:14:00.000'", "datetime-local", "2039-01-19T03:14", nullptr, nullptr},
        {"Born", "'2039-01-19 03:14:00.000'", "date", "2039-01-19", "2041-05-06", "'2041-05-06 00:00:00.000'"},
        {"Born", "'1960-02-29 00:00:00.000'", "date", "1960-02-29", nullptr, nullptr},
        {"Start", "'1899-12-30 07:05:09.000'", "time", "07:05:09", "08:00", "'1899-12-30 08:00:00.000'"},
        {"Start", "'2001-02-03 04:05:00.000'", "time", "04:05", nullptr, nullptr},
    };
    const std::string database = EveryDatabase(Web());
    for (const auto& c : cases) {
        const std::string name = std::string(c.column) + " " + c.stored + (c.type ? std::string(" in ") + c.type : "");
        std::map<std::string, std::string> types;
        if (c.type)
            types[ElementOfColumn(c.column)] = c.type;
        PageWithInputTypes page(Web(), types);
        Clear();
        ExecuteOnDatabase(database, kRowOfAnotherProgram);
        ExecuteOnDatabase(database, (std::string("UPDATE Every_Type SET ") + c.column + " = " + c.stored).c_str());
        std::map<std::string, std::string> expected = QuotedColumns(database);

        CgiAnswer answer = Post({{"e_code", "K5"}}, "Button Load");
        if (c.shown) {
            const ParsedPage parsed = Parse(answer.body);
            const ParsedControl* control =
                parsed.forms.empty() ? nullptr : ControlNamed(parsed.forms.back(), ElementOfColumn(c.column));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->value, c.shown) << name;
        }
        // Another field changed: Title, or Count where the Title is the case.
        std::map<std::string, std::string> sent = SentByABrowser(answer.body);
        const bool title = c.column == std::string("Title");
        const char* other = title ? "Count" : "Title";
        sent[ElementOfColumn(other)] = "9";
        answer = Post(sent, "Button Save Existed");
        EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << name << ": " << PageText(answer);
        expected[other] = title ? "9" : "'9'";
        EXPECT_EQ(QuotedColumns(database), expected) << name;
        if (c.typed) {
            sent[ElementOfColumn(c.column)] = c.typed;
            answer = Post(sent, "Button Save Existed");
            EXPECT_EQ(QuotedColumns(database)[c.column], c.typedStored) << name << ": typed " << c.typed;
        }
    }
}

// Two records that differ in one field alone (and in their keys): Search with that box typed alone,
// and beside the title both share, shows the record of its value, whichever of the two it is, and
// Save Existed of what the page then shows writes into that record alone. Each data type compares
// as it is kept (a number to the very double; a date as its day, or with a time as that moment; a
// time of day at midnight as that moment); a whole number of 0 is a value, a box left unticked none.
TEST_F(EveryTypeWebTest, SearchByABoxFindsTheRecordOfItsValueAndSaveExistedWritesIntoIt)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    struct Case
    {
        const char* element;
        const char* stored[2]; // as typed at Save into the first and the second record
        const char* typed[2];  // as typed to find each; nullptr: that value is none and finds nothing
    };
    const Case cases[] = {
        {"e_title", {"same", "O'Neil"}, {"same", "O'Neil"}},
        {"e_count", {"7", "0"}, {"7", "0"}},
        {"e_rank", {"-2147483648", "2147483647"}, {"-2147483648", "2147483647"}},
        {"e_price", {"1.5", "55.128857"}, {"1.5", "55.128857"}},
        {"e_ratio", {"0.3", "0.30000000000000004"}, {"0.3", "0.30000000000000004"}},
        {"e_grade", {"A", "B"}, {"A", "B"}},
        {"e_active", {"", "on"}, {nullptr, "on"}},
        {"e_born", {"2001-01-01", "2002-02-02"}, {"2001-01-01", "2002-02-02"}},
        {"e_born", {"2002-02-02 09:00", "2002-02-03 09:00"}, {"2002-02-02", "2002-02-03"}},
        {"e_born", {"2002-02-02 09:00", "2002-02-02 10:00"}, {"2002-02-02 09:00", "2002-02-02T10:00"}},
        {"e_start", {"18:30", "18:31"}, {"18:30", "18:31:00"}},
        {"e_start", {"18:30", "00:00"}, {"18:30", "00:00"}},
    };
    const std::string database = EveryDatabase(Web());
    const std::string notesSql = "SELECT Code || '=' || ifnull(Note, '') FROM Every_Type ORDER BY rowid";
    // The stored rows but for the note, which Save Existed is given anew.
    auto withoutNotes = [] {
        std::vector<std::string> rows = StoredRow(Web());
        for (std::string& row : rows) {
            const size_t second = row.find('|', row.find('|') + 1);
            row.erase(second, row.find('|', second + 1) - second);
        }
        return rows;
    };
    for (const Case& c : cases) {
        const std::string title = c.element;
        const bool isTitle = title == "e_title";
        Clear();
        for (int r = 0; r < 2; ++r) {
            // Each table of the form gets a record of the keys of r.
            std::map<std::string, std::string> typed{{"e_code", r ? "V2" : "V1"}, {c.element, c.stored[r]}};
            if (!isTitle)
                typed["e_title"] = "same";
            for (const WebKeyTable& t : kWebKeyTables)
                typed[WebKeyElement(t)] = t.keys[(size_t)r].first;
            const CgiAnswer answer = Post(typed, "Button Save");
            EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << title << " " << r;
        }
        const std::vector<std::string> others = withoutNotes();
        ASSERT_EQ(others.size(), 2u) << title;
        std::vector<std::string> notes = {"V1=", "V2="};
        for (int r = 0; r < 2; ++r) {
            if (!c.typed[r])
                continue;
            for (bool beside : {false, true}) {
                if (beside && isTitle)
                    continue;
                const std::string what = title + " " + c.typed[r] + (beside ? " beside the title" : " alone");
                std::map<std::string, std::string> typed{{c.element, c.typed[r]}};
                if (beside)
                    typed["e_title"] = "same";
                CgiAnswer answer = Post(typed, "Button Load");
                std::map<std::string, std::string> shown = Shown(answer.body);
                EXPECT_EQ(shown["e_code"], r ? "V2" : "V1") << what << "\n" << PageText(answer).substr(0, 300);
                const std::string mark = "found " + std::to_string(r) + (beside ? " beside" : " alone");
                shown["e_note"] = mark;
                answer = Post(shown, "Button Save Existed");
                EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << what;
                notes[(size_t)r] = (r ? "V2=" : "V1=") + mark;
                EXPECT_EQ(QueryWithSqlite(database.c_str(), notesSql.c_str()), notes) << what;
                EXPECT_EQ(withoutNotes(), others) << what;
            }
        }
    }
}

// The same in a real browser, Chromium, which sends the form itself: the page served by Apache,
// the row K5 stored by sqlite3 with a date at midnight in a datetime-local box (or a date with a
// time in a date box), a memo that begins with CR LF in the text area and a Boolean kept as 'yes'.
// The browser shows each box as the page writes it, the user types the key, presses Load, changes
// the title and presses Save Existed; every other column is then as it was stored, byte for byte.
TEST_F(EveryTypeWebTest, ABrowserSendsBackTheRowItShowsUnchanged)
{
    ASSERT_TRUE(Web().program.built) << Web().program.Explain();
    for (const std::string& missing : {ApacheServer::MissingReason(), HeadlessBrowser::MissingReason()})
        if (!missing.empty())
            GTEST_SKIP() << missing;
    const struct
    {
        const char* type; // the input type of the Born box
        const char* born; // SQL
        const char* shown;
    } cases[] = {
        {"datetime-local", "'1960-02-29 00:00:00.000'", "1960-02-29T00:00"},
        {"date", "'2039-01-19 03:14:00.000'", "2039-01-19"},
    };
    for (const auto& c : cases) {
        PageWithInputTypes page(Web(), {{"e_born", c.type}});
        ApacheServer server(Web().program.folder.GetString(), "EveryType");
        ASSERT_TRUE(server.Running()) << server.Explain();
        const std::string database = server.Site() + "/db/Depot.mdb";
        ExecuteOnDatabase(database, "DELETE FROM Every_Type");
        ExecuteOnDatabase(database, kRowOfAnotherProgram);
        ExecuteOnDatabase(database, (std::string("UPDATE Every_Type SET Born = ") + c.born +
                                     ", Note = char(13, 10) || 'One' || char(13, 10) || 'Two', Active = 'yes'")
                                        .c_str());
        std::map<std::string, std::string> expected = QuotedColumns(database);

        HeadlessBrowser browser;
        ASSERT_TRUE(browser.Running()) << browser.Explain();
        ASSERT_TRUE(browser.Open(server.Url())) << browser.Explain();
        auto box = [](const std::string& element) { return "document.getElementsByName('" + element + "')[0]"; };
        auto press = [&](const char* kind) {
            return browser.EvaluateAndWait(box(Web().buttons.at(kind)) + ".click()");
        };
        browser.Evaluate(box("e_code") + ".value = 'K5'");
        ASSERT_TRUE(press("Button Load")) << c.type << ": " << browser.Explain();
        // What the browser shows in each box (a check box: whether it is ticked); a text area's
        // value has its line breaks as LF.
        std::map<std::string, std::string> shown;
        for (const TypedField& field : kTypedFields)
            shown[field.element] =
                browser.Evaluate(box(field.element) + (field.control == std::string("checkbox") ? ".checked" : ".value"));
        // A Boolean of 'yes' is none the form takes as ticked.
        const std::map<std::string, std::string> written = {
            {"e_code", "K5"},  {"e_title", "T"},       {"e_note", "\nOne\nTwo"}, {"e_secret", ""},
            {"e_count", "1"},  {"e_rank", "2"},        {"e_price", "2.50"},      {"e_ratio", "0.5"},
            {"e_grade", "g"},  {"e_active", "false"},  {"e_start", "18:30"},     {"e_born", c.shown}};
        EXPECT_EQ(shown, written) << c.type;

        browser.Evaluate(box("e_title") + ".value = '9'");
        ASSERT_TRUE(press("Button Save Existed")) << c.type << ": " << browser.Explain();
        EXPECT_NE(browser.Evaluate("document.body.innerText").find("The record is saved."), std::string::npos)
            << c.type << ": " << browser.Evaluate("document.body.innerText");
        expected["Title"] = "'9'";
        EXPECT_EQ(QuotedColumns(database), expected) << c.type << ": " << server.ErrorLog();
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
    for (const char* empty : {"e_note", "e_secret", "e_rank", "e_ratio"})
        shown[empty] = "";
    EXPECT_EQ(Shown(answer.body), shown) << answer.body.substr(0, 300);
}

} // namespace

