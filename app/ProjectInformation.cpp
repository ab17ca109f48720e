// The project information of the application object, shown and stored through the project
// information dialog.

#include "common/OrvoApp.h"

BOOL COrvoApp::ShowProjectInformation()
{
    // STUB: the project information dialog and the storing of its fields come with the start-up
    // and project dialogs; until then nothing is shown and nothing is stored.
    return FALSE;
}
