// The directory view's roll-up of planning values for the process forms.

#include "diagram/TreeView.h"

// STUB: the roll-up of planning values is not built; the rows stay as they are.
void CTreeView::RollUpProcessPlanning(long) {}
