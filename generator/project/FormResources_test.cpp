// The resource texts of generated forms: the items of a form view and a dialog form turned into
// identifiers, dialog rows, menus, icons, string entries and accelerators; the numbering of the
// resource header; the geometry and frame checks of the dialog template; the picture listing
// and the browser's ids; and the fragments of two forms read back by the layer's resource
// reader, which then makes every control of their dialogs.

#include "generator/CodeGenerator.h"

#include "common/OrvoApp.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/project/ResourceDefines.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowStyles.h"
#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Fixture = GeneratorFixture;

const long kOrderForm = 100;
const long kAskDialog = 200;
const long kEmptyForm = 300;

// One item of a fixture form: its object and its FORM_SUBMATTER row.
struct ItemRow
{
    long id;
    const char* name;
    const char* itemType;
    int x1, y1, x2, y2;
    const char* extra; // further columns, "column = value, ..." in SQL
};

// The form view: one item of every kind, a grid of two columns, a row without object and a
// hidden grid shown as a list.
const ItemRow kOrderItems[] = {
    {12, "Amount", "EditBox Number", 10, -20, 110, -40, ""},
    {13, "Secret", "EditBoxPassword", 10, -50, 110, -70, ""},
    {14, "Region", "ComboBox", 120, -20, 220, -40, "Line_Number = 5"},
    {15, "Lines", "ListBox", 120, -50, 220, -150, "Condition_Of_Unable = 'TRUE'"},
    {16, "Rows", "Grid Table", 230, -20, 330, -100, "Condition_Of_Hiding = 'true'"},
    {17, "First", "Grid Table", 10, -160, 60, -260, ""},
    {18, "Second", "Grid Table", 60, -160, 110, -260, ""},
    {19, "Paid", "CheckBox", 10, -270, 110, -300, ""},
    {20, "Cash", "Radio Button", 120, -270, 220, -290, ""},
    {21, "Frame", "GroupBox", 5, -265, 230, -310, ""},
    {22, "Caption", "Label", 10, -20, 60, -40, "Condition_Of_Hiding = 'TRUE'"},
    {23, "Save", "Button OK", 240, -270, 300, -290, "Button_Attribute = 'x;VK_F5;CONTROL;VIRTKEY'"},
    {24, "Logo", "Picture", 240, -120, 272, -152, "Form_Picture = 'C:\\pics\\logo.ico'"},
    {25, "Photo", "Picture", 280, -120, 330, -152, "Form_Picture = 'pics/back.JPG'"},
    {26, "Folders", "Directory Tree", 340, -20, 440, -150, ""},
    {27, "Notes", "Edit Window", 340, -160, 440, -260, ""},
    {28, "Ghost", "EditBox", 0, 0, 10, -10, ""},
    {29, "Quit", "Button Cancel", 240, -300, 300, -320,
     "Condition_Of_Hiding = 'TRUE', Condition_Of_Unable = 'TRUE', Button_Attribute = 'q;VK_ESCAPE;;VIRTKEY'"},
    {30, "Clip", "Picture", 340, -270, 372, -302, "Form_Picture = 'movie.avi'"},
    {31, "Back", "Picture", 380, -270, 412, -302, "Form_Picture = 'back.bmp'"},
    {32, "Order Date", "EditBox", 120, -160, 220, -180, ""},
};

// The dialog form: a hidden grid stays a grid, a picture without extension is kept, a button
// attribute of three fields brings the message, and an item named "CheckBox" shows its type text.
const ItemRow kAskItems[] = {
    {41, "Question", "EditBox", 10, -20, 210, -40, ""},
    {42, "Answers", "Grid Table", 10, -50, 110, -150, "Condition_Of_Hiding = 'TRUE', Wide_No = 3"},
    {43, "Plain", "Picture", 220, -20, 260, -60, "Form_Picture = 'noext'"},
    {44, "Close", "Button Close", 220, -120, 280, -140, "Button_Attribute = 'a;b;c'"},
    {45, "CheckBox", "CheckBox", 10, -160, 110, -180, ""},
};

class FormResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.EmptyAllTables();
        for (const ItemRow& item : kOrderItems)
            AddRow(kOrderForm, item);
        for (const ItemRow& item : kAskItems)
            AddRow(kAskDialog, item);
        m_generator = m_model.Prepare("Sales");
        Fixture::ClearObjectLists(*m_generator);
        AddForm(kOrderForm, "Order", 760, -700);
        for (const ItemRow& item : kOrderItems)
            if (item.id != 28)
                AddItem(item, kOrderForm);
        AddForm(kAskDialog, "Ask", 600, -500);
        for (const ItemRow& item : kAskItems)
            AddItem(item, kAskDialog);
        AddForm(kEmptyForm, "Empty", 300, -300);
        // The amount has a text-change function.
        for (CGenMatterRecord* item : Fixture::Records(m_generator->m_pFormItemList))
            if (FormItemIdOf(*item) == 12)
                SetFormItemFlags(*item, FormItemFlagsOf(*item) | 0x2000);
        m_generator->m_bDataError = 0;
        m_model.ClearBoxes();
        m_generator->m_resourceParameterSink = [this](const CString& pattern, const CString& text) {
            m_parameters += "==== " + pattern.Str() + "\n" + text.Str();
        };
    }

    static void AddRow(long form, const ItemRow& item)
    {
        AddFormItemRow(form, item.id, item.itemType);
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d%s%s WHERE FormingMatter_ID = %ld "
                   "AND SubMatter_ID = %ld",
                   item.x1, item.y1, item.x2, item.y2, *item.extra ? ", " : "", item.extra, form, item.id);
        ExecuteModelSql(sql);
    }

    void AddForm(long id, LPCTSTR name, long width, long height)
    {
        CGenMatterRecord* form = Fixture::AddObjectRecord(*m_generator, id, name, "Form", "", name);
        SetObjectX(*form, width);
        SetObjectY(*form, height);
    }

    void AddItem(const ItemRow& item, long form)
    {
        CGenMatterRecord* record =
            Fixture::AddObjectRecord(*m_generator, item.id, item.name, item.itemType, "", item.name);
        SetObjectOwner(*record, form);
        SetObjectOwnerName(*record, form == kOrderForm ? "Order" : "Ask");
        SetObjectFormShowName(*record, CString(item.name) + " shown");
    }

    // The grid list of the form about to be written: one grid per list of column ids.
    void SetGrids(std::vector<std::vector<int>> grids, int width = 100)
    {
        m_generator->m_nGridCount = (int)grids.size();
        for (int t = 0; t < 10; ++t)
            for (int c = 0; c < 30; ++c)
                m_generator->m_nGridColumnItems[t][c] = -1;
        for (size_t t = 0; t < grids.size(); ++t) {
            m_generator->m_nGridWidth[t] = width;
            for (size_t c = 0; c < grids[t].size(); ++c)
                m_generator->m_nGridColumnItems[t][c] = grids[t][c];
        }
    }

    BOOL WriteOrderForm()
    {
        SetGrids({{17, 18}});
        return m_generator->BuildFormViewResources("ORDERVIEW", "IDD_ORDERVIEW_FORM", "IDR_ORDERVIEW_TMPL",
                                                   "ID_ORDERVIEW_FORM", kOrderForm, "Order", "Orders", "Orders");
    }

    BOOL WriteAskDialog()
    {
        SetGrids({{42}});
        return m_generator->BuildDialogResources("ASKDLG", "IDD_ASKDLG_DIALOG", "IDR_ASKDLG_TMPL", "ID_ASKDLG_FORM",
                                                 kAskDialog, "Ask", "Ask a question", "Question");
    }

    Fixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
    std::string m_parameters;
};

// ---- The entry points ----

TEST_F(FormResourcesTest, FormViewAndDialogGiveTheirParameterTextsInWriterOrder)
{
    ASSERT_TRUE(WriteOrderForm());
    ASSERT_TRUE(WriteAskDialog());
    SetGrids({});
    ASSERT_TRUE(m_generator->BuildFormViewResources("EMPTYVIEW", "IDD_EMPTYVIEW_FORM", "IDR_EMPTYVIEW_TMPL",
                                                    "ID_EMPTYVIEW_FORM", kEmptyForm, "Empty", "Empty", "Empty"));
    EXPECT_EQ(m_generator->m_bDataError, 0);
    EXPECT_GOLDEN(m_parameters, "FormResources_parameters.txt");
    // The three-field attribute of the dialog's button is the only message.
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0], "Error: a form's object (id = 200)  has a wrong 'Button Atribute': \na;b;c");
    EXPECT_NE(m_model.LogText().Find("a;b;c"), -1);
}

TEST_F(FormResourcesTest, FormViewIdentifiersAreDefinedInItemOrderThenTheFormsThree)
{
    ASSERT_TRUE(WriteOrderForm());
    EXPECT_GOLDEN((m_generator->m_strSymbolsControl + m_generator->m_strSymbolsCommand +
                   m_generator->m_strSymbolsDialog + m_generator->m_strSymbolsOther)
                      .Str(),
                  "FormResources_order_symbols.txt");
}

TEST_F(FormResourcesTest, RefusedFormsShowWhyAndAddNothing)
{
    struct Case
    {
        BOOL dialog;
        const char* itemType;
        const char* picture;
        const char* message;
    };
    const Case cases[] = {
        {FALSE, "Picture", "C:\\pics\\README", "File (= README) name error!It has no dot '.'."},
        {FALSE, "Picture", "notes.txt",
         "File (= notes.txt) name error!It must have one of '.ico', '.bmp', '.jpeg', '.jpg', '.avi'"},
        {FALSE, "Slider", "", "sItemIdentities[lItem_Ind] is empty as type 'Slider' ! Please check.\n"},
        {TRUE, "Slider", "", "sItemIdentities[lItem_Ind] is empty as 'Slider ! Please check.\n"},
        {FALSE, "", "",
         "The item type name is empty! please check the list pFormSubMatterSet.Formming_Matter ID = 100\nThe "
         "SubMatter ID = 12\nThe Web's SubMatter ID = -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = '" + CString(c.itemType) + "', Form_Picture = '" +
                        c.picture + "' WHERE SubMatter_ID = 12");
        m_generator->m_bDataError = 0;
        m_model.ClearBoxes();
        CString dialogsBefore = m_generator->m_strDialogAddInRcFile;
        CString symbolsBefore = m_generator->m_strSymbolsControl;
        long form = c.dialog ? kAskDialog : kOrderForm;
        if (c.dialog)
            ExecuteModelSql("UPDATE FORM_SUBMATTER SET FormingMatter_ID = 200 WHERE SubMatter_ID = 12");
        BOOL ok = c.dialog ? WriteAskDialog() : WriteOrderForm();
        if (c.dialog)
            ExecuteModelSql("UPDATE FORM_SUBMATTER SET FormingMatter_ID = 100 WHERE SubMatter_ID = 12");
        EXPECT_FALSE(ok) << form;
        EXPECT_EQ(m_generator->m_bDataError, 1);
        ASSERT_FALSE(m_model.BoxTexts().empty());
        EXPECT_EQ(m_model.BoxTexts()[0], c.message);
        EXPECT_EQ(m_generator->m_strDialogAddInRcFile, dialogsBefore);
        EXPECT_EQ(m_generator->m_strSymbolsControl, symbolsBefore);
    }
}

