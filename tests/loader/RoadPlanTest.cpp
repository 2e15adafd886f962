/*
 * Tests PlanRoad, which turns a RoadInput into a RoadPlan. The input gives the object type, load
 * type, source and script connection types, target kind and action flags. The plan says whether a
 * data file is written, whether ODBC extraction is skipped, whether the source or script is on a
 * Unix host, whether preparation is local, and which Finish step ends the run. Each Road row pairs
 * one input with its expected plan, so the table lists the principal routes together. A second
 * test checks the individual host flags.
 */
#include "loader/RoadPlan.h"

#include <gtest/gtest.h>

namespace
{
using Finish = RoadPlan::Finish;

// Expected outcome for one route. onHost stands for either host flag, and the test also requires
// localPreparation to be its opposite.
struct Road
{
    const char* name;
    RoadInput input;
    bool writesDataFile;
    bool noOdbcExtract;
    bool onHost;
    Finish finish;
};

// Builds a RoadInput from an action word. "process" sets both extract and load; "scriptexec" sets
// the script-run flag, as scriptRun does; "export" sets only the export flag. Any other word sets
// none of them. The word is matched exactly, so case matters.
RoadInput Input(int objectType, const char* loadType, const char* source, const char* script, int target,
                const char* action, bool scriptRun = false, bool fileLoad = false, bool processScript = false)
{
    RoadInput input;
    input.objectType = objectType;
    input.loadType = loadType;
    input.sourceConnectionType = source;
    input.scriptConnectionType = script;
    // The target is given as a plain number and cast to the DatabaseType enumeration.
    input.targetKind = static_cast<Quorvelant::DatabaseType>(target);
    const std::string run = action;
    input.isExtract = run == "extract" || run == "process";
    input.isLoad = run == "load" || run == "process";
    input.isExport = run == "export";
    input.isScriptRun = scriptRun || run == "scriptexec";
    input.isFileLoad = fileLoad;
    input.isProcessScript = processScript;
    return input;
}
} // namespace

TEST(RoadPlan, PrincipalRoads)
{
    // Rows with target 11 finish with PdwLoad only for loads. Extracts finish Completed whatever
    // the target, and a Unix-host file load into target 4 writes no data file.
    const Road roads[] = {
        {"file load from a Windows file into PDW", Input(8, "F", "W", "W", 11, "load", false, true), false, true, false,
         Finish::PdwLoad},
        {"script load from a Windows file into PDW", Input(8, "S", "W", "W", 11, "load", true), false, true, false,
         Finish::PdwLoad},
        {"native load from a Unix host into PDW", Input(8, "N", "U", "", 11, "load"), true, true, true,
         Finish::PdwLoad},
        {"native ODBC load into Oracle", Input(8, "N", "O", "", 5, "load"), true, false, false, Finish::NativeLoad},
        {"native ODBC process into SQL Server", Input(8, "N", "D", "", 2, "process"), true, false, false,
         Finish::NativeLoad},
        {"retro copy into Teradata", Input(22, "", "O", "", 4, "load"), true, false, false, Finish::NativeLoad},
        {"native load from a Hadoop host into DB2", Input(8, "N", "H", "", 3, "load"), true, true, true,
         Finish::NativeLoad},
        {"file load from a Windows file into SQL Server", Input(8, "F", "W", "W", 2, "load", false, true), true, true,
         false, Finish::NativeLoad},
        {"file load on a Unix host into Oracle", Input(8, "F", "U", "U", 5, "load", false, true), true, true, true,
         Finish::NativeLoad},
        {"file load on a Unix host into Teradata", Input(8, "F", "U", "U", 4, "load", false, true), false, true, true,
         Finish::Completed},
        {"script load on a Unix host into SQL Server", Input(8, "S", "O", "U", 2, "load", true), false, false, true,
         Finish::Completed},
        {"host script", Input(3, "", "U", "U", 4, "scriptexec"), false, true, true, Finish::Completed},
        {"process script", Input(6, "", "O", "H", 4, "load", false, false, true), false, false, true,
         Finish::Completed},
        {"extract of a native load table", Input(8, "N", "O", "", 4, "extract"), true, false, false, Finish::Completed},
        {"extract into PDW from ODBC", Input(8, "N", "O", "", 11, "extract"), true, false, false, Finish::Completed},
        {"script load whose script is on Windows", Input(8, "S", "O", "W", 4, "load", true), false, false, false,
         Finish::Completed},
        {"file load whose script is on Windows", Input(8, "F", "W", "W", 6, "load", false, true), false, true, false,
         Finish::Completed},
    };
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        const RoadPlan plan = PlanRoad(road.input);
        EXPECT_EQ(plan.writesDataFile, road.writesDataFile);
        EXPECT_EQ(plan.noOdbcExtract, road.noOdbcExtract);
        // Either host flag satisfies onHost, so a row need not say which host it means.
        EXPECT_EQ(plan.sourceOnUnixHost || plan.scriptOnUnixHost, road.onHost);
        EXPECT_EQ(plan.localPreparation, !road.onHost);
        EXPECT_EQ(plan.finish, road.finish);
    }
}

TEST(RoadPlan, HostFlags)
{
    // A script connection on a host counts only for roads that run a script.
    EXPECT_FALSE(PlanRoad(Input(8, "N", "O", "U", 4, "load")).scriptOnUnixHost);
    // An export of object type 13 counts its "U" script connection as being on the host. A native
    // load with the same script connection does not.
    EXPECT_TRUE(PlanRoad(Input(13, "", "O", "U", 7, "export")).scriptOnUnixHost);
    const RoadPlan hadoop = PlanRoad(Input(8, "N", "H", "", 4, "load"));
    // An "H" source sets the Hadoop flag, also counts as a Unix host, and skips ODBC extraction.
    EXPECT_TRUE(hadoop.sourceOnHadoop && hadoop.sourceOnUnixHost && hadoop.noOdbcExtract);
}
