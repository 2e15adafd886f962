/*
 * Checks every create pair the metadata DAO factory lists, for each recorded repository type, and
 * the rules of the statement pool behind the pooled creates. AllPairs expands the factory's own
 * list into CreatePair records, each holding type-erased wrappers for the plain and the pooled
 * create, the expected class per type from ClassesOf, and the pair's pooling mode. CheckCreate and
 * CheckCreatePooled build through those wrappers, compare the built object's class with the
 * expected one, and use Holds to see that the object shares the statement it was meant to get. The
 * later tests pin down the pool: each pooled object gets its own connection and statement, and a
 * pair returns for reuse only once both its lease and its object are gone.
 */
#include "../../fixtures/repository/TestRepository.h"
#include "../EngineConnections.h"
#include "../RecordingStatement.h"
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
#include "DaoLib/factory/RepositoryVariants.h"
#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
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
#include "DaoLib/lineage/AllStageColumnRelationshipsJoin.h"
#include "DaoLib/lineage/ArtificialKeyJoin.h"
#include "DaoLib/lineage/BasicColumnInfo.h"
#include "DaoLib/lineage/CollectAutoAddJoins.h"
#include "DaoLib/lineage/ColumnRelationshipStageColJoin.h"
#include "DaoLib/lineage/DataTypeMappingByConnectionJoin.h"
#include "DaoLib/lineage/DataVaultRelationshipJoin.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinDb2.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinOracle.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinSqlServer.h"
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinTeradata.h"
#include "DaoLib/lineage/GetColumnsJoin.h"
#include "DaoLib/lineage/GetConnectionDbTypeFromTargetKeyJoin.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnDb2.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnOracle.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnSqlServer.h"
#include "DaoLib/lineage/GetDerivedKeyAndColumnTeradata.h"
#include "DaoLib/lineage/GetExternalTableSources.h"
#include "DaoLib/lineage/GetExternalTargetsJoin.h"
#include "DaoLib/lineage/GetScriptLineContainingObjectJoin.h"
#include "DaoLib/lineage/GetSourceColumnJoin.h"
#include "DaoLib/lineage/GetSourceTableJoin.h"
#include "DaoLib/lineage/GetTableSources.h"
#include "DaoLib/lineage/HieHeaderTable.h"
#include "DaoLib/lineage/HieLinkTable.h"
#include "DaoLib/lineage/IsTemplateLockedForEditJoin.h"
#include "DaoLib/lineage/JoinColTable.h"
#include "DaoLib/lineage/JoinTabTable.h"
#include "DaoLib/lineage/LandingTableConnectionInfoJoin.h"
#include "DaoLib/lineage/ListJobsContainingObjectNameJoin.h"
#include "DaoLib/lineage/ListLoadTablesLoadingFromDwJoin.h"
#include "DaoLib/lineage/ListLoadTablesWithAConnectionJoin.h"
#include "DaoLib/lineage/ListObjectsAndProjectsJoin.h"
#include "DaoLib/lineage/ListOlapCubeMeasuresWithNameJoin.h"
#include "DaoLib/lineage/ListOlapDimAttribSourcesWithNameJoin.h"
#include "DaoLib/lineage/ListScriptsContainingObjectJoin.h"
#include "DaoLib/lineage/ScriptWithScriptLanguageJoin.h"
#include "DaoLib/lineage/ShortNameJoin.h"
#include "DaoLib/lineage/StageColColumnRelationshipJoin.h"
#include "DaoLib/lineage/TaskAndJobControlJoin.h"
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
#include "DaoLib/procedures/ProHeaderTableDb2.h"
#include "DaoLib/procedures/ProHeaderTableOracle.h"
#include "DaoLib/procedures/ProHeaderTableSqlServer.h"
#include "DaoLib/procedures/ProHeaderTableTeradata.h"
#include "DaoLib/procedures/ProLineTable.h"
#include "DaoLib/procedures/ProLineTableTeradata.h"
#include "DaoLib/procedures/ScrHeaderTableDb2.h"
#include "DaoLib/procedures/ScrHeaderTableOracle.h"
#include "DaoLib/procedures/ScrHeaderTableSqlServer.h"
#include "DaoLib/procedures/ScrHeaderTableTeradata.h"
#include "DaoLib/procedures/ScrLineTable.h"
#include "DaoLib/procedures/TemHeaderTableDb2.h"
#include "DaoLib/procedures/TemHeaderTableOracle.h"
#include "DaoLib/procedures/TemHeaderTableSqlServer.h"
#include "DaoLib/procedures/TemHeaderTableTeradata.h"
#include "DaoLib/procedures/TemLineTable.h"
#include "DaoLib/scheduler/WrkAuditLogTable.h"
#include "DaoLib/scheduler/WrkDependencyTable.h"
#include "DaoLib/scheduler/WrkErrorLogTable.h"
#include "DaoLib/scheduler/WrkJobCtrlTable.h"
#include "DaoLib/scheduler/WrkJobDependencyTableDb2.h"
#include "DaoLib/scheduler/WrkJobDependencyTableOracle.h"
#include "DaoLib/scheduler/WrkJobDependencyTableSqlServer.h"
#include "DaoLib/scheduler/WrkJobDependencyTableTeradata.h"
#include "DaoLib/scheduler/WrkJobRunTable.h"
#include "DaoLib/scheduler/WrkJobThreadTableDb2.h"
#include "DaoLib/scheduler/WrkJobThreadTableOracle.h"
#include "DaoLib/scheduler/WrkJobThreadTableSqlServer.h"
#include "DaoLib/scheduler/WrkJobThreadTableTeradata.h"
#include "DaoLib/scheduler/WrkMonJobTable.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableDb2.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableOracle.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableSqlServer.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableTeradata.h"
#include "DaoLib/scheduler/WrkTaskScrLineTable.h"
#include "DaoLib/scripts/ScriptLanguageTableDb2.h"
#include "DaoLib/scripts/ScriptLanguageTableOracle.h"
#include "DaoLib/scripts/ScriptLanguageTableSqlServer.h"
#include "DaoLib/scripts/ScriptLanguageTableTeradata.h"
#include "DaoLib/scripts/ScriptLanguageUsageJoin.h"
#include "DaoLib/scripts/ScriptProcRunnerTable.h"
#include "DaoLib/sourcemapping/InsertImportedSourceMappingsJoin.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableTeradata.h"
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
#include "DaoLib/sourcemapping/SourceMappingXatTableDb2.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableOracle.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableSqlServer.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableTeradata.h"
#include "DaoLib/sourcemapping/SourceMappingXatVTable.h"
#include "DaoLib/sourcemapping/TasksForObjectAndSourceMappingsJoin.h"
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
#include "OdbcBridgeCommonLib/Architecture.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/Connection.h"
#include "rdbms/Environment.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// The error every create must raise when the factory has no class for the repository type; both
// checks compare it with what ErrorOf reports for the call.
const std::string UnsupportedText = "Unsupported metadata repository type";
// The types EveryPairOnEveryRepositoryType builds a factory for: the four specific numbers and 0,
// which the entries use for any other type.
const std::vector<int> RepositoryTypes{0, 2, 3, 4, 5};

