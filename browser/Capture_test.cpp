// The web page capture: the event sink's connection, the sink's data and dispatch, reading page
// elements, the page's rules, web forms and field binding, the page document's items, the field
// analysis and the page scan over the fixture pages of browser/testdata.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"

#include "dialogs/SelectOneDlg.h"
#include "common/ModelDatabase.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "platform/core/Path.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinThread.h"
#include "resource.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using capture::Id;

namespace {

CString ReadFile(const CString& path)
{
    std::ifstream file(std::string(NormalizePath(path)), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str().c_str();
}

std::vector<CString> BoxNames(const CPageScanSlot& slot)
{
    std::vector<CString> names;
    for (const CPageScanBox& box : slot.boxes)
        names.push_back(box.strBoxName);
    return names;
}

std::vector<CString> SlotNames(const CWebCaptureSink& sink)
{
    std::vector<CString> names;
    for (const CPageScanSlot& slot : sink.m_scan.formSlots)
        names.push_back(slot.strFormName);
    return names;
}

// Reads every INPUT of the page through the element reader, as the scan does.
struct ReadResult
{
    CString name, rawName, type, buttonName;
};

std::vector<ReadResult> ReadInputs(CWebCaptureSink& sink, CHtmlDocument* doc, const char* tagName = "INPUT")
{
    std::vector<ReadResult> results;
    for (CHtmlElement* e : doc->Elements()) {
        if (e->Tag() != tagName)
            continue;
        CString tag = e->Tag(), type, id = e->Attribute("id"), cls, name, raw, value, s1, s2, s4, href, action, bn, br,
                bv, bt, form;
        int s3 = 0, s5 = 0, box = 0;
        sink.CheckReservedWords("Pre_Invoke", e->AsElement(), &tag, &type, &id, &cls, &name, &raw, &value, &s1, &s2,
                                &s3, &s4, &s5, &href, &action, &box, &bn, &br, &bv, &bt, &form);
        results.push_back({name, raw, type, tag == "A" ? href : bn});
    }
    return results;
}

long CountRows(DirectoryModelFixture& model, LPCTSTR table, const CString& filter)
{
    return model.CountRows(table, filter);
}

}  // namespace

// ---- The event sink and the sink's data ----

TEST_F(CaptureFixture, TheSinkFollowsOnePageAtATime)
{
    CHtmlDocument* first = CHtmlDocument::Parse("<p>one</p>", "file:///one.html");
    CHtmlDocument* second = CHtmlDocument::Parse("<p>two</p>", "file:///two.html");
    {
        CWebCaptureSink sink;
        EXPECT_EQ(sink.m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(first)), S_OK);
        EXPECT_EQ(first->AdviseCount(), 1);
        EXPECT_EQ(sink.m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(second)), S_OK);
        EXPECT_EQ(first->AdviseCount(), 0);
        EXPECT_EQ(second->AdviseCount(), 1);
        EXPECT_NE(sink.m_dwCookie, 0u);
        // No HTML document: the sink lets the old one go and stays idle.
        EXPECT_EQ(sink.m_xObjectWithSite.SetSite(nullptr), E_FAIL);
        EXPECT_EQ(second->AdviseCount(), 0);
        EXPECT_EQ(sink.m_pHtmlDoc, nullptr);
        EXPECT_EQ(sink.m_dwCookie, 0u);
        sink.m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(first));
    }
    // The sink's end left no advice behind.
    EXPECT_EQ(first->AdviseCount(), 0);
    first->Release();
    second->Release();

    CHtmlDocEventSink base;
    EXPECT_EQ(base.m_xDispatch.Invoke(DISPID_CLICK, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    void* pv = nullptr;
    EXPECT_EQ(base.m_xDispatch.QueryInterface(IID_IHTMLElement, &pv), E_NOINTERFACE);
    EXPECT_EQ(pv, nullptr);
}

TEST_F(CaptureFixture, AFreshSinkStartsTheCapture)
{
    theSelectedItem.SubMatter_ID = 7;
    theSelectedItem.Name = "Chosen";
    thePreviousSelectedItem.FormingMatter_ID = 3;
    CWebCaptureSink sink;
    EXPECT_EQ(sink.m_nCaptureState, -1);
    EXPECT_EQ(sink.m_nFieldTop, -20);
    EXPECT_EQ(sink.m_nButtonTop, -20);
    EXPECT_EQ(sink.m_strResetWords, ";Reset;reset;RESET;");
    EXPECT_EQ(sink.m_nDatabaseTableCount, 0);
    EXPECT_EQ(sink.m_nPageTableId, -1);
    EXPECT_TRUE(sink.m_bNoPlainInputSeen);
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(theSelectedItem.Name, "");
    EXPECT_EQ(thePreviousSelectedItem.FormingMatter_ID, -1);
}

// ---- Reading page elements, reserved names and rules ----

TEST_F(CaptureFixture, ElementNamesFallBackAndReservedOnesAreLeftOut)
{
    CWebCaptureSink& sink = ShowFile("reserved-names.html");
    m_boxes.Answer(IDOK).Answer(IDOK);
    const std::vector<ReadResult> inputs = ReadInputs(sink, m_pHtml);
    ASSERT_EQ(inputs.size(), 5u);
    EXPECT_EQ(inputs[0].name, "");        // "while": told and left out, the capture goes on
    EXPECT_EQ(inputs[1].name, "While");   // the comparison is exact
    EXPECT_EQ(inputs[2].buttonName, "");  // only no-break spaces: no letters
    EXPECT_EQ(inputs[3].name, "Send");    // a nameless submit takes its value
    EXPECT_EQ(inputs[4].name, "submit");  // ... else its type
    ASSERT_EQ(m_boxes.Texts().size(), 2u);
    EXPECT_EQ(m_boxes.Texts()[0].Left(40), "Caution! Web page source file does not a");
    EXPECT_NE(m_boxes.Texts()[0].Find("its name = 'while'"), -1);
    EXPECT_EQ(m_boxes.Texts()[1], "Error! the name string '\xC2\xA0\xC2\xA0' contains no alpha letters.");

    // Links: the program file the link calls, named after it; a page link has no name.
    Show("<a href='/shop/bin/list.cgi?x=1'>l</a><a href='/shop/pages/about.html/'>a</a><a name='Mine' "
         "href='run.EXE'>r</a>");
    const std::vector<ReadResult> links = ReadInputs(*m_sink, m_pHtml, "A");
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].buttonName, "list.cgi");
    EXPECT_EQ(links[0].name, "list_cgi");
    EXPECT_EQ(links[0].type, "href");
    EXPECT_EQ(links[1].buttonName, "about.html");
    EXPECT_EQ(links[1].name, "");
    EXPECT_EQ(links[2].name, "Mine");

    struct Word
    {
        const char* in;
        const char* out;
    } words[] = {{"for", "_for"}, {"delete", "_delete"}, {"If", "If"}, {"DELETE", "DELETE"}, {"format", "format"}};
    for (const Word& w : words) {
        CString word = w.in;
        EXPECT_EQ(m_sink->EscapeReservedWord(word), w.out);
        EXPECT_EQ(word, w.out);
    }
}

