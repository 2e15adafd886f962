#pragma once

// The records through which the repository reader, the engine and the script writers exchange what
// they know about a repository object.
#include "metadata/records/structZmxColumnList.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxExportInfo.h"
#include "metadata/records/structZmxLoadInfo.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxScriptInfo.h"
#include "metadata/records/structZmxStorageProperties.h"
#include "metadata/records/structZmxTarget.h"
