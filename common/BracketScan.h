#pragma once
// Searches in expressions, argument lists and multi-item texts that pass over quoted strings and
// nested brackets and stop at the item separator "\&" (backslash, ampersand).

#include "platform/core/String.h"

// Bracket pairs texts: open and close items one after the other, separated by double quotes.
// Round, square and curly brackets:
#define THREE_PAIR_BRACKETS "(\")\"[\"]\"{\"}"
// Round and square brackets:
#define TWO_PAIR_BRACKETS "(\")\"[\"]"

// The most bracket pairs read from a pairs text, and the deepest nesting a search follows.
#define MAX_BRACKET_PAIRS 1000
#define MAX_BRACKET_DEPTH 1000

// Position of the first occurrence of the target at or after nStart that lies outside quoted
// strings and outside the brackets opened after nStart, or of an item separator "\&" met first
// (then *pStopLength becomes 2; callers preset it to 1). -1 when there is neither, or when the
// brackets nest deeper than MAX_BRACKET_DEPTH.
int FindOutsideBrackets(CString text, CString pairs, CString target, int nStart, int* pStopLength);

// The smallest position at or after nStart of any of the characters, or -1.
int FindFirstOfChars(CString text, CString chars, int nStart);

// The smallest position that FindOutsideBrackets reports for any one of the characters, or -1.
int FindFirstOfOutsideBrackets(CString text, CString pairs, CString chars, int nStart);

// The number of arguments of an argument list, with or without its opening "(": at least 1.
int CountCallArguments(CString text);

// Position of the first comma outside round and square brackets, or -1.
int FindTopLevelComma(CString text);

// Position of the first occurrence of the character that no backslash precedes, or -1.
int FindUnescapedChar(CString text, char ch);

// Index of the first name of the table whose key (prefix + name) ends the text from nStart on:
// no ASCII letter, digit or "_" follows the key anywhere after it. -1 when none does. With an
// empty prefix a name counts where it is followed by "::" and begins an identifier; the suffix is
// not used.
int FindListedNameInText(int nStart, CString text, CString prefix, CString* names, CString suffix, int count);
