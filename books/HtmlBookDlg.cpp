#include "books/HtmlBookDlg.h"

#include "common/TextConversions.h"
#include "diagram/NodeRelabel.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "common/RegistryValues.h"
#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/PageInBrowser.h"
#include "common/TextFiles.h"
#include "common/UserReport.h"
#include "diagram/HtmlBookLinker.h"
#include "model/ActorObject.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/sys/Process.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The entry of the dialog-template table that names the book's template.
const int kHtmlBookDialogIdEntry = 21;

// What differs between the kinds of the book.
struct BookKind
{
    LPCTSTR lpszFolder;        // the element pages' folder
    LPCTSTR lpszFrame;         // the frame page
    LPCTSTR lpszDirectory;     // the directory page
    UINT nHeading;             // the kind's heading
    LPCTSTR lpszHeaderWord;    // the element pages' header
};

const BookKind* HtmlBookKindOf(int nKind)
{
    static const BookKind kinds[] = {
        {"ObjectForms", "ObjectFormsFrame.html", "ObjectFormDirectory.html", IDS_BOOK_OBJECT_FORMS,
         "Object Definition of "},
        {"ProcessForms", "ProcessFormsFrame.html", "ProcessFormDirectory.html", IDS_BOOK_PROCESS_FORMS,
         "Process Definition of "},
        {"ActorForms", "ActorFormsFrame.html", "ActorFormDirectory.html", IDS_BOOK_ACTOR_FORMS,
         "Actor Definition of "},
    };
    return nKind >= 1 && nKind <= 3 ? &kinds[nKind - 1] : nullptr;
}

// A loaded element of a kind with what the tree needs of it.
struct LoadedElement
{
    std::unique_ptr<CModelObject> pObject;
    CString strName;
    CString strDataType;
    CString strPageFile;
    BOOL bHasChildren = FALSE;
};

// Loads the element of the kind; an element without its row gives an empty object.
LoadedElement LoadElement(int nKind, long nID)
{
    LoadedElement element;
    long id = nID;
    if (nKind == 1) {
        if (CMatterObject* pMatter = CMatterObject::LoadOrCreate(id)) {
            element.pObject.reset(pMatter);
            element.strName = pMatter->m_strName;
            element.strDataType = pMatter->m_strDataType;
            element.strPageFile = pMatter->GetHtmlBookFile();
            element.bHasChildren = pMatter->HasMembers();
        }
    } else if (nKind == 2) {
        if (CProcessObject* pProcess = CProcessObject::LoadOrCreate(id)) {
            element.pObject.reset(pProcess);
            element.strName = pProcess->m_strName;
            element.strPageFile = pProcess->GetHtmlBookFile();
            element.bHasChildren = pProcess->HasSubProcesses();
        }
    } else if (nKind == 3) {
        if (CActorObject* pActor = CActorObject::LoadOrCreate(id)) {
            element.pObject.reset(pActor);
            element.strName = pActor->m_strName;
            element.strPageFile = pActor->GetHtmlBookFile();
            element.bHasChildren = pActor->HasSubActors();
        }
    }
    return element;
}

CObList* ListElements(int nKind)
{
    switch (nKind) {
    case 1:
        return CMatterObject::ListAllMatters();
    case 2:
        return CProcessObject::ListAllProcesses();
    case 3:
        return CActorObject::ListAllActors();
    default:
        return nullptr;
    }
}

// The kind's containment rows that the filter picks, opened; the caller closes and frees them.
_CExtRecordset* HtmlBookOpenLinks(int nKind, const CString& strFilter)
{
    std::unique_ptr<_CExtRecordset> pSet;
    if (nKind == 1)
        pSet = std::make_unique<CMatterSubMatterSet>(theModelDatabase.m_pDatabase);
    else if (nKind == 2)
        pSet = std::make_unique<CProcessSubProcessSet>(theModelDatabase.m_pDatabase);
    else
        pSet = std::make_unique<CActorSubActorSet>(theModelDatabase.m_pDatabase);
    pSet->m_strFilter = strFilter;
    pSet->Open(-1, 0, 0);
    return pSet.release();
}

