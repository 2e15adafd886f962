// The create pairs of the olap folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/olap/CubeDbTableDb2.h"
#include "DaoLib/olap/CubeDbTableOracle.h"
#include "DaoLib/olap/CubeDbTableSqlServer.h"
#include "DaoLib/olap/CubeDbTableTeradata.h"
#include "DaoLib/olap/CubeDimTable.h"
#include "DaoLib/olap/CubeHieTable.h"
#include "DaoLib/olap/CubeTabTable.h"
#include "DaoLib/olap/OlapCubeActTable.h"
#include "DaoLib/olap/OlapCubeDimTable.h"
#include "DaoLib/olap/OlapDbTableDb2.h"
#include "DaoLib/olap/OlapDbTableOracle.h"
#include "DaoLib/olap/OlapDbTableSqlServer.h"
#include "DaoLib/olap/OlapDbTableTeradata.h"
#include "DaoLib/olap/OlapDimAttTable.h"
#include "DaoLib/olap/OlapDimHieTable.h"
#include "DaoLib/olap/OlapMgpMeaTableDb2.h"
#include "DaoLib/olap/OlapMgpMeaTableOracle.h"
#include "DaoLib/olap/OlapMgpMeaTableSqlServer.h"
#include "DaoLib/olap/OlapMgpMeaTableTeradata.h"
#include "DaoLib/olap/OlapMgpTable.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_olap
// Selects the olap area for definition here. DAO_BY_DATABASE(OlapMgpMea), for example, expands to
// Variants of the four OlapMgpMea classes included above.
#define DAO_AREA_olap DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
