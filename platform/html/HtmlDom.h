#pragma once
// The page document model: a web page read from a file and parsed by HTML5 rules, served through
// the document, collection and element interfaces the capture code calls. An element offers the
// views that fit its tag (every INPUT offers the text, hidden, button and option-button views);
// QueryInterface gives NULL for a view that is not offered. Elements count their references on
// their document: the page lives while any of its elements or collections is held.

#include "platform/core/String.h"
#include "platform/html/Com.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

struct IHTMLElement;
struct IHTMLElementCollection;
struct IHTMLFormElement;

struct IHTMLElementCollection : IDispatch
{
    virtual HRESULT get_length(long* p) = 0;
    // name as VT_I4 (or index as VT_I4) picks by number; a VT_BSTR name picks the first element
    // whose id or name is that text.
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) = 0;

protected:
    ~IHTMLElementCollection() = default;
};

struct IHTMLElement : IDispatch
{
    virtual HRESULT get_id(BSTR* p) = 0;
    virtual HRESULT get_className(BSTR* p) = 0;
    // Upper case.
    virtual HRESULT get_tagName(BSTR* p) = 0;
    // The element's text with white space runs made one blank; U+00A0 is kept.
    virtual HRESULT get_innerText(BSTR* p) = 0;
    virtual HRESULT get_parentElement(IHTMLElement** p) = 0;
    // A named attribute as text; VT_NULL when the element has none.
    virtual HRESULT getAttribute(BSTR strAttributeName, long lFlags, VARIANT* AttributeValue) = 0;

protected:
    ~IHTMLElement() = default;
};

struct IHTMLFormElement : IDispatch
{
    virtual HRESULT get_name(BSTR* p) = 0;
    virtual HRESULT get_action(BSTR* p) = 0;
    virtual HRESULT get_method(BSTR* p) = 0;
    // The attribute's text, VT_NULL without one.
    virtual HRESULT get_onsubmit(VARIANT* p) = 0;
    // The form's fields: INPUT, SELECT, TEXTAREA and BUTTON in tree order.
    virtual HRESULT get_length(long* p) = 0;
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) = 0;

protected:
    ~IHTMLFormElement() = default;
};

struct IHTMLAnchorElement : IDispatch
{
    // Resolved against the page's address.
    virtual HRESULT get_href(BSTR* p) = 0;
    virtual HRESULT get_name(BSTR* p) = 0;
    virtual HRESULT get_Methods(BSTR* p) = 0;

protected:
    ~IHTMLAnchorElement() = default;
};

// The four views of an INPUT element share their properties.
#define ORVO_HTML_INPUT_PROPERTIES(iface) \
    virtual HRESULT get_name(BSTR* p) = 0; \
    virtual HRESULT get_type(BSTR* p) = 0; \
    virtual HRESULT get_value(BSTR* p) = 0; \
    virtual HRESULT get_form(IHTMLFormElement** p) = 0; \
\
protected: \
    ~iface() = default;

struct IHTMLInputTextElement : IDispatch
{
    ORVO_HTML_INPUT_PROPERTIES(IHTMLInputTextElement)
};
struct IHTMLInputHiddenElement : IDispatch
{
    ORVO_HTML_INPUT_PROPERTIES(IHTMLInputHiddenElement)
};
struct IHTMLInputButtonElement : IDispatch
{
    ORVO_HTML_INPUT_PROPERTIES(IHTMLInputButtonElement)
};
struct IHTMLOptionButtonElement : IDispatch
{
    virtual HRESULT get_checked(VARIANT_BOOL* p) = 0;
    ORVO_HTML_INPUT_PROPERTIES(IHTMLOptionButtonElement)
};
// type "textarea".
struct IHTMLTextAreaElement : IDispatch
{
    ORVO_HTML_INPUT_PROPERTIES(IHTMLTextAreaElement)
};
// type "select-one" or "select-multiple"; the value is the selected option's.
struct IHTMLSelectElement : IDispatch
{
    ORVO_HTML_INPUT_PROPERTIES(IHTMLSelectElement)
};
#undef ORVO_HTML_INPUT_PROPERTIES

struct IHTMLIsIndexElement : IDispatch
{
    virtual HRESULT get_action(BSTR* p) = 0;

protected:
    ~IHTMLIsIndexElement() = default;
};

struct IHTMLTable : IDispatch
{
    // TR elements that belong to this table (not to a table inside it).
    virtual HRESULT get_rows(IHTMLElementCollection** p) = 0;

protected:
    ~IHTMLTable() = default;
};

