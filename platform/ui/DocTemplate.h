#pragma once
// Document templates: which document, frame and view classes make up one kind of document
// window, and the one resource id their menu, accelerators and title come from. The program keeps
// its templates itself (there is no document manager); a template keeps its open documents.

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    // The fields of the template's string (its resource id), separated by "\n".
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    // FALSE, with rString empty, when the string has no such field.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;
    // A new document of the template's class, added to its list; NULL when the class cannot be made.
    virtual CDocument* CreateNewDocument();
    // A new frame for pDoc with its view inside; NULL (and nothing left behind) when it fails.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A new empty document in a new frame: OnNewDocument, then the initial update. When the
    // template's string names a document type ("\nGenera\n..."), a document without a title is
    // called after it with a number counting up from 1 ("Genera1"). With a path, the document is
    // read from that file (OnOpenDocument) and takes its path and name; NULL when it cannot be.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE);

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    POSITION GetFirstDocPosition() const;
    CDocument* GetNextDoc(POSITION& rPos) const;
    // Closes every open document (their frames go with them).
    void CloseAllDocuments(BOOL bEndSession);

    // The menu the frames of this template show while one of them is active.
    HMENU m_hMenuShared = nullptr;
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;

protected:
    std::vector<CDocument*> m_docList;
    UINT m_nUntitledCount = 0;
};

class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
};
