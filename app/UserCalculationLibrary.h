#pragma once
// The user calculation library: the functions a designer adds to the expression language, read
// into the application's user function table when a model opens.

// STUB: the library reader is not built; the user function table is left as it is, as when the
// library is missing.
void ConvertUserCalculationLibrary();
