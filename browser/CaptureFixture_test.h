#pragma once
// CaptureFixture: a model for the web page capture's tests: a 'Database' with the tables
// Customer (auto key Customer_ID, Name) and Orders (key Order_ID, Amount), the page "Shop Page",
// its web form "Source Form" with the transfer button "Buy", and the Submit_Process_Sequence row
// of the button's kind. A page is shown to a capture sink with Show (a file of browser/testdata
// or a text), as the web page view shows it. BrowserWindowFixture adds browser windows of their
// own on the page.

#include "browser/IEHtmlFrame.h"
#include "browser/IEHtmlView.h"
#include "browser/WebCaptureSink.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "platform/ui/WinThread.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <memory>
#include <vector>

class CaptureFixture : public OrvoTest
{
protected:
    void SetUp() override
    {
        NativeLanguageMode = 0;
        theApp.m_strModelPath = m_model.ModelPath();
        database = m_model.AddObject("Shop Data", "Database");
        customer = m_model.AddObject("Customer", "Database Table", database);
        customerId = m_model.AddObject("Customer_ID", "Database Auto Key Long", customer);
        customerName = m_model.AddObject("Name", "Text", customer);
        orders = m_model.AddObject("Orders", "Database Table", database);
        orderId = m_model.AddObject("Order_ID", "Database Key Long", orders);
        amount = m_model.AddObject("Amount", "Number", orders);
        page = m_model.AddObject("Shop Page", "Web Page");
        sourceForm = m_model.AddObject("Source Form", "Web Form", page);
        buy = m_model.AddObject("Buy", "Button Transfer", sourceForm);
        m_model.AddRow<CSubmit_Process_SequenceSet>([](CSubmit_Process_SequenceSet& s) {
            s.m_Process_Button0 = "Button Transfer";
            s.m_Submit_Data_Regulation = "[Transmiting]Customer;Amount [Next]";
        });
        m_model.OpenDirectories();
    }
    void TearDown() override
    {
        m_sink.reset();
        if (m_pHtml)
            m_pHtml->Release();
        m_pHtml = nullptr;
        delete m_pDoc;
        m_pDoc = nullptr;
    }

    // Shows the page (UTF-8 text) to a fresh sink, as the view does after a navigation.
    CWebCaptureSink& Show(const std::string& html, BOOL bCaptureAllowed = TRUE)
    {
        TearDown();
        m_pDoc = new CIEHtmlDoc();
        long id = page;
        m_pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
        m_pDoc->m_bCaptureAllowed = bCaptureAllowed;
        m_pDoc->m_nSourceFormId = sourceForm;
        m_pDoc->m_nSourceButtonId = buy;
        m_pHtml = CHtmlDocument::Parse(html, "file:///shop/pages/page.html");
        m_sink = std::make_unique<CWebCaptureSink>();
        m_sink->m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(m_pHtml));
        m_sink->m_pPageObject = m_pDoc->m_pPageObject;
        m_sink->m_pDoc = m_pDoc;
        return *m_sink;
    }
    CWebCaptureSink& ShowFile(const char* name, BOOL bCaptureAllowed = TRUE)
    {
        const CHtmlSource source = ReadHtmlFile(CString(ORVO_BROWSER_TESTDATA) + "/" + name);
        EXPECT_EQ(source.strError, "");
        return Show(source.text, bCaptureAllowed);
    }
    // One document event through the sink's IDispatch face.
    HRESULT Fire(DISPID id) { return m_pHtml->FireEvent(id, nullptr); }
    HRESULT Scan() { return m_sink->ScanPage(0, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr); }

    DirectoryModelFixture m_model;
    long database = -1, customer = -1, customerId = -1, customerName = -1, orders = -1, orderId = -1, amount = -1;
    long page = -1, sourceForm = -1, buy = -1;
    CIEHtmlDoc* m_pDoc = nullptr;
    CHtmlDocument* m_pHtml = nullptr;
    std::unique_ptr<CWebCaptureSink> m_sink;
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
    SavedValue<int> m_savedStage{WebPageDesignStage};
    SavedValue<int> m_savedNoDatabase{CaptureWithoutDatabase};
    SavedValue<int> m_savedNoObjects{CaptureWithoutDataObjects};
    SavedValue<long> m_savedTable{CaptureSourceTableId};
    SavedValue<CString> m_savedParen{theOrderParenLines};
    SavedValue<CString> m_savedKind{theOrderPageKind};
};

// A CaptureFixture for tests that open browser windows on the shop page: each window's frame is
// kept in m_frames and closed at the test's end, and the clicked items are forgotten with it.
class BrowserWindowFixture : public CaptureFixture
{
protected:
    void TearDown() override
    {
        for (HWND hWnd : m_frames)
            if (IsWindow(hWnd))
                ::SendMessage(hWnd, WM_CLOSE, 0, 0);
        AfxPumpPendingMessages();
        ClearSelectionCopy(theSelectedItem);
        ClearSelectionCopy(thePreviousSelectedItem);
        CaptureFixture::TearDown();
    }
    // A browser window on the links page, as the web page template opens one.
    CIEHtmlView* Open()
    {
        return dynamic_cast<CIEHtmlView*>(
            OpenView(NewPageDocument(CString(ORVO_BROWSER_TESTDATA) + "/links.html"), RUNTIME_CLASS(CIEHtmlView)));
    }
    // The shop page's document on a page file, in no window yet.
    CIEHtmlDoc* NewPageDocument(const CString& pagePath)
    {
        auto* pDoc = new CIEHtmlDoc();
        long id = page;
        pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
        pDoc->m_strPagePath = pagePath;
        return pDoc;
    }
    // A frame of its own on the document with a view of the given class (one of CIEHtmlView's
    // kind); nullptr when the frame cannot be made. ppFrame, when given, gets the frame.
    CView* OpenView(CIEHtmlDoc* pDoc, CRuntimeClass* pViewClass, CFrameWnd** ppFrame = nullptr)
    {
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        context.m_pCurrentDoc = pDoc;
        auto* pFrame = new CIEHtmlFrame;
        if (!pFrame->LoadFrame(2092, WS_OVERLAPPEDWINDOW, nullptr, &context))
            return nullptr;
        m_frames.push_back(pFrame->m_hWnd);
        if (ppFrame)
            *ppFrame = pFrame;
        pFrame->InitialUpdateFrame(pDoc, TRUE);
        return pFrame->GetActiveView();
    }

    std::vector<HWND> m_frames;
    SavedValue<int> m_savedPhase{theApp.m_nWorkingPhase};
};
