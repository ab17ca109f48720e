#include "platform/net/AsyncSocket.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

IMPLEMENT_DYNAMIC(CAsyncSocket, CObject)
IMPLEMENT_DYNAMIC(CSocket, CAsyncSocket)

int CSocket::s_nSendWaitLimit = 2000;

namespace {

thread_local int t_nLastError = 0;

BOOL Fail(int nError)
{
    t_nLastError = nError;
    return FALSE;
}

// The hidden window the notifications are posted to; dispatching one calls the socket's handler.
class CSocketSinkWnd : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SOCKET_NOTIFY) {
            CAsyncSocket::DoCallBack(wParam, lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Every socket by a serial number of its own, which the posted notifications carry: a handle that
// was closed and given to a new socket before its notification arrived never reaches the new one.
struct SocketTable
{
    std::map<WPARAM, CAsyncSocket*> bySerial;
    std::map<const CAsyncSocket*, WPARAM> serialOf;
    WPARAM nextSerial = 1;
    CSocketSinkWnd* pSink = nullptr;
    CSocketWatcher* pWatcher = nullptr;
    // What the watcher was last told for each handle: bit 0 read, bit 1 write.
    std::map<SOCKET, int> watched;
    // Sockets that listen: readiness to read means a connection to accept.
    std::map<const CAsyncSocket*, bool> listening;
};

SocketTable& AsyncSocketTable()
{
    static SocketTable table;
    return table;
}

BOOL PollAndPost(int nTimeout);

void Register(CAsyncSocket* pSocket)
{
    SocketTable& t = AsyncSocketTable();
    if (t.serialOf.count(pSocket))
        return;
    WPARAM serial = t.nextSerial++;
    t.bySerial[serial] = pSocket;
    t.serialOf[pSocket] = serial;
    if (!t.pSink) {
        t.pSink = new CSocketSinkWnd;
        t.pSink->CreateEx(0, "OrvoSocketSink", "Socket Notification Sink", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr);
        AfxSetMessageSource([] { PollAndPost(0); });
    }
}

void Unregister(CAsyncSocket* pSocket)
{
    SocketTable& t = AsyncSocketTable();
    auto it = t.serialOf.find(pSocket);
    if (it == t.serialOf.end())
        return;
    t.bySerial.erase(it->second);
    t.serialOf.erase(it);
    t.listening.erase(pSocket);
    if (t.bySerial.empty() && t.pSink) {
        AfxSetMessageSource(nullptr);
        t.pSink->DestroyWindow();
        delete t.pSink;
        t.pSink = nullptr;
    }
}

// The events a socket waits for: reading covers connections to accept, data and the peer's close;
// writing covers the end of a connect and room to send. While a read notification waits for its
// Receive, the socket is not watched for reading at all: the data it holds would wake the watcher
// again and again, and the peer's close is seen after that data is read, as under Windows.
int Interest(long lArmed, long lSelected)
{
    int bits = 0;
    bool readPending = (lSelected & FD_READ) && !(lArmed & FD_READ);
    if ((lArmed & (FD_READ | FD_ACCEPT | FD_OOB)) || ((lArmed & FD_CLOSE) && !readPending))
        bits |= 1;
    if (lArmed & (FD_WRITE | FD_CONNECT))
        bits |= 2;
    return bits;
}

void TellWatcher(SOCKET hSocket, int bits)
{
    SocketTable& t = AsyncSocketTable();
    auto it = t.watched.find(hSocket);
    int before = it == t.watched.end() ? 0 : it->second;
    if (bits == before)
        return;
    if (bits)
        t.watched[hSocket] = bits;
    else
        t.watched.erase(hSocket);
    if (t.pWatcher)
        t.pWatcher->WatchSocket(hSocket, (bits & 1) != 0, (bits & 2) != 0);
}

BOOL SetNonBlocking(SOCKET hSocket)
{
    int flags = fcntl(hSocket, F_GETFL, 0);
    return flags >= 0 && fcntl(hSocket, F_SETFL, flags | O_NONBLOCK) == 0;
}

BOOL MakeAddress(LPCTSTR lpszAddress, UINT nPort, sockaddr_in& address)
{
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons((uint16_t)nPort);
    if (!lpszAddress || !*lpszAddress) {
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        return TRUE;
    }
    CString text = lpszAddress;
    if (text.CompareNoCase("localhost") == 0)
        text = "127.0.0.1";
    return inet_pton(AF_INET, text, &address.sin_addr) == 1;
}

int PendingError(SOCKET hSocket)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(hSocket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

} // namespace

// What the socket table needs of a socket's private state.
struct CAsyncSocketAccess
{
    static long& Armed(CAsyncSocket& s) { return s.m_lArmed; }
    static bool& Connecting(CAsyncSocket& s) { return s.m_bConnecting; }
    static long Selected(const CAsyncSocket& s) { return s.m_lEvent; }
};

namespace {

void AsyncSocketPost(WPARAM serial, long lEvent, int nError)
{
    SocketTable& t = AsyncSocketTable();
    if (t.pSink)
        ::PostMessage(t.pSink->m_hWnd, WM_SOCKET_NOTIFY, serial, (LPARAM)(lEvent | ((long)nError << 16)));
}

BOOL PollAndPost(int nTimeout)
{
    SocketTable& t = AsyncSocketTable();
    std::vector<pollfd> fds;
    std::vector<WPARAM> serials;
    for (auto& [serial, pSocket] : t.bySerial) {
        int bits = Interest(CAsyncSocketAccess::Armed(*pSocket), CAsyncSocketAccess::Selected(*pSocket));
        if (!bits || pSocket->m_hSocket == INVALID_SOCKET)
            continue;
        short events = 0;
        if (bits & 1)
            events |= POLLIN;
        if (bits & 2)
            events |= POLLOUT;
        fds.push_back(pollfd{pSocket->m_hSocket, events, 0});
        serials.push_back(serial);
    }
    if (fds.empty()) {
        if (nTimeout > 0)
            poll(nullptr, 0, nTimeout);
        return FALSE;
    }
    if (poll(fds.data(), fds.size(), nTimeout) <= 0)
        return FALSE;
    BOOL posted = FALSE;
    for (size_t i = 0; i < fds.size(); ++i) {
        short revents = fds[i].revents;
        if (!revents)
            continue;
        auto it = t.bySerial.find(serials[i]);
        if (it == t.bySerial.end())
            continue;
        CAsyncSocket& socket = *it->second;
        long& armed = CAsyncSocketAccess::Armed(socket);
        long before = armed;
        SOCKET h = socket.m_hSocket;
        bool broken = (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
        if (CAsyncSocketAccess::Connecting(socket)) {
            if ((revents & POLLOUT) || broken) {
                CAsyncSocketAccess::Connecting(socket) = false;
                armed &= ~FD_CONNECT;
                AsyncSocketPost(serials[i], FD_CONNECT, PendingError(h));
                posted = TRUE;
            }
        } else if (t.listening.count(&socket)) {
            if ((revents & POLLIN) && (armed & FD_ACCEPT)) {
                armed &= ~FD_ACCEPT;
                AsyncSocketPost(serials[i], FD_ACCEPT, 0);
                posted = TRUE;
            }
        } else {
            if ((revents & (POLLIN | POLLERR | POLLHUP))) {
                // Data to read, or the peer's end (or an error) when nothing is left to read.
                char probe;
                ssize_t n = recv(h, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
                if (n > 0 && (armed & FD_READ)) {
                    armed &= ~FD_READ;
                    AsyncSocketPost(serials[i], FD_READ, 0);
                    posted = TRUE;
                } else if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    int error = n == 0 ? 0 : errno;
                    armed &= ~(FD_READ | FD_CLOSE | FD_WRITE);
                    if (before & FD_CLOSE) {
                        AsyncSocketPost(serials[i], FD_CLOSE, error);
                        posted = TRUE;
                    }
                }
            }
            if ((revents & POLLOUT) && (armed & FD_WRITE)) {
                armed &= ~FD_WRITE;
                AsyncSocketPost(serials[i], FD_WRITE, 0);
                posted = TRUE;
            }
        }
        if (armed != before)
            TellWatcher(h, Interest(armed, CAsyncSocketAccess::Selected(socket)));
    }
    return posted;
}

} // namespace

CAsyncSocket::~CAsyncSocket()
{
    Close();
}

BOOL CAsyncSocket::Create(UINT nSocketPort, int nSocketType, long lEvent, LPCTSTR lpszSocketAddress)
{
    if (m_hSocket != INVALID_SOCKET)
        return Fail(WSAEINVAL);
    SOCKET h = socket(AF_INET, nSocketType | SOCK_CLOEXEC, 0);
    if (h < 0)
        return Fail(errno);
    if (!SetNonBlocking(h)) {
        int error = errno;
        ::close(h);
        return Fail(error);
    }
    Attach(h, lEvent);
    if (!Bind(nSocketPort, lpszSocketAddress)) {
        int error = t_nLastError;
        Close();
        return Fail(error);
    }
    return TRUE;
}

void CAsyncSocket::Attach(SOCKET hSocket, long lEvent)
{
    m_hSocket = hSocket;
    Register(this);
    AsyncSelect(lEvent);
}

BOOL CAsyncSocket::Bind(UINT nSocketPort, LPCTSTR lpszSocketAddress)
{
    sockaddr_in address;
    if (!MakeAddress(lpszSocketAddress, nSocketPort, address))
        return Fail(WSAEINVAL);
    // A listener can take its port again at once after the program ended.
    int yes = 1;
    setsockopt(m_hSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(m_hSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return Fail(errno);
    return TRUE;
}

BOOL CAsyncSocket::Listen(int nConnectionBacklog)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK);
    if (listen(m_hSocket, nConnectionBacklog) != 0)
        return Fail(errno);
    AsyncSocketTable().listening[this] = true;
    return TRUE;
}

BOOL CAsyncSocket::Accept(CAsyncSocket& rConnectedSocket)
{
    if (m_hSocket == INVALID_SOCKET || rConnectedSocket.m_hSocket != INVALID_SOCKET)
        return Fail(WSAEINVAL);
    SOCKET h = accept4(m_hSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    int error = errno;
    Rearm(FD_ACCEPT);
    if (h < 0)
        return Fail(error);
    rConnectedSocket.Attach(h, m_lEvent);
    return TRUE;
}

BOOL CAsyncSocket::Connect(LPCTSTR lpszHostAddress, UINT nHostPort)
{
    sockaddr_in address;
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK);
    if (!MakeAddress(lpszHostAddress, nHostPort, address))
        return Fail(WSAEINVAL);
    if (connect(m_hSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        m_bConnecting = true;
        Rearm(FD_CONNECT);
        return TRUE;
    }
    if (errno != EINPROGRESS)
        return Fail(errno);
    m_bConnecting = true;
    Rearm(FD_CONNECT);
    return Fail(WSAEWOULDBLOCK);
}

int CAsyncSocket::Send(const void* lpBuf, int nBufLen, int nFlags)
{
    if (m_hSocket == INVALID_SOCKET)
        return (void)Fail(WSAENOTSOCK), SOCKET_ERROR;
    if (nBufLen <= 0)
        return 0;
    ssize_t n = send(m_hSocket, lpBuf, (size_t)nBufLen, nFlags | MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
        int error = errno == EAGAIN ? WSAEWOULDBLOCK : errno;
        if (error == WSAEWOULDBLOCK)
            Rearm(FD_WRITE);
        return (void)Fail(error), SOCKET_ERROR;
    }
    return (int)n;
}

int CAsyncSocket::Receive(void* lpBuf, int nBufLen, int nFlags)
{
    if (m_hSocket == INVALID_SOCKET)
        return (void)Fail(WSAENOTSOCK), SOCKET_ERROR;
    if (nBufLen <= 0)
        return 0;
    ssize_t n = recv(m_hSocket, lpBuf, (size_t)nBufLen, nFlags | MSG_DONTWAIT);
    int error = errno;
    Rearm(FD_READ);
    if (n < 0)
        return (void)Fail(error == EAGAIN ? WSAEWOULDBLOCK : error), SOCKET_ERROR;
    return (int)n;
}

BOOL CAsyncSocket::ShutDown(int nHow)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK);
    int how = nHow == receives ? SHUT_RD : nHow == sends ? SHUT_WR : SHUT_RDWR;
    if (shutdown(m_hSocket, how) != 0)
        return Fail(errno);
    return TRUE;
}

void CAsyncSocket::Close()
{
    if (m_hSocket != INVALID_SOCKET) {
        TellWatcher(m_hSocket, 0);
        ::close(m_hSocket);
        m_hSocket = INVALID_SOCKET;
    }
    m_lEvent = m_lArmed = 0;
    m_bConnecting = false;
    Unregister(this);
}

BOOL CAsyncSocket::AsyncSelect(long lEvent)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK);
    m_lEvent = lEvent;
    // Windows notifies a connected socket once that it may send; nobody here waits for that
    // first FD_WRITE, so only a send that had to wait arms it.
    m_lArmed = lEvent & (FD_READ | FD_OOB | FD_ACCEPT | FD_CLOSE);
    if (m_bConnecting)
        m_lArmed |= lEvent & FD_CONNECT;
    TellWatcher(m_hSocket, Interest(m_lArmed, m_lEvent));
    return TRUE;
}

