// The main window's services as the layers below the shell reach them: the main frame installs
// itself here, so that nothing below it needs the frame's class.
#include "common/ShellServices.h"

namespace {

CShellServices* s_pShell = nullptr;

} // namespace

CShellServices* Shell()
{
    return s_pShell;
}

void InstallShell(CShellServices* pShell)
{
    s_pShell = pShell;
}
