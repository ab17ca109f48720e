// Cleaning of the texts the page capture reads before they are compared with the model.

#include "model/ModelService.h"

namespace {

// Replaces find by replacement until find no longer occurs; an empty find replaces nothing.
void ReplaceUntilGone(CString& text, const CString& find, const CString& replacement)
{
    if (find.IsEmpty() || replacement.GetLength() >= find.GetLength())
        return;
    while (text.Find(find) >= 0)
        text.Replace(find, replacement);
}

} // namespace

void CModelService::NormalizeSeparatedText(CString& text, CString separator1, CString separator2)
{
    // Line breaks and control characters go; bytes of characters beyond ASCII stay, so no
    // character is ever cut.
    std::string& bytes = text.Str();
    std::erase_if(bytes, [](char c) { return (unsigned char)c < 0x20; });
    if (text.IsEmpty())
        return;
    ReplaceUntilGone(text, "  ", " ");
    ReplaceUntilGone(text, "; ", ";");
    ReplaceUntilGone(text, " ;", ";");
    for (const CString& separator : {separator1, separator2}) {
        if (separator.IsEmpty())
            continue;
        ReplaceUntilGone(text, separator + " ", separator);
        ReplaceUntilGone(text, " " + separator, separator);
    }
}
