#include "platform/ui/Clipboard.h"

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

struct Block
{
    std::vector<char> bytes;
};

struct ClipboardState
{
    std::map<HGLOBAL, std::unique_ptr<Block>> blocks;
    bool open = false;
    bool hasText = false;
    CString text;
    HGLOBAL handedOut = nullptr; // the block GetClipboardData last gave
    const ClipboardBridge* bridge = nullptr;
};

ClipboardState& TheClipboardState()
{
    static ClipboardState state;
    return state;
}

Block* FindBlock(HGLOBAL h)
{
    auto it = TheClipboardState().blocks.find(h);
    return it == TheClipboardState().blocks.end() ? nullptr : it->second.get();
}

void DropHandedOut()
{
    ClipboardState& s = TheClipboardState();
    if (s.handedOut) {
        s.blocks.erase(s.handedOut);
        s.handedOut = nullptr;
    }
}

// Text another program put on the system clipboard replaces what the program holds.
void TakeSystemText()
{
    ClipboardState& s = TheClipboardState();
    CString text;
    if (!s.bridge || !s.bridge->take || !s.bridge->take(text))
        return;
    DropHandedOut();
    s.text = text;
    s.hasText = true;
}

void PutSystemText(const CString& text)
{
    if (TheClipboardState().bridge && TheClipboardState().bridge->put)
        TheClipboardState().bridge->put(text);
}

} // namespace

void AfxSetClipboardBridge(const ClipboardBridge* pBridge)
{
    TheClipboardState().bridge = pBridge;
}

HGLOBAL GlobalAlloc(UINT, size_t dwBytes)
{
    auto block = std::make_unique<Block>();
    block->bytes.assign(dwBytes ? dwBytes : 1, '\0');
    HGLOBAL h = block.get();
    TheClipboardState().blocks[h] = std::move(block);
    return h;
}

LPVOID GlobalLock(HGLOBAL hMem)
{
    Block* block = FindBlock(hMem);
    return block ? block->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    return FindBlock(hMem) != nullptr;
}

size_t GlobalSize(HGLOBAL hMem)
{
    Block* block = FindBlock(hMem);
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    if (!hMem)
        return nullptr;
    if (TheClipboardState().blocks.erase(hMem) == 0)
        return hMem;
    if (TheClipboardState().handedOut == hMem)
        TheClipboardState().handedOut = nullptr;
    return nullptr;
}

BOOL OpenClipboard(HWND)
{
    if (TheClipboardState().open)
        return FALSE;
    TheClipboardState().open = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!TheClipboardState().open)
        return FALSE;
    TheClipboardState().open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!TheClipboardState().open)
        return FALSE;
    DropHandedOut();
    TheClipboardState().hasText = false;
    TheClipboardState().text.Empty();
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem)
{
    ClipboardState& s = TheClipboardState();
    Block* block = FindBlock(hMem);
    if (!s.open || !block || (uFormat != CF_TEXT && uFormat != CF_OEMTEXT))
        return nullptr;
    DropHandedOut();
    s.text = CString(block->bytes.data(), (int)strnlen(block->bytes.data(), block->bytes.size()));
    s.hasText = true;
    s.blocks.erase(hMem);
    PutSystemText(s.text);
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat)
{
    ClipboardState& s = TheClipboardState();
    if (s.open)
        TakeSystemText();
    if (!s.open || !s.hasText || (uFormat != CF_TEXT && uFormat != CF_OEMTEXT))
        return nullptr;
    DropHandedOut();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (size_t)s.text.GetLength() + 1);
    std::memcpy(GlobalLock(h), s.text.GetString(), (size_t)s.text.GetLength() + 1);
    s.handedOut = h;
    return h;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    TakeSystemText();
    return TheClipboardState().hasText && (format == CF_TEXT || format == CF_OEMTEXT);
}

CString AfxGetClipboardText()
{
    TakeSystemText();
    return TheClipboardState().hasText ? TheClipboardState().text : CString();
}

void AfxSetClipboardText(const CString& text)
{
    DropHandedOut();
    TheClipboardState().text = text;
    TheClipboardState().hasText = true;
    PutSystemText(text);
}

BOOL AfxClipboardHasText()
{
    TakeSystemText();
    return TheClipboardState().hasText;
}
