// The web page capture end to end, headless: a save page opened as the directory opens it, the
// design stage on, two mouse-over events capture it into the model (web form, items, button
// process and its workflow) and the page's window closes, its key step having used the page's
// directives; opened again, a click on the key box selects it; the rows are there after the model
// is reopened. A page whose hidden fields are named as the generated code's own variables is
// captured and Web Software writes its program.

#include "app/MainFrameTestSupport_test.h"
#include "app/WebProgramCommands.h"
#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "dialogs/CreateFilesDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "common/WebProgramFields.h"
#include "generator/CodeGenerator.h"
#include "model/MatterObject.h"
#include "model/UserCalculationLibrary.h"
#include "platform/html/HtmlDom.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinThread.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

using capture::Id;

namespace {

class CaptureEndToEndTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        theApp.m_strModelPath = model->ModelPath();
        const long database = model->AddObject("Shop Data", "Database");
        const long customer = model->AddObject("Customer", "Database Table", database);
        model->AddObject("Customer_ID", "Database Key Long", customer);
        model->AddObject("City", "Text", customer);
        page = model->AddObject("Save Page", "Web Page");
        model->OpenDirectories();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
    }
    long Rows(LPCTSTR table, const CString& filter) { return model->CountRows(table, filter); }

    std::unique_ptr<DirectoryModelFixture> model;
    long page = -1;
    SavedValue<CString> savedModelPath{theApp.m_strModelPath};
    SavedValue<int> savedStage{WebPageDesignStage};
    SavedValue<CString> savedKind{theOrderPageKind};
    SavedValue<CString> savedElement{theSelectedElementId};
};

} // namespace

