#pragma once
// The document's view: it draws nothing. Its printing is the class library's, on an empty page.

#include "platform/ui/View.h"

class CHalvaneView : public CView
{
    DECLARE_DYNCREATE(CHalvaneView)

public:
    CHalvaneView() = default;
    void OnDraw(CDC* pDC) override;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    DECLARE_MESSAGE_MAP()
};