void CAsyncSocket::Rearm(long lEvent)
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    long armed = m_lArmed | (lEvent & m_lEvent);
    if (armed == m_lArmed)
        return;
    m_lArmed = armed;
    TellWatcher(m_hSocket, Interest(m_lArmed, m_lEvent));
}

static BOOL NameOf(const sockaddr_in& address, CString& rAddress, UINT& rPort)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    rAddress = text;
    rPort = ntohs(address.sin_port);
    return TRUE;
}

BOOL CAsyncSocket::GetSockName(CString& rSocketAddress, UINT& rSocketPort) const
{
    sockaddr_in address;
    socklen_t length = sizeof address;
    if (m_hSocket == INVALID_SOCKET || getsockname(m_hSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return Fail(m_hSocket == INVALID_SOCKET ? WSAENOTSOCK : errno);
    return NameOf(address, rSocketAddress, rSocketPort);
}

BOOL CAsyncSocket::GetPeerName(CString& rPeerAddress, UINT& rPeerPort) const
{
    sockaddr_in address;
    socklen_t length = sizeof address;
    if (m_hSocket == INVALID_SOCKET || getpeername(m_hSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return Fail(m_hSocket == INVALID_SOCKET ? WSAENOTSOCK : errno);
    return NameOf(address, rPeerAddress, rPeerPort);
}

int CAsyncSocket::GetLastError()
{
    return t_nLastError;
}

void CAsyncSocket::DoCallBack(WPARAM wParam, LPARAM lParam)
{
    SocketTable& t = AsyncSocketTable();
    auto it = t.bySerial.find(wParam);
    if (it == t.bySerial.end())
        return;
    CAsyncSocket* pSocket = it->second;
    long lEvent = (long)(lParam & 0xFFFF);
    int nError = (int)((lParam >> 16) & 0xFFFF);
    // The handler may delete its socket: nothing here touches it afterwards.
    switch (lEvent) {
    case FD_READ:
        pSocket->OnReceive(nError);
        break;
    case FD_WRITE:
        pSocket->OnSend(nError);
        break;
    case FD_OOB:
        pSocket->OnOutOfBandData(nError);
        break;
    case FD_ACCEPT:
        pSocket->OnAccept(nError);
        break;
    case FD_CONNECT:
        pSocket->OnConnect(nError);
        break;
    case FD_CLOSE:
        pSocket->OnClose(nError);
        break;
    }
}

int CSocket::Send(const void* lpBuf, int nBufLen, int nFlags)
{
    const char* bytes = static_cast<const char*>(lpBuf);
    int sent = 0;
    int waited = 0;
    while (sent < nBufLen) {
        int n = CAsyncSocket::Send(bytes + sent, nBufLen - sent, nFlags);
        if (n >= 0) {
            sent += n;
            continue;
        }
        if (GetLastError() != WSAEWOULDBLOCK || waited >= s_nSendWaitLimit)
            return SOCKET_ERROR;
        // The peer reads slowly: wait for room, a bounded time in all.
        pollfd fd = {m_hSocket, POLLOUT, 0};
        int step = std::min(100, s_nSendWaitLimit - waited);
        poll(&fd, 1, step);
        waited += step;
    }
    return sent;
}

void AfxSetSocketWatcher(CSocketWatcher* pWatcher)
{
    SocketTable& t = AsyncSocketTable();
    t.pWatcher = pWatcher;
    if (pWatcher)
        for (auto& [hSocket, bits] : t.watched)
            pWatcher->WatchSocket(hSocket, (bits & 1) != 0, (bits & 2) != 0);
}

BOOL AfxSocketInit()
{
    return TRUE;
}

BOOL AfxWaitForSocketEvents(int nTimeout)
{
    return PollAndPost(nTimeout);
}