void ReadLink(int nKind, _CExtRecordset* pSet, long& nParent, long& nChild)
{
    if (nKind == 1) {
        auto* pLinks = static_cast<CMatterSubMatterSet*>(pSet);
        nParent = pLinks->m_Matter_ID;
        nChild = pLinks->m_SubMatter_ID;
    } else if (nKind == 2) {
        auto* pLinks = static_cast<CProcessSubProcessSet*>(pSet);
        nParent = pLinks->m_Process_ID;
        nChild = pLinks->m_Sub_ID;
    } else {
        auto* pLinks = static_cast<CActorSubActorSet*>(pSet);
        nParent = pLinks->m_Actor_ID;
        nChild = pLinks->m_SubActor_ID;
    }
}

LPCTSTR ParentColumn(int nKind)
{
    return nKind == 1 ? "Matter_ID = " : nKind == 2 ? "Process_ID = " : "Actor_ID = ";
}

LPCTSTR ChildColumn(int nKind)
{
    return nKind == 1 ? "SubMatter_ID = " : nKind == 2 ? "Sub_ID = " : "SubActor_ID = ";
}

// The "file:///" address of the main directory. A path that begins with "/" already brings the
// slash that ends "file://".
CString MainDirectoryAddress(const CString& strBookDir)
{
    CString strPath = strBookDir + "/Main_Directory.html";
    return strPath.Left(1) == "/" ? "file://" + strPath : "file:///" + strPath;
}

} // namespace

BOOL CopyBookSupportFiles(const CString& strBase, const CString& strBookDir)
{
    auto findSupportFile = [&](LPCTSTR lpszName) -> CString {
        for (LPCTSTR lpszFolder : {"Outline/", "Res/", "../Res/"}) {
            CString strPath = strBase + lpszFolder + lpszName;
            if (AfxIsRegularFile(strPath))
                return strPath;
        }
        return CString();
    };
    // Each copy is written as the pages are, beside its file and renamed over it when whole, and
    // to exactly its name: the layer's file functions match names without regard to case, so
    // they would take "folder.bmp" for an existing "Folder.bmp".
    auto copy = [](const CString& strFrom, const CString& strTo) {
        if (AfxCopyFileExactly(strFrom, strTo))
            return TRUE;
        ReportFileNotWritten(strTo, errno);
        return FALSE;
    };
    CString strProgram = findSupportFile("Show Document.exe");
    if (!strProgram.IsEmpty() && !copy(strProgram, strBookDir + "/Show Document.exe"))
        return FALSE;

    const CString strImage = strBookDir + "/Image";
    if (!AfxFileExists(strImage))
        AfxCreateDirectory(strImage);
    if (!AfxIsDirectory(strImage))
        return TRUE;
    // The on-disk folders as the pages spell them: "Image/..." from the directory pages and
    // "../image/..." from the element pages.
    const CString strImageDisk = NormalizePath(strImage);
    const CString strLowerImage = NormalizePath(strBookDir) + "/image";
    std::error_code error;
    std::filesystem::create_directory(std::string(strLowerImage.Str()), error);
    for (LPCTSTR lpszName : {"Folder.bmp", "Line.bmp", "Open.bmp", "Sline.bmp", "Txt.bmp", "earth.gif"}) {
        CString strSource = findSupportFile(lpszName);
        if (strSource.IsEmpty())
            continue;
        if (!copy(strSource, strImageDisk + "/" + lpszName) ||
            !copy(strSource, strImageDisk + "/" + LowerCaseText(lpszName)))
            return FALSE;
        if (CString(lpszName) == "earth.gif" && !copy(strSource, strLowerImage + "/earth.gif"))
            return FALSE;
    }
    return TRUE;
}

