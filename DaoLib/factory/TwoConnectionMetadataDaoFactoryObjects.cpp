// The create pairs of the objects folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/objects/LoadTabTable.h"
#include "DaoLib/objects/MetaAdminTable.h"
#include "DaoLib/objects/MetaDbFunctionsTableDb2.h"
#include "DaoLib/objects/MetaDbFunctionsTableOracle.h"
#include "DaoLib/objects/MetaDbFunctionsTableSqlServer.h"
#include "DaoLib/objects/MetaDbFunctionsTableTeradata.h"
#include "DaoLib/objects/MetaNamesTable.h"
#include "DaoLib/objects/MetaTable.h"
#include "DaoLib/objects/MetaTablesTable.h"
#include "DaoLib/objects/ObjColumnsTableDb2.h"
#include "DaoLib/objects/ObjColumnsTableOracle.h"
#include "DaoLib/objects/ObjColumnsTableSqlServer.h"
#include "DaoLib/objects/ObjColumnsTableTeradata.h"
#include "DaoLib/objects/ObjObjectTableDb2.h"
#include "DaoLib/objects/ObjObjectTableOracle.h"
#include "DaoLib/objects/ObjObjectTableSqlServer.h"
#include "DaoLib/objects/ObjObjectTableTeradata.h"
#include "DaoLib/objects/ObjProMapTable.h"
#include "DaoLib/objects/ObjTableTable.h"
#include "DaoLib/objects/ObjTypeTable.h"
#include "DaoLib/objects/SysColumnsTableDb2.h"
#include "DaoLib/objects/SysColumnsTableOracle.h"
#include "DaoLib/objects/SysColumnsTableSqlServer.h"
#include "DaoLib/objects/SysColumnsTableTeradata.h"
#include "DaoLib/objects/VersionSequenceTableDb2.h"
#include "DaoLib/objects/VersionSequenceTableOracle.h"
#include "DaoLib/objects/VersionSequenceTableSqlServer.h"
#include "DaoLib/objects/VersionSequenceTableTeradata.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_objects
// Selects the objects area for definition here, after the #undef that avoids a clashing
// redefinition. A family named through DAO_BY_DATABASE, such as ObjColumnsTable, needs all four of
// its repository classes declared. Creating such a family on any other repository type picks
// Unsupported.
#define DAO_AREA_objects DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
