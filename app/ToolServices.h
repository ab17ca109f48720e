#pragma once
// Where the layers below meet the code above them: what they ask of a higher layer is declared in
// their own layer as an interface, which the higher layer implements. InstallToolServices installs
// every one of these at once; start-up calls it, and so do the tests' environment and the
// benchmark and fuzz programs that run the same code. The main frame, made later, installs itself
// as the shell (InstallShell, common/ShellServices.h).

// Installs the box reporter (dialogs/BoxReporter.h), the script editors' colour edit hooks
// (editor/ColorEditWnd.h), the checkers' condition translator
// (expression/checker/CheckerConditionTranslator.h) and the directory trees' node services
// (diagram/DirectoryTreeNodes.h).
void InstallToolServices();
