#include "common/LabelText.h"

int FindOutsideQuotes(const CString& text, const CString& name)
{
    int found = text.Find(name);
    if (found < 0)
        return -1;
    if (name.IsEmpty() || (text.Find('"') < 0 && text.Find('\'') < 0))
        return found;
    bool inside = false;
    for (int quote = text.Find('"'); quote >= 0; quote = text.Find('"', quote + 1)) {
        if (quote > 0 && text[quote - 1] == '\\')
            continue;
        if (!inside) {
            if (found + name.GetLength() <= quote)
                return found;
            inside = true;
        } else {
            inside = false;
            if (quote >= found) {
                // The occurrence lay inside this string: look again after it.
                found = text.Find(name, quote + 1);
                if (found < 0)
                    return -1;
            }
        }
    }
    return found;
}
