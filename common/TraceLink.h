#pragma once
// The trace link to a generated program under test. The program connects over TCP; the listener
// takes one connection at a time (a newer one replaces and closes the older), sends it the id text
// of the element the designer traces, and a non-empty reply marks that element in the drawings
// (TraceHighlightFlag). The link listens on the loopback address only: its texts carry no
// authentication, so no other host may take it over.

#include "common/TraceLinkFrames.h"
#include "platform/core/Archive.h"
#include "platform/net/AsyncSocket.h"
#include "platform/net/SocketFile.h"

// One accepted connection.
class CDebugSocket : public CSocket
{
public:
    CDebugSocket() = default;
    ~CDebugSocket() override;

    // Makes the socket file and its two archives; FALSE when the socket is not connected.
    BOOL OpenArchives();

    // Sends DebugTraceId on pSocket unless pSocket is NULL, a reply to an earlier send is still
    // awaited, or the id is empty (nothing to trace: the wait for an id would hold the program).
    // A send that fails closes the connection.
    static void SendTraceId(CDebugSocket* pSocket);

    void OnReceive(int nErrorCode) override;
    void OnClose(int nErrorCode) override;

    CSocketFile* m_pFile = nullptr;
    CArchive* m_pArchiveIn = nullptr;
    CArchive* m_pArchiveOut = nullptr;
    int m_bAwaitingReply = 0;

    // Closes and deletes a connection; CurrentDebugSocket forgets it.
    static void Drop(CDebugSocket* pSocket);

private:
    void TakeText(const CString& text);

    CTraceTextReader m_reader;
};

// The listener. It owns the connection it accepted last (CurrentDebugSocket), which goes with it.
class CDebugListenSocket : public CSocket
{
public:
    ~CDebugListenSocket() override;
    void OnAccept(int nErrorCode) override;
};

// The port the link listens on: the DWORD setting "TraceLinkPort" under the program's registry
// key when it holds a port (1 to 65535; below 1024 only the administrator may listen), else 1001.
UINT GetTraceLinkPort();
// Opens the listener on 127.0.0.1 at that port. A port that cannot be taken leaves the link off:
// no program can connect, and the rest of the program does not notice.
BOOL StartTraceLink(CDebugListenSocket* pListener);
