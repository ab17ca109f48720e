#pragma once
// Small text helpers of the pattern engine: the wording rule of its error texts and the excerpts
// of pattern text they quote.

#include "platform/core/String.h"

#include <initializer_list>
#include <string_view>

// The text with every "PATTERN", then "Pattern", then "pattern" replaced by "REMAIN": the error
// texts of the engine never name the pattern files as such.
CString AsRemainText(CString text);

// The first `count` bytes of the text, never splitting a character.
CString PatternTextHead(const CString& text, int count);
// The last `count` bytes of the text, never splitting a character.
CString PatternTextTail(const CString& text, int count);
// "[" + the first `count` bytes of the text + "...]", the excerpt quoted by most error texts.
CString PatternExcerpt(const CString& text, int count);

// Removes the spaces at the front of the text together with one line break (CR LF, CR or LF) that
// follows them; when no line break follows, nothing is removed. The last character of the text
// never counts as one of the spaces.
void SkipSpacesAndLineBreak(CString& text);
// How many bytes SkipSpacesAndLineBreak would remove from the text that begins at `from`.
int SpacesAndLineBreakLength(const CString& text, int from);

// The end of the plain text that runs from `start` up to and including a "#" at `hash` that opens
// no construct. After "$/" or "%/" the character behind the "#" goes along with it.
int PlainHashEnd(const CString& text, int start, int hash);

// One text of those AppendTexts joins: a CString, a C string or a view of either.
struct TextPiece
{
    TextPiece(const CString& text) : view(text.Str()) {}
    TextPiece(const char* text) : view(text) {}
    TextPiece(std::string_view text) : view(text) {}
    std::string_view view;
};
// Appends the texts to `out` in order, growing it once: the rows of the parameter texts are
// joined from many short fields, and a chain of + copied the row made so far at every field.
// No text may be `out` itself or a part of it: growing `out` would move what it views.
void AppendTexts(CString& out, std::initializer_list<TextPiece> texts);
