#include "platform/html/HtmlDom.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The layer's own view: gives the element object behind an interface of this layer.
constexpr IID IID_OrvoHtmlElement = {0x6F72766F, 0x6874, 0x6D6C, {'e', 'l', 'e', 'm', 'e', 'n', 't', 0}};

HRESULT PutText(BSTR* p, const CString& text)
{
    if (!p)
        return E_POINTER;
    *p = SysAllocString(text);
    return S_OK;
}

BOOL IsFormField(const CString& tag)
{
    return tag == "INPUT" || tag == "SELECT" || tag == "TEXTAREA" || tag == "BUTTON";
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Picks an element of a list by a VT_I4 number (name or index) or by a VT_BSTR id or name.
HRESULT PickItem(const std::vector<CHtmlElement*>& list, const VARIANT& name, const VARIANT& index, IDispatch** pdisp)
{
    if (!pdisp)
        return E_POINTER;
    *pdisp = nullptr;
    CHtmlElement* found = nullptr;
    if (name.vt == VT_I4 || index.vt == VT_I4) {
        const long n = name.vt == VT_I4 ? name.lVal : index.lVal;
        if (n >= 0 && n < (long)list.size())
            found = list[n];
    } else if (name.vt == VT_BSTR && name.bstrVal) {
        const CString key = name.bstrVal;
        for (CHtmlElement* e : list)
            if (e->Attribute("id") == key || e->Attribute("name") == key) {
                found = e;
                break;
            }
    }
    if (!found)
        return S_OK;  // not there: no element, as the browser answers
    *pdisp = found->AsDispatch();
    (*pdisp)->AddRef();
    return S_OK;
}

class CHtmlCollectionImpl final : public IHTMLElementCollection
{
public:
    CHtmlCollectionImpl(CHtmlDocument* pDoc, std::vector<CHtmlElement*> elements)
        : m_pDoc(pDoc), m_elements(std::move(elements))
    {
        m_pDoc->AddInnerRef();
    }
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IHTMLElementCollection) {
            *ppv = static_cast<IHTMLElementCollection*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_nRefs; }
    ULONG Release() override
    {
        const ULONG n = --m_nRefs;
        if (n == 0) {
            CHtmlDocument* pDoc = m_pDoc;
            delete this;
            pDoc->ReleaseInner();
        }
        return n;
    }
    HRESULT GetTypeInfoCount(UINT* p) override
    {
        if (p)
            *p = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, void**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
    HRESULT get_length(long* p) override
    {
        if (!p)
            return E_POINTER;
        *p = (long)m_elements.size();
        return S_OK;
    }
    HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) override { return PickItem(m_elements, name, index, pdisp); }

private:
    ~CHtmlCollectionImpl() = default;
    CHtmlDocument* m_pDoc;
    std::vector<CHtmlElement*> m_elements;
    ULONG m_nRefs = 1;
};

}  // namespace

BSTR SysAllocString(const char* text)
{
    const size_t n = text ? std::strlen(text) : 0;
    char* p = static_cast<char*>(std::malloc(n + 1));
    if (n)
        std::memcpy(p, text, n);
    p[n] = 0;
    return p;
}

void SysFreeString(BSTR text) { std::free(text); }

void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->lVal = 0;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v)
        return E_POINTER;
    if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    else if (v->vt == VT_DISPATCH && v->pdispVal)
        v->pdispVal->Release();
    VariantInit(v);
    return S_OK;
}

CString TakeBstr(BSTR text)
{
    CString result = text ? CString(text) : CString();
    SysFreeString(text);
    return result;
}

IHTMLElementCollection* NewHtmlCollection(CHtmlDocument* pDoc, std::vector<CHtmlElement*> elements)
{
    return new CHtmlCollectionImpl(pDoc, std::move(elements));
}

CHtmlElement* HtmlElementOf(IUnknown* pUnknown)
{
    void* p = nullptr;
    if (!pUnknown || FAILED(pUnknown->QueryInterface(IID_OrvoHtmlElement, &p)))
        return nullptr;
    return static_cast<CHtmlElement*>(p);  // the layer's view takes no reference
}

// ---------------------------------------------------------------------------------------------
// Building the tree from the parser's output.

struct CHtmlTreeBuilder
{
    CHtmlDocument* doc;

