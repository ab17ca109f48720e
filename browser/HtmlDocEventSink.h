#pragma once
// CHtmlDocEventSink: the receiver of a shown page's document events. The view hands it each newly
// loaded page through its IObjectWithSite face; it then follows that one page, connected to the
// page's HTMLDocumentEvents, and passes every event that reaches its IDispatch face on, unchanged,
// to OnEvent. The base answers every event with E_NOTIMPL; the capture sink overrides OnEvent.
// The sink is a member of its view: its reference counts are kept but its life is the view's.

#include "platform/html/HtmlDom.h"
#include "platform/ui/CmdTarget.h"

class CWnd;

class CHtmlDocEventSink : public CCmdTarget
{
public:
    CHtmlDocEventSink();
    ~CHtmlDocEventSink() override;

    // FALSE connects the sink to m_pHtmlDoc's events, TRUE disconnects it.
    virtual HRESULT Advise(BOOL bDisconnect);
    // One document event, with the eight arguments of IDispatch::Invoke.
    virtual HRESULT OnEvent(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                            VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);

    IHTMLDocument2* m_pHtmlDoc = nullptr;
    DWORD m_dwCookie = 0;
    CWnd* m_pFrameWnd = nullptr;

    class XObjectWithSite final : public IObjectWithSite
    {
    public:
        HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT SetSite(IUnknown* pUnkSite) override;
        HRESULT GetSite(REFIID riid, void** ppvSite) override;
        CHtmlDocEventSink* m_pThis = nullptr;
    } m_xObjectWithSite;

    class XDispatch final : public IDispatch
    {
    public:
        HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetTypeInfoCount(UINT* pctinfo) override;
        HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, void** ppTInfo) override;
        HRESULT GetIDsOfNames(REFIID riid, LPSTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
        HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                       VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
        CHtmlDocEventSink* m_pThis = nullptr;
    } m_xDispatch;

    // The object's interface lookup and reference counts, shared by both faces.
    HRESULT ExternalQueryInterface(REFIID riid, void** ppvObject);
    ULONG ExternalAddRef() { return ++m_nExternalRefs; }
    ULONG ExternalRelease() { return m_nExternalRefs ? --m_nExternalRefs : 0; }

private:
    ULONG m_nExternalRefs = 0;
};
