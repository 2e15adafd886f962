// The create pairs of the organisation folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/organisation/ObjCheckoutTable.h"
#include "DaoLib/organisation/ObjGenTextTable.h"
#include "DaoLib/organisation/ObjGenTextTableTeradata.h"
#include "DaoLib/organisation/ObjGroupTableDb2.h"
#include "DaoLib/organisation/ObjGroupTableOracle.h"
#include "DaoLib/organisation/ObjGroupTableSqlServer.h"
#include "DaoLib/organisation/ObjGroupTableTeradata.h"
#include "DaoLib/organisation/ObjIndexColTableDb2.h"
#include "DaoLib/organisation/ObjIndexColTableOracle.h"
#include "DaoLib/organisation/ObjIndexColTableSqlServer.h"
#include "DaoLib/organisation/ObjIndexColTableTeradata.h"
#include "DaoLib/organisation/ObjProjectTableDb2.h"
#include "DaoLib/organisation/ObjProjectTableOracle.h"
#include "DaoLib/organisation/ObjProjectTableSqlServer.h"
#include "DaoLib/organisation/ObjProjectTableTeradata.h"
#include "DaoLib/organisation/ObjSourceMappingTemLinkTable.h"
#include "DaoLib/organisation/ObjTableTemLinkTable.h"
#include "DaoLib/organisation/ObjVersionsTableDb2.h"
#include "DaoLib/organisation/ObjVersionsTableOracle.h"
#include "DaoLib/organisation/ObjVersionsTableSqlServer.h"
#include "DaoLib/organisation/ObjVersionsTableTeradata.h"
#include "DaoLib/organisation/ProGroMapTable.h"
#include "DaoLib/organisation/UserAdmTableDb2.h"
#include "DaoLib/organisation/UserAdmTableOracle.h"
#include "DaoLib/organisation/UserAdmTableSqlServer.h"
#include "DaoLib/organisation/UserAdmTableTeradata.h"
#include "DaoLib/organisation/UserLoginTableOracle.h"
#include "DaoLib/organisation/UserLoginTableSqlServer.h"
#include "DaoLib/organisation/UserLoginTableTeradata.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_organisation
// Selects the organisation area for definition here, after the #undef that avoids a clashing
// redefinition. A family written as DAO_BY_DATABASE(UserAdm) names UserAdmSqlServer, UserAdmDb2,
// UserAdmTeradata and UserAdmOracle. Each must be declared by the headers above for the
// definitions in this unit to compile.
#define DAO_AREA_organisation DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
