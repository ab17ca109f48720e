#pragma once
// CFormStore: the tables of the items of designed forms with the rules on them, and the store of
// built-in patterns. One object, theFormStore, lives for the whole run.

#include "platform/core/String.h"

class CFormStore
{
public:
    CFormStore();
    ~CFormStore();
    CFormStore(const CFormStore&) = delete;
    CFormStore& operator=(const CFormStore&) = delete;
};

extern CFormStore theFormStore;
