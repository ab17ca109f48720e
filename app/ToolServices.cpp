// The one place that installs the services the lower layers ask of the higher ones.
#include "app/ToolServices.h"

#include "common/Globals.h"
#include "common/UserReport.h"
#include "diagram/DirectoryTreeNodes.h"
#include "dialogs/BoxReporter.h"
#include "editor/ColorEditWnd.h"
#include "expression/checker/CheckerConditionTranslator.h"
#include "platform/ui/MessageBox.h"

namespace {

// The buttons of every message box read in the interface's language, as the Chinese texts that
// name them expect (是, 否, 取消).
CString ButtonTextInTheInterfaceLanguage(int id)
{
    if (NativeLanguageMode != 1)
        return CString();
    switch (id) {
    case IDOK: return "确定";
    case IDCANCEL: return "取消";
    case IDABORT: return "中止(&A)";
    case IDRETRY: return "重试(&R)";
    case IDIGNORE: return "忽略(&I)";
    case IDYES: return "是(&Y)";
    case IDNO: return "否(&N)";
    default: return CString();
    }
}

} // namespace

void InstallToolServices()
{
    AfxSetMessageBoxButtonTextSource(ButtonTextInTheInterfaceLanguage);
    static CBoxReporter s_boxReporter;
    InstallBoxReporter(&s_boxReporter);
    InstallToolColorEditHooks();
    InstallCheckerConditionTranslator();
    InstallDirectoryTreeNodes();
}
