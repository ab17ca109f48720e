#pragma once
// CStringArray: a growable array of texts.

#include "platform/core/Array.h"
#include "platform/core/String.h"

class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringArray)
};
