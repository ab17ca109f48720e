#include "model/ModelService.h"

CModelService theModelService;
