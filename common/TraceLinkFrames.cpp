#include "common/TraceLinkFrames.h"

#include <cstring>

namespace {

uint32_t LittleEndian(const BYTE* bytes, int nBytes)
{
    uint32_t value = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

TraceTextStatus ReadTraceText(const BYTE* data, size_t size, CString& text, size_t& used)
{
    if (size < 1)
        return TraceTextStatus::Incomplete;
    size_t header = 1;
    uint64_t length = data[0];
    if (data[0] == 0xFF) {
        if (size < 3)
            return TraceTextStatus::Incomplete;
        header = 3;
        length = LittleEndian(data + 1, 2);
        if (length == 0xFFFE)
            return TraceTextStatus::Malformed;
        if (length == 0xFFFF) {
            if (size < 7)
                return TraceTextStatus::Incomplete;
            header = 7;
            length = LittleEndian(data + 3, 4);
        }
    }
    if (length > kMaxTraceTextLength)
        return TraceTextStatus::TooLong;
    if (size - header < length)
        return TraceTextStatus::Incomplete;
    text = CString(std::string(reinterpret_cast<const char*>(data + header), (size_t)length));
    used = header + (size_t)length;
    return TraceTextStatus::Complete;
}

BOOL CTraceTextReader::Take(const BYTE* data, size_t size, const std::function<void(const CString&)>& onText)
{
    m_pending.insert(m_pending.end(), data, data + size);
    size_t start = 0;
    for (;;) {
        CString text;
        size_t used = 0;
        TraceTextStatus status = ReadTraceText(m_pending.data() + start, m_pending.size() - start, text, used);
        if (status == TraceTextStatus::Incomplete)
            break;
        if (status != TraceTextStatus::Complete) {
            m_pending.clear();
            return FALSE;
        }
        start += used;
        onText(text);
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + (long)start);
    return TRUE;
}
