#pragma once
// CModelService: the data-less object whose methods answer model-level questions for every view
// and generator: names behind ids, texts with ids replaced by names, owners and references, data
// types, deletion guards and process variables. One class with one object, theModelService; its
// members are defined by subject, those of the model objects in model/ and those of the form
// rules in formrules/.

#include "platform/core/String.h"

class CModelService
{
public:
    CModelService() = default;
    CModelService(const CModelService&) = delete;
    CModelService& operator=(const CModelService&) = delete;
};

extern CModelService theModelService;
