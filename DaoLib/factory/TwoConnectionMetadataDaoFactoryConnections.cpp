// The create pairs of the connections folder (CreatePairs.def).
#include "DaoLib/connections/AllExtendedPropertyScopesJoin.h"
#include "DaoLib/connections/DatabaseTypeAttributesTable.h"
#include "DaoLib/connections/DbcConnectTable.h"
#include "DaoLib/connections/DbcDefaultTemplateTable.h"
#include "DaoLib/connections/EngineEditionTableSqlServer.h"
#include "DaoLib/connections/ExtPropDefScopeJoin.h"
#include "DaoLib/connections/ExtPropDefScopeTable.h"
#include "DaoLib/connections/ExtPropDefTableDb2.h"
#include "DaoLib/connections/ExtPropDefTableOracle.h"
#include "DaoLib/connections/ExtPropDefTableSqlServer.h"
#include "DaoLib/connections/ExtPropDefTableTeradata.h"
#include "DaoLib/connections/ExtPropScopeTable.h"
#include "DaoLib/connections/ExtPropValueJoin.h"
#include "DaoLib/connections/ExtPropValueTable.h"
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoin.h"
#include "DaoLib/connections/MetaDocTable.h"
#include "DaoLib/connections/MetaWizardNameTableDb2.h"
#include "DaoLib/connections/MetaWizardNameTableOracle.h"
#include "DaoLib/connections/MetaWizardNameTableSqlServer.h"
#include "DaoLib/connections/MetaWizardNameTableTeradata.h"
#include "DaoLib/connections/MetaWizardSetTableDb2.h"
#include "DaoLib/connections/MetaWizardSetTableOracle.h"
#include "DaoLib/connections/MetaWizardSetTableSqlServer.h"
#include "DaoLib/connections/MetaWizardSetTableTeradata.h"
#include "DaoLib/connections/MetaWizardTypeTableDb2.h"
#include "DaoLib/connections/MetaWizardTypeTableOracle.h"
#include "DaoLib/connections/MetaWizardTypeTableSqlServer.h"
#include "DaoLib/connections/MetaWizardTypeTableTeradata.h"
#include "DaoLib/connections/OrphanExtPropDefScopesJoin.h"
#include "DaoLib/factory/CreatePairDefinitions.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_connections
// Same scheme as the other area units, for the connections area. The #undef avoids a clashing
// redefinition. An entry such as DAO_BY_DATABASE(MetaWizardName) expands to Variants of
// MetaWizardNameSqlServer, MetaWizardNameDb2, MetaWizardNameTeradata and MetaWizardNameOracle,
// with Unsupported for any other type. Each of those classes must therefore be declared by the
// headers above.
#define DAO_AREA_connections DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