TEST_F(CaptureFixture, RulesComeFromThePageListAndTrivialComparisonsAreLogged)
{
    Show("<p></p>");
    theOrderParenLines = ";Qty(EditBox)[a == a && b == c];Size(EditBox)[x == y || z == z];Two(EditBox)ab;"
                         "Code(editbox)[m == n]";
    const CString log = m_model.ModelPath() + "_Log";
    struct Case
    {
        const char* name1;
        const char* name2;
        const char* rule;
        int logged;
    } cases[] = {
        {"Qty", "", "a == a && b == c", 1},
        {"Nothing", "Size", "x == y || z == z", 1},
        {"Two", "", "ab", 0},       // two characters keep both
        {"Code", "", "", 0},        // the type's letter case counts
        {"Missing", "None", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name1);
        const CString before = ReadFile(log);
        EXPECT_EQ(m_sink->CheckFormRules(c.name1, c.name2, "EditBox", sourceForm), c.rule);
        const CString added = ReadFile(log).Mid(before.GetLength());
        int count = 0;
        for (int at = added.Find("Error! Can not all two"); at >= 0; at = added.Find("Error! Can not all two", at + 1))
            ++count;
        EXPECT_EQ(count, c.logged);
        if (c.logged) {
            EXPECT_NE(added.Find("in a 'EditBox' rule '" + CString(c.rule) + "'.\r\nPlease check all rule setting in the "
                                 "web form (id=" + Id(sourceForm) + "')."),
                      -1);
        }
    }
    // The list is read, never changed.
    EXPECT_EQ(theOrderParenLines.Left(4), ";Qty");
}

// ---- Web forms and field binding ----

