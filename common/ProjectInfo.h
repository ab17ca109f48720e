#pragma once
// CProjectInfo: the in-memory copy of the single PROJECT_INFO row. The one instance lives in
// theModelDatabase for the whole run; it is loaded when a project opens and saved by the project
// information dialog. Its project name is read program-wide for folders, file names and titles;
// its last-modified time is renewed at every close of the model connection and reaches the row
// at the next Save.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

class CProjectInfo : public CObject
{
public:
    CProjectInfo() = default;

    // Reads the row. A default project name ("Default Project Name", "Default Project" or
    // empty) becomes the model file's title and is written back at once. FALSE when the table
    // cannot be read or has no row; no message is shown.
    BOOL Load();
    // Writes the fields into the row (adding one when the table has none), with the program's
    // name text as the version text. FALSE on a database failure; no message is shown.
    BOOL Save();

    CString m_strProjectName;
    CString m_strProjectLanguage;
    CString m_strDescription;
    CString m_strChiefDesigner;
    CTime m_timeCreated;
    CTime m_timeLastModified;
    BOOL m_bRequirePassword = 0;
    long m_nStartStateTag = 0;
    CString m_strVersionText; // as read; Save writes the program's own text
    CString m_strMessage;
    long m_nGSTestStartTag = 0; // Proc_Tag_To_Start_GSTest
    BOOL m_bTopDownDesign = 0;
};
