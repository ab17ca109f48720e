#pragma once
// The clipboard as a headless service holding text, behind the Windows clipboard calls and global
// memory blocks the system's copy and paste code uses.

#include "platform/core/String.h"

#include <functional>

#define CF_TEXT 1
#define CF_OEMTEXT 7
#define CF_UNICODETEXT 13

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes);
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
size_t GlobalSize(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);

BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// Takes the block (text up to its first NUL); the clipboard owns it afterwards.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// A block owned by the clipboard, valid until the clipboard changes; NULL without text.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);

// The text on the clipboard, for the edit controls and the on-screen front end.
CString AfxGetClipboardText();
void AfxSetClipboardText(const CString& text);
BOOL AfxClipboardHasText();

// The system clipboard of an on-screen front end. Text the program puts on the clipboard is also
// handed to put; before the clipboard is read, take is asked for text another program put on the
// system clipboard since (TRUE, with the text, when there is such).
struct ClipboardBridge
{
    std::function<void(const CString& text)> put;
    std::function<BOOL(CString& text)> take;
};
// NULL detaches; the caller keeps the bridge alive while attached.
void AfxSetClipboardBridge(const ClipboardBridge* pBridge);