CBookPageNames DeriveBookPageNames(const CString& strBookDir, LPCTSTR lpszKindFolder, const CString& strPageFile)
{
    CBookPageNames names;
    // The file name is everything after the kind's folder: a "/" of the element's own name is
    // part of it, never a folder.
    CString strFileName = strPageFile;
    const CString strMark = "/" + CString(lpszKindFolder) + "/";
    int nMark = strPageFile.Find(strMark);
    if (nMark >= 0)
        strFileName = strPageFile.Mid(nMark + strMark.GetLength());
    CString strPage = BookPageName(strFileName);
    CString strQuestion = strFileName;
    BOOL bReplaced = strQuestion.Replace("?", "_") > 0;
    bReplaced = strQuestion.Replace(";", "_") > 0 || bReplaced;
    names.m_bLeftOut = bReplaced && strFileName.Find("::") < 0;
    const CString strShort = ShortenLinkTarget(strPage);
    names.m_strFullFile = strBookDir + "/" + lpszKindFolder + "/" + strPage;
    names.m_strFile = strBookDir + "/" + lpszKindFolder + "/" + strShort;
    names.m_strLink = "./" + CString(lpszKindFolder) + "/" + strShort;
    CString strLabel = strFileName;
    int nDot = strLabel.ReverseFind('.');
    if (nDot >= 0)
        strLabel = strLabel.Left(nDot);
    int nLast = strLabel.ReverseFind('_');
    if (nLast >= 0)
        strLabel = strLabel.Left(nLast) + ":" + strLabel.Mid(nLast + 1);
    names.m_strLabel = strLabel;
    return names;
}

BEGIN_MESSAGE_MAP(CHtmlBookDlg, CDialog)
    ON_BN_CLICKED(IDC_HTML_BOOK_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CHtmlBookDlg::CHtmlBookDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kHtmlBookDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CHtmlBookDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HTML_BOOK_ROOT, m_editRootDir);
    DDX_Text(pDX, IDC_HTML_BOOK_ROOT, m_strRootDir);
}

BOOL CHtmlBookDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_HTML_BOOK_LOCAL, IDC_HTML_BOOK_REMOTE, IDC_HTML_BOOK_LOCAL);
    if (CWnd* pBrowse = GetDlgItem(IDC_HTML_BOOK_BROWSE))
        pBrowse->EnableWindow(TRUE);
    // The proposed root is shown as the system spells paths; the book's own look-ups join the
    // project folder and the project name with a backslash.
    m_strRootDir = NormalizePath(BookProjectFolder());
    UpdateData(FALSE);
    m_pFileTitle = GetDlgItem(IDC_HTML_BOOK_FILE_TITLE);
    return TRUE;
}

void CHtmlBookDlg::OnBrowse()
{
    CSelectDirectoryDlg chooser(m_strRootDir, "", this);
    if (chooser.DoModal() == IDOK)
        m_strRootDir = chooser.GetDirectory();
    UpdateData(FALSE);
}

void CHtmlBookDlg::OnOK()
{
    CString strRoot;
    m_editRootDir.GetWindowText(strRoot);
    // Without its main directory the book has no entry: the dialog stays for another folder.
    if (!WriteBook(strRoot))
        return;
    OpenInBrowser();
    EndDialog(IDOK);
}

FILE* CHtmlBookDlg::OpenPage(CReplacementFile& page, const CString& strPath, const CString& strShownPath,
                             BOOL bTextMode)
{
    if (page.Open(strPath, bTextMode))
        return page.GetStream();
    CString strMessage;
    AfxFormatString1(strMessage, IDS_CANNOT_CREATE_FILE, strShownPath);
    AfxMessageBox(strMessage, MB_OK);
    theApp.WriteLog(strMessage);
    return nullptr;
}

void CHtmlBookDlg::ClosePage(CReplacementFile& page, const CString& strPath)
{
    if (page.Commit())
        return;
    ReportFileNotWritten(strPath, errno);
    m_bWriteFailed = TRUE;
}

