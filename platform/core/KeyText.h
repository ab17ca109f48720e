#pragma once
// The key a user types, as a program keeps and looks it up: without the blank and invisible
// characters around it. Compared byte for byte, "Ann" and "Ann" followed by a no-break space are
// two keys of one look, each of which could log in with a password of its own, and a key of a
// zero-width space alone looks like no key at all. The desktop forms and the web forms of a
// generated program take their keys, and the user names they log in with, through this one rule.
// A name typed into a name box of the tool is trimmed by the same characters.

#include "platform/core/String.h"

// The text (UTF-8) without the characters at its ends that show nothing. What shows nothing is
// what ICU, with the character data of its Unicode version, gives the property White_Space
// (ASCII's blank, tab and line breaks, the next-line mark, the no-break spaces, the spaces of
// typesetting, the line and paragraph separators, the ideographic space) or
// Default_Ignorable_Code_Point (the zero-width space, non-joiner and joiner, the word joiner and
// the invisible operators, the soft hyphen, the marks and embeddings of writing direction, the
// combining grapheme joiner, the Hangul fillers, the variation selectors, the byte-order mark, the
// tags), and the few characters of our own list that look like a blank without either property
// (the braille blank). Characters inside the text stay as they are, and so does a text that is no
// UTF-8 from the first byte that is none. Empty for a text of nothing else.
CString AfxTrimName(const CString& name);

// The key as AfxTrimName trims it, in Unicode's normalization form C. The normal form makes a key
// typed with composed letters and one typed with combining marks one key ("Zoë" either way);
// letters that only look alike (full-width, Cyrillic) stay distinct keys.
CString AfxTrimKey(const CString& key);
