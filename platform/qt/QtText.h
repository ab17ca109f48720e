#pragma once
// Texts between the window layer (UTF-8 CString) and Qt (QString).

#include "platform/core/String.h"

#include <QString>

#include <string_view>

inline QString AfxQtString(std::string_view text)
{
    return QString::fromUtf8(text.data(), (qsizetype)text.size());
}
inline QString AfxQtString(const CString& text)
{
    return AfxQtString(std::string_view(text.GetString(), (size_t)text.GetLength()));
}

// A caption as Windows draws it on a label: "&x" underlines x (the mark goes), "&&" is one "&".
QString AfxQtWithoutMnemonics(const QString& text);
