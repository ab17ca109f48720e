#pragma once
// A model for the tests of the HTML book, with its directories open and its project folder
// ("Shop") in the fixture's temporary folder:
// - Objects: Catalog > Order::Line (its directory label "Order__Line") > a name of 40 characters > Entry Form (a "Form On Menu",
//   with its window picture under the project's Window_JPEG_Book), the Label "Caption" and "A?b".
// - Processes: Sell with Pack (Pack has Ship, Ship has Pack again: a cycle) and a sub-process row
//   to a process that does not exist; Order::Bill without sub-processes.
// - Actors: the empty model's President with Administrator, with their window pictures.

#include "testing/SystemDirectoryFixture.h"

class BookFixture : public DirectoryModelFixture
{
public:
    BookFixture();
    ~BookFixture();

    // The project folder: the temporary folder, "/" and "Shop".
    CString ProjectFolder() const;

    static const char* const kLongName; // 40 characters

    long catalog, line, longName, entryForm, caption, question;
    long sell, pack, ship, bill, missingProcess;
    long president, administrator;

private:
    SavedValue<CString> m_savedFolder{theApp.m_strProjectFolder};
    CString m_savedProjectName;
};
