// The page document model: element order, form membership, the raw properties the capture reads,
// encodings, references, and the delivery of events to advised sinks.

#include "platform/html/HtmlDom.h"
#include "platform/html/HtmlView.h"
#include "platform/gdi/DC.h"
#include "testing/OrvoTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Doc
{
    CHtmlDocument* p;
    explicit Doc(const std::string& html, const CString& url = "file:///pages/shop/index.html")
        : p(CHtmlDocument::Parse(html, url))
    {
    }
    ~Doc() { p->Release(); }
    CHtmlElement* operator[](const char* id) const { return p->Find(id); }
};

template <class I>
I* View(CHtmlElement* e, REFIID iid)
{
    void* pv = nullptr;
    e->AsElement()->QueryInterface(iid, &pv);
    return static_cast<I*>(pv);
}

VARIANT Index(long n)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

CString TagOfItem(IHTMLElementCollection* all, long n)
{
    IDispatch* item = nullptr;
    all->item(Index(n), Index(n), &item);
    IHTMLElement* element = nullptr;
    item->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&element));
    BSTR tag = nullptr;
    element->get_tagName(&tag);
    element->Release();
    item->Release();
    return TakeBstr(tag);
}

// A sink that counts its events and may act inside Invoke.
class CountingSink final : public IDispatch
{
public:
    std::vector<DISPID> events;
    std::function<void(DISPID)> onEvent;
    int refs = 1;
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *ppv = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, void**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        events.push_back(id);
        if (onEvent)
            onEvent(id);
        return S_OK;
    }
};

DWORD AdviseOn(CHtmlDocument* doc, IDispatch* sink)
{
    IConnectionPointContainer* container = nullptr;
    static_cast<IHTMLDocument2*>(doc)->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container));
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(DIID_HTMLDocumentEvents, &point), S_OK);
    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(sink, &cookie), S_OK);
    point->Release();
    container->Release();
    return cookie;
}

const char* const kShop = R"HTML(<!DOCTYPE html>
<html><head><title>Shop</title><!-- a comment --></head>
<body>
<form name="order" action="/cgi-bin/order.exe" method="post" onsubmit="return check()">
  <input id="customer" name="Customer">
  <input id="hidden" type="hidden" name="Key" value="7">
  <input id="pick" type="RADIO" name="Size" value="L" checked>
  <select id="colour" name="Colour"><option value="r">Red</option><option selected>Blue</option></select>
  <select id="many" name="Many" multiple><option>A</option></select>
  <textarea id="note" name="Note">hello
  world</textarea>
  <button id="go">Go</button>
  <input id="send" type="submit" value="Send">
</form>
<form name="plain"><div><input id="inner" name="Inner"></div></form>
<input id="free" name="Free">
<p id="text">  Price:&nbsp;  10
   each </p>
<a id="rel" href="../list.cgi?x=1" name="list" methods="get">List</a>
<a id="noref" name="anchor">Nothing</a>
<table id="grid"><tr><th>Name</th></tr><tr><td><table id="inside"><tr><td></td></tr></table></td></tr></table>
</body></html>)HTML";

}  // namespace

TEST(HtmlDomTest, AllIsEveryElementInDocumentOrderWithoutComments)
{
    Doc doc("<p>one<b>two</b></p><!-- no --><i>x</i>");
    IHTMLElementCollection* all = nullptr;
    ASSERT_EQ(static_cast<IHTMLDocument2*>(doc.p)->get_all(&all), S_OK);
    long n = 0;
    all->get_length(&n);
    std::vector<CString> tags;
    for (long i = 0; i < n; ++i)
        tags.push_back(TagOfItem(all, i));
    EXPECT_EQ(tags, (std::vector<CString>{"HTML", "HEAD", "BODY", "P", "B", "I"}));
    IDispatch* none = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(all->item(Index(n), Index(n), &none), S_OK);
    EXPECT_EQ(none, nullptr);
    all->Release();
}

