#pragma once
// In tests the program's exit hook throws ProgramExit instead of ending the process, so a test
// can check that the program would have ended, and with which code.

#include <functional>

struct ProgramExit
{
    int code;
};

// Runs fn; returns the exit code it ended the program with, or -1 when it returned normally.
int CatchProgramExit(const std::function<void()>& fn);