TEST_F(CaptureFixture, FieldsBindToMembersWithGuessedTypes)
{
    Show("<p></p>");
    long formId = sourceForm;
    std::unique_ptr<CMatterObject> form(CMatterObject::LoadOrCreate(formId));
    struct Case
    {
        const char* type;
        const char* name;
        const char* dataType;
    } cases[] = {
        {"text", "Item_Number", "Integer"}, {"text", "Index_Page", "Integer"}, {"text", "ORDER_ID", "Integer"},
        {"checkbox", "Agree", "Text"},      {"Radio", "Choice", "Text"},       {"submit", "Go", "Submit"},
        {"text", "Password1", "Password"},  {"SELECT", "Colour", "Select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long itemId = -1, formItemId = -1;
        CString itemName, dataType;
        EXPECT_EQ(m_sink->BindFieldToData(page, form.get(), sourceForm, itemId, formItemId, itemName, dataType, "INPUT",
                                          c.type, c.name, c.name, "", "", 10, 1000, "", "", 0),
                  1);
        EXPECT_EQ(dataType, c.dataType);
        EXPECT_GT(itemId, 0);  // a new member of the web form
        EXPECT_EQ(formItemId, itemId);
        EXPECT_EQ(itemName, "");
        EXPECT_EQ(CountRows(m_model, "SUBMIT_FORM", "Submit_Sub_Matter_ID = " + Id(itemId)), 1);
    }
    // A member bound to a designed item: the designed item, no new member.
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = sourceForm;
        s.m_SubMatter_ID = customerName;
        s.m_Web_SubMatter_ID = buy;
    });
    long itemId = -1, formItemId = -1;
    CString itemName, dataType;
    m_sink->BindFieldToData(page, form.get(), sourceForm, itemId, formItemId, itemName, dataType, "INPUT", "submit",
                            "Buy", "Buy", "", "", 10, 1000, "", "", 1);
    EXPECT_EQ(itemId, buy);
    EXPECT_EQ(formItemId, customerName);
    EXPECT_EQ(itemName, "Name");
    EXPECT_EQ(dataType, "Text");
    EXPECT_EQ(CountRows(m_model, "SUBMIT_FORM", "Submit_Sub_Matter_ID = " + Id(buy)), 0);

    // A form registered twice keeps one submit row and one transfer row.
    long id = sourceForm;
    m_sink->RegisterWebForm(m_pDoc->m_pPageObject, id, "Source Form", "buy.cgi", "post", "");
    m_sink->RegisterWebForm(m_pDoc->m_pPageObject, id, "Source Form", "buy2.cgi", "get", "");
    EXPECT_EQ(CountRows(m_model, "WEB_SUBMIT", "Submit_Form_Matter_ID = " + Id(sourceForm)), 1);
    EXPECT_EQ(CountRows(m_model, "WEB_SUBMIT", "Submit_Form_Action = 'buy2.cgi'"), 1);
    EXPECT_EQ(CountRows(m_model, "Form_And_Transfer", "FormingMatter_ID = " + Id(sourceForm)), 1);
    EXPECT_EQ(CountRows(m_model, "Matter", "X = 591 AND Y = 723"), 1);
}

// ---- The page document's items ----

TEST_F(CaptureFixture, ThePageDocumentLoadsItsWebFormItems)
{
    const long loose = m_model.AddObject("Loose", "Text");
    const long own = m_model.AddObject("Own", "Text", page);
    for (long item : {buy, customerId, loose, own})
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_SubMatter_ID = item;
            s.m_Condition_Of_Hiding = "a > 1 AND b < 2";
            s.m_Condition_Of_Unable = " FALSE ";
        });
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = sourceForm;
        s.m_SubMatter_ID = 99999;  // its object is gone: left out
    });
    Show("<p></p>");
    ASSERT_EQ(m_pDoc->PrepareWebForm(), 3);
    ASSERT_EQ(m_pDoc->m_listItems.GetCount(), 4);
    struct Expected
    {
        long id;
        long owner;
        BOOL other;
        BOOL database;
    } expected[] = {
        {buy, sourceForm, TRUE, FALSE},
        {customerId, customer, TRUE, TRUE},
        {loose, -1, FALSE, FALSE},
        {own, page, FALSE, FALSE},
    };
    POSITION pos = m_pDoc->m_listItems.GetHeadPosition();
    for (const Expected& e : expected) {
        auto* item = static_cast<CFormSubMatterObject*>(m_pDoc->m_listItems.GetNext(pos));
        SCOPED_TRACE(item->Name);
        EXPECT_EQ(item->SubMatter_ID, e.id);
        EXPECT_EQ(item->Owner_Matter_ID, e.owner);
        EXPECT_EQ(item->m_bFromOtherObject, e.other);
        EXPECT_EQ(item->m_bFromDatabaseTable, e.database);
        EXPECT_EQ(item->Condition_Of_Hiding.Find(' '), -1);
        EXPECT_EQ(item->Condition_Of_Unable, "FALSE");
        EXPECT_EQ(item->FormShow_Name, item->Name);
    }
    // The page object's row gone: the window is to close.
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Id(page);
    set.Open();
    set.Delete();
    set.Close();
    EXPECT_EQ(m_pDoc->PrepareWebForm(), 2);
}