TEST(HtmlDomTest, FormsHoldTheirFieldsInTreeOrder)
{
    Doc doc(kShop);
    IHTMLElementCollection* forms = nullptr;
    static_cast<IHTMLDocument2*>(doc.p)->get_forms(&forms);
    long n = 0;
    forms->get_length(&n);
    ASSERT_EQ(n, 2);
    IDispatch* first = nullptr;
    forms->item(Index(0), Index(0), &first);
    IHTMLFormElement* form = nullptr;
    ASSERT_EQ(first->QueryInterface(IID_IHTMLFormElement, reinterpret_cast<void**>(&form)), S_OK);
    long fields = 0;
    form->get_length(&fields);
    EXPECT_EQ(fields, 8);  // five INPUT, two SELECT, a TEXTAREA... and the BUTTON: the free input is not one
    std::vector<CString> ids;
    for (long i = 0; i < fields; ++i) {
        IDispatch* item = nullptr;
        form->item(Index(i), Index(i), &item);
        ids.push_back(HtmlElementOf(item)->Attribute("id"));
        item->Release();
    }
    EXPECT_EQ(ids, (std::vector<CString>{"customer", "hidden", "pick", "colour", "many", "note", "go", "send"}));
    BSTR text = nullptr;
    form->get_name(&text);
    EXPECT_EQ(TakeBstr(text), "order");
    form->get_action(&text);
    EXPECT_EQ(TakeBstr(text), "/cgi-bin/order.exe");
    form->get_method(&text);
    EXPECT_EQ(TakeBstr(text), "post");
    VARIANT onsubmit;
    form->get_onsubmit(&onsubmit);
    ASSERT_EQ(onsubmit.vt, VT_BSTR);
    EXPECT_STREQ(onsubmit.bstrVal, "return check()");
    VariantClear(&onsubmit);
    form->Release();
    first->Release();

    // The second form has no onsubmit: VT_NULL. Its field inside a DIV is its own.
    IDispatch* second = nullptr;
    forms->item(Index(1), Index(1), &second);
    ASSERT_EQ(second->QueryInterface(IID_IHTMLFormElement, reinterpret_cast<void**>(&form)), S_OK);
    form->get_onsubmit(&onsubmit);
    EXPECT_EQ(onsubmit.vt, VT_NULL);
    form->get_length(&fields);
    EXPECT_EQ(fields, 1);
    form->Release();
    second->Release();
    forms->Release();

    ASSERT_NE(doc["inner"]->Form(), nullptr);
    EXPECT_EQ(doc["inner"]->Form()->Attribute("name"), "plain");
    EXPECT_EQ(doc["free"]->Form(), nullptr);
}

TEST(HtmlDomTest, FieldsGiveTheirRawTypesValuesAndViews)
{
    Doc doc(kShop);
    struct Case
    {
        const char* id;
        const char* type;
        const char* value;
        bool inputViews;
    } cases[] = {
        {"customer", "text", "", true},         // no type attribute
        {"hidden", "hidden", "7", true},
        {"pick", "RADIO", "L", true},           // the attribute as written
        {"send", "submit", "Send", true},
        {"colour", "select-one", "Blue", false}, // the selected option; no value: its text
        {"many", "select-multiple", "", false},
        {"note", "textarea", "hello\n  world", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CHtmlElement* e = doc[c.id];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Type(), c.type);
        EXPECT_EQ(e->Value(), c.value);
        for (const IID* iid : {&IID_IHTMLInputTextElement, &IID_IHTMLInputHiddenElement, &IID_IHTMLInputButtonElement,
                               &IID_IHTMLOptionButtonElement}) {
            auto* view = View<IUnknown>(e, *iid);
            EXPECT_EQ(view != nullptr, c.inputViews);
            if (view)
                view->Release();
        }
    }
    // Read through the views as the capture does.
    auto* button = View<IHTMLInputButtonElement>(doc["send"], IID_IHTMLInputButtonElement);
    BSTR text = nullptr;
    button->get_type(&text);
    EXPECT_EQ(TakeBstr(text), "submit");
    IHTMLFormElement* form = nullptr;
    button->get_form(&form);
    ASSERT_NE(form, nullptr);
    form->get_name(&text);
    EXPECT_EQ(TakeBstr(text), "order");
    form->Release();
    button->Release();
    auto* select = View<IHTMLSelectElement>(doc["colour"], IID_IHTMLSelectElement);
    select->get_value(&text);
    EXPECT_EQ(TakeBstr(text), "Blue");
    select->Release();
    EXPECT_EQ(View<IHTMLAnchorElement>(doc["customer"], IID_IHTMLAnchorElement), nullptr);
    EXPECT_EQ(View<IHTMLTable>(doc["customer"], IID_IHTMLTable), nullptr);
    EXPECT_EQ(View<IHTMLFormElement>(doc["customer"], IID_IHTMLFormElement), nullptr);
}

