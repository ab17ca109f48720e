#pragma once
// COrvoDoc and COrvoFormView: the document on which the definition forms open and the base of
// every definition form. A form loads its element from the model when it is activated and its copy
// of the model version is older than the program's, and stores its edits when it is deactivated;
// each store raises the program's model version so that the other forms reload.

#include "platform/ui/Document.h"
#include "platform/ui/FormView.h"

class CDocTemplate;

class COrvoDoc : public CDocument
{
    DECLARE_DYNCREATE(COrvoDoc)

public:
    ~COrvoDoc() override;
    // The frame closes only when every form view of the document lets it (CanCloseForm).
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    // The element the form shows (a CMatterObject, CProcessObject, CActorObject or
    // CRelationObject), owned by the document.
    CObject* m_pElement = nullptr;
    // The template made for this document's window alone, freed with the document.
    CDocTemplate* m_pOwnTemplate = nullptr;
};

class COrvoFormView : public CFormView
{
    DECLARE_DYNCREATE(COrvoFormView)

public:
    COrvoFormView() : CFormView(1) {}
    explicit COrvoFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

    // Fills the form from the model; the base does nothing.
    virtual void LoadFromModel() {}
    // Writes the form into the model; TRUE when something was stored.
    virtual BOOL SaveToModel() { return FALSE; }
    // Marks the form's model data as changed; the base does nothing.
    virtual void MarkModified() {}
    // Asked when the form's frame is about to close (close box, Close All, program end); FALSE
    // keeps the form open. The base lets it close.
    virtual BOOL CanCloseForm() { return TRUE; }

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // Stores the form's edits and, when something was stored, publishes the new model version.
    void StoreAndPublish();

    int m_nVersion = -1;
    int m_bIgnoreActivation = 0;
    int m_nViewData = 0;
    CString m_strViewData;
};

// Publishes a store made by a view whose copy of the model version is nViewVersion: the model
// version moves past both the view's copy and its own value, and the view takes the new value, so
// that a view with an older copy never lowers the model version.
void PublishModelStore(int& nViewVersion);
