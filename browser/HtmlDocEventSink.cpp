#include "browser/HtmlDocEventSink.h"

CHtmlDocEventSink::CHtmlDocEventSink()
{
    m_xObjectWithSite.m_pThis = this;
    m_xDispatch.m_pThis = this;
}

CHtmlDocEventSink::~CHtmlDocEventSink()
{
    m_xObjectWithSite.SetSite(nullptr);
    if (m_pHtmlDoc) {
        // The disconnect failed: the document is let go all the same.
        m_pHtmlDoc->Release();
        m_pHtmlDoc = nullptr;
    }
}

HRESULT CHtmlDocEventSink::ExternalQueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IObjectWithSite)
        *ppv = static_cast<IObjectWithSite*>(&m_xObjectWithSite);
    else if (riid == IID_IDispatch)
        *ppv = static_cast<IDispatch*>(&m_xDispatch);
    else
        return E_NOINTERFACE;
    ExternalAddRef();
    return S_OK;
}

HRESULT CHtmlDocEventSink::Advise(BOOL bDisconnect)
{
    if (!m_pHtmlDoc)
        return S_OK;
    IConnectionPointContainer* pContainer = nullptr;
    if (FAILED(m_pHtmlDoc->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&pContainer))) ||
        !pContainer)
        return S_OK;
    IConnectionPoint* pPoint = nullptr;
    HRESULT hr = pContainer->FindConnectionPoint(DIID_HTMLDocumentEvents, &pPoint);
    if (FAILED(hr) || !pPoint) {
        pContainer->Release();
        return FAILED(hr) ? hr : E_FAIL;
    }
    if (!bDisconnect) {
        void* pUnknown = nullptr;
        hr = m_xDispatch.QueryInterface(IID_IUnknown, &pUnknown);
        if (SUCCEEDED(hr)) {
            hr = pPoint->Advise(static_cast<IUnknown*>(pUnknown), &m_dwCookie);
            static_cast<IUnknown*>(pUnknown)->Release();
        }
    } else if (m_dwCookie != 0) {
        hr = pPoint->Unadvise(m_dwCookie);
        m_dwCookie = 0;
    }
    pPoint->Release();
    pContainer->Release();
    return hr;
}

HRESULT CHtmlDocEventSink::OnEvent(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// ---- IObjectWithSite ----

HRESULT CHtmlDocEventSink::XObjectWithSite::QueryInterface(REFIID riid, void** ppv)
{
    return m_pThis->ExternalQueryInterface(riid, ppv);
}
ULONG CHtmlDocEventSink::XObjectWithSite::AddRef() { return m_pThis->ExternalAddRef(); }
ULONG CHtmlDocEventSink::XObjectWithSite::Release() { return m_pThis->ExternalRelease(); }

HRESULT CHtmlDocEventSink::XObjectWithSite::SetSite(IUnknown* pUnkSite)
{
    HRESULT hr = E_FAIL;
    if (m_pThis->m_pHtmlDoc) {
        if (FAILED(m_pThis->Advise(TRUE)))
            return E_FAIL;
        IHTMLDocument2* pOld = m_pThis->m_pHtmlDoc;
        m_pThis->m_pHtmlDoc = nullptr;
        pOld->Release();
    }
    if (pUnkSite) {
        void* pDoc = nullptr;
        if (SUCCEEDED(pUnkSite->QueryInterface(IID_IHTMLDocument2, &pDoc)) && pDoc) {
            m_pThis->m_pHtmlDoc = static_cast<IHTMLDocument2*>(pDoc);
            hr = m_pThis->Advise(FALSE);
        }
    }
    return hr;
}

HRESULT CHtmlDocEventSink::XObjectWithSite::GetSite(REFIID, void** ppvSite)
{
    if (ppvSite)
        *ppvSite = nullptr;
    return E_NOTIMPL;
}

// ---- IDispatch ----

HRESULT CHtmlDocEventSink::XDispatch::QueryInterface(REFIID riid, void** ppv)
{
    return m_pThis->ExternalQueryInterface(riid, ppv);
}
ULONG CHtmlDocEventSink::XDispatch::AddRef() { return m_pThis->ExternalAddRef(); }
ULONG CHtmlDocEventSink::XDispatch::Release() { return m_pThis->ExternalRelease(); }
HRESULT CHtmlDocEventSink::XDispatch::GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
HRESULT CHtmlDocEventSink::XDispatch::GetTypeInfo(UINT, LCID, void**) { return E_NOTIMPL; }
HRESULT CHtmlDocEventSink::XDispatch::GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT CHtmlDocEventSink::XDispatch::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                             DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                             UINT* puArgErr)
{
    return m_pThis->OnEvent(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
}
