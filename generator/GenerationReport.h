#pragma once
// How the generator tells the user what it finds: through the one reporter of common/UserReport.h
// (TellUser, the error list).
//
// An error is shown with an OK button, raises the run's error flag and is written to the error
// log with the same text; a warning or a note is shown and logged and leaves the flag alone.
// Neither stops the preparation.

#include "common/UserReport.h"

void ReportGenerationError(const CString& text, int& bErrorFlag);
void ReportGenerationNote(const CString& text);

// The lines added to a report of a file that could not be written or read: the file's folder and
// the system's reason (from errno), so that a full disk or a read-only folder says so.
CString FileFailureLines(const CString& path, int nErrno);
// The same with the reason in words already.
CString FileFailureLines(const CString& path, const CString& reason);

// The program-wide list of the model's errors (GenerationErrorText) in the text window, under
// "Some errors must fixed before compiling:", without Cancel; nothing when the list is empty.
void ShowGenerationErrorList();