// The class each repository type gets; a type that is not listed gets the error.
using Classes = std::map<int, const std::type_info*>;

// An entry's classes by the numbers the engine records for the repository types: SQL Server 2, DB2 3,
// Teradata 4, Oracle 5, and 0 for any other type.
template <class SqlServer, class Db2, class Teradata, class Oracle, class Other>
Classes ClassesOf(Variants<SqlServer, Db2, Teradata, Oracle, Other>)
{
    // Holds only the types that have a class, so looking up a type whose variant is Unsupported
    // finds nothing and the checks then expect the error.
    Classes classes;
    // A template lambda, so one helper takes each variant type. The type travels in an empty
    // std::type_identity tag, so no object of the class is ever made here.
    const auto add = [&classes]<class Class>(int type, std::type_identity<Class>) {
        // Decided at compile time: an Unsupported variant adds no entry at all, rather than an
        // entry naming Unsupported.
        if constexpr (!std::is_same_v<Class, Unsupported>)
            classes[type] = &typeid(Class);
    };
    // The parameter positions decide the numbers: the first variant goes to 2, then 3, 4 and 5,
    // and the last to 0. Swapping two variants in an entry changes which type expects which class.
    add(2, std::type_identity<SqlServer>{});
    add(3, std::type_identity<Db2>{});
    add(4, std::type_identity<Teradata>{});
    add(5, std::type_identity<Oracle>{});
    add(0, std::type_identity<Other>{});
    return classes;
}

