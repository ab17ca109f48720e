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

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}

Block* FindBlock(HGLOBAL h)
{
    auto it = State().blocks.find(h);
    return it == State().blocks.end() ? nullptr : it->second.get();
}

void DropHandedOut()
{
    ClipboardState& s = State();
    if (s.handedOut) {
        s.blocks.erase(s.handedOut);
        s.handedOut = nullptr;
    }
}

// Text another program put on the system clipboard replaces what the program holds.
void TakeSystemText()
{
    ClipboardState& s = State();
    CString text;
    if (!s.bridge || !s.bridge->take || !s.bridge->take(text))
        return;
    DropHandedOut();
    s.text = text;
    s.hasText = true;
}

void PutSystemText(const CString& text)
{
    if (State().bridge && State().bridge->put)
        State().bridge->put(text);
}

} // namespace

void AfxSetClipboardBridge(const ClipboardBridge* pBridge)
{
    State().bridge = pBridge;
}

HGLOBAL GlobalAlloc(UINT, size_t dwBytes)
{
    auto block = std::make_unique<Block>();
    block->bytes.assign(dwBytes ? dwBytes : 1, '\0');
    HGLOBAL h = block.get();
    State().blocks[h] = std::move(block);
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
    if (State().blocks.erase(hMem) == 0)
        return hMem;
    if (State().handedOut == hMem)
        State().handedOut = nullptr;
    return nullptr;
}

BOOL OpenClipboard(HWND)
{
    if (State().open)
        return FALSE;
    State().open = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!State().open)
        return FALSE;
    State().open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!State().open)
        return FALSE;
    DropHandedOut();
    State().hasText = false;
    State().text.Empty();
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem)
{
    ClipboardState& s = State();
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
    ClipboardState& s = State();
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
    return State().hasText && (format == CF_TEXT || format == CF_OEMTEXT);
}

CString AfxGetClipboardText()
{
    TakeSystemText();
    return State().hasText ? State().text : CString();
}

void AfxSetClipboardText(const CString& text)
{
    DropHandedOut();
    State().text = text;
    State().hasText = true;
    PutSystemText(text);
}

BOOL AfxClipboardHasText()
{
    TakeSystemText();
    return State().hasText;
}