// ---- The page scan ----

TEST_F(CaptureFixture, TheFormWalkNamesSlotsAndRecordsTheTags)
{
    CWebCaptureSink& sink = ShowFile("duplicate-forms.html");
    m_boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    EXPECT_EQ(Scan(), S_OK);
    EXPECT_EQ(SlotNames(sink), (std::vector<CString>{"order", "order_s", "_FormName2", "order_s_s"}));
    EXPECT_EQ(m_boxes.Texts()[0], "Caution! two forms have the same form name: 'order'.System will fix one name with "
                                  "a tail '_s'.");
    // Boxes before the first form belong to none; those after the last form to it.
    EXPECT_EQ(BoxNames(sink.m_scan.formSlots[3]), (std::vector<CString>{"Price", "After"}));
    EXPECT_EQ(sink.m_strPageDataList, "Customer;Amount;Note;Price;After");
    EXPECT_EQ(sink.m_nCaptureState, 0);  // forms found: the first scan is done
    EXPECT_TRUE(sink.m_bHasDataBox);
    CString tags;
    for (CHtmlElement* e : m_pHtml->Elements())
        tags += e->Tag() + "\r\n";
    EXPECT_EQ(ReadFile(AfxGetUserDataFolder() + "/__A_record_of_current_webpage_tags__"), tags);
}

TEST_F(CaptureFixture, RadiosTwinSubmitsAndKeysOfOneForm)
{
    CWebCaptureSink& sink = ShowFile("radios-and-submits.html");
    m_boxes.Answer(IDOK);  // the binding meets the box without a type
    Scan();
    ASSERT_EQ(sink.m_scan.formSlots.size(), 1u);
    EXPECT_EQ(BoxNames(sink.m_scan.formSlots[0]), (std::vector<CString>{"Size", "Go", "Go", "Stop", "Plain", "Code"}));
    EXPECT_EQ(sink.m_strPageDataList, "Size;Clear;Plain;Code");
    EXPECT_EQ(sink.m_strKeyDataType, "Database Key Text255");  // the class wins over the id
    EXPECT_EQ(sink.m_strKeyBoxName, "Code");
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{"This is not an data!\nIt locates in an area with TAG 'INPUT',"}));
}

// A data box whose name holds a double quote, a backslash or a semicolon is told in the interface
// language, once a scan, and left out; the buttons and the other boxes are captured.
TEST_F(CaptureFixture, ABoxNamedWithAQuoteABackslashOrASemicolonIsToldInChineseAndLeftOut)
{
    NativeLanguageMode = 1;
    CWebCaptureSink& sink = Show("<form name='f'><input name='Price'><input name='a\"b'><textarea name='c\\d'>"
                                 "</textarea><input name='e;f'><input type='submit' name='Go' value='Go'></form>");
    for (int n = 0; n < 3; ++n)
        m_boxes.Answer(IDOK);
    Scan();
    const auto told = [](const char* name) {
        return "注意, 网页的一个框名叫 '" + CString(name) +
               "': 含有双引号, 反斜杠或分号的名字不能成为程序的字段. 这个框不被采用; 请在网页的源文件里给它另起一个名字.";
    };
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{told("a\"b"), told("c\\d"), told("e;f")}));
    ASSERT_EQ(sink.m_scan.formSlots.size(), 1u);
    EXPECT_EQ(BoxNames(sink.m_scan.formSlots[0]), (std::vector<CString>{"Price", "Go"}));
    EXPECT_EQ(sink.m_strPageDataList, "Price");
}