TEST(HtmlDomTest, FieldsTakeANewValueAsAPersonWouldGiveIt)
{
    Doc doc(kShop);
    struct Case
    {
        const char* id;
        const char* value;
        BOOL taken;
        const char* after;
    } cases[] = {
        {"customer", "Ann", TRUE, "Ann"},  // an INPUT without a value attribute gets one
        {"hidden", "8", TRUE, "8"},
        {"note", "two\nlines", TRUE, "two\nlines"},
        {"colour", "r", TRUE, "r"},        // by the option's value
        {"colour", "Blue", TRUE, "Blue"},  // by the text of an option without value
        {"colour", "Green", FALSE, "Blue"}, // no such option: the selection stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.value);
        CHtmlElement* e = doc[c.id];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->SetValue(c.value), c.taken);
        EXPECT_EQ(e->Value(), c.after);
    }
    // A form holds no value of its own.
    EXPECT_FALSE(doc.p->Find("FORM", TRUE)->SetValue("x"));
}

TEST(HtmlDomTest, ElementsAndAnchorsReadAsTheCaptureExpects)
{
    Doc doc(kShop);
    IHTMLElement* p = doc["text"]->AsElement();
    BSTR text = nullptr;
    p->get_innerText(&text);
    EXPECT_EQ(TakeBstr(text), "Price:\xC2\xA0 10 each");  // runs of white space are one blank, U+00A0 kept
    p->get_tagName(&text);
    EXPECT_EQ(TakeBstr(text), "P");

    auto* anchor = View<IHTMLAnchorElement>(doc["rel"], IID_IHTMLAnchorElement);
    ASSERT_NE(anchor, nullptr);
    anchor->get_href(&text);
    EXPECT_EQ(TakeBstr(text), "file:///pages/list.cgi?x=1");
    anchor->get_name(&text);
    EXPECT_EQ(TakeBstr(text), "list");
    anchor->get_Methods(&text);
    EXPECT_EQ(TakeBstr(text), "get");
    anchor->Release();
    anchor = View<IHTMLAnchorElement>(doc["noref"], IID_IHTMLAnchorElement);
    anchor->get_href(&text);
    EXPECT_EQ(TakeBstr(text), "");
    anchor->Release();

    struct Resolve
    {
        const char* href;
        const char* address;
    } links[] = {
        {"list.html", "file:///pages/shop/list.html"},
        {"./a/../b.exe?q=1#top", "file:///pages/shop/b.exe?q=1#top"},
        {"/root.cgi", "file:///root.cgi"},
        {"http://example.org/x.exe", "http://example.org/x.exe"},
        {"#part", "file:///pages/shop/index.html#part"},
        {"../../../../up.html", "file:///up.html"},
    };
    for (const Resolve& r : links)
        EXPECT_EQ(doc.p->ResolveAddress(r.href), r.address) << r.href;

    // A table's rows are its own, not those of a table inside it.
    auto* table = View<IHTMLTable>(doc["grid"], IID_IHTMLTable);
    ASSERT_NE(table, nullptr);
    IHTMLElementCollection* rows = nullptr;
    table->get_rows(&rows);
    long n = 0;
    rows->get_length(&n);
    EXPECT_EQ(n, 2);
    rows->Release();
    table->Release();
}

TEST(HtmlDomTest, ElementsKeepTheirDocumentAlive)
{
    CHtmlDocument* doc = CHtmlDocument::Parse("<p id='a'>kept</p>", "file:///a.html");
    IHTMLElement* p = doc->Find("a")->AsElement();
    p->AddRef();
    IHTMLElementCollection* all = nullptr;
    static_cast<IHTMLDocument2*>(doc)->get_all(&all);
    EXPECT_EQ(doc->Release(), 2u);  // the element and the collection hold it
    all->Release();
    BSTR text = nullptr;
    p->get_innerText(&text);  // still readable
    EXPECT_EQ(TakeBstr(text), "kept");
    EXPECT_EQ(p->Release(), 0u);
}