    static CString TagOf(const GumboElement& el)
    {
        std::string tag;
        if (el.tag != GUMBO_TAG_UNKNOWN) {
            tag = gumbo_normalized_tagname(el.tag);
        } else {
            GumboStringPiece original = el.original_tag;
            gumbo_tag_from_original_text(&original);
            tag.assign(original.data ? original.data : "", original.data ? original.length : 0);
        }
        for (char& c : tag)
            c = (char)std::toupper((unsigned char)c);
        return CString(tag);
    }

    void Build(const GumboNode* node, CHtmlElement* parent)
    {
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            const GumboElement& el = node->v.element;
            auto owned = std::make_unique<CHtmlElement>(doc);
            CHtmlElement* e = owned.get();
            doc->m_owned.push_back(std::move(owned));
            doc->m_elements.push_back(e);
            e->m_strTag = TagOf(el);
            e->m_pParent = parent;
            for (unsigned i = 0; i < el.attributes.length; ++i) {
                const auto* a = static_cast<const GumboAttribute*>(el.attributes.data[i]);
                e->m_attributes.emplace_back(CString(a->name), CString(a->value));
            }
            if (parent) {
                parent->m_children.push_back(e);
                parent->m_content.push_back({CString(), e});
            }
            for (unsigned i = 0; i < el.children.length; ++i)
                Build(static_cast<const GumboNode*>(el.children.data[i]), e);
        } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
                   node->type == GUMBO_NODE_CDATA) {
            if (parent)
                parent->m_content.push_back({CString(node->v.text.text), nullptr});
        } else if (node->type == GUMBO_NODE_DOCUMENT) {
            const GumboDocument& d = node->v.document;
            for (unsigned i = 0; i < d.children.length; ++i)
                Build(static_cast<const GumboNode*>(d.children.data[i]), parent);
        }
        // Comments are no part of the page's elements.
    }
};

// ---------------------------------------------------------------------------------------------
// The document.

CHtmlDocument* CHtmlDocument::Parse(const std::string& utf8, const CString& strURL)
{
    auto* doc = new CHtmlDocument();
    doc->m_strURL = strURL;
    GumboOutput* out = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), utf8.size());
    if (out) {
        CHtmlTreeBuilder builder{doc};
        builder.Build(out->document, nullptr);
        gumbo_destroy_output(&kGumboDefaultOptions, out);
    }
    doc->m_pActive = doc->Body();
    return doc;
}

CHtmlDocument* CHtmlDocument::CreateEmpty(const CString& strURL)
{
    return Parse(std::string(), strURL);
}

CHtmlDocument::~CHtmlDocument()
{
    for (Sink& s : m_sinks)
        s.pDispatch->Release();
}

HRESULT CHtmlDocument::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IHTMLDocument2)
        *ppv = static_cast<IHTMLDocument2*>(this);
    else if (riid == IID_IConnectionPointContainer)
        *ppv = static_cast<IConnectionPointContainer*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CHtmlDocument::AddRef() { return ++m_nRefs; }

ULONG CHtmlDocument::Release()
{
    const ULONG n = --m_nRefs;
    if (n == 0)
        delete this;
    return n;
}

HRESULT CHtmlDocument::GetTypeInfoCount(UINT* p)
{
    if (p)
        *p = 0;
    return S_OK;
}
HRESULT CHtmlDocument::GetTypeInfo(UINT, LCID, void**) { return E_NOTIMPL; }
HRESULT CHtmlDocument::GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT CHtmlDocument::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

HRESULT CHtmlDocument::get_all(IHTMLElementCollection** p)
{
    if (!p)
        return E_POINTER;
    *p = NewHtmlCollection(this, m_elements);
    return S_OK;
}

HRESULT CHtmlDocument::get_forms(IHTMLElementCollection** p)
{
    if (!p)
        return E_POINTER;
    std::vector<CHtmlElement*> forms;
    for (CHtmlElement* e : m_elements)
        if (e->m_strTag == "FORM")
            forms.push_back(e);
    *p = NewHtmlCollection(this, std::move(forms));
    return S_OK;
}

HRESULT CHtmlDocument::get_activeElement(IHTMLElement** p)
{
    if (!p)
        return E_POINTER;
    *p = m_pActive ? m_pActive->AsElement() : nullptr;
    if (*p)
        (*p)->AddRef();
    return S_OK;
}

