#pragma once
// The definition forms of the model's elements, one view class per element kind and working
// phase. Each is a COrvoFormView on its template from DialogIdTable.

#include "app/OrvoFormView.h"
#include "forms/actor/ActorForms.h"
#include "forms/object/ObjectForms.h"
#include "forms/process/ProcessDesignView.h"
#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessView.h"
#include "forms/relation/InheritTypeView.h"

// STUB: the process forms of the other phases are not built; each shows its empty template and keeps the form
// base's load and store.
#define ORVO_DEFINITION_VIEW(cls) \
    class cls : public COrvoFormView \
    { \
        DECLARE_DYNCREATE(cls) \
\
    public: \
        cls(); \
    };

ORVO_DEFINITION_VIEW(CProcessValidateView)

#undef ORVO_DEFINITION_VIEW