TEST_F(CaptureFixture, LinksInputsAndGridsOfTheSecondScan)
{
    CWebCaptureSink& sink = ShowFile("links.html");
    sink.m_nCaptureState = 0;
    Scan();
    EXPECT_EQ(SlotNames(sink), (std::vector<CString>{"search", "ListAll", "show_cgi"}));
    const CPageScanSlot& inside = sink.m_scan.formSlots[1];
    EXPECT_EQ(inside.strFormAction, "list.cgi");
    EXPECT_EQ(inside.strFormKind, "Web Form");
    EXPECT_EQ(BoxNames(inside), (std::vector<CString>{"Word", "Limit"}));
    const CPageScanSlot& pageLink = sink.m_scan.formSlots[2];
    EXPECT_EQ(pageLink.strFormKind, "submit");
    EXPECT_EQ(pageLink.strFormAction, "show.cgi");
    ASSERT_EQ(pageLink.boxes.size(), 1u);
    EXPECT_EQ(pageLink.boxes[0].strBoxType, "submit");
    EXPECT_EQ(CountRows(m_model, "WEB_SUBMIT", "Submit_Form_Action = 'show.cgi' AND Submit_Form_Matter_ID = " +
                                                   pageLink.strFormId),
              1);
    // The link inside the form is one of its names; the free inputs follow, "word" is the box's.
    EXPECT_EQ(sink.m_strPageDataList, "Word;Limit;ListAll;Session;Session");
    EXPECT_EQ(sink.m_nCaptureState, 1);

    CWebCaptureSink& grids = ShowFile("grids.html");
    grids.m_nCaptureState = 0;
    Scan();
    EXPECT_EQ(grids.m_strPageDataList, "Name(0,0);Price(0,1)");
    EXPECT_EQ(grids.m_strPageDataClasses, "();(money)");
    EXPECT_EQ(grids.m_nCurrentTable, 4);
    EXPECT_EQ(grids.m_nCaptureState, 0);  // no form: the state stays

    // The first scan after loading takes no links and no tables.
    CWebCaptureSink& fresh = ShowFile("links.html");
    Scan();
    EXPECT_EQ(SlotNames(fresh), (std::vector<CString>{"search"}));
    EXPECT_EQ(fresh.m_nCurrentTable, -1);
}

TEST_F(CaptureFixture, TheSourceButtonHandsOverItsTransmittedNames)
{
    CaptureWithoutDataObjects = 1;
    CWebCaptureSink& sink = Show("<form name='f'><input name='Price'></form>");
    sink.m_nCaptureState = 0;
    Scan();
    EXPECT_EQ(sink.m_strPageDataList, "Price;Customer;Amount");
    EXPECT_EQ(sink.m_strPageDataClasses, ";;");
    EXPECT_EQ(m_pDoc->m_strSourceDataList, "Price;Customer;Amount");
    int entries = 0;
    for (int i = 0; i < sink.m_strEqualToList.GetLength(); ++i)
        entries += sink.m_strEqualToList[i] == ';';
    EXPECT_EQ(entries, 3);  // one entry per data name
    EXPECT_EQ(sink.m_scan.nEqualToItemId, -1);
    EXPECT_EQ(sink.m_nCaptureState, 1);
}

// ---- The dispatch ----

TEST_F(CaptureFixture, OneFormPageIsCapturedInTwoEventsAndClosed)
{
    CWebCaptureSink& sink = Show("<form name='order'><input name='Customer'></form>");
    CFrameWnd* frame = new CFrameWnd();
    ASSERT_TRUE(frame->CreateEx(0, "PageFrame", "Page", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr));
    sink.m_pFrameWnd = frame;
    const HWND hFrame = frame->GetSafeHwnd();
    // The page's new table asks for its key once: cancelled, it gets an automatic one.
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });

    EXPECT_EQ(Fire(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER), S_OK);  // the scan's result
    EXPECT_EQ(sink.m_nCaptureState, 0);
    EXPECT_FALSE(sink.m_bTablesRead);

    EXPECT_EQ(Fire(DISPID_CLICK), S_OK);
    EXPECT_TRUE(sink.m_bTablesRead);
    EXPECT_EQ(sink.m_nDatabaseTableCount, 2);
    EXPECT_EQ(sink.m_astrDatabaseTableNames[1], "Orders");
    EXPECT_EQ(sink.m_nDatabaseObjectId, database);
    EXPECT_TRUE(sink.m_bLoginFormChecked);
    EXPECT_EQ(sink.m_nCaptureState, 2);
    // The frame closes after the handler, and nothing of the sink runs after.
    EXPECT_TRUE(::IsWindow(hFrame));
    EXPECT_EQ(Fire(DISPID_CLICK), E_NOTIMPL);
    EXPECT_EQ(sink.m_nCaptureState, 2);
    AfxPumpPendingMessages();
    EXPECT_FALSE(::IsWindow(hFrame));
    delete frame;  // made here, so not deleted with its window
}