HRESULT CHtmlDocument::get_body(IHTMLElement** p)
{
    if (!p)
        return E_POINTER;
    CHtmlElement* body = Body();
    *p = body ? body->AsElement() : nullptr;
    if (*p)
        (*p)->AddRef();
    return S_OK;
}

HRESULT CHtmlDocument::get_title(BSTR* p)
{
    CHtmlElement* title = Find("TITLE", TRUE);
    return PutText(p, title ? title->InnerText() : CString());
}

HRESULT CHtmlDocument::get_URL(BSTR* p) { return PutText(p, m_strURL); }

HRESULT CHtmlDocument::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    if (!ppCP)
        return E_POINTER;
    *ppCP = nullptr;
    if (riid != DIID_HTMLDocumentEvents)
        return CONNECT_E_NOCONNECTION;
    *ppCP = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT CHtmlDocument::GetConnectionInterface(IID* pIID)
{
    if (!pIID)
        return E_POINTER;
    *pIID = DIID_HTMLDocumentEvents;
    return S_OK;
}

HRESULT CHtmlDocument::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    if (!ppCPC)
        return E_POINTER;
    *ppCPC = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
}

HRESULT CHtmlDocument::Advise(IUnknown* pUnkSink, DWORD* pdwCookie)
{
    if (!pUnkSink || !pdwCookie)
        return E_POINTER;
    void* p = nullptr;
    if (FAILED(pUnkSink->QueryInterface(IID_IDispatch, &p)) || !p)
        return E_NOINTERFACE;
    const DWORD cookie = m_nNextCookie++;
    m_sinks.push_back({cookie, static_cast<IDispatch*>(p)});
    *pdwCookie = cookie;
    return S_OK;
}

HRESULT CHtmlDocument::Unadvise(DWORD dwCookie)
{
    for (auto it = m_sinks.begin(); it != m_sinks.end(); ++it)
        if (it->cookie == dwCookie) {
            IDispatch* pDispatch = it->pDispatch;
            m_sinks.erase(it);
            pDispatch->Release();
            return S_OK;
        }
    return CONNECT_E_NOCONNECTION;
}

CHtmlElement* CHtmlDocument::Body() const { return Find("BODY", TRUE); }

CHtmlElement* CHtmlDocument::Find(const CString& text, BOOL bTag) const
{
    for (CHtmlElement* e : m_elements)
        if (bTag ? e->m_strTag == text : e->Attribute("id") == text)
            return e;
    return nullptr;
}

