#include "testing/ProgramExit.h"

int CatchProgramExit(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const ProgramExit& e) {
        return e.code;
    }
    return -1;
}
