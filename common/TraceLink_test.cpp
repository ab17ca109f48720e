// The trace link with a program on loopback played by the test: the first send on accept, the
// texts' layout, replies whole, in pieces, empty, too long or not texts at all, and a second
// program taking the link over.

#include "common/TraceLink.h"

#include "common/RegistryValues.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/net/SocketTestSupport_test.h"
#include "platform/ui/WinThread.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Handles whatever the link has to handle for a short while.
void PumpAWhile()
{
    PumpSocketsUntil([] { return false; }, 150);
}

// The generated program's side: a plain blocking socket on loopback.
class Peer
{
public:
    explicit Peer(UINT port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons((uint16_t)port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Peer() { Close(); }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool Connected() const { return m_connected; }
    void Send(const std::string& bytes) { ASSERT_EQ(send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), (ssize_t)bytes.size()); }
    // What has arrived from the link, after letting the link work until count bytes came.
    std::string Take(size_t count)
    {
        char buffer[70000];
        ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            m_received.append(buffer, (size_t)n);
        PumpSocketsUntil([&] {
            char buffer[70000];
            ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                m_received.append(buffer, (size_t)n);
            return m_received.size() >= count;
        });
        std::string taken = m_received.substr(0, std::min(count, m_received.size()));
        m_received.erase(0, taken.size());
        return taken;
    }
    // TRUE when the link has closed this connection.
    bool ClosedByLink()
    {
        return PumpSocketsUntil([&] {
            char buffer[256];
            ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                m_received.append(buffer, (size_t)n);
            return n == 0;
        });
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    std::string m_received;
};

std::string Text(const std::string& characters)
{
    std::string bytes(1, (char)characters.size());
    return bytes + characters;
}

class TraceLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DebugTraceId = "-1";
        TraceHighlightFlag = 0;
        ASSERT_TRUE(m_listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
        ASSERT_TRUE(m_listener.Listen(5));
        CString address;
        ASSERT_TRUE(m_listener.GetSockName(address, m_port));
    }
    void TearDown() override { DebugTraceId = "-1"; }

    // A peer connected and greeted with the first trace id.
    std::unique_ptr<Peer> Connect(const std::string& expectedGreeting = "\x02-1")
    {
        auto peer = std::make_unique<Peer>(m_port);
        EXPECT_TRUE(peer->Connected());
        EXPECT_EQ(peer->Take(expectedGreeting.size()), expectedGreeting);
        return peer;
    }

    // What the designer's pick does: a new id, the highlight off, the id sent.
    static void Trace(const char* id)
    {
        DebugTraceId = id;
        TraceHighlightFlag = 0;
        CDebugSocket::SendTraceId(CurrentDebugSocket);
    }

    CDebugListenSocket m_listener;
    UINT m_port = 0;
};

TEST(TraceLinkFrames, LayoutOfEachLengthForm)
{
    struct Case
    {
        size_t length;
        std::string header;
    };
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
    };
    for (const Case& c : cases) {
        std::string characters(c.length, 'a');
        CTraceTextReader reader;
        std::string bytes = c.header + characters;
        std::vector<CString> texts;
        ASSERT_TRUE(reader.Take(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(),
                                [&](const CString& t) { texts.push_back(t); }))
            << c.length;
        ASSERT_EQ(texts.size(), 1u) << c.length;
        EXPECT_EQ(texts[0].GetLength(), (int)c.length);
        EXPECT_EQ(reader.PendingSize(), 0u);
    }
}

TEST(TraceLinkFrames, BadLengthsAndPieces)
{
    struct Case
    {
        std::string bytes;
        TraceTextStatus status;
    };
    const Case cases[] = {
        {"", TraceTextStatus::Incomplete},
        {"\x03" "ab", TraceTextStatus::Incomplete},
        {"\xFF\x01", TraceTextStatus::Incomplete},
        {"\xFF\xFF\xFF\x00", TraceTextStatus::Incomplete},
        {std::string("\xFF\xFE\xFF", 3), TraceTextStatus::Malformed},
        {std::string("\xFF\xFF\xFF\x01\x00\x01\x00", 7), TraceTextStatus::TooLong},
        {std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7), TraceTextStatus::TooLong},
        {std::string("\xFF\xFF\xFF\x00\x00\x01\x00", 7), TraceTextStatus::Incomplete}, // exactly 64 KiB
    };
    for (const Case& c : cases) {
        CString text;
        size_t used = 0;
        EXPECT_EQ(ReadTraceText(reinterpret_cast<const BYTE*>(c.bytes.data()), c.bytes.size(), text, used), c.status)
            << testing::PrintToString(c.bytes);
    }
}

