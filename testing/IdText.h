#pragma once
// A model element's id as the model's SQL and node names write it.

#include "common/TextConversions.h"
#include "platform/core/String.h"

inline CString Id(long id)
{
    return IntToText((int)id);
}
