#pragma once
// The names a generated program writes for itself, for the sweeps of the designer's names: every
// identifier of a project that Window Software writes for the start-workflow fixture
// (AddStartWorkflowFixture) that holds none of the model's own names, SQLite's keywords as SQLite
// lists them, and the names of its row id ("rowid", "oid", "_rowid_") in three letter cases.
// Harvested once per test program, sorted.

#include "platform/core/String.h"

#include <vector>

const std::vector<CString>& HarvestedGeneratedNames();
