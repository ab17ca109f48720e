#pragma once
// The definition forms of the model's elements, one view class per element kind and working
// phase. Each is a COrvoFormView on its template from DialogIdTable.

#include "dialogs/OrvoFormView.h"
#include "forms/actor/ActorForms.h"
#include "forms/object/ObjectForms.h"
#include "forms/process/ProcessDesignView.h"
#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessValidateView.h"
#include "forms/process/ProcessView.h"
#include "forms/relation/InheritTypeView.h"
