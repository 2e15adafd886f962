#pragma once

#include "platform/CString.h"
#include "rdbms/DatabaseType.h"

// What the per-object driver knows once the object, its load definition and its connections are read.
struct RoadInput
{
    int objectType = 0;
    // First letter of the load type: "F" file, "N" native ODBC, "S" script; empty for other objects.
    CString loadType;
    // Type letters of the source and script connections ("D", "O", "U", "W", "M", "A", "H", "Z").
    CString sourceConnectionType;
    CString scriptConnectionType;
    Quorvelant::DatabaseType targetKind = Quorvelant::DatabaseLocal;
    bool isExtract = false;
    bool isLoad = false;
    bool isScriptRun = false;
    bool isFileLoad = false;
    bool isExport = false;
    bool isProcessScript = false;
};

// How the load, extract and script road goes for that input.
struct RoadPlan
{
    enum class Finish
    {
        // The Parallel Data Warehouse load batch takes the data file.
        PdwLoad,
        // Nothing is loaded: "Extract completed.", "File Load completed." or "Script completed.".
        Completed,
        // The target database's native load takes the data file.
        NativeLoad,
    };

    bool sourceOnUnixHost = false;
    bool scriptOnUnixHost = false;
    bool sourceOnHadoop = false;
    // The data does not come from an ODBC extract of this program.
    bool noOdbcExtract = false;
    // Connections, column list and SELECT are prepared here, not on a Unix host.
    bool localPreparation = false;
    bool writesDataFile = false;
    // The load flag once script and file roads that load nothing have dropped it.
    bool isLoad = false;
    Finish finish = Finish::Completed;
};

RoadPlan PlanRoad(const RoadInput& input);
