#include "workflow/VariableLists.h"

#include "platform/ui/MessageBox.h"

void ShowVariableDefinitionList(long /*nProcessId*/, int /*nLocal*/, int /*nConstant*/)
{
    // STUB: the variable definition list is not built; it says so and changes nothing.
    AfxMessageBox("The variable definition list is not built yet.", MB_OK);
}