BOOL CHtmlBookDlg::WriteBook(CString strRoot)
{
    m_bWriteFailed = FALSE;
    ReplaceChars(strRoot, "\\", '/');
    if (!AfxFileExists(strRoot))
        AfxCreateDirectory(strRoot);
    m_strRootDir = strRoot + "/Html_Book";
    if (!AfxFileExists(m_strRootDir))
        AfxCreateDirectory(m_strRootDir);
    // A picture that could not be written whole (a full disk) stops the book as a page does.
    if (!CopyBookSupportFiles(GetProgramDirectory() + "\\", m_strRootDir))
        return FALSE;

    CWaitCursor wait;
    if (m_strRootDir.Right(1) != "/")
        m_strRootDir += "/";

    {
        std::unique_ptr<CHtmlBookLinker> pLinker(new CHtmlBookLinker);
        for (int nKind = 1; nKind <= 3; ++nKind) {
            if (!pLinker->RegisterLinks(m_strRootDir, nKind))
                continue;
            AfxCreateDirectory(m_strRootDir + HtmlBookKindOf(nKind)->lpszFolder);
            if (nKind != 3)
                AfxCreateDirectory(m_strRootDir + HtmlBookKindOf(nKind)->lpszFolder + "/State Diagrams");
        }
    }

    const CString strTitle = LoadResString(IDS_BOOK_TITLE);
    m_strBookDir = m_strRootDir;
    while (m_strBookDir.Right(1) == "/")
        m_strBookDir = m_strBookDir.Left(m_strBookDir.GetLength() - 1);

    for (int nKind = 1; nKind <= 3 && !m_bWriteFailed; ++nKind)
        WriteFramePage(nKind, strTitle);
    if (m_bWriteFailed)
        return FALSE;

    const CString strMainPath = m_strBookDir + "/Main_Directory.html";
    CReplacementFile mainPage;
    FILE* pMain = OpenPage(mainPage, strMainPath, strMainPath, TRUE);
    if (pMain == nullptr)
        return FALSE;
    CHtmlWriter main;
    main.SetFile(pMain);
    main.Write("<HTML>");
    main.NewLine();
    main.Write("<HEAD>");
    main.NewLine();
    main.WriteTitle("", strTitle);
    main.NewLine();
    main.Write("</HEAD>");
    main.NewLine();
    main.Write("<CENTER>");
    main.NewLine();
    main.Write("<H2>" + strTitle + "</H2>");
    main.NewLine();
    main.Write("</CENTER>");
    main.NewLine();
    main.Write("<BODY>");
    main.NewLine();
    for (int nKind = 1; nKind <= 3; ++nKind) {
        CObList* pList = ListElements(nKind);
        if (pList == nullptr)
            continue;
        const BookKind* pKind = HtmlBookKindOf(nKind);
        main.Write("<TD><A HREF=\"" + CString(pKind->lpszFrame) + "\">" + LoadResString(pKind->nHeading) +
                   "</A></TD>" + "<BR>");
        main.NewLine();
        if (!m_bWriteFailed)
            WriteDirectoryPage(nKind);
        DeleteAllObjects(pList);
        delete pList;
    }
    if (m_bWriteFailed)
        return FALSE;
    main.Write("</BODY>");
    main.NewLine();
    main.Write("</HTML>");
    ClosePage(mainPage, strMainPath);
    return !m_bWriteFailed;
}

void CHtmlBookDlg::WriteFramePage(int nKind, const CString& strTitle)
{
    const BookKind* pKind = HtmlBookKindOf(nKind);
    const CString strPath = m_strBookDir + "/" + pKind->lpszFrame;
    CReplacementFile file;
    FILE* pFile = OpenPage(file, strPath, strPath, TRUE);
    if (pFile == nullptr)
        return;
    CHtmlWriter page;
    page.SetFile(pFile);
    page.Write("<HTML>");
    page.NewLine();
    page.Write("<HEAD>");
    page.NewLine();
    page.WriteTitle("", strTitle);
    page.NewLine();
    if (nKind == 1) {
        page.Write("</HEAD>");
        page.NewLine();
        page.Write("<FRAMESET FRAMEBORDER=\"YES\" COLS=\"20%,80%\">");
        page.NewLine();
        page.Write("<FRAME  BORDERCOLOR=\"blue\" SCROLLING=\"YES\" SRC=\"ObjectFormDirectory.html\" >");
    } else {
        page.Write("<FRAMESET FRAMEBORDER=\"YES\" COLS=\"20,80\">");
        page.NewLine();
        page.Write("<FRAME BORDERCOLOR=\"blue\" SCROLLING=\"YES\" SRC=\"" + CString(pKind->lpszDirectory) + "\" >");
    }
    page.NewLine();
    page.Write("<FRAME NAME=\"def_show\" SRC=\"\" >");
    page.NewLine();
    page.Write("</FRAMESET>");
    page.NewLine();
    page.Write("</HTML>");
    ClosePage(file, strPath);
}