TEST(HtmlDomTest, EncodingsBecomeUtf8)
{
    struct Case
    {
        const char* file;
        const char* encoding;
        const char* expected;
    } cases[] = {
        {"gbk-undeclared.html", "GBK", "张三"},
        {"gb2312-declared.html", "GBK", "价格"},
        {"utf8-bom.html", "UTF-8", "价格"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CHtmlSource source = ReadHtmlFile(CString(ORVO_HTML_TESTDATA) + "/" + c.file);
        EXPECT_EQ(source.strError, "");
        EXPECT_EQ(source.strEncoding, c.encoding);
        EXPECT_NE(source.text.find(c.expected), std::string::npos);
    }
    // Declared in a meta charset attribute; a UTF-16 page with its mark.
    EXPECT_EQ(DecodeHtmlBytes("<meta charset=\"iso-8859-1\"><p>caf\xE9</p>").text, "<meta charset=\"iso-8859-1\"><p>caf\xC3\xA9</p>");
    EXPECT_EQ(DecodeHtmlBytes(std::string("\xFF\xFEh\0i\0", 6)).text, "hi");
    // Plain UTF-8 stays as it is.
    EXPECT_EQ(DecodeHtmlBytes("<p>\xE4\xBB\xB7</p>").strEncoding, "UTF-8");
    // Missing files and web addresses.
    EXPECT_NE(ReadHtmlFile("/no/such/page.html").strError, "");
    EXPECT_FALSE(IsHtmlFileAddress("http://example.org/"));
    EXPECT_TRUE(IsHtmlFileAddress("file:///a/b.html"));
    EXPECT_TRUE(IsHtmlFileAddress("C:\\pages\\a.html"));
    EXPECT_EQ(HtmlFilePath("file:///a/my%20page.html"), "/a/my page.html");
}

TEST(HtmlDomTest, ClicksSetTheActiveElementAndReachEverySink)
{
    // The sinks outlive the document, which lets go of them as it goes.
    CountingSink one, two;
    Doc doc(kShop);
    const DWORD c1 = AdviseOn(doc.p, &one);
    AdviseOn(doc.p, &two);
    EXPECT_EQ(doc.p->AdviseCount(), 2);

    // The nearest field or link up from the element clicked; else the body.
    struct Click
    {
        CHtmlElement* target;
        CHtmlElement* active;
    } clicks[] = {
        {doc["customer"], doc["customer"]},
        {doc["rel"], doc["rel"]},
        {doc["noref"], doc.p->Body()},  // an anchor without href is no link
        {doc["text"], doc.p->Body()},
        {doc.p->Find("OPTION", TRUE), doc["colour"]},
    };
    for (const Click& c : clicks) {
        doc.p->FireEvent(DISPID_CLICK, c.target);
        IHTMLElement* active = nullptr;
        static_cast<IHTMLDocument2*>(doc.p)->get_activeElement(&active);
        EXPECT_EQ(HtmlElementOf(active), c.active);
        active->Release();
    }
    EXPECT_EQ(one.events.size(), 5u);
    EXPECT_EQ(two.events.size(), 5u);

    // An event raised inside Invoke waits for it to return.
    std::vector<int> order;
    one.onEvent = [&](DISPID id) {
        order.push_back(id);
        if (id == DISPID_CLICK)
            doc.p->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOUT, nullptr);
        order.push_back(0);
    };
    doc.p->FireEvent(DISPID_CLICK, doc["customer"]);
    EXPECT_EQ(order, (std::vector<int>{DISPID_CLICK, 0, DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOUT, 0}));

    // Unadvised: no more events; a closed document drops what was queued and raises nothing.
    EXPECT_EQ(static_cast<IConnectionPoint*>(doc.p)->Unadvise(c1), S_OK);
    EXPECT_EQ(static_cast<IConnectionPoint*>(doc.p)->Unadvise(c1), CONNECT_E_NOCONNECTION);
    const size_t before = two.events.size();
    two.onEvent = [&](DISPID id) {
        if (id == DISPID_CLICK) {
            doc.p->FireEvent(DISPID_DBLCLICK, nullptr);
            doc.p->Close();
        }
    };
    doc.p->FireEvent(DISPID_CLICK, nullptr);
    EXPECT_EQ(two.events.size(), before + 1);
    doc.p->FireEvent(DISPID_CLICK, nullptr);
    EXPECT_EQ(two.events.size(), before + 1);
}

class HtmlViewTest : public OrvoTest
{
};

class RecordingView : public CHtmlView
{
public:
    std::vector<CString> calls;
    void OnBeforeNavigate2(LPCTSTR url, DWORD, LPCTSTR, LPCTSTR, BOOL*) override { calls.push_back(CString("before ") + url); }
    void OnNavigateComplete2(LPCTSTR url) override { calls.push_back(CString("navigated ") + url); }
    void OnDocumentComplete(LPCTSTR url) override { calls.push_back(CString("complete ") + url); }
};

