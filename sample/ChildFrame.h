#pragma once
// The document windows' frame.

#include "platform/ui/MDIFrameWnd.h"

class CChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CChildFrame)

public:
    CChildFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
