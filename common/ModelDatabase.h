#pragma once
// CModelDatabase: the program's one connection to the model database (the working copy of the
// open project), the global theModelDatabase. Every record set of the program is constructed on
// its m_pDatabase; the connection is opened when a project opens and is closed and reopened
// around every file operation on the working copy.

#include "common/ProjectInfo.h"
#include "platform/core/Object.h"
#include "platform/db/Database.h"

class CModelDatabase : public CObject
{
public:
    CModelDatabase();
    ~CModelDatabase() override;

    // Opens the connection with ModelConnectString when it is closed: TRUE when it opened, FALSE
    // when it was open already (nothing changes) or the open reported failure. A database
    // exception of the open passes to the caller.
    BOOL OpenIfClosed();
    // Opens the connection again after a file operation on the working copy: TRUE when it
    // opened; otherwise the message nErrorID is shown and FALSE answered (a database exception of
    // the open is taken as a failure).
    BOOL ReopenOrReport(UINT nErrorID);
    // When open: the project's last-modified time in memory becomes the current time and the
    // connection closes. TRUE in every case.
    BOOL Close();

    // The Data_Type of the Matter row of an object id written in decimal; empty when there is no
    // such row or the text is not an id.
    CString GetMatterDataType(CString strMatterId);
    // The Matter_ID of the first Matter_SubMatter row that has the object as its member; -1 when
    // there is none or the text is not an id.
    long GetOwnerMatterId(CString strMatterId);

    // The connection object: the same for the whole run, connected while the model is open.
    CDatabase* m_pDatabase;
    CProjectInfo m_projectInfo;
};

extern CModelDatabase theModelDatabase;
