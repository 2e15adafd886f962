// The create pairs of the sourcemapping folder (CreatePairs.def).
#include "DaoLib/factory/CreatePairDefinitions.h"
#include "DaoLib/sourcemapping/InsertImportedSourceMappingsJoin.h"
#include "DaoLib/sourcemapping/SourceMappingAttTable.h"
#include "DaoLib/sourcemapping/SourceMappingAttVTable.h"
#include "DaoLib/sourcemapping/SourceMappingColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingColTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingColVTable.h"
#include "DaoLib/sourcemapping/SourceMappingEntityJoin.h"
#include "DaoLib/sourcemapping/SourceMappingListJoin.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingParentColTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingParentJoin.h"
#include "DaoLib/sourcemapping/SourceMappingParentTabTable.h"
#include "DaoLib/sourcemapping/SourceMappingProceduresJoin.h"
#include "DaoLib/sourcemapping/SourceMappingSourceCol.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingTabVTable.h"
#include "DaoLib/sourcemapping/SourceMappingWithParentColJoin.h"
#include "DaoLib/sourcemapping/SourceMappingXatTable.h"
#include "DaoLib/sourcemapping/SourceMappingXatVTable.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoin.h"

namespace Quorvelant
{
using namespace Dao;

#undef DAO_AREA_sourcemapping
// Only the sourcemapping area is given DAO_DEFINE_CREATE_PAIR in this file, so the include below
// expands that area's entries of CreatePairs.def here; the other area macros are left as they are.
// The #undef first drops any earlier definition of the name, because redefining a macro with
// another body is ill-formed. The expansion sits in namespace Quorvelant with Dao's names pulled
// in by the using-directive, so it can name the table and join classes from the headers above
// without qualification.
#define DAO_AREA_sourcemapping DAO_DEFINE_CREATE_PAIR
#include "DaoLib/factory/CreatePairs.def"
} // namespace Quorvelant
