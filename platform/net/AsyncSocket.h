#pragma once
// CAsyncSocket and CSocket: TCP over POSIX sockets, with the class library's notifications. Every
// socket is non-blocking. The events a socket selected (FD_ACCEPT, FD_READ, ...) reach it as calls
// of OnAccept, OnReceive, ... on the user-interface thread, through the message queue: while any
// socket exists, the queue asks the sockets, whenever nothing posted waits, which of them are
// ready, and posts a notification to a hidden sink window for each; dispatching it calls the
// handler. As under Windows, a notification is not repeated until the call that consumes it was
// made (Receive re-arms FD_READ, Accept re-arms FD_ACCEPT), so a handler that reads only part of
// what waits is called again, and a handler that reads nothing is not called in a loop.
//
// An on-screen front end, whose loop sleeps in its toolkit, installs a CSocketWatcher so that it
// wakes when a socket it is told of becomes ready.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/ui/Messages.h"

#include <cerrno>
#include <sys/socket.h>

typedef int SOCKET;
#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

// The notification events.
#define FD_READ 0x01
#define FD_WRITE 0x02
#define FD_OOB 0x04
#define FD_ACCEPT 0x08
#define FD_CONNECT 0x10
#define FD_CLOSE 0x20
#define FD_ALL_EVENTS (FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE)

// Error codes of GetLastError: the errno values under the Windows sockets names the system uses.
#define WSAEWOULDBLOCK EWOULDBLOCK
#define WSAEINPROGRESS EINPROGRESS
#define WSAEADDRINUSE EADDRINUSE
#define WSAEACCES EACCES
#define WSAECONNREFUSED ECONNREFUSED
#define WSAENOTCONN ENOTCONN
#define WSAEINVAL EINVAL
#define WSAENOTSOCK ENOTSOCK

// The message that carries a notification to the sink window: wParam the socket, lParam the event.
#define WM_SOCKET_NOTIFY 0x0373

class CAsyncSocket : public CObject
{
    DECLARE_DYNAMIC(CAsyncSocket)

public:
    enum
    {
        receives = 0,
        sends = 1,
        both = 2
    };

    CAsyncSocket() = default;
    // Closes the socket.
    ~CAsyncSocket() override;
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // Makes the socket (stream or datagram), selects lEvent and binds it to nSocketPort on
    // lpszSocketAddress (a dotted IPv4 address; NULL is any local address). FALSE with
    // GetLastError on failure, and no socket is left.
    BOOL Create(UINT nSocketPort = 0, int nSocketType = SOCK_STREAM, long lEvent = FD_ALL_EVENTS,
                LPCTSTR lpszSocketAddress = nullptr);
    BOOL Bind(UINT nSocketPort, LPCTSTR lpszSocketAddress = nullptr);
    BOOL Listen(int nConnectionBacklog = 5);
    // Takes a pending connection into rConnectedSocket, which selects the events this socket
    // selected. FALSE with WSAEWOULDBLOCK when none is pending.
    virtual BOOL Accept(CAsyncSocket& rConnectedSocket);
    // Starts a connection to a dotted IPv4 address or "localhost". Answers FALSE with
    // WSAEWOULDBLOCK while it is being made; OnConnect tells how it ended.
    BOOL Connect(LPCTSTR lpszHostAddress, UINT nHostPort);
    // What it could send or receive now; SOCKET_ERROR with WSAEWOULDBLOCK when it has to wait,
    // 0 from Receive when the peer has closed its side.
    virtual int Send(const void* lpBuf, int nBufLen, int nFlags = 0);
    virtual int Receive(void* lpBuf, int nBufLen, int nFlags = 0);
    BOOL ShutDown(int nHow = sends);
    virtual void Close();
    // Selects the events that reach the handlers (0: none).
    BOOL AsyncSelect(long lEvent = FD_ALL_EVENTS);
    BOOL GetSockName(CString& rSocketAddress, UINT& rSocketPort) const;
    BOOL GetPeerName(CString& rPeerAddress, UINT& rPeerPort) const;
    // The error of the last call that failed on this thread.
    static int GetLastError();

    SOCKET m_hSocket = INVALID_SOCKET;

    // Called with the notification; nErrorCode is 0, or the socket's pending error.
    virtual void OnReceive(int nErrorCode) { (void)nErrorCode; }
    virtual void OnSend(int nErrorCode) { (void)nErrorCode; }
    virtual void OnOutOfBandData(int nErrorCode) { (void)nErrorCode; }
    virtual void OnAccept(int nErrorCode) { (void)nErrorCode; }
    virtual void OnConnect(int nErrorCode) { (void)nErrorCode; }
    virtual void OnClose(int nErrorCode) { (void)nErrorCode; }

    // Hands a notification to the socket it names (nothing when it has gone). The sink window
    // calls it.
    static void DoCallBack(WPARAM wParam, LPARAM lParam);

private:
    friend struct CAsyncSocketAccess;
    void Attach(SOCKET hSocket, long lEvent);
    void Rearm(long lEvent);

    long m_lEvent = 0;      // the events selected
    long m_lArmed = 0;      // the selected events that may be notified now
    bool m_bConnecting = false;
};

// CSocket: the class library's blocking socket. Here it is the same non-blocking socket (the
// user-interface thread must never wait for a peer); Send waits a bounded time for room.
class CSocket : public CAsyncSocket
{
    DECLARE_DYNAMIC(CSocket)

public:
    // Sends all bytes, waiting up to s_nSendWaitLimit ms in all for the peer to make room;
    // SOCKET_ERROR when it cannot.
    int Send(const void* lpBuf, int nBufLen, int nFlags = 0) override;
    static int s_nSendWaitLimit;
};

// What the on-screen front end is told of the sockets: each socket whose armed events change is
// named with the events to wait for (0: stop waiting for it).
class CSocketWatcher
{
public:
    virtual ~CSocketWatcher() = default;
    virtual void WatchSocket(SOCKET hSocket, bool bRead, bool bWrite) = 0;
};
void AfxSetSocketWatcher(CSocketWatcher* pWatcher);

// Sockets need no start-up on this system: always TRUE.
BOOL AfxSocketInit();

// Waits up to nTimeout ms (0: not at all) for a socket to become ready, and posts the
// notifications of every ready one. TRUE when one was posted. Headless loops and tests call it to
// wait for a peer; the message queue polls the same way without waiting.
BOOL AfxWaitForSocketEvents(int nTimeout);
