/*
 * Value record of SSIS settings whose initializers set the defaults: countRows 1, sourceCase and
 * targetCase 4, the other numbers zero and the texts empty. ResetSsisOptions returns to exactly
 * these.
 */
#pragma once

#include "platform/CString.h"

#include <cstdint>

// The SSIS settings of a load's or an export's option text.
struct structZmxSsisOptions
{
    int32_t tableLock = 0;
    int32_t countRows = 1;
    // Size texts kept beside the integer sizes below.
    CString batchSizeText;
    CString commitSizeText;
    CString mode;
    CString upsertKey;
    int32_t rollback = 0;
    int32_t useStage = 0;
    int32_t commitSize = 0;
    int32_t batchSize = 0;
    int32_t hasBatchSize = 0;
    CString columnEnclosure;
    int32_t sourceCase = 4;
    int32_t targetCase = 4;
    int32_t fastLoad = 0;
    int32_t destinationUsesDefaultCodePage = 0;
    int32_t hasDestinationCodePage = 0;
    int32_t destinationCodePage = 0;
    int32_t sourceUsesDefaultCodePage = 0;
    int32_t hasSourceCodePage = 0;
    int32_t sourceCodePage = 0;
};

void ResetSsisOptions(structZmxSsisOptions& options);