TEST_F(FormResourcesTest, ItemsWhoseIdentifiersCollideAreRefused)
{
    // The same object twice on one form would be one control identifier with two numbers.
    AddFormItemRow(kOrderForm, 12, "EditBox");
    EXPECT_FALSE(WriteOrderForm());
    EXPECT_EQ(m_generator->m_bDataError, 1);
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_NE(m_model.BoxTexts()[0].Find("IDC_ORDERVIEW_FORM_AMOUNT_12"), -1);
    EXPECT_EQ(m_generator->m_strSymbolsControl, "\r\n");
}

// ---- The resource header's numbering ----

TEST_F(FormResourcesTest, TwoFormsContinueEachOthersNumbers)
{
    CString first[] = {"IDC_A_1", "IDC_A_2", "IDC_A_3", "IDC_A_4", "IDC_A_5", "IDC_A_6", "IDC_A_7", "IDC_A_8",
                       "ID_A_FORM", "IDD_A_FORM", "IDR_A_TMPL", "IDC_A_HIDESCROLLBARS"};
    CString second[] = {"IDC_B_1", "ID_B_FORM", "IDD_B_FORM", "IDR_B_TMPL"};
    ASSERT_TRUE(m_generator->AddResourceSymbols(12, first));
    ASSERT_TRUE(m_generator->AddResourceSymbols(4, second));
    EXPECT_EQ(m_generator->m_strSymbolsControl, "\r\n"
                                                "#define IDC_A_1                          20000\r\n"
                                                "#define IDC_A_2                          20001\r\n"
                                                "#define IDC_A_3                          20002\r\n"
                                                "#define IDC_A_4                          20003\r\n"
                                                "#define IDC_A_5                          20004\r\n"
                                                "#define IDC_A_6                          20005\r\n"
                                                "#define IDC_A_7                          20006\r\n"
                                                "#define IDC_A_8                          20007\r\n"
                                                "#define IDC_A_HIDESCROLLBARS             20008\r\n"
                                                "#define IDC_B_1                          20009\r\n");
    EXPECT_EQ(m_generator->m_strSymbolsCommand, "\r\n"
                                                "#define ID_A_FORM                        10000\r\n"
                                                "#define ID_B_FORM                        10001\r\n");
    EXPECT_EQ(m_generator->m_strSymbolsDialog, "\r\n"
                                               "#define IDD_A_FORM                       30000\r\n"
                                               "#define IDR_A_TMPL                       30001\r\n"
                                               "#define IDD_B_FORM                       30002\r\n"
                                               "#define IDR_B_TMPL                       30003\r\n");
    EXPECT_EQ(m_generator->m_strResourceFor_APS_NEXT_CONTROL_VALUE,
              "ResourceFor_APS_NEXT_CONTROL_VALUE =\r\n#define _APS_NEXT_CONTROL_VALUE         20010");
    EXPECT_EQ(m_generator->m_strResourceFor_APS_NEXT_SYMED_VALUE,
              "ResourceFor_APS_NEXT_SYMED_VALUE =\r\n#define _APS_NEXT_SYMED_VALUE           30004");
    // The resource kind was seeded but used by none.
    EXPECT_EQ(m_generator->m_nNextResourceValue, 134);
    EXPECT_EQ(m_generator->m_strResourceFor_APS_NEXT_RESOURCE_VALUE,
              "\r\nResourceFor_APS_NEXT_RESOURCE_VALUE =\r\n#define _APS_NEXT_RESOURCE_VALUE        134\r\n");
}

TEST_F(FormResourcesTest, PrefixesChooseTheCounterAndLongNamesGetOneBlank)
{
    struct Case
    {
        const char* identifier;
        CString CCodeGenerator::*section;
        const char* line;
    };
    const Case cases[] = {
        {"IDS_TITLE", &CCodeGenerator::m_strSymbolsCommand, "#define IDS_TITLE                        10000\r\n"},
        {"ID_GO", &CCodeGenerator::m_strSymbolsCommand, "#define ID_GO                            10000\r\n"},
        {"IDC_X", &CCodeGenerator::m_strSymbolsControl, "#define IDC_X                            20000\r\n"},
        {"NOUNDERSCORE", &CCodeGenerator::m_strSymbolsOther, "#define NOUNDERSCORE                     134\r\n"},
        {"IDP_WARN", &CCodeGenerator::m_strSymbolsOther, "#define IDP_WARN                         134\r\n"},
        {"IDB_LOGO", &CCodeGenerator::m_strSymbolsOther, "#define IDB_LOGO                         134\r\n"},
        {"IDR_MAIN", &CCodeGenerator::m_strSymbolsDialog, "#define IDR_MAIN                         30000\r\n"},
        {"IDD_ABOUT", &CCodeGenerator::m_strSymbolsDialog, "#define IDD_ABOUT                        30000\r\n"},
        {"IDC_AN_IDENTIFIER_OF_THIRTY_TWO_C", &CCodeGenerator::m_strSymbolsControl,
         "#define IDC_AN_IDENTIFIER_OF_THIRTY_TWO_C 20000\r\n"},
    };
    CCodeGenerator& g = *m_generator;
    // A run that has defined nothing yet.
    auto restart = [&g]() {
        g.m_strSymbolsOther = g.m_strSymbolsCommand = g.m_strSymbolsControl = g.m_strSymbolsDialog = "\r\n";
        g.m_nNextResourceValue = g.m_nNextCommandValue = g.m_nNextControlValue = g.m_nNextSymedValue = 0;
    };
    for (const Case& c : cases) {
        restart();
        CString identifier = c.identifier;
        ASSERT_TRUE(g.AddResourceSymbols(1, &identifier));
        EXPECT_EQ(g.*c.section, CString("\r\n") + c.line) << c.identifier;
    }
    // Without "_" an identifier keeps the prefix of the one before it in the call.
    restart();
    CString pair[] = {"IDC_FIRST", "LONELY"};
    ASSERT_TRUE(g.AddResourceSymbols(2, pair));
    EXPECT_NE(g.m_strSymbolsControl.Find("#define LONELY                           20001"), -1);
}

