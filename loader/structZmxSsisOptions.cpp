/*
 * Resets SSIS options by assigning a default-constructed value over every field.
 */
#include "loader/structZmxSsisOptions.h"

void ResetSsisOptions(structZmxSsisOptions& options)
{
    options = structZmxSsisOptions();
}
