#pragma once
// How the conditions of form items name another item, and the truth texts of button values.

#include "platform/core/String.h"

// The three forms in which a condition refers to an item, in display form: "Name:id", "!Name:id"
// and "!(Name:id)".
struct ItemReferenceTexts
{
    CString plain;
    CString negated;
    CString bracket;
};
ItemReferenceTexts MakeItemReferenceTexts(long itemId);

// "TRUE", "true" and "1"; "FALSE", "false" and "0".
BOOL IsTrueText(const CString& text);
BOOL IsFalseText(const CString& text);
