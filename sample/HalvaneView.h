#pragma once
// The document's view: it draws nothing.

#include "platform/ui/View.h"

class CHalvaneView : public CView
{
    DECLARE_DYNCREATE(CHalvaneView)

public:
    CHalvaneView() = default;
    void OnDraw(CDC* pDC) override;
};
