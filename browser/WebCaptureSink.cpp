// The capture sink's life and its event dispatch.

#include "browser/WebCaptureSink.h"

#include "common/ShellServices.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

#include <algorithm>

namespace {

void ClearSelectionRecord(CFormSubMatterObject& item)
{
    item.SubMatter_ID = -1;
    item.Web_SubMatter_ID = -1;
    item.FormingMatter_ID = -1;
    item.Name.Empty();
    item.Item_Type.Empty();
    item.Styles.Empty();
    item.Form_PageNo = 0;
    item.m_bFromDatabaseTable = FALSE;
}

// While the capture handles an event, a text it stores cut to its column's width (a name of more
// than 255 characters taken from the page, or one it composes from such a name) is written to the
// error log among the capture's cautions: a typed name that long is refused with a message, and
// one that arrives from a page must not be cut without a word either. Events handled inside
// another keep the outer one's notice.
class CCapturedTextCuts
{
public:
    CCapturedTextCuts()
    {
        if (s_nDepth++ > 0)
            return;
        AfxSetTextCutNotifier([](const CString& table, const CString& column, const CString& text, int nMaxChars) {
            theApp.WriteLog("Caution! the text '" + text + "' that the web page's capture stores as " + table + "." +
                            column + " has " + IntToText(CharCount(text)) + " characters, more than the " +
                            IntToText(nMaxChars) + " its column holds: only its first " + IntToText(nMaxChars) +
                            " are kept.");
        });
    }
    ~CCapturedTextCuts()
    {
        if (--s_nDepth == 0)
            AfxSetTextCutNotifier(nullptr);
    }
    CCapturedTextCuts(const CCapturedTextCuts&) = delete;
    CCapturedTextCuts& operator=(const CCapturedTextCuts&) = delete;

private:
    static int s_nDepth;
};
int CCapturedTextCuts::s_nDepth = 0;

}  // namespace

CWebCaptureSink::CWebCaptureSink()
{
    ClearSelectionRecord(theSelectedItem);
    ClearSelectionRecord(thePreviousSelectedItem);
}

CWebCaptureSink::~CWebCaptureSink() = default;

int CWebCaptureSink::ShowMessage(const CString& text)
{
    const int answer = AfxMessageBox(text, MB_OK);
    if (m_pFrameWnd && m_pFrameWnd->GetSafeHwnd())
        m_pFrameWnd->SetActiveWindow();
    return answer;
}

void CWebCaptureSink::ReadDatabaseTables()
{
    std::vector<long> databases;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = 'Database'";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            databases.push_back(set.m_Matter_ID);
        set.Close();
    }
    if (!databases.empty() && m_nDatabaseTableCount == 0) {
        for (long id : databases) {
            m_nDatabaseObjectId = id;
            CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + IntToText((int)id);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext()) {
                m_anDatabaseTableIds.push_back(set.m_SubMatter_ID);
                m_astrDatabaseTableNames.emplace_back();
                ++m_nDatabaseTableCount;
            }
            set.Close();
        }
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const auto it = std::find(m_anDatabaseTableIds.begin(), m_anDatabaseTableIds.end(), set.m_Matter_ID);
            if (it != m_anDatabaseTableIds.end())
                m_astrDatabaseTableNames[it - m_anDatabaseTableIds.begin()] = set.m_Name;
        }
        set.Close();
    }
    m_bTablesRead = TRUE;
}

HRESULT CWebCaptureSink::OnEvent(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                                 VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    // After the page's frame was asked to close nothing of the capture runs any more.
    if (WebPageDesignStage == 0 || m_bClosePosted)
        return E_NOTIMPL;
    m_nPageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;
    CCapturedTextCuts cuts;
    HRESULT hr = E_NOTIMPL;
    if (m_nCaptureState < 1) {
        if (m_nCaptureState == 0)
            ReadDatabaseTables();
        hr = ScanPage(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
    }
    if (dispIdMember == DISPID_CLICK || dispIdMember == DISPID_DBLCLICK) {
        hr = dispIdMember == DISPID_CLICK
                 ? OnSubmitClick(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr)
                 : OnSubmitDoubleClick(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
        if (m_pnLinkRequest && *m_pnLinkRequest == 1) {
            LinkInitialValue();
            *m_pnLinkRequest = 0;
        }
    } else if (dispIdMember == DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOUT) {
        hr = S_OK;
    }
    if (m_nCaptureState == 1 && !m_bLoginFormChecked) {
        m_bLoginFormChecked = TRUE;
        CreateDefaultLoginForm();
    }
    if (m_nCaptureState > 0) {
        if (theOrderPageKind != "new") {
            theOrderPageKind.Empty();
            theOrderTableName.Empty();
            theOrderArrowLines.Empty();
            theOrderParenLines.Empty();
            theOrderEqualLines.Empty();
            theOrderPageFile.Empty();
        }
        if (theOrderPageKind.IsEmpty() && theOrderTableName.IsEmpty() && theOrderArrowLines.IsEmpty() &&
            theOrderPageFile.IsEmpty()) {
            if (m_nCaptureState < 2) {
                theOrderText.TrimRight();
                m_nCaptureState = 2;
                // The frame takes its view and this sink with it: it closes once this handler
                // has returned, and the page drops the events still queued for it.
                if (m_pFrameWnd && m_pFrameWnd->GetSafeHwnd()) {
                    m_pFrameWnd->PostMessage(WM_CLOSE, 0, 0);
                    m_bClosePosted = TRUE;
                }
                theWebPageFrame = nullptr;
            } else {
                m_nCaptureState = 3;
            }
        }
    }
    return hr;
}

HRESULT CWebCaptureSink::OnSubmitDoubleClick(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return CaptureClick(TRUE);
}
