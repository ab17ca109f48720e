#pragma once
// CDWordArray: a growable array of 32-bit unsigned numbers.

#include "platform/core/Array.h"

class CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_DYNAMIC(CDWordArray)
};
