#pragma once
// Display names to programming names, name comparison by programming name, full-width
// punctuation to ASCII, and the small tidying of blanks, quotes and line ends that names and texts
// get before they go into generated programs.

#include "platform/core/String.h"

// Replaces the searched text until none is left; the text is changed and also returned. A
// replacement that holds the searched text is done in one pass only, so that it cannot run on
// for ever.
CString ReplaceAll(CString& text, CString searched, CString replacement);

// Removes the blanks before and after every "=" ("a  =  b" becomes "a=b"); also returned.
CString RemoveBlanksAroundEquals(CString& text);

// TRUE for a non-empty text of identifier characters, blanks, control characters and non-ASCII
// characters only.
BOOL IsIdentifierText(CString text);

// TRUE when the trimmed text has at least two bytes and begins and ends with a double quote.
BOOL IsQuotedText(CString text);

// An identifier character: an ASCII letter, a digit or "_".
BOOL IsIdentifierChar(char ch);
BOOL IsNotIdentifierChar(char ch);

// The identifier characters of the trimmed text.
CString KeepIdentifierChars(CString text);

// A project name as the generated project's files and classes take it: every byte that is not an
// identifier character becomes "_".
CString CleanProjectName(CString name);

// The trimmed text without its leading and trailing double quotes; a closing quote escaped with
// a backslash stays.
CString StripQuotes(CString text);

// The trimmed text without blanks, control characters and non-ASCII characters, except that one
// blank stays where a run of them stood between two ASCII letters or digits.
CString CompactBlanks(CString text);

// The text without blanks; the part after the last blank is also trimmed.
CString RemoveBlanks(CString text);
// The text with every blank (" ") taken out and nothing else changed.
CString WithoutBlanks(CString text);
// The text without the white space at its end, as CString::TrimRight takes it.
CString TrimmedRight(CString text);

// The trimmed text before the first ":", or the whole text unchanged when it has none.
CString TextBeforeColon(CString text);
// The trimmed text after the first ":", or the whole text trimmed when it has none.
CString TextAfterColon(const CString& text);

// The line end of the text files and texts the program writes, as Windows text files end lines.
inline constexpr char kLineEnd[] = "\r\n";

// Every line end written as CR LF; a CR alone stays as it is.
CString NormalizeLineEnds(CString text);

// A designer's text as the inside of a string of a resource script: a double quote doubled, a
// backslash written "\\", so that the script shows the text as typed.
CString ResourceScriptString(const CString& text);

// A designer's text as the inside of a C++ string literal: a backslash and a double quote
// escaped with a backslash.
CString CppStringContent(const CString& text);

// Full-width and Chinese punctuation replaced by the ASCII signs they stand for.
CString FullWidthToAscii(CString text);

// Turns a display name into an identifier: each run of characters other than identifier
// characters becomes one "_". A name that keeps a non-ASCII character is refused with a message;
// the out text then holds the converted name. FALSE for a refused or an empty name.
BOOL MakeProgrammingName(CString name, CString& programmingName);

// The same without the message, for an identifier the generator makes of its own parts and a
// designer's name: a Chinese name stays in it as it is, which the compilers take.
BOOL MakeProgrammingNameQuietly(CString name, CString& programmingName);

// Whether a name begins as the generated code names its own parameters and variables ("_" and a
// small letter: "_sFilter", "_nSel", "_set") or with the "__" that C++ keeps for itself, or is one
// of its locals of a capital letter ("_Set", "_Var1", "_Var2", ...).
BOOL BeginsAsGeneratedLocal(const CString& name);

// The programming name of an object (a class, a member, a table or a column of the generated
// program): MakeProgrammingName's, with a "U" before one that begins as the generated code's own
// names do (BeginsAsGeneratedLocal), so that the web server "_www" and a captured page's field
// "__VIEWSTATE" become "U_www" and "U__VIEWSTATE" in code and meet none of them.
BOOL MakeObjectProgrammingName(CString name, CString& programmingName);

// TRUE when two names are the same after blank compaction, or give the same programming name.
BOOL IsSameProgrammingName(CString nameA, CString nameB);

// Tidies the name of a web-page item: no-break spaces go, runs of punctuation become one "_";
// blanks and non-ASCII characters stay. FALSE when nothing is left.
BOOL CleanItemName(CString name, CString& cleanedName);
