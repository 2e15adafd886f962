/*
 * Resets an export record by assigning a newly default-constructed one, restoring every member
 * initializer.
 */
#include "metadata/records/structZmxExportInfo.h"

void ResetExportInfo(structZmxExportInfo& exportInfo)
{
    exportInfo = structZmxExportInfo();
}
