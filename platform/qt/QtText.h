#pragma once
// Texts between the window layer (UTF-8 CString) and Qt (QString).

#include "platform/core/String.h"

#include <QString>

inline QString AfxQtString(const CString& text)
{
    return QString::fromUtf8(text.GetString(), text.GetLength());
}

// A caption as Windows draws it on a label: "&x" underlines x (the mark goes), "&&" is one "&".
QString AfxQtWithoutMnemonics(const QString& text);
