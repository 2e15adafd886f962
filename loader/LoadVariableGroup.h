#pragma once

#include "metadata/ITargetConnectionCache.h"
#include "metadata/records/structZmxLoadInfo.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxTarget.h"
#include "scripts/ScriptEnvironment.h"

// The load group of a script's environment: the load table's names, its target connection's data source,
// server, port, database, login and staging database. The load definition may be absent.
void AddLoadVariables(Quorvelant::ScriptEnvironment& environment, bool unixForm, const structZmxObject& object,
                      const structZmxTarget& target, const structZmxLoadInfo* load,
                      Quorvelant::TargetAccess::ITargetConnectionCache& connections);
