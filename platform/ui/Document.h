#pragma once
// CDocument: the data one or more views show. It keeps its title and path, its views in the order
// they were added, and the modified flag. Without a document manager, a document closes when its
// last view goes (with m_bAutoDelete), which is how closing a child frame closes its document.
// A document is read from and written to its file through Serialize, and handles File > Close,
// File > Save and File > Save As itself.

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

#include <cstdint>
#include <vector>

// Positions over a vector of pointers, as the list walks of documents and templates use them: a
// position is the element's index plus one, NULL past the end.
template <class T>
POSITION AfxFirstPosition(const std::vector<T*>& list)
{
    return list.empty() ? nullptr : reinterpret_cast<POSITION>((uintptr_t)1);
}
template <class T>
T* AfxNextAtPosition(const std::vector<T*>& list, POSITION& rPosition)
{
    size_t index = (size_t)(uintptr_t)rPosition - 1;
    if (!rPosition || index >= list.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < list.size() ? reinterpret_cast<POSITION>((uintptr_t)(index + 2)) : nullptr;
    return list[index];
}

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;



class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
    DECLARE_MESSAGE_MAP()

public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Sets the title and shows it in the frames of the views.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    int GetViewCount() const { return (int)m_viewList.size(); }
    // Every view but pSender hears OnUpdate with the hint.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    virtual BOOL OnNewDocument();
    // Empties the document and loads the file through Serialize; FALSE, after a message naming
    // the file, when it cannot be opened or read.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the document through Serialize into the file, made anew, and clears the modified
    // flag; FALSE, after a message naming the file, when it cannot be written. A file that was
    // there keeps its old content until the new one is whole.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Saves under lpszPathName, or, when that is NULL or empty, under the name the user gives in
    // a save dialog (proposed: the title, with the template's extension). bReplace: the document
    // takes the new path as its own.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Saves under the document's own path; one without a path asks for one.
    virtual BOOL DoFileSave();
    virtual void DeleteContents() {}
    // The documents of this program keep their data elsewhere: nothing goes into the archive.
    void Serialize(CArchive& ar) override;
    // Whether pFrame may close: always, unless the document decides otherwise.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual BOOL SaveModified() { return TRUE; }
    // Destroys the frames of the views, empties the document and, with m_bAutoDelete, deletes it.
    virtual void OnCloseDocument();
    virtual void OnChangedViewList();

    // File > Close, File > Save and File > Save As.
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    BOOL m_bAutoDelete = TRUE;
    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;
    BOOL m_bClosing = FALSE;
};