TEST_F(CaptureEndToEndTest, APageIsCapturedAndAClickSelectsItsKeyBox)
{
    TempFolder pages;
    const CString file = pages.Write("save.html", "<html><body><form name='CustomerForm' action='save.cgi'>"
                                                  "<input type='text' name='Customer_ID' id='Customer_ID'>"
                                                  "<input type='text' name='City' id='City'>"
                                                  "<input type='submit' name='Save' id='Save' value='Save'>"
                                                  "</form></body></html>");
    theOrderPageKind = "new";
    WebPageDesignStage = 1;
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    long id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 1);
    // The page's own frame when the browser keeps one, else the page's window under the main frame.
    CFrameWnd* pPageFrame = theWebPageFrame;
    if (!pPageFrame)
        pPageFrame = frame->MDIGetActive();
    ASSERT_NE(pPageFrame, nullptr);
    auto* view = dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CHtmlDocument* pPage = view->Page();
    ASSERT_NE(pPage, nullptr);
    pPage->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
    pPage->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    EXPECT_GE(view->m_sink.m_nCaptureState, 1);

    // The web form is a member of the page, with its boxes as items, its button's process in a
    // workflow.
    long form = -1;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = 'CustomerForm' AND Data_Type = 'Web Form'";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            form = set.m_Matter_ID;
        set.Close();
    }
    ASSERT_GT(form, 0);
    EXPECT_EQ(Rows("Matter_SubMatter", "Matter_ID = " + Id(page) + " AND SubMatter_ID = " + Id(form)), 1);
    EXPECT_GE(Rows("FORM_SUBMATTER", "FormingMatter_ID = " + Id(form)), 3);
    EXPECT_EQ(Rows("PROCESS", "Name = 'Process_Save'"), 1);
    EXPECT_GE(Rows("WORKFLOW_PROCESS", ""), 1);

    // The capture ended: the window closes once the event is handled.
    const HWND hPageFrame = pPageFrame->GetSafeHwnd();
    AfxPumpPendingMessages();
    EXPECT_FALSE(::IsWindow(hPageFrame));

    // Opened again (the page kept open as an order entry keeps it), a click on the key box
    // selects it.
    theOrderPageKind = "new";
    id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 0);
    ASSERT_FALSE(CIEHtmlFrame::OpenFrames().empty());
    pPageFrame = CIEHtmlFrame::OpenFrames().back();
    view = dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView());
    ASSERT_NE(view, nullptr);
    pPage = view->Page();
    ASSERT_NE(pPage, nullptr);
    theSelectedElementId.Empty();
    pPage->FireEvent(DISPID_CLICK, pPage->Find("Customer_ID"));
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Customer_ID");
    EXPECT_EQ(theSelectedItem.FormingMatter_ID, form);
    EXPECT_GT(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(theSelectedElementId, Id(theSelectedItem.SubMatter_ID));
    const long key = theSelectedItem.SubMatter_ID;

    // Reopened, the model holds the same rows.
    const std::vector<CIEHtmlFrame*> open = CIEHtmlFrame::OpenFrames();
    for (CIEHtmlFrame* pOpen : open)
        CloseWebPageFrame(pOpen);
    AfxPumpPendingMessages();
    EXPECT_TRUE(CIEHtmlFrame::OpenFrames().empty());
    frame->CloseAllChildren();
    theModelDatabase.Close();
    ASSERT_TRUE(theModelDatabase.OpenIfClosed());
    EXPECT_EQ(Rows("Matter_SubMatter", "Matter_ID = " + Id(page) + " AND SubMatter_ID = " + Id(form)), 1);
    EXPECT_EQ(Rows("FORM_SUBMATTER", "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + Id(key)), 1);
    EXPECT_EQ(Rows("PROCESS", "Name = 'Process_Save'"), 1);
}

// A page's hidden fields named as the generated code names its own variables ("_token") or as C++
// keeps names for itself ("__VIEWSTATE") are captured with programming names that meet neither, and
// Web Software writes the page's program from them: the page's element names stay as they are,
// the code names each with a "U" before it. The page was saved from one a generated web program
// served: the program's own hidden fields (the form's id and token) are left out, in the form and
// outside it, and the program written from the page writes its own. A box the page shows under one
// of their names (a text box, a text area, a list) is refused with a message and left out too, and
// so is a data box whose name holds what the program's source and the capture's lists cannot (a
// double quote, a backslash, a semicolon), in the form or outside it, told once at each reading;
// a name ending in ";" stays left out without a word, as before.
TEST_F(CaptureEndToEndTest, HiddenFieldsNamedLikeGeneratedLocalsAreCapturedAndGenerated)
{
    TempFolder pages;
    const std::string programFields = std::string("<input type='hidden' name='") + kWebFormIdField + "' value='6'>" +
                                      "<input type='hidden' name='" + kWebTokenField + "' value='" +
                                      std::string(64, '7') + "'>";
    const CString file = pages.Write("save.html", "<html><body><form name='CustomerForm' action='save.cgi'>"
                                                  "<input type='hidden' name='__VIEWSTATE' value='dDwtMTA4'>"
                                                  "<input type='hidden' name='_token' value='a1b2'>"
                                                  "<input type='text' name='City' id='City'>"
                                                  "<input type='text' name='_orvo_token'>"
                                                  "<textarea name='_orvo_form'></textarea>"
                                                  "<select name='_orvo_token'><option>A</option></select>"
                                                  "<input type='text' name='Ci\"ty'>"
                                                  "<textarea name='Note\\s'></textarea>"
                                                  "<select name='Size;Kind'><option>S</option></select>"
                                                  "<input type='checkbox' name='Gift;Wrap'>"
                                                  "<input type='text' name='Remark;'>"
                                                  "<input type='submit' name='Save' id='Save' value='Save'>" +
                                                      programFields + "</form>" + programFields +
                                                      "<input type='text' name='Free;Box'></body></html>");
    theOrderPageKind = "new";
    WebPageDesignStage = 1;
    std::vector<CString> boxes;
    CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord& box) {
        boxes.push_back(box.text);
        return IDOK;
    });
    long id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 1);
    CFrameWnd* pPageFrame = theWebPageFrame ? theWebPageFrame : frame->MDIGetActive();
    ASSERT_NE(pPageFrame, nullptr);
    auto* view = dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
    view->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
    AfxPumpPendingMessages();

    // Each field is the web form's member and a column of the page's table, each with the page's
    // name and the programming name of another form.
    for (const auto& [name, programmingName] : {std::pair<CString, CString>{"__VIEWSTATE", "U__VIEWSTATE"},
                                                {"_token", "U_token"}}) {
        EXPECT_EQ(Rows("Matter", "Name = '" + name + "'"), 2) << name;
        EXPECT_EQ(Rows("Matter", "Name = '" + name + "' AND Programming_Object_Name = '" + programmingName + "'"), 2)
            << name;
    }
    for (const char* field : {kWebFormIdField, kWebTokenField})
        EXPECT_EQ(Rows("Matter", CString("Name = '") + field + "'"), 0) << field;
    // Each box so named is told at each reading of the page; the hidden fields are not.
    const auto refusal = [](const char* field) {
        return "Caution! A box of the web page is named '" + CString(field) +
               "', the name of a hidden field that a generated web program writes into its pages for itself. The "
               "box is left out; please give it another name in the web page source.";
    };
    const long tokenBoxes = std::count(boxes.begin(), boxes.end(), refusal(kWebTokenField));
    const long formBoxes = std::count(boxes.begin(), boxes.end(), refusal(kWebFormIdField));
    EXPECT_GT(formBoxes, 0);
    EXPECT_EQ(tokenBoxes, 2 * formBoxes);
    // A box whose name the program's source cannot hold is told once at each reading, as often as
    // the program's own field names are, and nothing of it is written.
    for (const char* field : {"Ci\"ty", "Note\\s", "Size;Kind", "Gift;Wrap", "Free;Box"}) {
        const CString told = "Caution! A box of the web page is named '" + CString(field) +
                             "': a name with a double quote, a backslash or a semicolon cannot become a field of the "
                             "program. The box is left out; please give it another name in the web page source.";
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), told), formBoxes) << field;
        EXPECT_EQ(Rows("Matter", "Name = '" + SqlQuote(field) + "'"), 0) << field;
    }
    for (const char* cleaned : {"Ci_ty", "Note_s", "Size_Kind", "Gift_Wrap", "Free_Box", "Remark_", "Remark"})
        EXPECT_EQ(Rows("Matter", "Name = '" + CString(cleaned) + "'"), 0) << cleaned;
    for (const CString& box : boxes)
        EXPECT_LT(box.Find("Remark"), 0) << box;

    // The user calculation library's remainders, which start-up writes, go into the project.
    ConvertUserCalculationLibrary();
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    TempFolder output;
    theApp.m_strProjectFolder = output.Path();
    SavedValue<WebProjectBuilder> builder(TheWebProjectBuilder);
    CString generated;
    TheWebProjectBuilder = [&](CCodeGenerator* pGenerator, CString&) {
        generated = NormalizePath(pGenerator->m_strOutputFolder);
        return 1;
    };
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Saving");
        UserClick(IDC_NAME_OK);
    });
    dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
    dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    boxes.clear();
    theApp.OnGenerateWebApache();
    CMessageBoxService::Instance().SetPresenter(nullptr);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Coding process has Completed!");
    for (const CString& box : boxes)
        EXPECT_LT(box.Find("Error"), 0) << box;
    ASSERT_FALSE(generated.IsEmpty());
    std::ifstream in((generated + "/CustomerForm_6WebForm.h").GetString());
    const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line : {"visit(\"__VIEWSTATE\", U__VIEWSTATE_", "visit(\"_token\", U_token_"})
        EXPECT_NE(header.find(line), std::string::npos) << line;
    for (const char* field : {kWebFormIdField, kWebTokenField})
        EXPECT_EQ(header.find(std::string("visit(\"") + field), std::string::npos) << field;
}