struct IHTMLDocument2 : IDispatch
{
    // Every element in document order, HTML, HEAD and BODY included.
    virtual HRESULT get_all(IHTMLElementCollection** p) = 0;
    virtual HRESULT get_forms(IHTMLElementCollection** p) = 0;
    virtual HRESULT get_activeElement(IHTMLElement** p) = 0;
    virtual HRESULT get_body(IHTMLElement** p) = 0;
    virtual HRESULT get_title(BSTR* p) = 0;
    virtual HRESULT get_URL(BSTR* p) = 0;

protected:
    ~IHTMLDocument2() = default;
};

class CHtmlElement;
class CHtmlCollection;

// Reading a page file: its bytes, the encoding found and the text in UTF-8.
struct CHtmlSource
{
    std::string text;     // UTF-8
    CString strEncoding;  // "UTF-8", "GBK", ... as found or assumed
    CString strError;     // empty when the page was read
};

// Files above this size are refused.
constexpr size_t HTML_PAGE_LIMIT = 32u * 1024u * 1024u;

// Decodes page bytes: a byte-order mark, else a charset declared by a meta element in the first
// 1024 bytes, else UTF-8 when the bytes are valid UTF-8, else GBK.
CHtmlSource DecodeHtmlBytes(const std::string& bytes);
// Reads a page file (a path, or a "file:" address) and decodes it; strError says why not.
CHtmlSource ReadHtmlFile(const CString& path);
// Whether an address names a local file (a path or a "file:" address) rather than a web address.
BOOL IsHtmlFileAddress(const CString& address);
// The local path of a file address ("file:///a/b.html" gives "/a/b.html").
CString HtmlFilePath(const CString& address);

class CHtmlDocument final : public IHTMLDocument2, public IConnectionPointContainer, public IConnectionPoint
{
public:
    // A document of the UTF-8 text, at the address strURL (relative links resolve against it).
    // The caller holds the one reference and releases it.
    static CHtmlDocument* Parse(const std::string& utf8, const CString& strURL);
    // An empty document (an address that is not read).
    static CHtmlDocument* CreateEmpty(const CString& strURL);

    // IUnknown
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // IDispatch
    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT GetTypeInfo(UINT, LCID, void**) override;
    HRESULT GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) override;
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IHTMLDocument2
    HRESULT get_all(IHTMLElementCollection** p) override;
    HRESULT get_forms(IHTMLElementCollection** p) override;
    HRESULT get_activeElement(IHTMLElement** p) override;
    HRESULT get_body(IHTMLElement** p) override;
    HRESULT get_title(BSTR* p) override;
    HRESULT get_URL(BSTR* p) override;
    // IConnectionPointContainer: the one connection point, of DIID_HTMLDocumentEvents.
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;
    // IConnectionPoint
    HRESULT GetConnectionInterface(IID* pIID) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override;
    HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override;
    HRESULT Unadvise(DWORD dwCookie) override;

    // Raises an event on an element (NULL: the body) and calls every advised sink's Invoke. A
    // click or double click first makes the nearest INPUT, SELECT, TEXTAREA, BUTTON or A with an
    // href the active element (else the body). An event raised while a sink's Invoke runs waits
    // until it has returned. Returns the last sink's result (S_OK without sinks).
    HRESULT FireEvent(DISPID dispid, CHtmlElement* pElement);
    // The document is gone from its window: events still queued are dropped, none is raised.
    void Close();
    BOOL IsClosed() const { return m_bClosed; }

    // Sinks advised now.
    int AdviseCount() const { return (int)m_sinks.size(); }
    // Every element in document order, without references.
    const std::vector<CHtmlElement*>& Elements() const { return m_elements; }
    // The first element with that id attribute, or of that tag (upper case) when bTag.
    CHtmlElement* Find(const CString& text, BOOL bTag = FALSE) const;
    CHtmlElement* Body() const;
    const CString& URL() const { return m_strURL; }
    // Makes the address of a link absolute against the page's address.
    CString ResolveAddress(const CString& href) const;

    // For the element and collection objects.
    ULONG AddInnerRef() { return ++m_nRefs; }
    ULONG ReleaseInner() { return Release(); }

private:
    CHtmlDocument() = default;
    ~CHtmlDocument();
    void Deliver(DISPID dispid);

    ULONG m_nRefs = 1;
    CString m_strURL;
    std::vector<std::unique_ptr<CHtmlElement>> m_owned;
    std::vector<CHtmlElement*> m_elements;
    CHtmlElement* m_pActive = nullptr;
    struct Sink
    {
        DWORD cookie;
        IDispatch* pDispatch;
    };
    std::vector<Sink> m_sinks;
    DWORD m_nNextCookie = 1;
    std::deque<DISPID> m_pending;
    BOOL m_bFiring = FALSE;
    BOOL m_bClosed = FALSE;

    friend class CHtmlElement;
    friend struct CHtmlTreeBuilder;
};

