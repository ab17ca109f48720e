#include "platform/sys/Exit.h"

#include <cstdio>
#include <cstdlib>

namespace {
ExitProgramHandler g_handler = nullptr;
} // namespace

void AfxExitProgram(int nCode)
{
    if (g_handler)
        g_handler(nCode);
    std::fflush(nullptr);
    std::exit(nCode);
}

void AfxSetExitProgramHandler(ExitProgramHandler handler)
{
    g_handler = handler;
}