TEST_F(HtmlViewTest, NavigatingReadsTheFileAndAddressesStayEmpty)
{
    RecordingView view;
    const CString page = CString(ORVO_HTML_TESTDATA) + "/gbk-undeclared.html";
    view.Navigate2(page);
    EXPECT_EQ(view.calls, (std::vector<CString>{"before " + page, "navigated " + page, "complete " + page}));
    IDispatch* dispatch = view.GetHtmlDocument();
    ASSERT_NE(dispatch, nullptr);
    IHTMLDocument2* doc = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&doc)), S_OK);
    BSTR title = nullptr;
    doc->get_title(&title);
    EXPECT_EQ(TakeBstr(title), "订单");
    doc->Release();
    dispatch->Release();

    EXPECT_EQ(view.LoadError(), "");

    // A web address: an empty page that says why; so does a file that cannot be read.
    view.Navigate2("http://example.org/shop.html");
    EXPECT_EQ(view.LoadError(), CHtmlView::s_pszNotFetched);
    ASSERT_NE(view.Page(), nullptr);
    EXPECT_EQ(view.Page()->Find("INPUT", TRUE), nullptr);
    view.Navigate2("/no/such/page.html");
    EXPECT_EQ(view.LoadError(), "The web page '/no/such/page.html' cannot be read.");
    CDC dc;
    view.OnDraw(&dc);
    ASSERT_EQ(dc.GetDisplayList().GetCount(), 1);
    EXPECT_TRUE(dc.GetDisplayList().Calls()[0].text == "The web page '/no/such/page.html' cannot be read.");
    EXPECT_TRUE(m_boxes.Texts().empty());
}

// The browser's own commands: the pages gone through, Home and Search, Refresh reading the file
// again, the zoom level and the page's source and title.
TEST_F(HtmlViewTest, BrowserCommandsWalkThePagesAndKeepZoomAndSource)
{
    class TitledView : public RecordingView
    {
    public:
        CString title;
        void OnTitleChange(LPCTSTR text) override { title = text; }
    };
    TempFolder folder;
    const CString a = folder.Write("a.html", "<html><head><title>Page A</title></head><body>a</body></html>");
    const CString b = folder.Write("b.html", "<html><body>b</body></html>");
    const CString c = folder.Write("c.html", "<html><body>c</body></html>");
    const CString search = folder.Write("search.html", "<html><body>search</body></html>");
    TitledView view;
    CString source;
    EXPECT_FALSE(view.GetSource(source));
    view.GoBack();  // nothing shown yet: nothing happens
    EXPECT_TRUE(view.calls.empty());
    view.SetSearchPage(search);

    view.Navigate2(a);
    EXPECT_EQ(view.title, "Page A");
    ASSERT_TRUE(view.GetSource(source));
    EXPECT_EQ(source, "<html><head><title>Page A</title></head><body>a</body></html>");
    view.Navigate2(b);
    EXPECT_EQ(view.title, b);  // no title: the address
    view.Navigate2(c);
    struct Step
    {
        std::function<void()> act;
        CString shown;
    };
    const std::vector<Step> steps = {
        {[&] { view.GoBack(); }, b},         {[&] { view.GoBack(); }, a},
        {[&] { view.GoBack(); }, a},         {[&] { view.GoForward(); }, b},
        {[&] { view.GoHome(); }, a},         {[&] { view.GoForward(); }, a},
        {[&] { view.GoBack(); }, b},         {[&] { view.GoSearch(); }, search},
        {[&] { view.GoBack(); }, b},         {[&] { view.GoForward(); }, search},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(view.GetLocationURL(), steps[i].shown) << "step " << i;
    }
    // Each step is a navigation with its three events.
    view.calls.clear();
    view.GoBack();
    EXPECT_EQ(view.calls, (std::vector<CString>{"before " + b, "navigated " + b, "complete " + b}));

    // Refresh reads the file again.
    WriteFileBytes(b, "<html><body>b2</body></html>");
    view.Refresh();
    ASSERT_TRUE(view.GetSource(source));
    EXPECT_EQ(source, "<html><body>b2</body></html>");
    view.Navigate2("/no/such/page.html");
    EXPECT_FALSE(view.GetSource(source));

    // Zoom: levels 0 to 4 kept, read back; others refused.
    EXPECT_EQ(view.GetZoomLevel(), 2);
    for (int level : {4, 3, 2, 1, 0}) {
        VARIANT in;
        in.vt = VT_I4;
        in.lVal = level;
        EXPECT_EQ(view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr), S_OK);
        VARIANT out;
        view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, &out);
        EXPECT_EQ(out.lVal, level);
        EXPECT_DOUBLE_EQ(view.GetZoomFactor(), 0.5 + 0.25 * level);
    }
    VARIANT bad;
    bad.vt = VT_I4;
    bad.lVal = 5;
    EXPECT_EQ(view.ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &bad, nullptr), E_INVALIDARG);
    EXPECT_EQ(view.GetZoomLevel(), 0);
}
