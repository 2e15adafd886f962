// The create pairs of the attributes folder (CreatePairs.def).
#include "DaoLib/attributes/AppTableDb2.h"
#include "DaoLib/attributes/AppTableOracle.h"
#include "DaoLib/attributes/AppTableSqlServer.h"
#include "DaoLib/attributes/AppTableTeradata.h"
#include "DaoLib/attributes/ColumnAttributesTableDb2.h"
#include "DaoLib/attributes/ColumnAttributesTableOracle.h"
#include "DaoLib/attributes/ColumnAttributesTableSqlServer.h"
#include "DaoLib/attributes/ColumnAttributesTableTeradata.h"
#include "DaoLib/attributes/ColumnRelationshipTable.h"
#include "DaoLib/attributes/DssParameterTable.h"
#include "DaoLib/attributes/MetaTabColsDb2.h"
#include "DaoLib/attributes/MetaTabColsOracle.h"
#include "DaoLib/attributes/MetaTabColsSqlServer.h"
#include "DaoLib/attributes/MetaTabColsTeradata.h"
#include "DaoLib/attributes/ObjectAttributesTableDb2.h"
#include "DaoLib/attributes/ObjectAttributesTableOracle.h"
#include "DaoLib/attributes/ObjectAttributesTableSqlServer.h"
#include "DaoLib/attributes/ObjectAttributesTableTeradata.h"
#include "DaoLib/attributes/ObjectAttributesVTable.h"
#include "DaoLib/attributes/UIConfigurationsTableDb2.h"
#include "DaoLib/attributes/UIConfigurationsTableOracle.h"
#include "DaoLib/attributes/UIConfigurationsTableSqlServer.h"
#include "DaoLib/attributes/UIConfigurationsTableTeradata.h"
#include "DaoLib/attributes/ViewReplTable.h"
#include "DaoLib/attributes/ViewTabTable.h"
#include "DaoLib/attributes/ZulCliAuditLogTableDb2.h"
#include "DaoLib/attributes/ZulCliAuditLogTableOracle.h"
#include "DaoLib/attributes/ZulCliAuditLogTableSqlServer.h"
#include "DaoLib/attributes/ZulCliAuditLogTableTeradata.h"
#include "DaoLib/factory/CreatePairDefinitions.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_attributes
// The #undef comes first because redefining a macro with a different body is ill-formed. Mapping
// this folder's area to DAO_DEFINE_CREATE_PAIR before including CreatePairs.def defines this
// folder's create pairs in this unit. An entry written as DAO_BY_DATABASE(AppTable) names
// AppTableSqlServer, AppTableDb2, AppTableTeradata and AppTableOracle. All four must therefore be
// declared here, which is why the headers come in sets of four per name.
#define DAO_AREA_attributes DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
