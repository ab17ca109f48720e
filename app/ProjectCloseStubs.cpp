// The project file questions that the main frame's closing asks.

#include "common/OrvoApp.h"

#include "platform/ui/MessageBox.h"

int COrvoApp::ConfirmSaveModel()
{
    // STUB: the replace question and the copy back of the working copy are not built; answers No.
    return IDNO;
}

void COrvoApp::CloseModel()
{
    // STUB: closing the model database and copying the working copy back are not built.
}
