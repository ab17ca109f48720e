#pragma once
// The main frame: a multi-document frame with a toolbar and a status bar. Copy and Paste are the
// main-frame edit commands shared with the tool (app/shared/MainFrameEdit.cpp).

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"

// Files of CMainFrame:
//   sample/MainFrame.cpp
//   app/shared/MainFrameEdit.cpp (Copy and Paste, shared with the tool)
class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)

public:
    CMainFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnEditCopy();
    void OnEditPaste();

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

    DECLARE_MESSAGE_MAP()
};
