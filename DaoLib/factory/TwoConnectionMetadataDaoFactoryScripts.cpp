// The create pairs of the scripts folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/scripts/ScriptLanguageTableDb2.h"
#include "DaoLib/scripts/ScriptLanguageTableOracle.h"
#include "DaoLib/scripts/ScriptLanguageTableSqlServer.h"
#include "DaoLib/scripts/ScriptLanguageTableTeradata.h"
#include "DaoLib/scripts/ScriptLanguageUsageJoin.h"
#include "DaoLib/scripts/ScriptProcRunnerTable.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_scripts
// Maps the scripts area to DAO_DEFINE_CREATE_PAIR after clearing any earlier definition, so
// CreatePairs.def expands that area's entries here with Dao names in scope.
#define DAO_AREA_scripts DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
