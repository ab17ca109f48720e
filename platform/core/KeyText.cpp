#include "platform/core/KeyText.h"

#include "platform/core/Normalization.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace {

// Characters that look like a blank and have neither White_Space nor Default_Ignorable_Code_Point,
// each with its reason.
const UChar32 kBlankLookAlikes[] = {
    0x2800, // the braille pattern blank: a cell without dots, shown as a blank and no letter of any word
};

bool ShowsNothing(UChar32 code)
{
    if (u_hasBinaryProperty(code, UCHAR_WHITE_SPACE) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return true;
    for (UChar32 lookAlike : kBlankLookAlikes)
        if (code == lookAlike)
            return true;
    return false;
}

} // namespace

CString AfxTrimName(const CString& name)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.GetString());
    const int32_t length = name.GetLength();
    // The first character that shows something (or is no UTF-8) from the front ...
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 code;
        U8_NEXT(bytes, next, length, code);
        if (code < 0 || !ShowsNothing(code))
            break;
        begin = next;
    }
    // ... and from the back.
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 code;
        U8_PREV(bytes, begin, previous, code);
        if (code < 0 || !ShowsNothing(code))
            break;
        end = previous;
    }
    if (begin == 0 && end == length)
        return name;
    return CString(name.GetString() + begin, (int)(end - begin));
}

CString AfxTrimKey(const CString& key)
{
    return AfxNormalizeNfc(AfxTrimName(key));
}
