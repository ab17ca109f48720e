#pragma once
// The component-object types the web page code calls: result codes, interface ids, texts and
// variants, IUnknown and IDispatch, connection points and IObjectWithSite. Texts (BSTR) hold
// UTF-8, as every text of the program does.

#include "platform/core/Types.h"

#include <cstring>

typedef int32_t HRESULT;
typedef LONG DISPID;
typedef DWORD LCID;
typedef unsigned short VARTYPE;
typedef short VARIANT_BOOL;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOTIMPL ((HRESULT)0x80004001)
#define E_NOINTERFACE ((HRESULT)0x80004002)
#define E_POINTER ((HRESULT)0x80004003)
#define E_FAIL ((HRESULT)0x80004005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define CONNECT_E_NOCONNECTION ((HRESULT)0x80040200)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)
#define DISPATCH_METHOD 0x1

// Document event ids.
#define DISPID_CLICK (-600)
#define DISPID_DBLCLICK (-601)
#define DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER ((DISPID)-2147418104)
#define DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOUT ((DISPID)-2147418103)

struct GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
typedef GUID IID;
typedef const IID& REFIID;

inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
inline bool IsEqualIID(REFIID a, REFIID b) { return a == b; }

// The published interface ids.
inline constexpr IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IConnectionPointContainer = {0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IConnectionPoint = {0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IObjectWithSite = {0xFC4801A3, 0x2BA9, 0x11CF, {0xA2, 0x29, 0x00, 0xAA, 0x00, 0x3D, 0x73, 0x52}};
inline constexpr IID IID_IHTMLDocument2 = {0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};
#define MSHTML_IID(name, d1) \
    inline constexpr IID name = {d1, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}}
MSHTML_IID(DIID_HTMLDocumentEvents, 0x3050F260);
MSHTML_IID(IID_IHTMLElement, 0x3050F1FF);
MSHTML_IID(IID_IHTMLElementCollection, 0x3050F21F);
MSHTML_IID(IID_IHTMLFormElement, 0x3050F1F7);
MSHTML_IID(IID_IHTMLAnchorElement, 0x3050F1DA);
MSHTML_IID(IID_IHTMLInputTextElement, 0x3050F2A6);
MSHTML_IID(IID_IHTMLInputHiddenElement, 0x3050F2A4);
MSHTML_IID(IID_IHTMLInputButtonElement, 0x3050F2B2);
MSHTML_IID(IID_IHTMLOptionButtonElement, 0x3050F2BC);
MSHTML_IID(IID_IHTMLTextAreaElement, 0x3050F2AA);
MSHTML_IID(IID_IHTMLSelectElement, 0x3050F244);
MSHTML_IID(IID_IHTMLIsIndexElement, 0x3050F206);
MSHTML_IID(IID_IHTMLTable, 0x3050F21E);
#undef MSHTML_IID

// A text handed out by an interface: the receiver frees it with SysFreeString.
typedef char* BSTR;
BSTR SysAllocString(const char* text);
void SysFreeString(BSTR text);

struct IDispatch;

enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
};

struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union
    {
        LONG lVal;
        BSTR bstrVal;
        IDispatch* pdispVal;
        VARIANT_BOOL boolVal;
    };
    VARIANT() : lVal(0) {}
};
typedef VARIANT VARIANTARG;

void VariantInit(VARIANT* v);
// Frees a text or releases an interface the variant holds and leaves it empty.
HRESULT VariantClear(VARIANT* v);

struct DISPPARAMS
{
    VARIANTARG* rgvarg = nullptr;
    DISPID* rgdispidNamedArgs = nullptr;
    UINT cArgs = 0;
    UINT cNamedArgs = 0;
};

struct EXCEPINFO
{
    WORD wCode = 0;
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    HRESULT scode = 0;
};

struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IDispatch : IUnknown
{
    virtual HRESULT GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, void** ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, LPSTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                           VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;

protected:
    ~IDispatch() = default;
};

struct IConnectionPointContainer;

struct IConnectionPoint : IUnknown
{
    virtual HRESULT GetConnectionInterface(IID* pIID) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** ppCPC) = 0;
    virtual HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) = 0;
    virtual HRESULT Unadvise(DWORD dwCookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown
{
    virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

struct IObjectWithSite : IUnknown
{
    virtual HRESULT SetSite(IUnknown* pUnkSite) = 0;
    virtual HRESULT GetSite(REFIID riid, void** ppvSite) = 0;

protected:
    ~IObjectWithSite() = default;
};
