// The create pairs of the stage folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/stage/ApplicationObjectTableDb2.h"
#include "DaoLib/stage/ApplicationObjectTableOracle.h"
#include "DaoLib/stage/ApplicationObjectTableSqlServer.h"
#include "DaoLib/stage/ApplicationObjectTableTeradata.h"
#include "DaoLib/stage/DbcTargetTableDb2.h"
#include "DaoLib/stage/DbcTargetTableOracle.h"
#include "DaoLib/stage/DbcTargetTableSqlServer.h"
#include "DaoLib/stage/DbcTargetTableTeradata.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableDb2.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableOracle.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableSqlServer.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableTeradata.h"
#include "DaoLib/stage/StageColNames.h"
#include "DaoLib/stage/StageColSourceTables.h"
#include "DaoLib/stage/StageColTableDb2.h"
#include "DaoLib/stage/StageColTableOracle.h"
#include "DaoLib/stage/StageColTableSqlServer.h"
#include "DaoLib/stage/StageColTableTeradata.h"
#include "DaoLib/stage/StageTabKeys.h"
#include "DaoLib/stage/StageTabTableDb2.h"
#include "DaoLib/stage/StageTabTableOracle.h"
#include "DaoLib/stage/StageTabTableSqlServer.h"
#include "DaoLib/stage/StageTabTableTeradata.h"
#include "DaoLib/stage/TableAttributesTable.h"
#include "DaoLib/stage/TableAttributesVTable.h"
#include "DaoLib/stage/TableJoinsTable.h"
#include "DaoLib/stage/TableSpaceTable.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_stage
// The stage area is switched to DAO_DEFINE_CREATE_PAIR just before CreatePairs.def is included, so
// its entries expand in this translation unit with the stage headers above in view. Because the
// #undef comes first, the definition holds even if the name was defined before. The
// using-directive lets the expansion refer to classes of Quorvelant::Dao without the Dao prefix.
#define DAO_AREA_stage DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
