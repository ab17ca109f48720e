#include "common/TraceLink.h"

#include "common/Globals.h"
#include "platform/sys/Registry.h"
#include "platform/ui/WinApp.h"

namespace {

const UINT kDefaultTraceLinkPort = 1001;
// How much one notification reads at most before it lets the loop go on; what is left is
// announced again.
const int kMaxPiecesPerNotification = 64;

} // namespace

CDebugSocket::~CDebugSocket()
{
    if (CurrentDebugSocket == this)
        CurrentDebugSocket = nullptr;
    // The archives only detach: what a storing one still holds was either sent or is lost with the
    // connection.
    if (m_pArchiveOut)
        m_pArchiveOut->Abort();
    if (m_pArchiveIn)
        m_pArchiveIn->Abort();
    delete m_pArchiveOut;
    delete m_pArchiveIn;
    delete m_pFile;
    Close();
}

BOOL CDebugSocket::OpenArchives()
{
    if (m_hSocket == INVALID_SOCKET)
        return FALSE;
    m_pFile = new CSocketFile(this);
    m_pArchiveIn = new CArchive(m_pFile, CArchive::load, 4096);
    m_pArchiveOut = new CArchive(m_pFile, CArchive::store, 4096);
    return TRUE;
}

void CDebugSocket::Drop(CDebugSocket* pSocket)
{
    delete pSocket;
}

void CDebugSocket::SendTraceId(CDebugSocket* pSocket)
{
    if (!pSocket || !pSocket->m_pArchiveOut || pSocket->m_bAwaitingReply == 1 || DebugTraceId.IsEmpty())
        return;
    pSocket->m_bAwaitingReply = 1;
    try {
        *pSocket->m_pArchiveOut << DebugTraceId;
        pSocket->m_pArchiveOut->Flush();
    } catch (CException* e) {
        // The program at the other end has gone, or does not read: the link to it is closed.
        e->Delete();
        Drop(pSocket);
    }
}

void CDebugSocket::TakeText(const CString& text)
{
    // An empty text ends a reply; a reply that is only that changes nothing.
    if (text.IsEmpty())
        return;
    m_bAwaitingReply = 0;
    TraceHighlightFlag = 1;
}

void CDebugSocket::OnReceive(int nErrorCode)
{
    CSocket::OnReceive(nErrorCode);
    if (nErrorCode != 0 || !m_pArchiveIn) {
        Drop(this);
        return;
    }
    // Reads what has arrived, never more: a text not yet whole waits in the reader for the next
    // notification. The archive's buffer is read empty so that no byte waits there unannounced.
    BYTE piece[4096];
    int pieces = 0;
    do {
        UINT n = 0;
        try {
            n = m_pArchiveIn->Read(piece, sizeof piece);
        } catch (CException* e) {
            e->Delete();
            Drop(this);
            return;
        }
        if (n == 0)
            break;
        if (!m_reader.Take(piece, n, [this](const CString& text) { TakeText(text); })) {
            // A text longer than the link allows, or not a text at all: this peer is not a
            // program the link can serve.
            Drop(this);
            return;
        }
    } while (!m_pArchiveIn->IsBufferEmpty() && ++pieces < kMaxPiecesPerNotification);
}

void CDebugSocket::OnClose(int nErrorCode)
{
    CSocket::OnClose(nErrorCode);
    Drop(this);
}

CDebugListenSocket::~CDebugListenSocket()
{
    delete CurrentDebugSocket;
    CurrentDebugSocket = nullptr;
}

void CDebugListenSocket::OnAccept(int nErrorCode)
{
    CSocket::OnAccept(nErrorCode);
    CDebugSocket* pSocket = new CDebugSocket;
    if (nErrorCode != 0 || !Accept(*pSocket) || !pSocket->OpenArchives()) {
        delete pSocket;
        return;
    }
    pSocket->m_bAwaitingReply = 0;
    // Only the newest program is traced; the one before it is closed, not left waiting.
    delete CurrentDebugSocket;
    CurrentDebugSocket = pSocket;
    CDebugSocket::SendTraceId(pSocket);
}

UINT GetTraceLinkPort()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || pApp->m_strRegistryKey.IsEmpty())
        return kDefaultTraceLinkPort;
    CString key = "Software\\" + pApp->m_strRegistryKey + "\\" +
                  (pApp->m_strProfileName.IsEmpty() ? pApp->m_strAppName : pApp->m_strProfileName);
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return kDefaultTraceLinkPort;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    LONG result = RegQueryValueEx(hKey, "TraceLinkPort", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(hKey);
    if (result != ERROR_SUCCESS || type != REG_DWORD || value < 1 || value > 65535)
        return kDefaultTraceLinkPort;
    return (UINT)value;
}

BOOL StartTraceLink(CDebugListenSocket* pListener)
{
    if (!pListener->Create(GetTraceLinkPort(), SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"))
        return FALSE;
    return pListener->Listen(5);
}
