#pragma once
// Rules that the model elements' pages of the HTML book share. The books of a project lie side by
// side in its project folder (the model's folder, a backslash and the project name); an element's
// page lies two levels below it (Html_Book\ObjectForms), and the files of one element are named
// its name, "_", its decimal id and the extension in every book.

#include "platform/core/String.h"

// The project folder: COrvoApp::m_strProjectFolder, "\" and the project information's name.
CString BookProjectFolder();

// TRUE when the project folder + lpszFolder + "\" + name + "_" + id + lpszExtension exists
// (lpszFolder as "\Html_Book\ObjectForms"). The path is only tested, nothing is written there.
BOOL BookFileExists(LPCTSTR lpszFolder, const CString& strName, long nID, LPCTSTR lpszExtension);

// The text after the first "/Html_Book/" of a registered page file or, when that is missing, after
// the first "\Html_Book\"; any other file unchanged.
CString CutBookPageFile(const CString& strFile);

// The link from one element page to a registered page file: "../" and the text after the first
// "/Html_Book/" or, when that is missing, after the first "\Html_Book\"; any other file (such as
// "none") unchanged.
CString RelativeBookPageFile(const CString& strFile);

// A page's file name as the book's tree pages write it: "::" becomes "~", "?", ";", "/" and "\"
// become "_" (a name never makes a folder). Applied to the file name alone, not to a path.
CString BookPageName(const CString& strName);

// TRUE for the data types of the form kinds: those beginning with "Form", "Dialog" or "Web Form".
BOOL IsBookFormKind(const CString& strDataType);