// The variants of the families that pick their class themselves.
template <class Family>
struct FamilyVariants;
// Gives each family named below a FamilyVariants specialization holding its DAO_BY_DATABASE
// variants. The primary template is only declared, so a ChosenByFamily entry for a family without
// a line here fails to compile.
#define FAMILY_VARIANTS(family)                                                                                        \
    template <>                                                                                                        \
    struct FamilyVariants<family>                                                                                      \
    {                                                                                                                  \
        using Type = DAO_BY_DATABASE(family);                                                                          \
    };
FAMILY_VARIANTS(SourceMappingAttTable)
FAMILY_VARIANTS(SourceMappingColTable)
FAMILY_VARIANTS(SourceMappingTabTable)
FAMILY_VARIANTS(SourceMappingXatTable)
#undef FAMILY_VARIANTS

template <class Family>
Classes ClassesOf(ChosenByFamily<Family>)
{
    // Resolves the family to its variants and reuses the mapping above, so both kinds of entry
    // yield the same kind of map.
    return ClassesOf(typename FamilyVariants<Family>::Type{});
}

// What a create wrapper returns: the built object with its interface type erased, together with
// its class for comparison.
struct Made
{
    // Keeps a share of the object, so Holds can later drop that share and watch the statement's
    // count.
    std::shared_ptr<const void> object;
    // The class of the object itself, taken before the interface type is erased.
    const std::type_info* type;
};

// One entry of the factory's list. Both create methods are wrapped, so every entry has the same
// type whatever its interface.
struct CreatePair
{
    std::string name;
    std::function<Made(MetadataDaoFactory&, const std::shared_ptr<Rdbms::IStatement>&)> create;
    std::function<Made(MetadataDaoFactory&, Rdbms::ConnectionStatementLease&)> createPooled;
    // The expected class for each repository type; a type that is absent means the create must
    // fail.
    Classes classes;
    // How the pooled create treats its lease, which decides the path CheckCreatePooled takes.
    Pooled pooled;
};

// Turns a pair of member-function pointers with one interface into type-erased wrappers. Both
// lambdas copy the pointers and made, so the record stays usable after this call returns.
template <class Interface>
CreatePair Pair(std::string name,
                std::shared_ptr<Interface> (MetadataDaoFactory::*create)(const std::shared_ptr<Rdbms::IStatement>&),
                std::shared_ptr<Interface> (MetadataDaoFactory::*createPooled)(Rdbms::ConnectionStatementLease&),
                Classes classes, Pooled pooled)
{
    const auto made = [](const std::shared_ptr<Interface>& object) {
        // typeid on the referenced object reports its most-derived class when Interface is
        // polymorphic, rather than the interface itself.
        const Interface& created = *object;
        return Made{object, &typeid(created)};
    };
    return {std::move(name),
            [=](MetadataDaoFactory& factory, const std::shared_ptr<Rdbms::IStatement>& statement) {
                // Calls the factory's plain create with the given statement through the member
                // pointer.
                return made((factory.*create)(statement));
            },
            [=](MetadataDaoFactory& factory, Rdbms::ConnectionStatementLease& lease) {
                return made((factory.*createPooled)(lease));
            },
            std::move(classes), pooled};
}

// Every create pair of the factory, from the factory's own list.
const std::vector<CreatePair>& AllPairs()
{
    // Built once, on the first call. Each DAO_CREATE_PAIR line of the included list expands to one
    // Pair call: name is pasted onto Create and CreatePooled to pick the methods, the variant type
    // after it is value-initialized as a tag for ClassesOf, and pooled names a Pooled enumerator.
    // Each expansion ends with a comma, which the brace list accepts.
    static const std::vector<CreatePair> Pairs{
#define DAO_CREATE_PAIR(area, name, interface, pooled, ...)                                                            \
    Pair<interface>(#name, &MetadataDaoFactory::Create##name, &MetadataDaoFactory::CreatePooled##name,                 \
                    ClassesOf(__VA_ARGS__{}), Pooled::pooled),
#include "DaoLib/factory/CreatePairs.def"
    };
    return Pairs;
}

