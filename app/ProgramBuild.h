#pragma once
// The tools the build of a generated project needs: cmake, a C++ compiler and make in PATH, and
// the platform package in the program folder's "sdk".

#include "platform/core/String.h"

// What is missing, as one line naming the tools and their Debian packages; empty when nothing is
// (make missing alone counts as nothing here: the build's start reports it with the environment
// help).
CString MissingProgramBuildTools();
// The reminder with that line when something is missing (shown and logged); FALSE then.
BOOL CheckProgramBuildTools();
// The platform package's folder ("sdk" in the program folder), on-disk form.
CString ProgramPlatformPackage();