void CHtmlBookDlg::WriteDirectoryPage(int nKind)
{
    static const char* const kHead[] = {
        "<META name=VI60_defaultClientScript content=JavaScript>",
        // Every text of the book is written in UTF-8.
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
        "<STYLE>",
        ".Folder { cursor:hand }",
        ".ImageFolder { cursor:hand }",
        ".FileLeave { cursor:hand }",
        "</STYLE>",
    };
    // Folds and unfolds a folder's container when its picture is clicked.
    static const char* const kScript[] = {
        "<SCRIPT ID=clientEventHandlersJS LANGUAGE=javascript>",
        "<!--",
        "function document_onclick(e) {",
        "  if (window.event && window.event.srcElement) {",
        "      lnk = window.event.srcElement // IE",
        "  }",
        "  else ",
        "  {",
        "      lnk = e.target // Firefox",
        "  }",
        "  if (lnk.className == \"ImageFolder\")",
        "  {",
        "    var strFldImg = lnk.id;",
        "    var strNode = lnk.id + \"Cont\";",
        "    if (document.all(strNode).style.display == \"\")",
        "    {",
        "      document.all(strNode).style.display = \"none\";",
        "      document.all(strFldImg).src = \"Image/folder.bmp\";",
        "    }",
        "    else",
        "    {",
        "      document.all(strNode).style.display = \"\";",
        "      document.all(strFldImg).src = \"Image/open.bmp\";",
        "    }",
        "  }",
        "}",
        "//-->",
        "</SCRIPT>",
        "<SCRIPT LANGUAGE=javascript>",
        "<!--",
        "if(window.addEventListener) { // Mozilla, Netscape, Firefox",
        "  document.addEventListener('click', document_onclick, false);",
        "}",
        "else { // IE",
        "  document.attachEvent('onclick', document_onclick);",
        "}",
        "-->",
        "</SCRIPT>",
    };
    const BookKind* pKind = HtmlBookKindOf(nKind);
    const CString strPath = m_strBookDir + "/" + pKind->lpszDirectory;
    CReplacementFile file;
    FILE* pFile = OpenPage(file, strPath, strPath, TRUE);
    if (pFile == nullptr)
        return;
    const CString strHeading = LoadResString(pKind->nHeading);
    CHtmlWriter page;
    page.SetFile(pFile);
    page.Write("<HTML>");
    page.NewLine();
    page.Write("<HEAD>");
    page.NewLine();
    for (const char* lpszLine : kHead) {
        page.Write(lpszLine);
        page.NewLine();
    }
    page.WriteTitle("", strHeading);
    page.NewLine();
    page.NewLine();
    for (const char* lpszLine : kScript) {
        page.Write(lpszLine);
        page.NewLine();
    }
    page.NewLine();
    page.Write("</HEAD>");
    page.NewLine();
    page.Write("<H6 ALIGN=CENTER>Html Document of " + theModelDatabase.m_projectInfo.m_strProjectName + "</H6><BR>");
    page.Write("<H6 ALIGN=RIGHT><TD><A HREF=\"" + MainDirectoryAddress(m_strBookDir) +
               "\"  target=\"Top\">Main Directory</A></TD></H6><BR>");
    page.NewLine();
    page.Write("<CENTER>");
    page.NewLine();
    page.Write("<H2>" + strHeading + "</H2>");
    page.NewLine();
    page.Write("</CENTER>");
    page.NewLine();
    page.Write("<BODY>");
    page.NewLine();
    WriteTreePages(nKind, &page);
    // A directory page cut short by a page that could not be written does not replace the
    // earlier one.
    if (m_bWriteFailed)
        return;
    page.NewLine();
    page.NewLine();
    page.Write("</BODY>");
    page.NewLine();
    page.Write("</HTML>");
    ClosePage(file, strPath);
}