// Whether the object holds the statement: dropping it drops a share of the statement.
bool Holds(std::shared_ptr<const void>& object, const std::shared_ptr<Rdbms::IStatement>& statement)
{
    // Counts the statement's shares before and after dropping this object. It resets the caller's
    // pointer, so it works once per object, and the count drops only if this was the last owner of
    // the object.
    const long before = statement.use_count();
    object.reset();
    return statement.use_count() < before;
}

class CreatePairsTest : public testing::Test
{
protected:
    // Runs once, before the suite's first test.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    void SetUp() override
    {
        // Created in this order because the engine connects to the repository's data source and
        // the factory comes from the engine.
        repository = std::make_unique<TestRepository>("CreatePairsTest");
        engine = std::make_unique<EngineConnections>(repository->DataSource());
        // The fixture's own factory uses type 4; every test but the first uses it directly.
        factory = MakeFactory(4);
    }

    // Releases the objects in reverse order of creation, factory first and repository last, before
    // the fixture itself is destroyed.
    void TearDown() override
    {
        factory.reset();
        engine.reset();
        repository.reset();
    }

    // As the engine records the repository when it connects; PostgreSQL stands in for every type.
    std::unique_ptr<TwoConnectionMetadataDaoFactory> MakeFactory(int type) const
    {
        // Records the connection settings with the repository type under test; every other
        // argument is the same for every type.
        SetMetadataConnection(repository->DataSource().c_str(), "postgres", "unused", "yvdmeta",
                              TestRepository::SchemaPrefix().c_str(), "postgres", type, Architecture64);
        // Made after the settings are recorded, from the engine's connections.
        return engine->MakeFactory();
    }

    std::unique_ptr<TestRepository> repository;
    std::unique_ptr<EngineConnections> engine;
    std::unique_ptr<TwoConnectionMetadataDaoFactory> factory;
};

// Both operations of a pair: the class of the repository's type, or the error and nothing built.
void CheckCreate(MetadataDaoFactory& factory, const CreatePair& pair, const std::type_info* expected)
{
    // Its use count starts at 1, held only here, which is the baseline both branches below measure
    // against.
    const auto given = std::make_shared<RecordingStatement>();
    if (!expected)
    {
        // On an unsupported type the create must fail with the error and keep no share of the
        // statement, so the count is still 1 afterwards.
        EXPECT_EQ(ErrorOf([&] { pair.create(factory, given); }), UnsupportedText);
        EXPECT_EQ(given.use_count(), 1);
        return;
    }
    Made made = pair.create(factory, given);
    // Compares type names rather than type_info objects, so a mismatch prints both names.
    EXPECT_EQ(made.type->name(), expected->name());
    EXPECT_TRUE(Holds(made.object, given)) << "the object shares the statement given";
}

