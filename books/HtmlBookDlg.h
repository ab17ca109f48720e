#pragma once
// CHtmlBookDlg: File > HTML Document. Asks for the root directory (by default the project folder)
// and, on Go, writes the whole model as a framed HTML book in its folder Html_Book: three frame
// pages, the main directory, one directory page per element kind (Objects, Processes, Actors) with
// a foldable tree of the kind's elements, and one page per element, whose body the element's own
// page writer composes. Then the main directory is opened in the web browser.
//
// Kinds are numbered as the page linker numbers them: 1 Objects, 2 Processes, 3 Actors.

#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

#include <vector>

class CHtmlWriter;
class CReplacementFile;

class CHtmlBookDlg : public CDialog
{
public:
    explicit CHtmlBookDlg(CWnd* pParent = nullptr);

    CEdit m_editRootDir;
    // The root directory of the edit box; while the book is written, the book folder and "/".
    CString m_strRootDir;
    // The static control on which the page being written is named.
    CWnd* m_pFileTitle = nullptr;
    // The book folder without a trailing "/", as the "file:///" links and the browser name it.
    CString m_strBookDir;
    // The command line of the last browser start, and its result (32 and above: started).
    CString m_strLaunchLine;
    UINT m_nLaunchResult = 0;

    // Writes the book below the root directory (backslashes taken as "/"). Every page goes to a
    // temporary file beside it and takes its place only when written whole, so a page of an
    // earlier book stays whole when a write fails. FALSE when the main directory could not be
    // created, or when a page could not be written (a full disk): that page is reported with the
    // system's reason and nothing after it is written.
    BOOL WriteBook(CString strRoot);
    // The tree entries of the kind's top elements and, through WriteTreeNode, of all their
    // descendants, into the open directory page; the element pages on the way.
    void WriteTreePages(int nKind, CHtmlWriter* pWriter);
    // One element's tree entry and page, then its children one level deeper.
    void WriteTreeNode(int nKind, long nID, BOOL bHasChildren, CHtmlWriter* pWriter, int nDepth);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBrowse();

    DECLARE_MESSAGE_MAP()

private:
    // Opens a page through its replacement file, in text mode (CR LF line ends) or not; on
    // failure reports it (message 1662 naming strShownPath, box and log) and gives NULL.
    FILE* OpenPage(CReplacementFile& page, const CString& strPath, const CString& strShownPath, BOOL bTextMode);
    // Puts a written page in place; one that could not be written whole is reported (message
    // 1933: the page and the system's reason, box and log) and ends the book.
    void ClosePage(CReplacementFile& page, const CString& strPath);
    void WriteFramePage(int nKind, const CString& strTitle);
    void WriteDirectoryPage(int nKind);
    // Starts the browser on the main directory; a failed start shows the page's path.
    void OpenInBrowser();

    // The elements on the way from the top to the node being written: an element met again on
    // its own path (a containment cycle) is not entered a second time.
    std::vector<long> m_path;
    // Set once a page could not be written: the book stops there.
    BOOL m_bWriteFailed = FALSE;
};

// Copies the book's support files from the installation base (the program folder and "\") into
// the book folder: each from the first of "Outline/", "Res/" and "../Res/" that holds it; the
// pictures into "Image", and, because the pages name them in lower case, also under the lower-case
// names the pages use ("Image/folder.bmp", "image/earth.gif"). A file found nowhere is skipped.
// Each file takes the place of an earlier one only when written whole; the first that could not
// be written is reported with the system's reason and ends the copying (FALSE).
BOOL CopyBookSupportFiles(const CString& strBase, const CString& strBookDir);

// The folder, the file name and the link of an element page, derived from its registered page
// file (book folder, "/", kind folder, "/", label, "_", id, ".html"), and its tree label.
struct CBookPageNames
{
    CString m_strFile;     // the page file, "::" as "~", "?", ";", "/" and "\" as "_", shortened
    CString m_strFullFile; // the same before shortening (the name message 1662 gives)
    CString m_strLink;     // "./", the kind folder, "/" and the shortened file name
    CString m_strLabel;    // the file name without ".html", its last "_" as ":"
    BOOL m_bLeftOut = FALSE; // "?" or ";" replaced and no "::" in the name: no entry, no page
};
CBookPageNames DeriveBookPageNames(const CString& strBookDir, LPCTSTR lpszKindFolder, const CString& strPageFile);