// A box name of more than the 255 characters a name column holds arrives from the page without
// being typed: the capture keeps its first 255 characters and says so in the error log, among
// its cautions, as a typed name that long is refused with a message.
TEST_F(CaptureFixture, ANameTooLongForItsColumnIsCutWithACaution)
{
    const std::string longName(300, 'n');
    CWebCaptureSink& sink = Show("<form name='order'><input name='Customer'><input name='" + longName + "'></form>");
    CFrameWnd* frame = new CFrameWnd();
    ASSERT_TRUE(frame->CreateEx(0, "PageFrame", "Page", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr));
    sink.m_pFrameWnd = frame;
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });
    const CString log = m_model.ModelPath() + "_Log";
    const CString before = ReadFile(log);
    EXPECT_EQ(Fire(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER), S_OK);
    EXPECT_EQ(Fire(DISPID_CLICK), S_OK);
    AfxPumpPendingMessages();
    delete frame;
    const CString added = ReadFile(log).Mid(before.GetLength());
    EXPECT_NE(added.Find("Caution! the text '" + CString(longName) +
                         "' that the web page's capture stores as Matter.Name has 300 characters, more than the 255 "
                         "its column holds: only its first 255 are kept."),
              -1)
        << added.GetString();
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Name = '" + CString(std::string(255, 'n')) + "'";
    set.Open();
    EXPECT_FALSE(set.IsEOF());
    set.Close();
    // Names that fit are stored without a word.
    EXPECT_EQ(added.Find("'Customer' that the web page's capture stores"), -1);
}