HRESULT CHtmlDocument::FireEvent(DISPID dispid, CHtmlElement* pElement)
{
    if (m_bClosed)
        return S_OK;
    if (dispid == DISPID_CLICK || dispid == DISPID_DBLCLICK) {
        CHtmlElement* active = nullptr;
        for (CHtmlElement* e = pElement; e && !active; e = e->m_pParent) {
            if (IsFormField(e->m_strTag)) {
                active = e;
            } else if (e->m_strTag == "A") {
                BOOL bHref = FALSE;
                e->Attribute("href", &bHref);
                if (bHref)
                    active = e;
            }
        }
        m_pActive = active ? active : Body();
    }
    m_pending.push_back(dispid);
    if (m_bFiring)
        return S_OK;  // delivered when the running Invoke has returned
    HRESULT hr = S_OK;
    AddRef();  // a sink may let go of the document while it runs
    m_bFiring = TRUE;
    while (!m_pending.empty() && !m_bClosed) {
        const DISPID next = m_pending.front();
        m_pending.pop_front();
        // Sinks advised at the moment of the event; one that leaves meanwhile is not called.
        std::vector<DWORD> cookies;
        for (const Sink& s : m_sinks)
            cookies.push_back(s.cookie);
        for (DWORD cookie : cookies) {
            if (m_bClosed)
                break;
            auto it = std::find_if(m_sinks.begin(), m_sinks.end(), [&](const Sink& s) { return s.cookie == cookie; });
            if (it == m_sinks.end())
                continue;
            IDispatch* pDispatch = it->pDispatch;
            pDispatch->AddRef();
            DISPPARAMS params;
            VARIANT result;
            hr = pDispatch->Invoke(next, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
            VariantClear(&result);
            pDispatch->Release();
        }
    }
    m_pending.clear();
    m_bFiring = FALSE;
    Release();
    return hr;
}

void CHtmlDocument::Close()
{
    m_bClosed = TRUE;
    m_pending.clear();
}

CString CHtmlDocument::ResolveAddress(const CString& href) const
{
    std::string h = href.Str();
    while (!h.empty() && IsSpace(h.front()))
        h.erase(h.begin());
    while (!h.empty() && IsSpace(h.back()))
        h.pop_back();
    // An address with a scheme stands as it is.
    size_t i = 0;
    while (i < h.size() && (std::isalnum((unsigned char)h[i]) || h[i] == '+' || h[i] == '-' || h[i] == '.'))
        ++i;
    if (i > 1 && i < h.size() && h[i] == ':' && std::isalpha((unsigned char)h[0]))
        return CString(h);
    const std::string base = m_strURL.Str();
    const size_t schemeEnd = base.find("://");
    if (schemeEnd == std::string::npos)
        return CString(h);
    const std::string scheme = base.substr(0, schemeEnd + 1);  // "file:"
    const size_t pathStart = base.find('/', schemeEnd + 3);
    const std::string authority = base.substr(0, pathStart == std::string::npos ? base.size() : pathStart);
    std::string path = pathStart == std::string::npos ? "/" : base.substr(pathStart);
    const size_t cut = path.find_first_of("?#");
    if (h.empty())
        return CString(base);
    if (h[0] == '#' || h[0] == '?') {
        std::string stem = base.substr(0, base.find(h[0] == '#' ? "#" : "?"));
        if (h[0] == '?')
            stem = stem.substr(0, stem.find('#'));
        return CString(stem + h);
    }
    if (h.size() > 1 && h[0] == '/' && h[1] == '/')
        return CString(scheme + h);
    if (cut != std::string::npos)
        path.erase(cut);
    std::string joined = h[0] == '/' ? h : path.substr(0, path.rfind('/') + 1) + h;
    // Dot segments of the path part.
    const size_t query = joined.find_first_of("?#");
    std::string tail = query == std::string::npos ? std::string() : joined.substr(query);
    std::string p = query == std::string::npos ? joined : joined.substr(0, query);
    std::vector<std::string> segs;
    size_t start = 1;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos)
            end = p.size();
        const std::string seg = p.substr(start, end - start);
        const bool last = end == p.size();
        if (seg == "..") {
            if (!segs.empty())
                segs.pop_back();
            if (last)
                segs.push_back("");
        } else if (seg == ".") {
            if (last)
                segs.push_back("");
        } else {
            segs.push_back(seg);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& s : segs)
        out += "/" + s;
    if (out.empty())
        out = "/";
    return CString(authority + out + tail);
}

// ---------------------------------------------------------------------------------------------
// Elements.

HRESULT CHtmlElement::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_OrvoHtmlElement) {
        *ppv = this;
        return S_OK;
    }
    const CString& t = m_strTag;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IHTMLElement)
        *ppv = static_cast<IHTMLElement*>(this);
    else if (riid == IID_IHTMLFormElement && t == "FORM")
        *ppv = static_cast<IHTMLFormElement*>(this);
    else if (riid == IID_IHTMLAnchorElement && t == "A")
        *ppv = static_cast<IHTMLAnchorElement*>(this);
    else if (riid == IID_IHTMLInputTextElement && t == "INPUT")
        *ppv = static_cast<IHTMLInputTextElement*>(this);
    else if (riid == IID_IHTMLInputHiddenElement && t == "INPUT")
        *ppv = static_cast<IHTMLInputHiddenElement*>(this);
    else if (riid == IID_IHTMLInputButtonElement && t == "INPUT")
        *ppv = static_cast<IHTMLInputButtonElement*>(this);
    else if (riid == IID_IHTMLOptionButtonElement && t == "INPUT")
        *ppv = static_cast<IHTMLOptionButtonElement*>(this);
    else if (riid == IID_IHTMLTextAreaElement && t == "TEXTAREA")
        *ppv = static_cast<IHTMLTextAreaElement*>(this);
    else if (riid == IID_IHTMLSelectElement && t == "SELECT")
        *ppv = static_cast<IHTMLSelectElement*>(this);
    else if (riid == IID_IHTMLIsIndexElement && t == "ISINDEX")
        *ppv = static_cast<IHTMLIsIndexElement*>(this);
    else if (riid == IID_IHTMLTable && t == "TABLE")
        *ppv = static_cast<IHTMLTable*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT CHtmlElement::GetTypeInfoCount(UINT* p)
{
    if (p)
        *p = 0;
    return S_OK;
}
HRESULT CHtmlElement::GetTypeInfo(UINT, LCID, void**) { return E_NOTIMPL; }
HRESULT CHtmlElement::GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT CHtmlElement::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

