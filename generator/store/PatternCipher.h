#pragma once
// The cipher of the built-in pattern store. A stored pattern holds two digits per byte; the
// digits are "0" to "9" and "a" to "f" in an order of the store's own. Each byte of the pattern
// is the exclusive or of its pair's value, the next byte of the key (the key repeats) and the
// value of the previous pair (a fixed value before the first pair).

#include "platform/core/String.h"

// The most bytes one deciphering gives.
constexpr int kDecipherBufferSize = 10000000;

// The stored form of a pattern text.
CString EncipherPatternText(const CString& text, const CString& key);
// The pattern text of a stored form: the bytes up to the first zero byte, at most
// kDecipherBufferSize of them. A character that is no digit counts as the digit of value 0, and
// an odd last character is completed by a low half of 0. An empty key adds nothing.
CString DecipherPatternText(const CString& stored, const CString& key);
