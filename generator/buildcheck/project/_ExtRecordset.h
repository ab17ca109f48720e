#pragma once
// The record-set base of a generated project: the one the tool's own record sets derive from.
#include "common/ExtRecordset.h"
