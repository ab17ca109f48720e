#include "platform/ui/CommandLineInfo.h"

#include "platform/core/Path.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast)
{
    CString param = pszParam;
    if (bFlag) {
        if (param.CompareNoCase("pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (param.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (param.CompareNoCase("dde") == 0)
            m_nShellCommand = FileDDE;
        else if (param.CompareNoCase("embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (param.CompareNoCase("automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        } else if (param.CompareNoCase("unregister") == 0 || param.CompareNoCase("unregserver") == 0)
            m_nShellCommand = AppUnregister;
    } else if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo) {
        if (m_strPrinterName.IsEmpty())
            m_strPrinterName = param;
        else if (m_strDriverName.IsEmpty())
            m_strDriverName = param;
        else if (m_strPortName.IsEmpty())
            m_strPortName = param;
    }
    (void)bLast;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    const std::vector<CString>& args = AfxGetCommandLineArguments();
    for (size_t i = 0; i < args.size(); ++i) {
        const CString& arg = args[i];
        const BOOL bFlag = arg.GetLength() > 1 && (arg[0] == '/' || arg[0] == '-');
        rCmdInfo.ParseParam(bFlag ? arg.Mid(1) : arg, bFlag, i + 1 == args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        // Printing, DDE and registration have no counterpart here.
        return FALSE;
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate)
        m_templates.push_back(pTemplate);
}

void CWinApp::OnFileNew()
{
    // With several document types the first one is made.
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty())
        return nullptr;
    if (!lpszFileName || !*lpszFileName)
        return m_templates.front()->OpenDocumentFile(nullptr);
    // A file that is open already is shown again instead of being opened twice.
    CString path = NormalizePath(lpszFileName);
    for (CDocTemplate* pTemplate : m_templates) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        while (CDocument* pDoc = pTemplate->GetNextDoc(pos)) {
            if (pDoc->GetPathName() != path)
                continue;
            POSITION viewPos = pDoc->GetFirstViewPosition();
            if (CView* pView = pDoc->GetNextView(viewPos))
                if (CFrameWnd* pFrame = pView->GetParentFrame())
                    pFrame->ActivateFrame();
            return pDoc;
        }
    }
    CDocument* pDoc = m_templates.front()->OpenDocumentFile(path);
    if (pDoc)
        AddToRecentFileList(path);
    return pDoc;
}

void CWinApp::OnFileOpen()
{
    CFileDialog dialog(TRUE);
    if (dialog.DoModal() != IDOK)
        return;
    OpenDocumentFile(dialog.GetPathName());
}
