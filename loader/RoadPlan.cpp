/*
 * Turns what the per-object driver knows into a road plan: whether the source and the script run
 * on a Unix host, whether the data file is written, whether the load flag survives, and which
 * finish ends the run. PlanRoad derives every field in one pass over the input and keeps no state
 * between calls.
 */
#include "loader/RoadPlan.h"

#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

namespace
{
// SQL Server and Oracle targets load the data file of a script or file road too.
bool LoadsLocally(Quorvelant::DatabaseType target)
{
    switch (target)
    {
    case Quorvelant::DatabaseSqlServer:
    case Quorvelant::DatabaseOracle: return true;
    default: return false;
    }
}

bool IsUnixHost(const CString& type)
{
    // Type U and type H both count as Unix hosts.
    return type == "U" || type == "H";
}
} // namespace

RoadPlan PlanRoad(const RoadInput& input)
{
    RoadPlan plan;
    const bool scriptRoad = input.isScriptRun || input.isFileLoad || input.isExport || input.isProcessScript;
    plan.sourceOnUnixHost = IsUnixHost(input.sourceConnectionType);
    // Only the four script-like runs use the script connection; for any other run this stays
    // false.
    plan.scriptOnUnixHost = scriptRoad && IsUnixHost(input.scriptConnectionType);
    plan.sourceOnHadoop = input.sourceConnectionType == "H";
    plan.noOdbcExtract = plan.sourceOnUnixHost || plan.sourceOnHadoop || input.sourceConnectionType == "W";
    plan.localPreparation = !plan.sourceOnUnixHost && !plan.scriptOnUnixHost;

    const bool loadsLocally = LoadsLocally(input.targetKind);
    // A native load of a PDW load table from a Unix-host source takes the PDW batch instead, so
    // its load flag is dropped below.
    const bool pdwFromHost = input.targetKind == Quorvelant::DatabasePdw
                             && input.objectType == Quorvelant::ObjectLoadTable && input.loadType == "N"
                             && plan.sourceOnUnixHost;
    plan.isLoad = input.isLoad;
    // A process script loads nothing; the driver has dropped its load flag already.
    if (input.isProcessScript || ((input.isScriptRun || input.isFileLoad) && !loadsLocally)
        || (loadsLocally && input.isScriptRun && plan.scriptOnUnixHost) || pdwFromHost)
    {
        plan.isLoad = false;
    }

    // A script run to a SQL Server target writes the data file unless its script runs on a Unix
    // host; a script run to any other target writes none.
    plan.writesDataFile = (!input.isScriptRun && !input.isFileLoad && !input.isProcessScript) || loadsLocally;
    if (loadsLocally && input.isScriptRun && plan.scriptOnUnixHost)
    {
        plan.writesDataFile = false;
    }

    const bool pdwFromWindowsFile =
        (input.loadType == "F" || input.loadType == "S") && input.sourceConnectionType == "W";
    // The PDW batch handles file and script loads from a W source and native loads from a Unix
    // host; any other input finishes natively only while isLoad survives.
    if (input.targetKind == Quorvelant::DatabasePdw && input.objectType == Quorvelant::ObjectLoadTable
        && (pdwFromWindowsFile || pdwFromHost))
    {
        plan.finish = RoadPlan::Finish::PdwLoad;
    }
    else
    {
        plan.finish = plan.isLoad ? RoadPlan::Finish::NativeLoad : RoadPlan::Finish::Completed;
    }
    return plan;
}
