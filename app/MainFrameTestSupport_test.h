#pragma once
// What the main frame's tests share: a fixture that makes the main frame from its resource, as
// start-up does, and a definition form that counts its loads and stores, opened in a child window.

#include "app/MainFrame.h"
#include "dialogs/OrvoFormView.h"
#include "common/OrvoApp.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"
#include "testing/SystemEnglishTest.h"

#include <memory>

// A definition form on the auto-save dialog's template (it has an edit box).
class CTestFormView : public COrvoFormView
{
    DECLARE_DYNCREATE(CTestFormView)

public:
    CTestFormView() : COrvoFormView(IDD_AUTO_SAVE) {}
    void LoadFromModel() override { ++m_nLoads; }
    BOOL SaveToModel() override
    {
        ++m_nSaves;
        return m_bStores;
    }
    // A form whose unsaved work keeps its window (its question answered so).
    BOOL CanCloseForm() override { return !m_bKeepsWindow; }
    int m_nLoads = 0;
    int m_nSaves = 0;
    BOOL m_bStores = FALSE;
    BOOL m_bKeepsWindow = FALSE;
};

class MainFrameTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        theApp.m_nModelVersion = 0;
        theApp.m_nWorkingPhase = 0;
        SaveReminderPending = 0;
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        hFrame = frame->m_hWnd;
        theApp.m_pMainWnd = frame;
        theApp.m_pMainFrame = frame;
        frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // A frame deletes itself with its window; a test may have closed it already.
        if (IsWindow(hFrame))
            frame->DestroyWindow();
        if (KeyboardHookHandle) {
            UnhookWindowsHookEx(KeyboardHookHandle);
            KeyboardHookHandle = nullptr;
        }
        theApp.m_pMainWnd = nullptr;
        theApp.m_pMainFrame = nullptr;
        formTemplate.reset();
        theApp.FreeDocTemplates();
        theApp.m_nModelVersion = 0;
        theApp.m_nWorkingPhase = 0;
        SaveReminderPending = 0;
        AfxResetMessageQueue();
        EnglishTest::TearDown();
    }
    // Opens a definition form in a new child window; its view, or NULL.
    CTestFormView* OpenForm(const char* title)
    {
        if (!formTemplate)
            formTemplate = std::make_unique<CMultiDocTemplate>(28, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                               RUNTIME_CLASS(CTestFormView));
        CDocument* pDoc = formTemplate->OpenDocumentFile(nullptr);
        if (!pDoc)
            return nullptr;
        pDoc->SetTitle(title);
        return dynamic_cast<CTestFormView*>(frame->GetActiveView());
    }

    CMainFrame* frame = nullptr;
    HWND hFrame = nullptr;
    std::unique_ptr<CMultiDocTemplate> formTemplate;
};
