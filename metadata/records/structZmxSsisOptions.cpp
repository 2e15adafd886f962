/*
 * Restores every SSIS setting to its member initializer by assigning a default-constructed record.
 */
#include "metadata/records/structZmxSsisOptions.h"

void ResetSsisOptions(structZmxSsisOptions& options)
{
    options = structZmxSsisOptions();
}
