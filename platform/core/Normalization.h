#pragma once
// Unicode's normalization form C for UTF-8 text. One word can be typed in more than one way: "Zoë"
// as "e" with a diaeresis in one character, or as "e" followed by the combining diaeresis; both
// look alike and both are the same text to a reader. Normalization form C writes each such text
// in one way (composed where a composed character exists), so that texts that are canonically the
// same compare alike byte for byte. Letters that only look alike (full-width forms, Cyrillic
// letters that look Latin) stay as they are: that is compatibility, not canonical equivalence.
// The normalizer is ICU's, with the character data of the Unicode version ICU carries.

#include "platform/core/String.h"

// The text in normalization form C. A text that is no UTF-8 comes back as it was.
CString AfxNormalizeNfc(const CString& text);
