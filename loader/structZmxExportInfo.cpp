/*
 * Resets an export info by assigning a default-constructed value over every field.
 */
#include "loader/structZmxExportInfo.h"

void ResetExportInfo(structZmxExportInfo& exportInfo)
{
    exportInfo = structZmxExportInfo();
}
