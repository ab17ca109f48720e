// The one place that installs the services the lower layers ask of the higher ones.
#include "app/ToolServices.h"

#include "common/UserReport.h"
#include "diagram/DirectoryTreeNodes.h"
#include "dialogs/BoxReporter.h"
#include "editor/ColorEditWnd.h"
#include "expression/checker/CheckerConditionTranslator.h"

void InstallToolServices()
{
    static CBoxReporter s_boxReporter;
    InstallBoxReporter(&s_boxReporter);
    InstallToolColorEditHooks();
    InstallCheckerConditionTranslator();
    InstallDirectoryTreeNodes();
}
