#pragma once
// CFormingMatterDoc and CFormingMatterView: the form designer's window on one form.

#include "platform/ui/Document.h"
#include "platform/ui/ScrollView.h"

class CMatterObject;

// STUB: the form designer's document is not built; it holds no form and stores nothing.
class CFormingMatterDoc : public CDocument
{
    DECLARE_DYNCREATE(CFormingMatterDoc)

public:
    ~CFormingMatterDoc() override;
    // Writes the form into the model; TRUE when something was stored.
    BOOL SaveToDatabase() { return FALSE; }

    // What the opener hands over: the form (owned), the caller's text and its position flag.
    CMatterObject* m_pForm = nullptr;
    CString m_strText;
    int m_bFixedPosition = 0;
};

// STUB: the form designer's view is not built; it draws nothing.
class CFormingMatterView : public CScrollView
{
    DECLARE_DYNCREATE(CFormingMatterView)

public:
    void OnDraw(CDC*) override {}
    // The view's copy of the program's model version.
    int m_nModelVersion = -1;
};