void CHtmlBookDlg::WriteTreePages(int nKind, CHtmlWriter* pWriter)
{
    if (HtmlBookKindOf(nKind) == nullptr)
        return;
    std::unique_ptr<CObList> pList(ListElements(nKind));
    if (pList == nullptr)
        return;
    std::vector<long> tops;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
        const auto* pItem = static_cast<const CModelItem*>(pList->GetNext(pos));
        if (pItem->m_nID <= 0)
            continue;
        std::unique_ptr<_CExtRecordset> pLinks(HtmlBookOpenLinks(nKind, ChildColumn(nKind) + DecimalText(pItem->m_nID)));
        BOOL bChild = !pLinks->IsEOF();
        pLinks->Close();
        if (!bChild)
            tops.push_back(pItem->m_nID);
    }
    for (long nID : tops) {
        if (m_bWriteFailed)
            break;
        LoadedElement element = LoadElement(nKind, nID);
        // An element whose row is gone has no page to write.
        if (element.pObject == nullptr)
            continue;
        m_path.clear();
        WriteTreeNode(nKind, nID, element.bHasChildren, pWriter, 0);
    }
    DeleteAllObjects(pList.get());
}

void CHtmlBookDlg::WriteTreeNode(int nKind, long nID, BOOL bHasChildren, CHtmlWriter* pWriter, int nDepth)
{
    const BookKind* pKind = HtmlBookKindOf(nKind);
    if (pKind == nullptr || pWriter == nullptr)
        return;
    LoadedElement element = LoadElement(nKind, nID);
    if (element.pObject == nullptr)
        return;
    if (element.strPageFile.IsEmpty() || element.strPageFile == "none")
        element.strPageFile = m_strBookDir + "/" + pKind->lpszFolder + "/" + element.strName + "_" + DecimalText(nID) + ".html";
    if (m_pFileTitle != nullptr)
        m_pFileTitle->SetWindowText(element.strName + "_" + DecimalText(nID) + ".html");

    if (nKind == 1 && (element.strDataType == "Label" || element.strDataType == "GroupBox"))
        return;
    CBookPageNames names = DeriveBookPageNames(m_strBookDir, pKind->lpszFolder, element.strPageFile);
    if (names.m_bLeftOut)
        return;
    CString strLabel = names.m_strLabel;
    if (nKind == 1) {
        if (element.strDataType.Left(4) == "Form")
            strLabel += "  (Form)";
        else if (element.strDataType.Left(6) == "Dialog")
            strLabel += "  (Dialog)";
        else if (element.strDataType.Left(8) == "Web Form")
            strLabel += "  (Web Form)";
    }

    // The tree entry: a folder with its container, or a leaf.
    CString strIndent;
    for (int i = 0; i < nDepth - 1; ++i)
        strIndent += "<img Src=\"Image/sline.bmp\">\n";
    if (nDepth >= 1)
        strIndent += "<img Src=\"Image/line.bmp\">\n";
    const CString strID = DecimalText(nID);
    const CString strFolderID = strID + "Folder";
    const CString strLink = "<A HREF=\"" + names.m_strLink + "\" TARGET=\"def_show\"><FONT SIZE=2>" + strLabel + "</A>";
    if (bHasChildren) {
        pWriter->Write("<DIV ID=" + strID + " CLASS=\"Folder\">");
        pWriter->NewLine();
        pWriter->Write(strIndent);
        pWriter->Write("<img ID=" + strFolderID + " CLASS=\"ImageFolder\" Src=\"Image/open.bmp\">");
        pWriter->NewLine();
        pWriter->Write(strLink);
        pWriter->NewLine();
        pWriter->Write("</DIV>");
        pWriter->NewLine();
        pWriter->Write("<DIV ID=" + strFolderID + "Cont STYLE=\"DISPLAY: \">");
        pWriter->NewLine();
        pWriter->NewLine();
    } else {
        pWriter->Write(strIndent);
        pWriter->Write("<img src=\"Image/txt.bmp\">" + strLink + "<BR>");
        pWriter->NewLine();
    }

    // The element's page, in binary mode: its line ends stay single line feeds.
    CReplacementFile pageFile;
    FILE* pPage = OpenPage(pageFile, names.m_strFile, names.m_strFullFile, FALSE);
    if (pPage == nullptr) {
        if (bHasChildren) {
            pWriter->NewLine();
            pWriter->Write("</DIV>");
        }
        return;
    }
    {
        std::unique_ptr<CHtmlWriter> pPageWriter(new CHtmlWriter);
        pPageWriter->SetFile(pPage);
        pPageWriter->Write(CString("<TABLE BORDER WIDTH=\"800\" HIGH=\"20\">") + "<tr>" +
                           "<td><p align=LEFT><img border=\"0\" src=\"../image/earth.gif\" width=\"30\" "
                           "height=\"20\"></p></td>" +
                           "<td><H5 ALIGN=CENTER>" + pKind->lpszHeaderWord +
                           theModelDatabase.m_projectInfo.m_strProjectName + "</H5></td>" +
                           "<td><H6 ALIGN=RIGHT>" + "<A HREF=\"" + MainDirectoryAddress(m_strBookDir) +
                           "\"  target=\"Bottom\">" + "Main Directory" + "</A></H6><td>" + "</tr>" + "</TABLE>" +
                           "<BR>");
        element.pObject->WriteHtmlBookPage(pPageWriter.get(), "");
        element.pObject.reset();
        ClosePage(pageFile, names.m_strFile);
    }
    if (m_bWriteFailed)
        return;

    // The children, in the order of the link rows.
    m_path.push_back(nID);
    std::vector<long> children;
    {
        std::unique_ptr<_CExtRecordset> pLinks(HtmlBookOpenLinks(nKind, ParentColumn(nKind) + strID));
        while (!pLinks->IsEOF()) {
            long nParent = -1, nChild = -1;
            ReadLink(nKind, pLinks.get(), nParent, nChild);
            if (nParent == nID && nChild >= 0) {
                if (nKind == 2) {
                    // A sub-process link to a process that is gone is removed from the model.
                    long id = nChild;
                    std::unique_ptr<CProcessObject> pChild(CProcessObject::LoadOrCreate(id));
                    if (pChild == nullptr) {
                        pLinks->Delete();
                        pLinks->MoveNext();
                        continue;
                    }
                }
                children.push_back(nChild);
            }
            pLinks->MoveNext();
        }
        pLinks->Close();
    }
    for (long nChild : children) {
        if (m_bWriteFailed)
            break;
        // An element already on the path from the top is its own ancestor: not entered again.
        if (std::find(m_path.begin(), m_path.end(), nChild) != m_path.end())
            continue;
        LoadedElement child = LoadElement(nKind, nChild);
        if (child.pObject == nullptr)
            continue;
        const BOOL bChildHasChildren = child.bHasChildren;
        child.pObject.reset();
        WriteTreeNode(nKind, nChild, bChildHasChildren, pWriter, nDepth + 1);
    }
    m_path.pop_back();

    if (bHasChildren) {
        pWriter->NewLine();
        pWriter->Write("</DIV>");
    }
}

void CHtmlBookDlg::OpenInBrowser()
{
    const CString strMain = m_strBookDir + "/Main_Directory.html";
    m_strLaunchLine = BrowserCommandLine(strMain);
    CString reason;
    m_nLaunchResult = ShowPageInBrowser(strMain, reason) ? WINEXEC_STARTED : 0;
    if (m_nLaunchResult < 32) {
        CString strMessage;
        AfxFormatString1(strMessage, NativeLanguageMode == 1 ? IDS_BOOK_BROWSER_FAILED + 10000 : IDS_BOOK_BROWSER_FAILED,
                         strMain);
        AfxMessageBox(strMessage + "\n\n" + reason, MB_OK);
    }
}
