#include "app/DefinitionViews.h"

#include "common/Globals.h"

// The view's template: its DialogIdTable entry (read, then the table reset).
#define ORVO_VIEW_FROM_TABLE(cls, entry) \
    IMPLEMENT_DYNCREATE(cls, COrvoFormView) \
    cls::cls() : COrvoFormView((UINT)DialogIdTable[entry]) { ResetDialogIdTable(); }

ORVO_VIEW_FROM_TABLE(CProcessValidateView, 30)
