#include "platform/html/HtmlView.h"

#include "platform/gdi/DC.h"

IMPLEMENT_DYNAMIC(CHtmlView, CView)

const char* const CHtmlView::s_pszNotFetched =
    "This page is a web address. Pages are read from files only: nothing is fetched from the network, "
    "and the page stays empty.";

CHtmlView::~CHtmlView() { ReleasePage(); }

void CHtmlView::ReleasePage()
{
    if (m_pPage) {
        m_pPage->Close();
        m_pPage->Release();
        m_pPage = nullptr;
    }
}

void CHtmlView::PostNcDestroy()
{
    ReleasePage();
    CView::PostNcDestroy();
}

void CHtmlView::Navigate2(LPCTSTR lpszURL, DWORD, LPCTSTR, LPCTSTR, LPVOID, DWORD)
{
    const CString url = lpszURL ? lpszURL : "";
    if (!Load(url))
        return;
    // A new page drops the pages ahead of the one shown.
    if (m_nHistoryPos + 1 < (int)m_history.size())
        m_history.resize((size_t)(m_nHistoryPos + 1));
    m_history.push_back(url);
    m_nHistoryPos = (int)m_history.size() - 1;
}

BOOL CHtmlView::Load(const CString& url)
{
    BOOL bCancel = FALSE;
    OnBeforeNavigate2(url, 0, nullptr, nullptr, &bCancel);
    if (bCancel)
        return FALSE;
    ReleasePage();
    m_strError.Empty();
    m_strSource.clear();
    if (IsHtmlFileAddress(url)) {
        CHtmlSource source = ReadHtmlFile(url);
        CString address = HtmlFilePath(url);
        address.Replace('\\', '/');
        if (!address.IsEmpty() && address[0] != '/')
            address = "/" + address;
        address = "file://" + address;
        if (source.strError.IsEmpty()) {
            m_pPage = CHtmlDocument::Parse(source.text, address);
            m_strSource = std::move(source.text);
        } else {
            m_strError = source.strError;
            m_pPage = CHtmlDocument::CreateEmpty(address);
        }
    } else {
        m_strError = s_pszNotFetched;
        m_pPage = CHtmlDocument::CreateEmpty(url);
    }
    m_strURL = url;
    OnNavigateComplete2(url);
    // The title comes with the page, before it is complete.
    if (m_pPage) {
        BSTR title = nullptr;
        m_pPage->get_title(&title);
        const CString text = title ? CString(title) : CString();
        SysFreeString(title);
        OnTitleChange(text.IsEmpty() ? url : text);
    }
    OnDocumentComplete(url);
    if (GetSafeHwnd())
        Invalidate();
    return TRUE;
}

void CHtmlView::GoTo(int nHistoryPos)
{
    if (nHistoryPos < 0 || nHistoryPos >= (int)m_history.size())
        return;
    if (Load(m_history[(size_t)nHistoryPos]))
        m_nHistoryPos = nHistoryPos;
}

void CHtmlView::GoBack() { GoTo(m_nHistoryPos - 1); }

void CHtmlView::GoForward() { GoTo(m_nHistoryPos + 1); }

void CHtmlView::GoHome()
{
    if (!m_history.empty())
        Navigate2(m_history.front());
}

void CHtmlView::GoSearch()
{
    if (!m_strSearchURL.IsEmpty())
        Navigate2(m_strSearchURL);
}

// Pages are read whole before Navigate2 returns: there is never a load to stop.
void CHtmlView::Stop() {}

void CHtmlView::Refresh()
{
    if (m_nHistoryPos >= 0)
        Load(m_history[(size_t)m_nHistoryPos]);
}

HRESULT CHtmlView::ExecWB(OLECMDID cmdID, OLECMDEXECOPT, VARIANT* pvaIn, VARIANT* pvaOut)
{
    if (cmdID != OLECMDID_ZOOM)
        return E_NOTIMPL;
    if (pvaIn && pvaIn->vt == VT_I4) {
        if (pvaIn->lVal < 0 || pvaIn->lVal > 4)
            return E_INVALIDARG;
        m_nZoomLevel = (int)pvaIn->lVal;
        if (GetSafeHwnd())
            Invalidate();
    }
    if (pvaOut) {
        pvaOut->vt = VT_I4;
        pvaOut->lVal = m_nZoomLevel;
    }
    return S_OK;
}

BOOL CHtmlView::GetSource(CString& strSource) const
{
    if (!m_pPage || !m_strError.IsEmpty())
        return FALSE;
    strSource = CString(m_strSource);
    return TRUE;
}

void CHtmlView::OnTitleChange(LPCTSTR) {}

IDispatch* CHtmlView::GetHtmlDocument() const
{
    if (!m_pPage)
        return nullptr;
    m_pPage->AddRef();
    return static_cast<IHTMLDocument2*>(m_pPage);
}

void CHtmlView::OnBeforeNavigate2(LPCTSTR, DWORD, LPCTSTR, LPCTSTR, BOOL*) {}
void CHtmlView::OnNavigateComplete2(LPCTSTR) {}
void CHtmlView::OnDocumentComplete(LPCTSTR) {}

void CHtmlView::OnDraw(CDC* pDC)
{
    if (!m_pPage)
        return;
    // A page that could not be shown says why, in place of the page.
    if (!m_strError.IsEmpty()) {
        pDC->TextOut(8, 8, m_strError);
        return;
    }
    // The page's own drawing: its blocks of text one a line, its fields as framed boxes.
    int y = 8;
    const int line = 22;
    CString pending;
    auto flush = [&]() {
        pending.Trim();
        if (!pending.IsEmpty()) {
            pDC->TextOut(8, y, pending);
            y += line;
        }
        pending.Empty();
    };
    CHtmlElement* body = m_pPage->Body();
    for (CHtmlElement* e : m_pPage->Elements()) {
        BOOL inBody = FALSE;
        for (CHtmlElement* up = e; up; up = up->Parent())
            if (up == body)
                inBody = TRUE;
        if (!inBody || e == body)
            continue;
        const CString& tag = e->Tag();
        if (tag == "INPUT" || tag == "SELECT" || tag == "TEXTAREA" || tag == "BUTTON") {
            flush();
            const CString type = e->Type();
            if (type == "hidden")
                continue;
            CString text = e->Value();
            if (text.IsEmpty())
                text = e->Attribute("name");
            pDC->Rectangle(8, y, 208, y + line - 4);
            pDC->TextOut(12, y + 2, text);
            y += line;
        } else if (tag == "P" || tag == "DIV" || tag == "TR" || tag == "LI" || tag == "A" || tag == "LABEL" ||
                   (tag.GetLength() == 2 && tag[0] == 'H' && tag[1] >= '1' && tag[1] <= '6')) {
            // Text directly in the block (its child blocks draw their own).
            BOOL hasBlockChild = FALSE;
            for (CHtmlElement* other : e->Children())
                if ((other->Tag() == "P" || other->Tag() == "DIV" || other->Tag() == "TR" ||
                                             other->Tag() == "INPUT" || other->Tag() == "TABLE"))
                    hasBlockChild = TRUE;
            if (!hasBlockChild) {
                flush();
                pending = e->InnerText();
                flush();
            }
        }
    }
    flush();
}
