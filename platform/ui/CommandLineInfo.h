#pragma once
// The standard command line of a document program: no argument asks for a new document, a file
// name for that file, /p and /pt for printing it; CWinApp::ParseCommandLine fills the record and
// CWinApp::ProcessShellCommand carries it out.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CCommandLineInfo : public CObject
{
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    // One argument: flags are given without their leading '/' or '-'.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;
};

// OLE control containment: nothing to prepare here.
inline void AfxEnableControlContainer()
{
}
