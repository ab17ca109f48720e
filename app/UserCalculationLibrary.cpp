#include "app/UserCalculationLibrary.h"

void ConvertUserCalculationLibrary()
{
    // STUB: no library is read; the table stays as it is.
}