TEST_F(FormResourcesTest, AnEmptyIdentifierStopsTheCallAndFlagsTheRun)
{
    CString identifiers[] = {"IDC_A", "", "IDC_B"};
    EXPECT_FALSE(m_generator->AddResourceSymbols(3, identifiers));
    EXPECT_EQ(m_generator->m_bDataError, 1);
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{"The sItemIdentities[n] is empty at IDC section! Please check:\n"});
    EXPECT_EQ(m_generator->m_strSymbolsControl, "\r\n#define IDC_A                            20000\r\n");
    // A call of no identifiers adds nothing.
    EXPECT_TRUE(m_generator->AddResourceSymbols(0, nullptr));
}

TEST(ResourceCounterSeeding, CountersStillZeroTakeThePatternsLines)
{
    struct Case
    {
        const char* pattern;
        int before[4];
        int after[4];
    };
    const Case cases[] = {
        {"#define _APS_NEXT_RESOURCE_VALUE        134\n  #define _APS_NEXT_COMMAND_VALUE 10000\r\n"
         "#define _APS_NEXT_CONTROL_VALUE 20000\n#define _APS_NEXT_SYMED_VALUE 30000",
         {0, 0, 0, 0},
         {134, 10000, 20000, 30000}},
        {"#define _APS_NEXT_CONTROL_VALUE 20000\n", {0, 0, 0, 0}, {0, 0, 20000, 0}},
        {"#define _APS_NEXT_CONTROL_VALUE 20000\n", {0, 0, 5, 0}, {0, 0, 5, 0}},
        {"_APS_NEXT_CONTROL_VALUE 20000\n#define _APS_NEXT_SYMED_VALUE x1\n", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int values[4] = {c.before[0], c.before[1], c.before[2], c.before[3]};
        int* counters[4] = {&values[0], &values[1], &values[2], &values[3]};
        SeedNextValues(c.pattern, counters);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(values[k], c.after[k]) << c.pattern << " counter " << k;
    }
}

// ---- The dialog template's geometry and frame ----

class DialogTemplateTest : public FormResourcesTest
{
protected:
    // The row of one item written alone into a small frame.
    std::string RowOf(const char* kind, int x1, int y1, int x2, int y2, const char* width = "5",
                      const char* type = "Amount")
    {
        m_parameters.clear();
        CString kinds[] = {kind}, widths[] = {width}, names[] = {"Amount"}, ids[] = {"12"}, types[] = {type};
        CString styles[] = {"Submit"}, visibility[] = {""};
        int rectangle[] = {x1, y1, x2, y2}, alignments[] = {1};
        EXPECT_TRUE(m_generator->BuildDialogTemplateText("Form", "Orders", "Orders", kOrderForm, "Order",
                                                         "IDD_ORDERVIEW_FORM", 200, -200, 1, kinds, widths,
                                                         "ORDERVIEW", names, ids, types, rectangle, styles,
                                                         alignments, visibility));
        size_t begin = m_parameters.find("ORDERVIEW; ");
        size_t end = m_parameters.find("\r\n", begin);
        return begin == std::string::npos ? std::string() : m_parameters.substr(begin, end - begin);
    }
};

TEST_F(DialogTemplateTest, DesignRectanglesBecomeDialogUnits)
{
    struct Case
    {
        const char* kind;
        int x1, y1, x2, y2;
        const char* width;
        const char* row;
    };
    const Case cases[] = {
        {"EditBox", 10, -20, 110, -40, "5", "ORDERVIEW; Amount; 12; EditBox; Amount;\t4,8,48,14; ; 1; ;"},
        {"Label", 10, -20, 110, -40, "5", "ORDERVIEW; Amount; 12; Label; Amount;\t4,11,51,4; ; 1; ;"},
        {"CheckBox", 10, -20, 110, -58, "5", "ORDERVIEW; Amount; 12; CheckBox; Amount;\t4,8,48,19; ; 1; ;"},
        {"Button OK", 10, -20, 110, -60, "5", "ORDERVIEW; Amount; 12; Button OK; Amount;\t4,8,56,20; ; 1; ;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowOf(c.kind, c.x1, c.y1, c.x2, c.y2, c.width), c.row) << c.kind;

    // In a form of a character grid, an item of column width 0 collapses.
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number) VALUES (100, 40, 20)");
    EXPECT_EQ(RowOf("EditBox", 10, -20, 110, -40, "0"), "ORDERVIEW; Amount; 12; EditBox; Amount;\t0,0,0,1;; 1; ;");
    EXPECT_EQ(RowOf("EditBox", 10, -20, 110, -40, "5"), "ORDERVIEW; Amount; 12; EditBox; Amount;\t4,8,48,14; ; 1; ;");
}

// A label placed over the start of the box on its line (a design from before labels kept their
// room) ends before that box in the dialog, so that it never covers the box's text; the frame,
// narrower in the design than the button at its right edge, grows to hold the button whole.
TEST_F(DialogTemplateTest, ALabelEndsBeforeItsBoxAndTheFrameHoldsEveryControl)
{
    CString kinds[] = {"Label", "EditBox", "Button OK"}, widths[] = {"5", "5", "5"};
    CString names[] = {"Name_Label", "Customer_Name", "OK"}, ids[] = {"12", "13", "14"};
    CString types[] = {"Customer Name:", "Customer_Name", "OK"}, styles[] = {"", "", ""}, visibility[] = {"", "", ""};
    int rectangles[] = {0, -100, 140, -136, 60, -100, 210, -114, 300, -20, 460, -60}, alignments[] = {2, 0, 1};
    m_parameters.clear();
    ASSERT_TRUE(m_generator->BuildDialogTemplateText("Dialog", "Customer", "Customer", kOrderForm, "Customer",
                                                     "IDD_CUSTOMERDLG_DIALOG", 400, -300, 3, kinds, widths, "CUSTOMERDLG",
                                                     names, ids, types, rectangles, styles, alignments, visibility));
    // x, y, width and height of each control, and the frame's width and height.
    auto numbers = [&](const std::string& after, char end) {
        std::vector<int> values;
        size_t at = m_parameters.find(after);
        EXPECT_NE(at, std::string::npos) << after << "\n" << m_parameters;
        if (at == std::string::npos)
            return values;
        std::string text = m_parameters.substr(at + after.size(), m_parameters.find(end, at + after.size()) - at - after.size());
        for (size_t start = 0; start <= text.size();) {
            size_t comma = text.find(',', start);
            values.push_back(std::stoi(text.substr(start, comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        return values;
    };
    const std::vector<int> label = numbers("Label; Customer Name:;\t", ';');
    const std::vector<int> box = numbers("EditBox; Customer_Name;\t", ';');
    const std::vector<int> button = numbers("Button OK; OK;\t", ';');
    const std::vector<int> frame = numbers("DialogFramePositionSize =  0,0,", ';');
    ASSERT_EQ(label.size(), 4u);
    ASSERT_EQ(box.size(), 4u);
    ASSERT_EQ(button.size(), 4u);
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_LT(label[0] + label[2], box[0]);
    EXPECT_GT(label[2], 0);
    EXPECT_GE(frame[0], button[0] + button[2]);
    EXPECT_GE(frame[1], button[1] + button[3]);
}

// A label of one line shows its whole caption in the template's font (by the measures layouts
// are made with headless): one with the width every new item starts with, which the designer
// gives a label it never drew, is widened to its caption; one drawn wider keeps its width, and so
// does one as high as two lines, whose caption wraps.
TEST_F(DialogTemplateTest, ALabelOfOneLineIsAsWideAsItsCaption)
{
    struct Case
    {
        const char* caption;
        int x2, y2; // the designed rectangle's far corner; it begins at 10, -20
    };
    const Case cases[] = {
        {"Start Time:", 60, -70},  {"Birth Date:", 60, -70},     {"Secret Password:", 60, -70},
        {"Price:  $", 60, -70},    {"Start Time:", 400, -70},    {"Start Time:", 60, -120},
        {"Nights Integer:", 60, -36},
    };
    ResDialogTemplate tmpl;
    tmpl.fontFace = "MS Sans Serif";
    tmpl.fontSize = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " to " + std::to_string(c.x2) + "," + std::to_string(c.y2));
        // x, y, width and height of the row.
        auto geometry = [](const std::string& row) {
            int x = 0, y = 0, w = 0, h = 0;
            EXPECT_EQ(std::sscanf(row.c_str() + row.find('\t') + 1, "%d,%d,%d,%d", &x, &y, &w, &h), 4) << row;
            return std::vector<int>{x, y, w, h};
        };
        // A caption of one letter shows whole in any designed width: the width the design gives.
        const std::vector<int> designed = geometry(RowOf("Label", 10, -20, c.x2, c.y2, "5", "A"));
        const std::string row = RowOf("Label", 10, -20, c.x2, c.y2, "5", c.caption);
        const std::vector<int> label = geometry(row);
        ResDialogControl control;
        control.className = "STATIC";
        control.text = c.caption;
        control.style = SS_LEFT;
        control.cx = label[2];
        control.cy = label[3];
        EXPECT_TRUE(AfxLabelFits(tmpl, control, CSize(6, 13))) << row;
        EXPECT_EQ(std::vector<int>(label.begin(), label.begin() + 2), std::vector<int>(designed.begin(), designed.begin() + 2));
        EXPECT_EQ(label[3], designed[3]) << row;
        // Wider than designed only where the design's width would cut a caption of one line.
        control.cx = designed[2];
        const bool cut = !AfxLabelFits(tmpl, control, CSize(6, 13));
        EXPECT_EQ(label[2] > designed[2], cut && designed[3] < 16) << row;
    }
}

TEST_F(DialogTemplateTest, AFrameFarLargerThanItsItemsAsksWhetherToStop)
{
    CString kinds[] = {"EditBox"}, widths[] = {"5"}, names[] = {"Amount"}, ids[] = {"12"}, types[] = {"Amount"};
    CString styles[] = {""}, visibility[] = {""};
    int rectangle[] = {10, -20, 110, -40}, alignments[] = {0};
    auto build = [&]() {
        return m_generator->BuildDialogTemplateText("Form", "Orders", "Orders", kOrderForm, "Order",
                                                    "IDD_ORDERVIEW_FORM", 1000, -200, 1, kinds, widths, "ORDERVIEW",
                                                    names, ids, types, rectangle, styles, alignments, visibility);
    };
    const CString question = "The form  'Orders' (id = 100)  is designed too wide than required. Do you want go back "
                             "to fix this problem ?";
    m_model.m_nYesNoAnswer = IDYES;
    CString before = m_generator->m_strDialogAddInRcFile;
    EXPECT_FALSE(build());
    EXPECT_EQ(m_generator->m_bDataError, 1);
    EXPECT_EQ(m_generator->m_strDialogAddInRcFile, before);
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{question});

    m_generator->m_bDataError = 0;
    m_model.ClearBoxes();
    m_model.m_nYesNoAnswer = IDNO;
    EXPECT_TRUE(build()) << m_model.LogText().Str();
    EXPECT_EQ(m_generator->m_bDataError, 0);
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{question});
    EXPECT_NE(m_generator->m_strDialogAddInRcFile.Find("IDD_ORDERVIEW_FORM DIALOG 0,0,500,90"), -1);
}

TEST_F(DialogTemplateTest, AFrameSmallerThanItsItemsGrowsToHoldThem)
{
    // An edit box low on the form (its bottom at 148 dialog units): a frame drawn shorter, or of
    // no height at all, grows to hold it with a margin, so that the form view scrolls to it; a
    // taller one keeps its height.
    CString kinds[] = {"EditBox"}, widths[] = {"5"}, names[] = {"Amount"}, ids[] = {"12"}, types[] = {"Amount"};
    CString styles[] = {""}, visibility[] = {""};
    int rectangle[] = {10, -300, 110, -340}, alignments[] = {0};
    struct Case
    {
        long designHeight;
        const char* frame;
    };
    const Case cases[] = {{-20, "IDD_ORDERVIEW_FORM DIALOG 0,0,100,155"},
                          {0, "IDD_ORDERVIEW_FORM DIALOG 0,0,100,155"},
                          {-400, "IDD_ORDERVIEW_FORM DIALOG 0,0,100,180"}};
    for (const Case& c : cases) {
        m_generator->m_strDialogAddInRcFile.Empty();
        EXPECT_TRUE(m_generator->BuildDialogTemplateText("Form", "Orders", "Orders", kOrderForm, "Order",
                                                         "IDD_ORDERVIEW_FORM", 200, c.designHeight, 1, kinds, widths,
                                                         "ORDERVIEW", names, ids, types, rectangle, styles, alignments,
                                                         visibility));
        EXPECT_NE(m_generator->m_strDialogAddInRcFile.Find(c.frame), -1)
            << c.designHeight << "\n" << m_generator->m_strDialogAddInRcFile.Str();
    }
}

TEST_F(DialogTemplateTest, AspectFactorsNotYetSetCountAsOne)
{
    SavedValue<double> aspectX(theApp.m_dAspectX), aspectY(theApp.m_dAspectY);
    theApp.m_dAspectX = theApp.m_dAspectY = 0.0;
    ASSERT_TRUE(WriteOrderForm());
    CString unset = m_generator->m_strDialogAddInRcFile;
    theApp.m_dAspectX = theApp.m_dAspectY = 1.0;
    ASSERT_TRUE(WriteOrderForm());
    EXPECT_EQ(m_generator->m_strDialogAddInRcFile, unset + unset.Mid(CString("\r\nDialogAddInRcFile =\r\n").GetLength()));
    EXPECT_NE(unset.Find("IDD_ORDERVIEW_FORM DIALOG 0,0,380,315"), -1) << unset.Str();
}

// ---- Menus, icons, string entries and accelerators ----

TEST_F(FormResourcesTest, TwoFormsAppendTheirTextsInCallOrder)
{
    ASSERT_TRUE(WriteOrderForm());
    ASSERT_TRUE(WriteAskDialog());
    const CCodeGenerator& g = *m_generator;
    for (const CString* text : {&g.m_strMenuAddInRcFile, &g.m_strIconAddInRcFile, &g.m_strStringtableAddInRcFile}) {
        int order = text->Find("IDR_ORDERVIEW_TMPL"), ask = text->Find("IDR_ASKDLG_TMPL");
        EXPECT_NE(order, -1) << text->Str();
        EXPECT_GT(ask, order) << text->Str();
    }
    // Only the form view's buttons declared accelerators.
    EXPECT_NE(g.m_strAcceleratorAddInRcFile.Find("IDR_ORDERVIEW_TMPL ACCELERATORS"), -1);
    EXPECT_EQ(g.m_strAcceleratorAddInRcFile.Find("IDR_ASKDLG_TMPL"), -1);
    EXPECT_GOLDEN((g.m_strDialogAddInRcFile + g.m_strMenuAddInRcFile + g.m_strIconAddInRcFile +
                   g.m_strStringtableAddInRcFile + g.m_strAcceleratorAddInRcFile)
                      .Str(),
                  "FormResources_fragments.rc");
}

TEST_F(FormResourcesTest, AFailingWriterFlagsTheRunAndTheLaterWritersStillRun)
{
    // A form name that breaks the parameter text makes the menu's expansion fail; the icon,
    // string-table and accelerator writers after it still run.
    ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE FormingMatter_ID = 100 AND SubMatter_ID <> 23");
    SetGrids({});
    EXPECT_FALSE(m_generator->BuildFormViewResources("ORDERVIEW", "IDD_ORDERVIEW_FORM", "IDR_ORDERVIEW_TMPL",
                                                     "ID_ORDERVIEW_FORM", kOrderForm, "Order;\r\nBroken(1",
                                                     "Orders", "Orders"));
    EXPECT_EQ(m_generator->m_bDataError, 1);
    EXPECT_EQ(m_generator->m_strMenuAddInRcFile, "\r\nMenuAddInRcFile =\r\n");
    EXPECT_NE(m_generator->m_strIconAddInRcFile.Find("IDR_ORDERVIEW_TMPL"), -1);
    EXPECT_NE(m_generator->m_strStringtableAddInRcFile.Find("IDR_ORDERVIEW_TMPL"), -1);
    EXPECT_NE(m_generator->m_strAcceleratorAddInRcFile.Find("IDC_ORDERVIEW_FORM_SAVE_23"), -1);
}


// ---- Picture resources and the browser's ids ----

class PictureResourcesTest : public FormResourcesTest
{
protected:
    // The listing of the three folders as the main-program writer asks for it.
    void ListAll(const TempFolder& project)
    {
        for (LPCTSTR folder : {"res", "User Picture", "使用者图片"})
            m_generator->ListPictureResources(CString(folder) + "/", project.Path() + "\\" + folder, m_icons, m_bitmaps,
                                              m_jpegs, m_avis);
    }

    CString m_icons = ";", m_bitmaps = ";", m_jpegs = ";", m_avis = ";";
};

TEST_F(PictureResourcesTest, EachPictureNameIsListedOnceWithItsIdAndPath)
{
    TempFolder project, outside;
    for (LPCTSTR name : {"res/Logo.ico", "res/Logo.bmp", "res/README", "res/Notes.txt", "res/old/Photo.JPG",
                         "res/zz.avi", "User Picture/Logo.ico", "User Picture/Photo.jpeg", "User Picture/a b.ico"})
        project.Write(name, "x");
    // A link never leads the listing out of the project.
    outside.Write("Secret.ico", "x");
    std::filesystem::create_symlink(NormalizePath(outside.Path()).Str(),
                                    NormalizePath(project.File("res/linked")).Str());
    ::testing::internal::CaptureStdout();
    ListAll(project);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No files found\n\n");

    const CCodeGenerator& g = *m_generator;
    // Each row names its file relative to the project; Photo.jpeg would give Photo.JPG's id again and
    // is left out (and logged).
    EXPECT_EQ(g.m_strAllIconFromResFile_AddInRcFile, "AllIconFromResFile_AddInRcFile(1, 2)\r\n"
                                                      "IDR_RESOURCE__LOGO__ICON;  res/Logo.ico;\r\n"
                                                      "IDR_RESOURCE__A_B__ICON;  User Picture/a b.ico;\r\n");
    EXPECT_EQ(g.m_strAllBitmapFromResFile_AddInRcFile, "AllBitmapFromResFile_AddInRcFile(1, 2)\r\n"
                                                        "IDR_RESOURCE__LOGO__BITMAP;  res/Logo.bmp;\r\n"
                                                        "IDR_RESOURCE__PHOTO__JPEG;  res/old/Photo.JPG;\r\n");
    EXPECT_EQ(g.m_strAllAviFromResFile_AddInRcFile, "AllAviFromResFile_AddInRcFile(1, 2)\r\n"
                                                     "IDR_RESOURCE__ZZ__AVI;  res/zz.avi;\r\n");
    EXPECT_EQ(m_icons, ";Logo.ico;a b.ico;");
    EXPECT_EQ(m_bitmaps, ";Logo.bmp;");
    EXPECT_EQ(m_jpegs, ";Photo.JPG;");
    EXPECT_EQ(m_avis, ";zz.avi;");
    EXPECT_EQ(g.m_strPictureIds, (std::vector<CString>{"IDR_RESOURCE__LOGO__BITMAP", "IDR_RESOURCE__LOGO__ICON",
                                                         "IDR_RESOURCE__PHOTO__JPEG", "IDR_RESOURCE__ZZ__AVI",
                                                         "IDR_RESOURCE__A_B__ICON"}));
    EXPECT_EQ(g.m_nPictureIdCount, 5);
    EXPECT_NE(m_model.LogText().Find("User Picture/Photo.jpeg"), -1) << m_model.LogText();
}

TEST_F(PictureResourcesTest, BrowserIdsOnlyWithAWebButton)
{
    auto texts = [](const CCodeGenerator& g) {
        return g.m_strSymbolsOther + g.m_strSymbolsCommand + g.m_strSymbolsControl + g.m_strSymbolsDialog +
               g.m_strResourceFor_APS_NEXT_RESOURCE_VALUE + "\n" + g.m_strResourceFor_APS_NEXT_COMMAND_VALUE + "\n" +
               g.m_strResourceFor_APS_NEXT_CONTROL_VALUE + "\n" + g.m_strResourceFor_APS_NEXT_SYMED_VALUE + "\n" +
               g.m_strDialogAddInRcFile + g.m_strMenuAddInRcFile + g.m_strIncludeAddInAppFile;
    };
    ASSERT_TRUE(WriteAskDialog());
    CString before = texts(*m_generator);
    m_generator->AddBrowserResources();
    EXPECT_EQ(texts(*m_generator), before);

    m_generator->m_bHasButtonWeb = 1;
    m_generator->AddBrowserResources();
    EXPECT_GOLDEN(texts(*m_generator).Str(), "FormResources_browser.txt");
    EXPECT_EQ(m_generator->m_nNextResourceValue, 135);
    EXPECT_EQ(m_generator->m_nNextCommandValue, 10005);
    EXPECT_EQ(m_generator->m_nNextControlValue, 20008);
    EXPECT_EQ(m_generator->m_nNextSymedValue, 30003);
}

// ---- The fragments read back by the layer ----

// Embedded files of a resource folder held in memory for one parse.
struct ResourceFiles
{
    std::map<std::string, std::string> contents;
    std::vector<AfxEmbeddedFile> files;

    const AfxEmbeddedFile* Build()
    {
        files.clear();
        for (const auto& [name, data] : contents)
            files.push_back({name.c_str(), data.data(), data.size()});
        return files.data();
    }
};

// The generated program's grid registers its window class as this one does; the procedure counts
// the grid windows made.
int g_nGridWindows = 0;
LRESULT GridClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        ++g_nGridWindows;
    return DefWindowProc(hWnd, message, wParam, lParam);
}

// A collecting text without its heading line.
std::string Body(const CString& text)
{
    std::string body = text.Str();
    size_t heading = body.find(" =\r\n");
    return heading == std::string::npos ? body : body.substr(heading + 4);
}

TEST_F(PictureResourcesTest, TheFragmentsOfTwoFormsMakeAScriptTheLayerReadsAndBuilds)
{
    // The project's pictures, listed and numbered as the main-program writer does.
    TempFolder project;
    for (LPCTSTR name : {"res/logo.ico", "res/back.bmp", "res/back.JPG", "res/movie.avi", "res/FormDialog.ico"})
        project.Write(name, "picture");
    ListAll(project);
    ASSERT_TRUE(WriteOrderForm());
    ASSERT_TRUE(WriteAskDialog());
    ASSERT_TRUE(m_generator->AddResourceSymbols(m_generator->m_nPictureIdCount, m_generator->m_strPictureIds.data()));
    const CCodeGenerator& g = *m_generator;

    ResourceFiles resources;
    std::string header = "// Resource.h\r\n";
    header += (g.m_strSymbolsOther + g.m_strSymbolsCommand + g.m_strSymbolsControl + g.m_strSymbolsDialog).Str();
    for (const CString* next : {&g.m_strResourceFor_APS_NEXT_RESOURCE_VALUE, &g.m_strResourceFor_APS_NEXT_COMMAND_VALUE,
                                &g.m_strResourceFor_APS_NEXT_CONTROL_VALUE, &g.m_strResourceFor_APS_NEXT_SYMED_VALUE})
        header += Body(*next) + "\r\n";
    resources.contents["Resource.h"] = header;
    resources.contents["CommandIds.h"] = ReadFileBytes(GoldenFilePath(__FILE__, "../../../platform/ui/CommandIds.h").c_str());
    ASSERT_FALSE(resources.contents["CommandIds.h"].empty());

    // Our frame: the picture rows as resources, then the forms' fragments.
    std::string script = "#include \"Resource.h\"\r\n\r\n";
    struct Rows
    {
        const CString* rows;
        const char* type;
    };
    for (const Rows& block : {Rows{&g.m_strAllIconFromResFile_AddInRcFile, "ICON"},
                              Rows{&g.m_strAllBitmapFromResFile_AddInRcFile, "BITMAP"},
                              Rows{&g.m_strAllAviFromResFile_AddInRcFile, "AVI"}}) {
        std::string rows = block.rows->Str();
        for (size_t at = rows.find("\r\n") + 2; at < rows.size();) {
            size_t end = rows.find("\r\n", at);
            std::string row = rows.substr(at, end - at);
            size_t cut = row.find(";  ");
            std::string path = row.substr(cut + 3, row.size() - cut - 4);
            script += row.substr(0, cut) + " " + block.type + " \"" + path + "\"\r\n";
            at = end + 2;
        }
    }
    for (const CString* fragment : {&g.m_strIconAddInRcFile, &g.m_strMenuAddInRcFile, &g.m_strAcceleratorAddInRcFile,
                                    &g.m_strDialogAddInRcFile, &g.m_strStringtableAddInRcFile})
        script += Body(*fragment);
    resources.contents["Sales.rc"] = script;
    for (LPCTSTR name : {"logo.ico", "back.bmp", "back.JPG", "movie.avi", "FormDialog.ico"})
        resources.contents[std::string("res/") + name] = "picture";

    CResourceTable table;
    const AfxEmbeddedFile* files = resources.Build();
    BOOL parsed = table.Parse(files, resources.files.size());
    for (const ResourceError& error : table.GetErrors())
        ADD_FAILURE() << error.Text().Str();
    ASSERT_TRUE(parsed) << script;

    // Both templates, with every control of their items, are made by the layer without a screen;
    // the grids are windows of the grid's registered class.
    WNDCLASS grid = {};
    grid.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    grid.lpfnWndProc = GridClassProc;
    grid.lpszClassName = "MF_BasicGridCtrl";
    ASSERT_TRUE(AfxRegisterClass(&grid));
    g_nGridWindows = 0;
    ASSERT_EQ(table.Dialogs().size(), 2u);
    int made = 0;
    for (const auto& [id, dialog] : table.Dialogs()) {
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, "FormResourcesParent", "Parent", WS_OVERLAPPED, 0, 0, 800, 600, nullptr, nullptr));
        ASSERT_TRUE(AfxCreateTemplateControls(parent.m_hWnd, dialog, CSize(6, 13))) << id;
        for (const ResDialogControl& control : dialog.controls) {
            HWND hCtl = ::GetDlgItem(parent.m_hWnd, (int)control.id);
            ASSERT_NE(hCtl, nullptr) << control.id;
            char className[64] = {};
            ::GetClassName(hCtl, className, sizeof className);
            EXPECT_STREQ(className, control.className.GetString());
            ++made;
        }
        parent.DestroyWindow();
    }
    EXPECT_EQ(made, 19 + 5);
    EXPECT_EQ(g_nGridWindows, 2);
    UnregisterClass("MF_BasicGridCtrl", nullptr);

    // The hidden and disabled items keep their states, and the grid is a control of the grid's class.
    const ResDialogTemplate* order = table.Dialogs().begin()->second.controls.size() > 5
                                         ? &table.Dialogs().begin()->second
                                         : &table.Dialogs().rbegin()->second;
    std::map<std::string, DWORD> styles;
    std::map<std::string, std::string> classes;
    for (const ResDialogControl& control : order->controls) {
        styles[std::to_string(control.id)] = control.style;
        classes[std::to_string(control.id)] = control.className.Str();
    }
    auto idOf = [&](const char* name) {
        std::string text = header;
        size_t at = text.find(std::string("#define ") + name + " ");
        return at == std::string::npos ? std::string() : std::to_string(std::stoi(text.substr(at + 41)));
    };
    EXPECT_EQ(styles[idOf("IDC_ORDERVIEW_FORM_CAPTION_22")] & WS_VISIBLE, 0u);
    EXPECT_NE(styles[idOf("IDC_ORDERVIEW_FORM_LINES_15")] & WS_DISABLED, 0u);
    EXPECT_NE(styles[idOf("IDC_ORDERVIEW_FORM_AMOUNT_12")] & WS_VISIBLE, 0u);
    EXPECT_EQ(classes[idOf("IDC_ORDER_17GRID")], "MF_BasicGridCtrl");
    EXPECT_EQ(classes[idOf("IDC_ORDERVIEW_FORM_FOLDERS_26")], "SysTreeView32");
}

} // namespace
