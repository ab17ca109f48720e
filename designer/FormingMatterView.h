#pragma once
// CFormingMatterDoc and CFormingMatterView: the form designer's window on one form.

#include "platform/core/ObList.h"
#include "platform/ui/Document.h"
#include "platform/ui/ScrollView.h"

class CMatterObject;

// STUB: the form designer's document is not built: it holds the form and its items but loads and stores nothing.
class CFormingMatterDoc : public CDocument
{
    DECLARE_DYNCREATE(CFormingMatterDoc)

public:
    ~CFormingMatterDoc() override;
    // Writes the form into the model; TRUE when something was stored.
    BOOL SaveToDatabase() { return FALSE; }

    // The form being designed (owned) and its items (CFormSubMatterObject, owned).
    CMatterObject* m_pFormObject = nullptr;
    CObList m_listItems{10};
    // What the opener hands over besides the form: the caller's text and its position flag.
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