TEST_F(CaptureFixture, SwitchNewOrderAndUnhandledEvents)
{
    // No data box: the key step has nothing to settle and leaves the order's texts alone.
    CWebCaptureSink& sink = Show("<form name='order'><input name='Customer' class='nondatabase'></form>");
    WebPageDesignStage = 0;
    EXPECT_EQ(sink.OnEvent(DISPID_CLICK, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(sink.m_nCaptureState, -1);
    WebPageDesignStage = 1;
    theOrderPageKind = "new";
    theOrderPageFile = "page.html";
    sink.OnEvent(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
    sink.OnEvent(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(sink.m_nCaptureState, 1);  // "new" keeps the page
    EXPECT_EQ(theOrderPageFile, "page.html");
    EXPECT_EQ(sink.OnEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOUT, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(sink.OnEvent(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    theOrderPageFile.Empty();

    // A page without forms is scanned again at every event and stays.
    CWebCaptureSink& empty = Show("<p>nothing</p>");
    theOrderPageKind.Empty();
    for (int i = 0; i < 3; ++i)
        empty.OnEvent(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(empty.m_nCaptureState, -1);
    // A page that may not be captured is done at once.
    CWebCaptureSink& refused = Show("<form name='order'></form>", FALSE);
    Scan();
    EXPECT_EQ(refused.m_nCaptureState, 1);
}

// ---- The field analysis ----

TEST_F(CaptureFixture, BoxRowsTakeTheirKindAndPlace)
{
    CWebCaptureSink& sink = Show("<p></p>");
    sink.m_nCaptureState = 0;
    auto analyse = [&](CString type, CString name, CString value, CString cls = "") {
        CString tag = "INPUT", id, clean = name, href, action, formName = "Entry", linkName, kind = "Web Form", itemName,
                dataType;
        int size = 10, maxLength = 1000;
        long formId = -1, webItem = -1, item = -1, table = -1;
        sink.AnalyseFormFields(page, tag, type, id, cls, name, clean, value, size, maxLength, href, action, "", "post",
                               formName, linkName, kind, formId, webItem, item, itemName, dataType, table, 0);
        return std::make_pair(formId, webItem);
    };
    auto row = [&](std::pair<long, long> ids, auto read) {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + Id(ids.first) + " AND Web_SubMatter_ID = " + Id(ids.second);
        set.Open();
        EXPECT_FALSE(set.IsEOF());
        read(set);
        set.Close();
    };
    const auto star = analyse("text", "Full_Name", "*required");
    row(star, [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Allow_Empty_Value, FALSE);
        EXPECT_EQ(s.m_Y1, -21);
        EXPECT_EQ(s.m_Y2, -51);
        EXPECT_EQ(s.m_Item_Type, "EditBox");
    });
    row(analyse("hidden", "_IP_Time", "x"), [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Form_PageNo, 1);
        EXPECT_EQ(s.m_Condition_Of_Hiding, "TRUE");
        EXPECT_EQ(s.m_Y1, -66);
    });
    sink.m_nButtonCount = 5;
    row(analyse("password", "Secret_Text", "x"), [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Item_Type, "EditBoxPassword");
        EXPECT_EQ(s.m_Y1, -21);  // five buttons placed: the layout starts again
    });
    EXPECT_EQ(sink.m_nButtonCount, 0);
    // The web form got its hidden self-transfer button once.
    EXPECT_EQ(CountRows(m_model, "FORM_SUBMATTER", "FormingMatter_ID = " + Id(star.first) +
                                                       " AND Item_Type = 'Button Transfer Self'"),
              1);
    // A reset box makes no row; a box without type is no data.
    const long rows = CountRows(m_model, "FORM_SUBMATTER", "");
    m_boxes.Answer(IDOK).Answer(IDOK);
    analyse("Reset", "Clear_Form", "Clear");
    analyse("", "Nothing_Here", "");
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{"This 'reset button' is a non-server-related item",
                                                     "This is not an data!\nIt locates in an area with TAG 'INPUT',"}));
    EXPECT_EQ(CountRows(m_model, "FORM_SUBMATTER", ""), rows);
    // A page captured already (state 1) whose box lost its row gets a plain one again.
    theModelDatabase.m_pDatabase->ExecuteSQL(
        ("DELETE FROM FORM_SUBMATTER WHERE FormingMatter_ID = " + Id(star.first) +
         " AND Web_SubMatter_ID = " + Id(star.second)).Str().c_str());
    sink.m_nCaptureState = 1;
    const auto again = analyse("text", "Full_Name", "*required");
    EXPECT_EQ(again, star);
    row(again, [&](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_SubMatter_ID, star.second);
        EXPECT_EQ(s.m_Item_Type, "EditBox");
        EXPECT_EQ(s.m_Allow_Empty_Value, FALSE);
        EXPECT_EQ(s.m_Y1, 0);
        EXPECT_EQ(s.m_Y2, -31);
        EXPECT_EQ(s.m_Condition_Of_Hiding, "FALSE");
    });
    EXPECT_EQ(CountRows(m_model, "FORM_SUBMATTER", ""), rows);
}

TEST_F(CaptureFixture, APageNamedLikeATableTakesItAndReboundBoxesFollow)
{
    const long ordersPage = m_model.AddObject("Orders", "Web Page");
    m_model.OpenDirectories();  // an object's name is its node's label
    CWebCaptureSink& sink = Show("<p></p>");
    long id = ordersPage;
    std::unique_ptr<CMatterObject> pageObject(CMatterObject::LoadOrCreate(id));
    sink.m_pPageObject = pageObject.get();
    sink.m_nCaptureState = 0;
    sink.m_bTablesRead = TRUE;
    sink.m_bHasDataBox = TRUE;
    sink.m_nDatabaseObjectId = database;
    sink.m_anDatabaseTableIds = {customer, orders};
    sink.m_astrDatabaseTableNames = {"Customer", "Orders"};
    sink.m_nDatabaseTableCount = 2;
    long formId = -1, webItem = -1, item = -1;
    auto analyse = [&]() {
        CString tag = "INPUT", type = "text", boxId, cls, name = "Amount", clean = "Amount", value = "1", href, action,
                formName = "Entry", linkName, kind = "Web Form", itemName, dataType;
        int size = 10, maxLength = 1000;
        long table = -1;
        formId = webItem = item = -1;
        sink.AnalyseFormFields(ordersPage, tag, type, boxId, cls, name, clean, value, size, maxLength, href, action, "",
                               "post", formName, linkName, kind, formId, webItem, item, itemName, dataType, table, 0);
        return table;
    };
    analyse();  // the box's row is made
    const CString filter = "FormingMatter_ID = " + Id(formId) + " AND Web_SubMatter_ID = " + Id(webItem);
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter;
        set.Open();
        ASSERT_FALSE(set.IsEOF());
        EXPECT_EQ(set.m_SubMatter_ID, webItem);
        set.Edit();
        set.m_Same_Database_Data = "[:" + Id(webItem) + "]";
        set.Update();
        set.Close();
    }
    m_boxes.Answer(IDOK);
    EXPECT_EQ(analyse(), orders);
    EXPECT_EQ(item, amount);  // the field of the table the box now stands for
    analyse();
    EXPECT_EQ(item, -1);  // the field is taken: the row stays as it is
    ASSERT_EQ(m_boxes.Texts().size(), 1u);  // told once
    EXPECT_EQ(m_boxes.Texts()[0], "Caution ! The database tables with the name 'Orders'  has existed already.\n"
                                  "No two database tables allow to use the same name.");
    EXPECT_EQ(CaptureSourceTableId, orders);
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_SubMatter_ID, amount);  // re-bound to the table's field
    EXPECT_EQ(set.m_Same_Database_Data, "[:" + Id(amount) + "]");
    set.Close();
}

