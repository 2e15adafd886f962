#pragma once

// The records through which the repository reader, the engine and the script writers exchange what
// they know about a repository object.
#include "loader/structZmxColumnList.h"
#include "loader/structZmxConnection.h"
#include "loader/structZmxExportInfo.h"
#include "loader/structZmxLoadInfo.h"
#include "loader/structZmxObject.h"
#include "loader/structZmxScriptInfo.h"
#include "loader/structZmxStorageProperties.h"
#include "loader/structZmxTarget.h"
