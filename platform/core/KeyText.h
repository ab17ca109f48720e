#pragma once
// The key a user types, as a program keeps and looks it up: without the blank and invisible
// characters around it. Compared byte for byte, "Ann" and "Ann" followed by a no-break space are
// two keys of one look, each of which could log in with a password of its own, and a key of a
// zero-width space alone looks like no key at all. The desktop forms and the web forms of a
// generated program take their keys, and the user names they log in with, through this one rule.

#include "platform/core/String.h"

// The key (UTF-8) without the characters at its ends that show nothing: the white space of
// Unicode (ASCII's blank, tab and line breaks, the next-line mark, the no-break spaces, the
// spaces of typesetting, the line and paragraph separators, the ideographic space) and the
// zero-width ones (the zero-width space, non-joiner and joiner, the word joiner, the Mongolian
// vowel separator and the zero-width no-break space, which is also the byte-order mark). Empty
// for a key of nothing else.
CString AfxTrimKey(const CString& key);