TEST_F(TraceLink, SendsTheIdOnAcceptAndOnlyAfterANonEmptyReply)
{
    auto peer = Connect();
    ASSERT_NE(CurrentDebugSocket, nullptr);
    EXPECT_EQ(CurrentDebugSocket->m_bAwaitingReply, 1);

    // A first empty reply changes nothing: the link still waits, and a new id is not sent.
    peer->Send(Text(""));
    PumpAWhile();
    EXPECT_EQ(CurrentDebugSocket->m_bAwaitingReply, 1);
    EXPECT_EQ(TraceHighlightFlag, 0);
    Trace("17");
    PumpAWhile();
    EXPECT_EQ(peer->Take(0), "");

    // Several texts in one read: all taken, the highlight set.
    peer->Send(Text("seen") + Text("17") + Text(""));
    ASSERT_TRUE(PumpSocketsUntil([] { return TraceHighlightFlag == 1; }));
    EXPECT_EQ(CurrentDebugSocket->m_bAwaitingReply, 0);

    // The next pick is sent; an empty id is not.
    Trace("");
    EXPECT_EQ(CurrentDebugSocket->m_bAwaitingReply, 0);
    Trace("42");
    EXPECT_EQ(peer->Take(3), "\x02" "42");
    EXPECT_EQ(TraceHighlightFlag, 0);

    // A reply arriving in pieces counts once it is whole.
    peer->Send("\x05" "rep");
    PumpAWhile();
    EXPECT_EQ(TraceHighlightFlag, 0);
    ASSERT_NE(CurrentDebugSocket, nullptr);
    peer->Send("ly");
    EXPECT_TRUE(PumpSocketsUntil([] { return TraceHighlightFlag == 1; }));
}

TEST_F(TraceLink, SendsEachLengthFormAsTheArchiveWritesIt)
{
    auto peer = Connect();
    peer->Send(Text("ok"));
    ASSERT_TRUE(PumpSocketsUntil([] { return CurrentDebugSocket && CurrentDebugSocket->m_bAwaitingReply == 0; }));
    const size_t lengths[] = {254, 255, 65533, 65534};
    const char* headers[] = {"\xFE", "\xFF\xFF\x00", "\xFF\xFD\xFF", "\xFF\xFF\xFF\xFE\xFF\x00\x00"};
    const size_t headerSizes[] = {1, 3, 3, 7};
    for (size_t i = 0; i < 4; ++i) {
        Trace(std::string(lengths[i], '7').c_str());
        std::string sent = peer->Take(headerSizes[i] + lengths[i]);
        EXPECT_EQ(sent.substr(0, headerSizes[i]), std::string(headers[i], headerSizes[i])) << lengths[i];
        EXPECT_EQ(sent.size(), headerSizes[i] + lengths[i]);
        peer->Send(Text("ok"));
        ASSERT_TRUE(PumpSocketsUntil([] { return CurrentDebugSocket->m_bAwaitingReply == 0; }));
    }
}

TEST_F(TraceLink, ANewerProgramTakesTheLinkOverAndTheOlderIsClosed)
{
    auto first = Connect();
    CDebugSocket* pFirst = CurrentDebugSocket;
    auto second = Connect();
    EXPECT_NE(CurrentDebugSocket, pFirst);
    EXPECT_TRUE(first->ClosedByLink());

    second->Send(Text("ok"));
    ASSERT_TRUE(PumpSocketsUntil([] { return TraceHighlightFlag == 1; }));
    Trace("9");
    EXPECT_EQ(second->Take(2), "\x01" "9");
}

TEST_F(TraceLink, APeerBreakingTheRulesLosesItsConnectionOnly)
{
    const std::string bad[] = {
        std::string("\xFF\xFF\xFF\x01\x00\x01\x00", 7) + std::string(100, 'x'), // over 64 KiB
        std::string("\xFF\xFE\xFF", 3),                                          // not a text
    };
    DebugTraceId = "5";
    for (const std::string& bytes : bad) {
        auto peer = Connect("\x01" "5");
        peer->Send(bytes);
        EXPECT_TRUE(peer->ClosedByLink());
        EXPECT_EQ(CurrentDebugSocket, nullptr);
        EXPECT_EQ(TraceHighlightFlag, 0);
        // Tracing without a connection does nothing; the listener still takes the next program.
        Trace("5");
    }
    auto peer = Connect("\x01" "5");
    // A program that goes away is forgotten.
    peer->Close();
    EXPECT_TRUE(PumpSocketsUntil([] { return CurrentDebugSocket == nullptr; }));
}

TEST(TraceLinkStart, ListensOnLoopbackAtTheSetPort)
{
    // A port that is free now, set as the program's setting.
    UINT port = 0;
    {
        CAsyncSocket probe;
        ASSERT_TRUE(probe.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
        CString address;
        ASSERT_TRUE(probe.GetSockName(address, port));
    }
    CString savedKey = theApp.m_strRegistryKey;
    theApp.m_strRegistryKey = "Pemberly";
    CString key = "Software\\Pemberly\\" + (theApp.m_strProfileName.IsEmpty() ? theApp.m_strAppName : theApp.m_strProfileName);
    SetRegDWord(HKEY_CURRENT_USER, key, "TraceLinkPort", port);
    EXPECT_EQ(GetTraceLinkPort(), port);
    {
        CDebugListenSocket listener;
        ASSERT_TRUE(StartTraceLink(&listener));
        CString address;
        UINT bound = 0;
        ASSERT_TRUE(listener.GetSockName(address, bound));
        EXPECT_EQ(address, "127.0.0.1");
        EXPECT_EQ(bound, port);
        // The port taken: a second listener stays off.
        CDebugListenSocket second;
        EXPECT_FALSE(StartTraceLink(&second));
    }
    // Without a usable setting the link takes its own port.
    SetRegDWord(HKEY_CURRENT_USER, key, "TraceLinkPort", 70000);
    EXPECT_EQ(GetTraceLinkPort(), 1001u);
    DeleteRegValue(HKEY_CURRENT_USER, key, "TraceLinkPort");
    EXPECT_EQ(GetTraceLinkPort(), 1001u);
    theApp.m_strRegistryKey = savedKey;
}

} // namespace
