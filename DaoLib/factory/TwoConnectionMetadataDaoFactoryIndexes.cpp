// The create pairs of the indexes folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/indexes/IndexColTableDb2.h"
#include "DaoLib/indexes/IndexColTableOracle.h"
#include "DaoLib/indexes/IndexColTableSqlServer.h"
#include "DaoLib/indexes/IndexColTableTeradata.h"
#include "DaoLib/indexes/IndexColVTableDb2.h"
#include "DaoLib/indexes/IndexColVTableOracle.h"
#include "DaoLib/indexes/IndexColVTableSqlServer.h"
#include "DaoLib/indexes/IndexColVTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderTableDb2.h"
#include "DaoLib/indexes/IndexHeaderTableOracle.h"
#include "DaoLib/indexes/IndexHeaderTableSqlServer.h"
#include "DaoLib/indexes/IndexHeaderTableTeradata.h"
#include "DaoLib/indexes/IndexHeaderVTableDb2.h"
#include "DaoLib/indexes/IndexHeaderVTableOracle.h"
#include "DaoLib/indexes/IndexHeaderVTableSqlServer.h"
#include "DaoLib/indexes/IndexHeaderVTableTeradata.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_indexes
// Selects the indexes area for definition here. DAO_BY_DATABASE(IndexColVTable), for example,
// names the four IndexColVTable classes included above, one per repository type.
#define DAO_AREA_indexes DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
