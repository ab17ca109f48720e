#pragma once
// Ending the program. The system's exit(n) calls go through AfxExitProgram, which never returns:
// a program run ends; a test installs a handler that throws, so the test sees the exit code.

typedef void (*ExitProgramHandler)(int nCode);

[[noreturn]] void AfxExitProgram(int nCode);
// Installs a handler (tests); it is expected not to return. NULL restores the plain exit.
void AfxSetExitProgramHandler(ExitProgramHandler handler);
