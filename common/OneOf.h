#pragma once
// Whether a text is one of a few fixed words, holds or ends with one, and whether a list holds a
// value: the data types, kinds, commands and ids that checks and choosers compare a model's text
// or a collected list with.

#include "platform/core/String.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

inline BOOL IsOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text == word)
            return TRUE;
    return FALSE;
}

// TRUE when one of the words stands anywhere in the text (case-sensitive).
inline BOOL ContainsOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text.Find(word) >= 0)
            return TRUE;
    return FALSE;
}

// TRUE when the text's last bytes are one of the words (case-sensitive).
inline BOOL EndsWithOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        const int length = (int)std::strlen(word);
        if (text.GetLength() >= length && text.Right(length) == word)
            return TRUE;
    }
    return FALSE;
}

// TRUE when the text's first bytes are one of the words (case-sensitive).
inline BOOL BeginsWithOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        const int length = (int)std::strlen(word);
        if (text.GetLength() >= length && text.Left(length) == word)
            return TRUE;
    }
    return FALSE;
}

// TRUE when the list holds the value.
template <class T, class U>
BOOL Contains(const std::vector<T>& list, const U& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
