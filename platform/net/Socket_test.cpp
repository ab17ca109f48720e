// Sockets on loopback: a listener and a client in the same test, every notification arriving
// through the message queue as the user-interface thread would see it.

#include "platform/core/Archive.h"
#include "platform/net/AsyncSocket.h"
#include "platform/net/SocketFile.h"
#include "platform/net/SocketTestSupport_test.h"
#include "platform/ui/WinThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records what reached it; a listener takes each connection into a socket of its own.
class CRecordingSocket : public CSocket
{
public:
    void OnAccept(int nErrorCode) override
    {
        events.push_back("accept");
        auto pSocket = std::make_unique<CRecordingSocket>();
        if (nErrorCode == 0 && Accept(*pSocket))
            accepted.push_back(std::move(pSocket));
    }
    void OnReceive(int nErrorCode) override
    {
        events.push_back("receive");
        char buffer[4];
        int n = Receive(buffer, nReadSize);
        if (nErrorCode == 0 && n > 0)
            received.append(buffer, (size_t)n);
    }
    void OnConnect(int nErrorCode) override
    {
        events.push_back("connect");
        connectError = nErrorCode;
    }
    void OnClose(int nErrorCode) override
    {
        (void)nErrorCode;
        events.push_back("close");
    }

    int nReadSize = 4;
    int connectError = -1;
    std::vector<std::string> events;
    std::string received;
    std::vector<std::unique_ptr<CRecordingSocket>> accepted;
};

// TRUE when fn throws a CFileException (deleted here).
bool ThrowsFileException(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (CFileException* e) {
        e->Delete();
        return true;
    }
    return false;
}

UINT ListenOnLoopback(CAsyncSocket& listener)
{
    EXPECT_TRUE(listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
    EXPECT_TRUE(listener.Listen(5));
    CString address;
    UINT port = 0;
    EXPECT_TRUE(listener.GetSockName(address, port));
    EXPECT_EQ(address, "127.0.0.1");
    return port;
}

TEST(Socket, ConnectAcceptReceiveInPiecesAndClose)
{
    CRecordingSocket listener;
    UINT port = ListenOnLoopback(listener);
    CRecordingSocket client;
    ASSERT_TRUE(client.Create());
    EXPECT_FALSE(client.Connect("localhost", port));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !listener.accepted.empty() && client.connectError >= 0; }));
    EXPECT_EQ(client.connectError, 0);
    CRecordingSocket& server = *listener.accepted[0];

    // Ten bytes read four at a time: each Receive re-arms the notification until all is read.
    ASSERT_EQ(client.Send("0123456789", 10), 10);
    ASSERT_TRUE(PumpSocketsUntil([&] { return server.received.size() == 10; }));
    EXPECT_EQ(server.received, "0123456789");
    EXPECT_EQ(std::count(server.events.begin(), server.events.end(), "receive"), 3);

    // A handler that reads nothing is not called again and again.
    server.nReadSize = 0;
    server.events.clear();
    ASSERT_EQ(client.Send("x", 1), 1);
    PumpSocketsUntil([] { return false; });
    EXPECT_EQ(server.events, std::vector<std::string>{"receive"});

    // The peer's close arrives once the waiting byte has been read.
    char waiting;
    EXPECT_EQ(server.Receive(&waiting, 1), 1);
    client.Close();
    ASSERT_TRUE(PumpSocketsUntil([&] { return !server.events.empty() && server.events.back() == "close"; }));
    EXPECT_EQ(server.received, "0123456789");
}

TEST(Socket, RefusedConnectionAndBadAddressesFail)
{
    // A port nobody listens on: take one from a listener and close it.
    UINT port;
    {
        CAsyncSocket listener;
        port = ListenOnLoopback(listener);
    }
    CRecordingSocket client;
    ASSERT_TRUE(client.Create());
    client.Connect("127.0.0.1", port);
    ASSERT_TRUE(PumpSocketsUntil([&] { return client.connectError >= 0; }));
    EXPECT_EQ(client.connectError, WSAECONNREFUSED);

    CAsyncSocket bad;
    EXPECT_FALSE(bad.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "not an address"));
    EXPECT_EQ(bad.m_hSocket, INVALID_SOCKET);
    EXPECT_FALSE(bad.Listen(5));

    // A port that is taken leaves the second listener without a socket.
    CAsyncSocket first, second;
    UINT taken = ListenOnLoopback(first);
    EXPECT_FALSE(second.Create(taken, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEADDRINUSE);
}

TEST(Socket, ArchiveOverSocketFileNeverWaits)
{
    CRecordingSocket listener;
    UINT port = ListenOnLoopback(listener);
    CSocket client;
    ASSERT_TRUE(client.Create());
    client.Connect("127.0.0.1", port);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !listener.accepted.empty(); }));
    CRecordingSocket& server = *listener.accepted[0];
    server.AsyncSelect(0);

    CSocketFile clientFile(&client);
    CSocketFile serverFile(&server);
    // Nothing has arrived: a read gives nothing at once.
    char byte;
    EXPECT_EQ(serverFile.Read(&byte, 1), 0u);

    CArchive out(&clientFile, CArchive::store);
    out << CString("trace") << CString(std::string(300, 'x'));
    out.Flush();
    CArchive in(&serverFile, CArchive::load);
    ASSERT_TRUE(PumpSocketsUntil([&] {
        char probe;
        return recv(server.m_hSocket, &probe, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }));
    // Everything written may take a moment to arrive whole.
    std::string all;
    PumpSocketsUntil([&] {
        char piece[512];
        UINT n = serverFile.Read(piece, sizeof piece);
        all.append(piece, n);
        return all.size() >= 1 + 5 + 3 + 300;
    });
    ASSERT_EQ(all.size(), 309u);
    EXPECT_EQ(all.substr(0, 6), std::string("\x05trace"));
    EXPECT_EQ(all.substr(6, 3), std::string("\xFF\x2C\x01", 3));

    EXPECT_TRUE(ThrowsFileException([&] { serverFile.Seek(0, CFile::begin); }));
    // A send to a peer that has gone fails in time instead of hanging.
    server.Close();
    client.Close();
    EXPECT_TRUE(ThrowsFileException([&] { clientFile.Write("x", 1); }));
    out.Abort();
    in.Abort();
}

} // namespace
