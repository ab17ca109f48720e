#pragma once
// The texts of the trace link as they arrive: the archive's layout of a text (a length byte; 0xFF
// and a 16-bit length; 0xFF, 0xFFFF and a 32-bit length; then the characters), read from bytes
// that come in pieces of any size. A peer's text longer than the link allows, or a length form
// the archive never writes, breaks the link's rules: the caller closes that connection.

#include "platform/core/String.h"

#include <cstddef>
#include <functional>
#include <vector>

// The longest text a peer may send (64 KiB).
constexpr size_t kMaxTraceTextLength = 65536;

enum class TraceTextStatus
{
    Complete,   // text holds one text, used the bytes it took
    Incomplete, // the bytes end inside a text: wait for more
    TooLong,    // the length is over kMaxTraceTextLength
    Malformed   // the length form of a wide-character text (0xFF, 0xFFFE), which the link never uses
};

// Reads one text from the start of data.
TraceTextStatus ReadTraceText(const BYTE* data, size_t size, CString& text, size_t& used);

// The bytes of a connection not yet read as whole texts. Take adds what arrived and hands each
// complete text to onText in order; it answers FALSE (and keeps nothing) when the bytes break the
// link's rules. What it keeps is never more than one text's header and characters.
class CTraceTextReader
{
public:
    BOOL Take(const BYTE* data, size_t size, const std::function<void(const CString&)>& onText);
    size_t PendingSize() const { return m_pending.size(); }

private:
    std::vector<BYTE> m_pending;
};