class CHtmlElement final : public IHTMLElement,
                           public IHTMLFormElement,
                           public IHTMLAnchorElement,
                           public IHTMLInputTextElement,
                           public IHTMLInputHiddenElement,
                           public IHTMLInputButtonElement,
                           public IHTMLOptionButtonElement,
                           public IHTMLTextAreaElement,
                           public IHTMLSelectElement,
                           public IHTMLIsIndexElement,
                           public IHTMLTable
{
public:
    explicit CHtmlElement(CHtmlDocument* pDoc) : m_pDoc(pDoc) {}

    // IUnknown: references count on the document.
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG AddRef() override { return m_pDoc->AddInnerRef(); }
    ULONG Release() override { return m_pDoc->ReleaseInner(); }
    // IDispatch
    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT GetTypeInfo(UINT, LCID, void**) override;
    HRESULT GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) override;
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IHTMLElement
    HRESULT get_id(BSTR* p) override;
    HRESULT get_className(BSTR* p) override;
    HRESULT get_tagName(BSTR* p) override;
    HRESULT get_innerText(BSTR* p) override;
    HRESULT get_parentElement(IHTMLElement** p) override;
    HRESULT getAttribute(BSTR strAttributeName, long lFlags, VARIANT* AttributeValue) override;
    // The form, anchor and input views
    HRESULT get_name(BSTR* p) override;
    HRESULT get_action(BSTR* p) override;
    HRESULT get_method(BSTR* p) override;
    HRESULT get_onsubmit(VARIANT* p) override;
    HRESULT get_length(long* p) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) override;
    HRESULT get_href(BSTR* p) override;
    HRESULT get_Methods(BSTR* p) override;
    HRESULT get_type(BSTR* p) override;
    HRESULT get_value(BSTR* p) override;
    HRESULT get_form(IHTMLFormElement** p) override;
    HRESULT get_checked(VARIANT_BOOL* p) override;
    HRESULT get_rows(IHTMLElementCollection** p) override;

    // Plain reads for the layer and its tests.
    const CString& Tag() const { return m_strTag; }
    CString Attribute(const char* name, BOOL* pbFound = nullptr) const;
    CString InnerText() const;
    CString Type() const;
    CString Value() const;
    // Changes the value a form field holds, as a person typing or picking would: an INPUT's value,
    // a TEXTAREA's text, the option of a SELECT (by its value, else its text) selected alone.
    // FALSE for another element, and for a SELECT without an option of that value.
    BOOL SetValue(const CString& value);
    void SetAttribute(const char* name, const CString& value);
    // A SELECT's OPTION elements in tree order.
    std::vector<CHtmlElement*> Options() const;
    CHtmlElement* Parent() const { return m_pParent; }
    const std::vector<CHtmlElement*>& Children() const { return m_children; }
    // The FORM ancestor, or NULL.
    CHtmlElement* Form() const;
    // A form's fields in tree order.
    std::vector<CHtmlElement*> FormFields() const;
    IHTMLElement* AsElement() { return static_cast<IHTMLElement*>(this); }
    IDispatch* AsDispatch() { return static_cast<IHTMLElement*>(this); }
    CHtmlDocument* Document() const { return m_pDoc; }

private:
    CHtmlDocument* m_pDoc;
    CHtmlElement* m_pParent = nullptr;
    std::vector<CHtmlElement*> m_children;  // element children
    CString m_strTag;
    std::vector<std::pair<CString, CString>> m_attributes;
    // The text of the element's subtree, segments in order with the element children's places.
    struct Segment
    {
        CString text;
        CHtmlElement* pChild = nullptr;
    };
    std::vector<Segment> m_content;
    void AppendText(std::string& out) const;

    friend struct CHtmlTreeBuilder;
    friend class CHtmlDocument;
};

// Makes a new reference to a collection of the given elements of a document.
IHTMLElementCollection* NewHtmlCollection(CHtmlDocument* pDoc, std::vector<CHtmlElement*> elements);
// The element behind an element interface of this layer (NULL for a foreign one).
CHtmlElement* HtmlElementOf(IUnknown* pUnknown);
// A text from an interface, freed: the common way to read a BSTR into a CString.
CString TakeBstr(BSTR text);
