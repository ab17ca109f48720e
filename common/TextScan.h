#pragma once
// Scanning of expression and program texts: names used by a program text, how alike two names
// are, program names of model elements, parentheses, quotes, tab escapes and command-line paths.
// Texts are UTF-8; a character of several bytes is always kept whole.

#include "platform/core/String.h"

// How alike two names are: 0 for no likeness, larger for more alike. Only comparisons between
// scores mean anything; the caller keeps the candidate with the highest score.
int NamesLookAlike(CString nameA, CString nameB);

// The first longest run of equal characters that the two texts share. Writes its start and end
// (one past its last byte) in both texts and returns its length in bytes; 0 when there is none.
int LongestCommonRun(CString textA, int& startA, int& endA, CString textB, int& startB, int& endB);

// Lists the local ("..._L"), global ("g_...") and string-table ("IDS_...") names that a program
// text uses, separated by ";": local names first, then global names, then string-table names.
void CollectStringTableIds(CString text, CString& list);

// Position of the last "_L" of the text, or -1.
int FindLastLSuffix(CString text);

// Removes the number suffixes ("_2", "__15") that tell generated names apart.
CString StripNumberSuffixes(CString name);

// The program name of a model element whose name cannot serve (it holds non-ASCII characters,
// or there is none): "Object__", "Process__" or "Actor__" and the id for kinds 1, 2 and 3, empty
// for any other kind. A name of ASCII characters only is returned as it stands.
CString MakeElementProgramName(LPCTSTR name, long id, int kind);

// TRUE when a byte above 127 comes before the end of the text (or a byte 0xFF, which ends it).
BOOL HasDoubleByteChars(LPCTSTR text);

// TRUE for a call without arguments: identifier characters followed by "()" (a blank or a tab
// between the parentheses is allowed) that end the text.
BOOL IsArgumentlessCall(CString text);

// Finds the ")" that closes the "(" at nOpenPos. When the text has none, the user is told, the
// message is logged and ")" is appended to the text: the out position is then that ")".
void FindClosingParenthesis(CString& text, int nOpenPos, int& nClosePos);

// Puts a text value between plain double quotes: the first quotation mark of any kind opens the
// value and the last one closes it; double quotes inside become the full-width left double
// quote and full-width single quotes become "'". A text without quotation marks stays as it is.
CString SplitAtQuotes(CString& text);

// Each "'\t'" (quote, backslash, t, quote) becomes one tab character.
CString ExpandTabEscapes(CString text);

// Rewrites a path for a command line: components joined with "/", each trimmed and put between
// double quotes when it holds a blank.
CString QuotePathForCommandLine(CString path);