TEST_F(CaptureFixture, AGbkPageIsScannedInUtf8)
{
    CWebCaptureSink& sink = ShowFile("gbk-page.html");
    // The binding names the form's items and processes; names without English words have no
    // programming name, and each time the user is told.
    for (int n = 0; n < 5; ++n)
        m_boxes.Answer(IDOK);
    Scan();
    EXPECT_EQ(m_boxes.Texts().size(), 5u);
    ASSERT_EQ(sink.m_scan.formSlots.size(), 1u);
    EXPECT_EQ(sink.m_scan.formSlots[0].strFormName, "订单");
    EXPECT_EQ(BoxNames(sink.m_scan.formSlots[0]), (std::vector<CString>{"客户", "提交"}));
    EXPECT_EQ(sink.m_strPageDataList, "客户");
}

// Three scans of one box on the page's table: the box's row, the page's table with the field, then
// the field made a key by the box. The field's new type, not the one the box's binding read before,
// gives the box's row its key rule (rule: the expected text, where %s stands for ":" + field id).
class KeyFieldCapture : public CaptureFixture
{
protected:
    void ExpectBoxFieldMadeKey(const char* boxId, const char* laterClass, const char* name, const char* keyType,
                               const char* rule)
    {
        CWebCaptureSink& sink = Show("<p></p>");
        sink.m_nCaptureState = 0;
        sink.m_bTablesRead = TRUE;
        sink.m_bHasDataBox = TRUE;
        sink.m_nDatabaseObjectId = database;
        long formId = -1, webItem = -1, item = -1, table = -1;
        auto analyse = [&](CString cls) {
            CString tag = "INPUT", type = "text", box = boxId, boxName = name, clean = boxName, value = "1", href,
                    action, formName = "Entry", linkName, kind = "Web Form", itemName, dataType;
            int size = 10, maxLength = 1000;
            formId = webItem = item = table = -1;
            sink.AnalyseFormFields(page, tag, type, box, cls, boxName, clean, value, size, maxLength, href, action, "",
                                   "post", formName, linkName, kind, formId, webItem, item, itemName, dataType, table,
                                   0);
        };
        analyse("");         // the box's row
        analyse("");         // the page's table, with the field
        EXPECT_NE(table, -1);
        const long field = item;
        ASSERT_GT(field, 0);
        analyse(laterClass); // the field exists: it becomes a key
        EXPECT_EQ(item, field);
        CMatterSet matter(theModelDatabase.m_pDatabase);
        matter.m_strFilter = "Matter_ID = " + Id(field);
        matter.Open();
        ASSERT_FALSE(matter.IsEOF());
        EXPECT_EQ(matter.m_Data_Type, keyType);
        matter.Close();
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + Id(formId) + " AND Web_SubMatter_ID = " + Id(webItem);
        row.Open();
        ASSERT_FALSE(row.IsEOF());
        EXPECT_EQ(row.m_SubMatter_ID, field);
        EXPECT_EQ(row.m_Equal_To_Data, field);
        CString expected;
        expected.Format(rule, (":" + Id(field)).GetString(), (":" + Id(field)).GetString());
        EXPECT_EQ(row.m_Filter_Rule, expected);
        row.Close();
    }
};

// A box whose class names a key makes the field it stands for a long key on a later scan.
TEST_F(KeyFieldCapture, AKeyClassMakesTheBoxsFieldAKeyAndItsRowTakesTheKeyRule)
{
    ExpectBoxFieldMadeKey("", "keylong", "Order_Code", "Database Key Long", "\"[%s] = \" + %s");
}

// A keyword box makes its number field the auto key.
TEST_F(KeyFieldCapture, AKeywordBoxMakesItsNumberFieldAnAutoKey)
{
    ExpectBoxFieldMadeKey("keyword", "", "Order_Number", "Database Auto Key Long",
                          "\"[%s] = \" + theCnv.Long_To_String(%s)");
}