CString CHtmlElement::Attribute(const char* name, BOOL* pbFound) const
{
    for (const auto& a : m_attributes)
        if (a.first == name) {
            if (pbFound)
                *pbFound = TRUE;
            return a.second;
        }
    if (pbFound)
        *pbFound = FALSE;
    return CString();
}

void CHtmlElement::AppendText(std::string& out) const
{
    if (m_strTag == "SCRIPT" || m_strTag == "STYLE")
        return;
    for (const Segment& segment : m_content) {
        if (segment.pChild)
            segment.pChild->AppendText(out);
        else
            out += segment.text.Str();
    }
}

CString CHtmlElement::InnerText() const
{
    std::string raw;
    AppendText(raw);
    std::string out;
    bool space = false;
    for (char c : raw) {
        if (IsSpace(c)) {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out += ' ';
        space = false;
        out += c;
    }
    return CString(out);
}

CString CHtmlElement::Type() const
{
    if (m_strTag == "TEXTAREA")
        return "textarea";
    if (m_strTag == "SELECT") {
        BOOL bMultiple = FALSE;
        Attribute("multiple", &bMultiple);
        return bMultiple ? "select-multiple" : "select-one";
    }
    BOOL bFound = FALSE;
    CString type = Attribute("type", &bFound);
    if (!bFound && (m_strTag == "INPUT"))
        return "text";
    if (!bFound && m_strTag == "BUTTON")
        return "submit";
    return type;
}

CString CHtmlElement::Value() const
{
    if (m_strTag == "TEXTAREA") {
        std::string raw;
        AppendText(raw);
        return CString(raw);
    }
    if (m_strTag == "SELECT") {
        // The selected option's value: the first option marked selected, else (one choice) the
        // first option; an option without a value gives its text.
        const std::vector<CHtmlElement*> options = Options();
        CHtmlElement* chosen = nullptr;
        for (CHtmlElement* o : options) {
            BOOL bSelected = FALSE;
            o->Attribute("selected", &bSelected);
            if (bSelected) {
                chosen = o;
                break;
            }
        }
        if (!chosen && Type() == "select-one" && !options.empty())
            chosen = options.front();
        if (!chosen)
            return CString();
        BOOL bValue = FALSE;
        CString value = chosen->Attribute("value", &bValue);
        return bValue ? value : chosen->InnerText();
    }
    return Attribute("value");
}

std::vector<CHtmlElement*> CHtmlElement::Options() const
{
    std::vector<CHtmlElement*> options;
    for (CHtmlElement* e : m_pDoc->m_elements) {
        if (e->m_strTag != "OPTION")
            continue;
        for (CHtmlElement* up = e->m_pParent; up; up = up->m_pParent)
            if (up == this) {
                options.push_back(e);
                break;
            }
    }
    return options;
}

void CHtmlElement::SetAttribute(const char* name, const CString& value)
{
    for (auto& a : m_attributes)
        if (a.first == name) {
            a.second = value;
            return;
        }
    m_attributes.emplace_back(name, value);
}

BOOL CHtmlElement::SetValue(const CString& value)
{
    if (m_strTag == "INPUT") {
        SetAttribute("value", value);
        return TRUE;
    }
    if (m_strTag == "TEXTAREA") {
        m_content.clear();
        m_content.push_back({value, nullptr});
        return TRUE;
    }
    if (m_strTag != "SELECT")
        return FALSE;
    // The option of that value (or, without a value, of that text) becomes the only one selected;
    // a value no option has changes nothing.
    CHtmlElement* chosen = nullptr;
    for (CHtmlElement* o : Options()) {
        BOOL bValue = FALSE;
        const CString own = o->Attribute("value", &bValue);
        if ((bValue ? own : o->InnerText()) == value) {
            chosen = o;
            break;
        }
    }
    if (!chosen)
        return FALSE;
    for (CHtmlElement* o : Options()) {
        auto& attributes = o->m_attributes;
        for (size_t i = 0; i < attributes.size(); ++i)
            if (attributes[i].first == "selected") {
                attributes.erase(attributes.begin() + (std::ptrdiff_t)i);
                break;
            }
    }
    chosen->SetAttribute("selected", "selected");
    return TRUE;
}

CHtmlElement* CHtmlElement::Form() const
{
    for (CHtmlElement* up = m_pParent; up; up = up->m_pParent)
        if (up->m_strTag == "FORM")
            return up;
    return nullptr;
}

std::vector<CHtmlElement*> CHtmlElement::FormFields() const
{
    std::vector<CHtmlElement*> fields;
    for (CHtmlElement* e : m_pDoc->m_elements)
        if (IsFormField(e->m_strTag) && e->Form() == this)
            fields.push_back(e);
    return fields;
}

HRESULT CHtmlElement::get_id(BSTR* p) { return PutText(p, Attribute("id")); }
HRESULT CHtmlElement::get_className(BSTR* p) { return PutText(p, Attribute("class")); }
HRESULT CHtmlElement::get_tagName(BSTR* p) { return PutText(p, m_strTag); }
HRESULT CHtmlElement::get_innerText(BSTR* p) { return PutText(p, InnerText()); }

HRESULT CHtmlElement::get_parentElement(IHTMLElement** p)
{
    if (!p)
        return E_POINTER;
    *p = m_pParent ? m_pParent->AsElement() : nullptr;
    if (*p)
        (*p)->AddRef();
    return S_OK;
}

HRESULT CHtmlElement::getAttribute(BSTR strAttributeName, long, VARIANT* v)
{
    if (!v || !strAttributeName)
        return E_POINTER;
    std::string name = strAttributeName;
    for (char& c : name)
        c = (char)std::tolower((unsigned char)c);
    BOOL bFound = FALSE;
    const CString value = Attribute(name.c_str(), &bFound);
    VariantInit(v);
    if (bFound) {
        v->vt = VT_BSTR;
        v->bstrVal = SysAllocString(value);
    } else {
        v->vt = VT_NULL;
    }
    return S_OK;
}

HRESULT CHtmlElement::get_name(BSTR* p) { return PutText(p, Attribute("name")); }
HRESULT CHtmlElement::get_action(BSTR* p) { return PutText(p, Attribute("action")); }
HRESULT CHtmlElement::get_method(BSTR* p) { return PutText(p, Attribute("method")); }

HRESULT CHtmlElement::get_onsubmit(VARIANT* p)
{
    BSTR name = SysAllocString("onsubmit");
    const HRESULT hr = getAttribute(name, 0, p);
    SysFreeString(name);
    return hr;
}

HRESULT CHtmlElement::get_length(long* p)
{
    if (!p)
        return E_POINTER;
    *p = (long)FormFields().size();
    return S_OK;
}

HRESULT CHtmlElement::item(VARIANT name, VARIANT index, IDispatch** pdisp)
{
    return PickItem(FormFields(), name, index, pdisp);
}

HRESULT CHtmlElement::get_href(BSTR* p)
{
    BOOL bFound = FALSE;
    const CString href = Attribute("href", &bFound);
    return PutText(p, bFound ? m_pDoc->ResolveAddress(href) : CString());
}

HRESULT CHtmlElement::get_Methods(BSTR* p) { return PutText(p, Attribute("methods")); }
HRESULT CHtmlElement::get_type(BSTR* p) { return PutText(p, Type()); }
HRESULT CHtmlElement::get_value(BSTR* p) { return PutText(p, Value()); }

HRESULT CHtmlElement::get_form(IHTMLFormElement** p)
{
    if (!p)
        return E_POINTER;
    CHtmlElement* form = Form();
    *p = form ? static_cast<IHTMLFormElement*>(form) : nullptr;
    if (*p)
        (*p)->AddRef();
    return S_OK;
}

HRESULT CHtmlElement::get_checked(VARIANT_BOOL* p)
{
    if (!p)
        return E_POINTER;
    BOOL bChecked = FALSE;
    Attribute("checked", &bChecked);
    *p = bChecked ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT CHtmlElement::get_rows(IHTMLElementCollection** p)
{
    if (!p)
        return E_POINTER;
    std::vector<CHtmlElement*> rows;
    for (CHtmlElement* e : m_pDoc->m_elements) {
        if (e->m_strTag != "TR")
            continue;
        CHtmlElement* table = e->m_pParent;
        while (table && table->m_strTag != "TABLE")
            table = table->m_pParent;
        if (table == this)
            rows.push_back(e);
    }
    *p = NewHtmlCollection(m_pDoc, std::move(rows));
    return S_OK;
}
