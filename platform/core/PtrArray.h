#pragma once
// CPtrArray: a growable array of untyped pointers; it does not own what they point to.

#include "platform/core/Array.h"

class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
};
