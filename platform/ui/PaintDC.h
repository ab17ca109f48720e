#pragma once
// CPaintDC: the device context a window paints into while it handles WM_PAINT. Making one marks
// the window as painted; the drawing calls go into the CDC's own record.

#include "platform/gdi/DC.h"

class CWnd;

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    CWnd* m_pWnd;
};
