#include "platform/ui/Document.h"

#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// The message for a file the document could not read or write, with the system's reason.
void ReportFileError(LPCTSTR format, LPCTSTR lpszPathName, CException* e)
{
    char reason[256] = "";
    if (e)
        e->GetErrorMessage(reason, sizeof reason);
    CString text;
    text.Format(format, lpszPathName);
    if (reason[0]) {
        text += "\n";
        text += reason;
    }
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// The archive's file while a document is stored: the stream of the replacement file.
class CStreamWriter : public CFile
{
public:
    CStreamWriter(FILE* stream, LPCTSTR lpszPathName) : m_stream(stream) { m_strFileName = lpszPathName; }
    void Write(const void* lpBuf, UINT nCount) override
    {
        if (nCount && std::fwrite(lpBuf, 1, nCount, m_stream) != nCount)
            CFileException::ThrowErrno(errno, m_strFileName);
    }

private:
    FILE* m_stream;
};

} // namespace

CDocument::~CDocument()
{
    // Views that outlive their document must not reach back into it.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    for (CView* pView : m_viewList)
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    CString title = m_strPathName;
    int slash = std::max(title.ReverseFind('\\'), title.ReverseFind('/'));
    SetTitle(title.Mid(slash + 1));
}

void CDocument::AddView(CView* pView)
{
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete && !m_bClosing) {
        OnCloseDocument();
        return;
    }
    for (CView* pView : m_viewList)
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
}

POSITION CDocument::GetFirstViewPosition() const
{
    return AfxFirstPosition(m_viewList);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return AfxNextAtPosition(m_viewList, rPosition);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    std::vector<CView*> views = m_viewList;
    for (CView* pView : views)
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    m_bModified = FALSE;
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportFileError("Cannot open the document %s.", lpszPathName, &error);
        return FALSE;
    }
    DeleteContents();
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        DeleteContents();
        ReportFileError("Cannot read the document %s.", lpszPathName, e);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    // The new content replaces the file only once it is whole (CReplacementFile), so a failed
    // write never leaves the old document half overwritten.
    CReplacementFile replacement;
    if (!replacement.Open(lpszPathName)) {
        CFileException error(CFileException::ErrnoToException(errno), errno, lpszPathName);
        ReportFileError("Cannot save the document %s.", lpszPathName, &error);
        return FALSE;
    }
    try {
        CStreamWriter file(replacement.GetStream(), lpszPathName);
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        replacement.Abandon();
        ReportFileError("Cannot save the document %s.", lpszPathName, e);
        e->Delete();
        return FALSE;
    }
    if (!replacement.Commit()) {
        CFileException error(CFileException::ErrnoToException(errno), errno, lpszPathName);
        ReportFileError("Cannot save the document %s.", lpszPathName, &error);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty()) {
        // The proposed name: the title with the template's extension when it has one.
        CString extension;
        if (m_pDocTemplate)
            m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
        CString name = m_strTitle;
        if (!extension.IsEmpty() && name.Find('.') < 0)
            name += extension;
        CFileDialog dialog(FALSE, extension.IsEmpty() ? nullptr : extension.Mid(extension[0] == '.' ? 1 : 0).GetString(),
                           name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
    }
    if (!OnSaveDocument(path))
        return FALSE;
    if (bReplace) {
        SetPathName(path);
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(path);
    }
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString());
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

void CDocument::OnCloseDocument()
{
    // The frames go first (their views leave the list as they are destroyed); the document is
    // deleted once, at the end, however many views it had.
    m_bClosing = TRUE;
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pFrame->m_hWnd)
            pFrame->DestroyWindow();
        else if (pView->m_hWnd)
            pView->DestroyWindow();
        else
            RemoveView(pView);
        // A view that stayed in the list would hold the loop.
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView);
    }
    m_bClosing = FALSE;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}
