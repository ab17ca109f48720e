#pragma once
// How the generator tells the user what it finds: through the one reporter of common/UserReport.h
// (TellUser, the error list).
//
// An error is shown with an OK button, raises the run's error flag and is written to the error
// log with the same text; a warning or a note is shown and logged and leaves the flag alone.
// Neither stops the preparation.

#include "common/UserReport.h"

// The form item whose texts the generator reads while an object of this class lives (the innermost
// one counts): messages about those texts name the form and the item, which the designer
// otherwise has to search the whole model for.
class CGenerationPlace
{
public:
    CGenerationPlace(long nFormId, long nItemId);
    ~CGenerationPlace();
    CGenerationPlace(const CGenerationPlace&) = delete;
    CGenerationPlace& operator=(const CGenerationPlace&) = delete;

private:
    long m_nOuterFormId;
    long m_nOuterItemId;
    bool m_bOuterSet;
};

// The line naming the form item in hand ("In the form 'Order Form' (id = 30), the item 'Note'
// (id = 32)."); empty outside every place.
CString GenerationPlace();
// The message with that line under it; the message alone outside every place.
CString AtGenerationPlace(const CString& message);
// The log entry of a text the expression checker refused: its reason (when it gave one), the
// text it returned, and the place.
CString RefusedTextEntry(const CString& reason, const CString& text);

void ReportGenerationError(const CString& text, int& bErrorFlag);
void ReportGenerationNote(const CString& text);

// The lines added to a report of a file that could not be written or read: the file's folder and
// the system's reason (from errno), so that a full disk or a read-only folder says so.
CString FileFailureLines(const CString& path, int nErrno);
// The same with the reason in words already.
CString FileFailureLines(const CString& path, const CString& reason);
// The report of a file the run could not write: first what could not be written, where and why
// (FileNotWrittenText), so that the user does not look for a fault of the model; then the run's
// own text for it, then the folder and reason lines.
// Each report also notes the run's first file that could not be written, for the data error.
CString FileFailureReport(const CString& text, const CString& path, int nErrno);
CString FileFailureReport(const CString& text, const CString& path, const CString& reason);
// Forgets the files noted by an earlier run (the generator does this as its error list starts).
void ForgetUnwrittenFiles();
// A FileFailureReport's text told and written to the error log, for a file the run could not write.
// Only the run's first such report is told: a full disk fails every file after the first, and the
// disk is named once; the later reports go to the log alone.
void ReportUnwrittenFile(const CString& report);
// The text of the box that ends a run with errors: "Data error can not create software !". A run
// in which a file could not be written ended for that, not for the model: the text is then what
// could not be written, where and why, when no report of an unwritten file has been told yet (a
// pattern's output, whose failure the pattern engine only records), and empty when one has.
CString DataErrorText();
// The end of a run with errors: the box of DataErrorText when it has anything to say, then the
// error list (ShowGenerationErrorList).
void ShowDataErrorAndList();

// The program-wide list of the model's errors (GenerationErrorText) in the text window, under
// "Some errors must fixed before compiling:", without Cancel; nothing when the list is empty.
void ShowGenerationErrorList();
