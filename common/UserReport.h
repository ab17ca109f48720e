#pragma once
// How the model, the rules and the generator tell the user what they find and ask what they need,
// through one reporter. The reporter shows a message or a question as a box with the given flags
// (MB_OK, MB_YESNO) and returns its answer (IDOK, IDYES, IDNO), shows the error list in the text
// window, and asks for a text, a choice from a list, a file or a look at a help text. The box
// reporter, the one in use until another is installed, shows the program's ordinary boxes and
// dialogs, so tests script them as any box or dialog.

#include "platform/core/String.h"
#include "platform/ui/MessageBox.h"

#include <functional>

class CWnd;

class CGenerationReporter
{
public:
    virtual ~CGenerationReporter() = default;
    // A message or a question; the answer of the box (IDOK for a message).
    virtual int Tell(const CString& text, UINT flags) = 0;
    // A list of errors under its title, in the text window without Cancel.
    virtual void ShowErrorList(const CString& title, const CString& text) = 0;

    // The questions below have defaults: the text of a string resource goes to Tell, and the
    // dialogs are the box reporter's, so that a reporter need only take what it wants.

    // A message or a question with the text of a string resource.
    virtual int TellResource(UINT nIDPrompt, UINT flags);
    // A text typed in the name input dialog (its name check off), which starts with the answer's
    // text; FALSE when cancelled, else the answer holds what was typed.
    virtual BOOL AskText(const CString& title, const CString& prompt, CString& answer);
    // The pick-one dialog over a list of "name:id;" entries, with the compare list when one is
    // given: the dialog's answer (IDOK, IDCANCEL), the id chosen in selectedId (-1 for none).
    virtual int ChooseOne(const CString& title, const CString& nameList, const CString& compareList,
                          long& selectedId);
    // A file to open picked in the file dialog (flags OFN_*, filter as the file dialog takes it);
    // FALSE when cancelled, else the path chosen.
    virtual BOOL ChooseFileToOpen(const CString& title, const CString& initialFolder, LPCTSTR lpszDefExt,
                                  LPCTSTR lpszFileName, DWORD flags, const CString& filter, CString& path);
    // A help text shown (editable unless bReadOnly), in the help editor when bEditor, else in the
    // help dialog; the text as the dialog leaves it.
    virtual CString ShowHelpText(const CString& text, BOOL bEditor, BOOL bReadOnly);
    // The folder of a generated program, picked in the program folder dialog, which starts at
    // initialFolder (prompt as the caller words the question); FALSE when cancelled, else the
    // folder chosen.
    virtual BOOL ChooseProgramFolder(const CString& prompt, const CString& initialFolder, CString& folder);
    // The work run in the "Create Files:" window under the caption, once the window shows; the
    // work writes what it does in the window's two text lines (the title and the line below it),
    // which it is given. FALSE, with nothing run, when the window was cancelled before.
    virtual BOOL RunCreatingFiles(const CString& caption, const std::function<void(CWnd* pTitle, CWnd* pLine)>& work);
};

// Installs the reporter the user is told through (not owned); nullptr restores the box reporter.
void InstallGenerationReporter(CGenerationReporter* reporter);

// The reporter in use.
CGenerationReporter& GenerationReporter();

// The box reporter, which shows the ordinary boxes and dialogs: the one installed with
// InstallBoxReporter (CBoxReporter of dialogs/BoxReporter.h, at start-up and in the tests). Until
// one is, messages and questions still show as boxes, while the error list shows as a box of its
// own and every question that needs a dialog is answered as cancelled.
CGenerationReporter& BoxReporter();
// Installs the box reporter (not owned); nullptr goes back to the boxes alone.
void InstallBoxReporter(CGenerationReporter* reporter);

// A message (flags MB_OK) or a question (MB_YESNO) to the user; returns the answer.
int TellUser(const CString& text, UINT flags = MB_OK);
// The same with the text of a string resource.
int TellUser(UINT nIDPrompt, UINT flags);

// The report of a file that could not be written (message 1933, in the interface language): the
// file and the system's reason for nErrno ("No space left on device", "Read-only file system"),
// so that a full disk or a read-only folder says so instead of sending the user to look for a
// fault of the model.
CString FileNotWrittenText(const CString& path, int nErrno);
// The system's words for an errno value ("unknown" for 0).
CString SystemReason(int nErrno);
// The same with the reason in words already (a database driver's).
CString FileNotWrittenText(const CString& path, const CString& reason);
// That report written to the error log and told to the user; a log that cannot be written either
// is told in the same box.
void ReportFileNotWritten(const CString& path, int nErrno);
// The report of a file that could not be read (message 1968): the file and the system's reason.
CString FileNotReadText(const CString& path, int nErrno);
// A report written to the error log and told to the user in one box, with the log's own failure
// where it cannot be written either.
void ReportAndLog(const CString& text);

class CMetaFileDC;
struct EnhMetaFileHandle;
typedef EnhMetaFileHandle* HENHMETAFILE;
// Ends the recording of a picture export and gives the picture (NULL when the context was not
// recording). A picture that could not be written (a full disk) gives NULL and is reported, with
// the system's reason; the earlier picture of that name stays as it was.
HENHMETAFILE CloseMetaFileReporting(CMetaFileDC& dc);