// Checks the pooled create according to the pair's mode. FromPool returns in both of its branches,
// while NoLease and AsHeld with a supported type go on to the shared check at the end.
void CheckCreatePooled(TwoConnectionMetadataDaoFactory& factory, const CreatePair& pair, const std::type_info* expected)
{
    // Starts empty for every check; each case below decides whether the create or the test fills
    // it.
    Rdbms::ConnectionStatementLease lease;
    switch (pair.pooled)
    {
    // The create fills the empty lease itself from the pool.
    case Pooled::FromPool:
    {
        if (!expected)
        {
            EXPECT_EQ(ErrorOf([&] { pair.createPooled(factory, lease); }), UnsupportedText);
            EXPECT_TRUE(lease.GetStatement()) << "the lease is filled before the type is tested";
            return;
        }
        Made made = pair.createPooled(factory, lease);
        EXPECT_EQ(made.type->name(), expected->name());
        ASSERT_TRUE(lease.GetPool());
        // A count of one shows that the create took exactly one pair. It also requires that the
        // pairs of earlier checks on this factory were already returned, with their leases and
        // objects gone.
        EXPECT_EQ(lease.GetPool()->GetInUseCount(), 1u);
        EXPECT_TRUE(Holds(made.object, lease.GetStatement())) << "the object runs on the lease's statement";
        return;
    }
    // The create does not fill an empty lease.
    case Pooled::NoLease:
    {
        if (!expected)
        {
            EXPECT_EQ(ErrorOf([&] { pair.createPooled(factory, lease); }), UnsupportedText);
            // With no class for the type, the lease is left untouched.
            EXPECT_FALSE(lease.GetStatement());
            return;
        }
        // An empty lease stays empty: the object gets a statement of the first connection instead.
        EXPECT_EQ(pair.createPooled(factory, lease).type->name(), expected->name());
        EXPECT_FALSE(lease.GetStatement());
        EXPECT_FALSE(lease.GetPool());
        // Fills the lease by hand, so the shared check below can also test this mode with a lease
        // that already holds a pair.
        factory.LeasePooledStatement(lease);
        break;
    }
    // The test fills the lease first and goes straight to the shared check.
    case Pooled::AsHeld: factory.LeasePooledStatement(lease); break;
    }
    // A lease that holds a pair: the object shares its statement, and nothing more comes from the pool.
    const std::shared_ptr<Rdbms::IStatement> held = lease.GetStatement();
    Made made = pair.createPooled(factory, lease);
    EXPECT_EQ(made.type->name(), expected->name());
    // The lease keeps its pair: the create neither replaces nor releases it.
    EXPECT_EQ(lease.GetStatement(), held);
    EXPECT_EQ(lease.GetPool()->GetInUseCount(), 1u);
    EXPECT_TRUE(Holds(made.object, held));
}
} // namespace

// For each repository type a separate factory is made, and every pair is checked both ways on it;
// the fixture's own factory is not used here.
TEST_F(CreatePairsTest, EveryPairOnEveryRepositoryType)
{
    for (int type : RepositoryTypes)
    {
        // Lives until the next type, so all the checks of one type run on this factory.
        const auto typed = MakeFactory(type);
        for (const CreatePair& pair : AllPairs())
        {
            // Names the pair and the type in any failure from the checks below.
            SCOPED_TRACE(pair.name + " on repository type " + std::to_string(type));
            const auto found = pair.classes.find(type);
            // A type missing from the pair's map means the create must fail; for an Unsupported
            // variant this holds for both operations.
            const std::type_info* expected = found == pair.classes.end() ? nullptr : found->second;
            CheckCreate(*typed, pair, expected);
            CheckCreatePooled(*typed, pair, expected);
        }
    }
}

TEST_F(CreatePairsTest, PooledObjectsRunOnConnectionsOfTheirOwn)
{
    // Two separate empty leases, so each create takes its own pair.
    Rdbms::ConnectionStatementLease typesLease;
    Rdbms::ConnectionStatementLease joinsLease;
    const auto types = factory->CreatePooledObjTypeTable(typesLease);
    const auto joins = factory->CreatePooledJoinColTable(joinsLease);
    // A pooled object's connection is neither the engine's first connection nor the connection of
    // another pooled object.
    EXPECT_NE(typesLease.GetConnection(), engine->first);
    EXPECT_NE(typesLease.GetConnection(), joinsLease.GetConnection());

    IObjTypeTable::OptionalColumns values;
    values.description = L"Pooled";
    // Only the description is set, so the insert writes just that optional column. The direct
    // query then reads it back without going through the class.
    types->Insert(77, values);
    EXPECT_EQ(repository->Query("SELECT ot_description FROM qv_obj_type WHERE ot_type_key = 77"), "Pooled");

    // A row set open on one pooled object does not hold up the other.
    std::vector<std::wstring> descriptions;
    // The row set is still being read while the other object runs a query on its own connection
    // inside the loop.
    for (ObjTypeTableRow& row : types->GetByTypeKey(77))
    {
        EXPECT_FALSE(joins->HasAnyNonTransformationAggregateColumnsByObjKey(77));
        descriptions.push_back(Rdbms::WideColumnToWString(row.ot_description));
    }
    // The one row was read in full even though the nested queries ran during the read.
    EXPECT_EQ(descriptions, std::vector<std::wstring>{L"Pooled"});
}

TEST_F(CreatePairsTest, PooledTableAttributesNeedALeaseThatHoldsAStatement)
{
    Rdbms::ConnectionStatementLease empty;
    // This pooled create refuses an empty lease with its own message, unlike the FromPool creates,
    // which fill an empty lease.
    EXPECT_EQ(ErrorOf([&] { factory->CreatePooledTableAttributesTable(empty); }),
              "CreatePooledTableAttributesTable needs a lease that holds a statement");
    // The failed create took nothing from the pool, so the lease still has no pool.
    EXPECT_FALSE(empty.GetPool());
}

TEST_F(CreatePairsTest, PooledObjectsNeverShareAStatement)
{
    // One lease for several creates: each gives back the pair before it, while that pair's object lives on.
    Rdbms::ConnectionStatementLease lease;
    // The first object keeps its statement after the lease moves on.
    const auto first = factory->CreatePooledObjTypeTable(lease);
    const std::shared_ptr<Rdbms::IStatement> firstStatement = lease.GetStatement();
    // Reusing the lease gives back the first pair; because the first object still lives, the
    // create takes a different pair.
    const auto second = factory->CreatePooledCubeTabTable(lease);
    const std::shared_ptr<Rdbms::IStatement> secondStatement = lease.GetStatement();
    Rdbms::ConnectionStatementLease other;
    // A separate lease, while both earlier objects live, gets a third distinct pair.
    auto third = factory->CreatePooledObjTypeTable(other);
    EXPECT_NE(secondStatement, firstStatement);
    EXPECT_NE(other.GetStatement(), firstStatement);
    EXPECT_NE(other.GetStatement(), secondStatement);

    // A lease destroyed before its object: the pair goes back to the pool, but not to the next object.
    std::shared_ptr<Rdbms::IStatement> thirdStatement = other.GetStatement();
    // Assigning an empty lease gives back the third pair while the third object still runs on it.
    other = Rdbms::ConnectionStatementLease();
    Rdbms::ConnectionStatementLease next;
    // The freed pair is not handed out while the third object lives, so the fourth gets a
    // different statement.
    const auto fourth = factory->CreatePooledObjTypeTable(next);
    EXPECT_NE(next.GetStatement(), thirdStatement);
    EXPECT_NE(next.GetStatement(), firstStatement);

    // Once its object is gone, the pair is handed out again.
    third.reset();
    Rdbms::ConnectionStatementLease again;
    // With both the lease and the object of the third pair gone, the next create gets that pair
    // back. The test's own copy in thirdStatement does not hold it back.
    const auto fifth = factory->CreatePooledObjTypeTable(again);
    EXPECT_EQ(again.GetStatement(), thirdStatement);
}

TEST_F(CreatePairsTest, TenLivePooledObjectsExhaustThePool)
{
    // One lease for each pair the pool holds; each create takes one pair, and every object stays
    // alive in tables.
    std::vector<Rdbms::ConnectionStatementLease> leases(TwoConnectionMetadataDaoFactory::PoolCapacity);
    std::vector<std::shared_ptr<IObjTypeTable>> tables;
    for (auto& lease : leases)
        tables.push_back(factory->CreatePooledObjTypeTable(lease));
    Rdbms::ConnectionStatementLease eleventh;
    // With every pair taken, the next create fails and leaves its lease empty.
    EXPECT_EQ(ErrorOf([&] { factory->CreatePooledObjTypeTable(eleventh); }), "Connection statement pool is exhausted");
    EXPECT_FALSE(eleventh.GetStatement());

    // A lease given back while its object lives frees nothing; with the object gone too, its pair is reused.
    const std::shared_ptr<Rdbms::IStatement> returned = leases[3].GetStatement();
    // Giving back a lease while its object still lives leaves the pool full.
    leases[3] = Rdbms::ConnectionStatementLease();
    EXPECT_EQ(ErrorOf([&] { factory->CreatePooledObjTypeTable(eleventh); }), "Connection statement pool is exhausted");
    tables[3].reset();
    // Now that the object is gone too, the freed pair goes to the next create, and it is the same
    // statement the old lease held. Tables then holds one more entry than the pool's capacity.
    tables.push_back(factory->CreatePooledObjTypeTable(eleventh));
    EXPECT_EQ(eleventh.GetStatement(), returned);
}
