/*
 * Declares the abstract factory that hands out the repository's table and join objects, each as a
 * shared pointer to its interface. In TwoConnectionMetadataDaoFactory, a plain CreateX picks the
 * class for the repository's database type, or lets a family class choose it. It then settles the
 * statement and builds the object with a context made from the repository. Its CreatePooledX calls
 * that CreateX through a member pointer to this interface; when the entry asks for it, a pooled
 * statement is first leased into the caller's lease, and the object is then recorded with that
 * statement.
 */
#pragma once

#include "DaoLib/attributes/IAppTable.h"
#include "DaoLib/attributes/IColumnAttributesTable.h"
#include "DaoLib/attributes/IColumnRelationshipTable.h"
#include "DaoLib/attributes/IDssParameterTable.h"
#include "DaoLib/attributes/IMetaTabCols.h"
#include "DaoLib/attributes/IObjectAttributesTable.h"
#include "DaoLib/attributes/IObjectAttributesVTable.h"
#include "DaoLib/attributes/IUIConfigurationsTable.h"
#include "DaoLib/attributes/IViewReplTable.h"
#include "DaoLib/attributes/IViewTabTable.h"
#include "DaoLib/attributes/IZulCliAuditLogTable.h"
#include "DaoLib/connections/IAllExtendedPropertyScopesJoin.h"
#include "DaoLib/connections/IDatabaseTypeAttributesTable.h"
#include "DaoLib/connections/IDbcConnectTable.h"
#include "DaoLib/connections/IDbcDefaultTemplateTable.h"
#include "DaoLib/connections/IEngineEditionTable.h"
#include "DaoLib/connections/IExtPropDefScopeJoin.h"
#include "DaoLib/connections/IExtPropDefScopeTable.h"
#include "DaoLib/connections/IExtPropDefTable.h"
#include "DaoLib/connections/IExtPropScopeTable.h"
#include "DaoLib/connections/IExtPropValueJoin.h"
#include "DaoLib/connections/IExtPropValueTable.h"
#include "DaoLib/connections/IListDefinedExtendedPropertiesJoin.h"
#include "DaoLib/connections/IMetaDocTable.h"
#include "DaoLib/connections/IMetaWizardNameTable.h"
#include "DaoLib/connections/IMetaWizardSetTable.h"
#include "DaoLib/connections/IMetaWizardTypeTable.h"
#include "DaoLib/connections/IOrphanExtPropDefScopesJoin.h"
#include "DaoLib/indexes/IIndexColTable.h"
#include "DaoLib/indexes/IIndexColVTable.h"
#include "DaoLib/indexes/IIndexHeaderTable.h"
#include "DaoLib/indexes/IIndexHeaderVTable.h"
#include "DaoLib/lineage/IAllStageColumnRelationshipsJoin.h"
#include "DaoLib/lineage/IArtificialKeyJoin.h"
#include "DaoLib/lineage/IBasicColumnInfo.h"
#include "DaoLib/lineage/ICollectAutoAddJoins.h"
#include "DaoLib/lineage/IColumnRelationshipStageColJoin.h"
#include "DaoLib/lineage/IDataTypeMappingByConnectionJoin.h"
#include "DaoLib/lineage/IDataVaultRelationshipJoin.h"
#include "DaoLib/lineage/IFindDeprecatedObjectUsageJoin.h"
#include "DaoLib/lineage/IGetColumnsJoin.h"
#include "DaoLib/lineage/IGetConnectionDbTypeFromTargetKeyJoin.h"
#include "DaoLib/lineage/IGetDerivedKeyAndColumn.h"
#include "DaoLib/lineage/IGetExternalTableSources.h"
#include "DaoLib/lineage/IGetExternalTargetsJoin.h"
#include "DaoLib/lineage/IGetScriptLineContainingObjectJoin.h"
#include "DaoLib/lineage/IGetSourceColumnJoin.h"
#include "DaoLib/lineage/IGetSourceTableJoin.h"
#include "DaoLib/lineage/IGetTableSources.h"
#include "DaoLib/lineage/IHieHeaderTable.h"
#include "DaoLib/lineage/IHieLinkTable.h"
#include "DaoLib/lineage/IIsTemplateLockedForEditJoin.h"
#include "DaoLib/lineage/IJoinColTable.h"
#include "DaoLib/lineage/IJoinTabTable.h"
#include "DaoLib/lineage/ILandingTableConnectionInfoJoin.h"
#include "DaoLib/lineage/IListJobsContainingObjectNameJoin.h"
#include "DaoLib/lineage/IListLoadTablesLoadingFromDwJoin.h"
#include "DaoLib/lineage/IListLoadTablesWithAConnectionJoin.h"
#include "DaoLib/lineage/IListObjectsAndProjectsJoin.h"
#include "DaoLib/lineage/IListOlapCubeMeasuresWithNameJoin.h"
#include "DaoLib/lineage/IListOlapDimAttribSourcesWithNameJoin.h"
#include "DaoLib/lineage/IListScriptsContainingObjectJoin.h"
#include "DaoLib/lineage/IScriptWithScriptLanguageJoin.h"
#include "DaoLib/lineage/IShortNameJoin.h"
#include "DaoLib/lineage/IStageColColumnRelationshipJoin.h"
#include "DaoLib/lineage/ITaskAndJobControlJoin.h"
#include "DaoLib/objects/ILoadTabTable.h"
#include "DaoLib/objects/IMetaAdminTable.h"
#include "DaoLib/objects/IMetaDbFunctionsTable.h"
#include "DaoLib/objects/IMetaNamesTable.h"
#include "DaoLib/objects/IMetaTable.h"
#include "DaoLib/objects/IMetaTablesTable.h"
#include "DaoLib/objects/IObjColumnsTable.h"
#include "DaoLib/objects/IObjObjectTable.h"
#include "DaoLib/objects/IObjProMapTable.h"
#include "DaoLib/objects/IObjTableTable.h"
#include "DaoLib/objects/IObjTypeTable.h"
#include "DaoLib/objects/ISysColumnsTable.h"
#include "DaoLib/objects/IVersionSequenceTable.h"
#include "DaoLib/olap/ICubeDbTable.h"
#include "DaoLib/olap/ICubeDimTable.h"
#include "DaoLib/olap/ICubeHieTable.h"
#include "DaoLib/olap/ICubeTabTable.h"
#include "DaoLib/olap/IOlapCubeActTable.h"
#include "DaoLib/olap/IOlapCubeDimTable.h"
#include "DaoLib/olap/IOlapDbTable.h"
#include "DaoLib/olap/IOlapDimAttTable.h"
#include "DaoLib/olap/IOlapDimHieTable.h"
#include "DaoLib/olap/IOlapMgpMeaTable.h"
#include "DaoLib/olap/IOlapMgpTable.h"
#include "DaoLib/organisation/IObjCheckoutTable.h"
#include "DaoLib/organisation/IObjGenTextTable.h"
#include "DaoLib/organisation/IObjGroupTable.h"
#include "DaoLib/organisation/IObjIndexColTable.h"
#include "DaoLib/organisation/IObjProjectTable.h"
#include "DaoLib/organisation/IObjTemLinkTable.h"
#include "DaoLib/organisation/IObjVersionsTable.h"
#include "DaoLib/organisation/IProGroMapTable.h"
#include "DaoLib/organisation/IUserAdmTable.h"
#include "DaoLib/organisation/IUserLoginTable.h"
#include "DaoLib/procedures/IProHeaderTable.h"
#include "DaoLib/procedures/IProLineTable.h"
#include "DaoLib/procedures/IScrHeaderTable.h"
#include "DaoLib/procedures/IScrLineTable.h"
#include "DaoLib/procedures/ITemHeaderTable.h"
#include "DaoLib/procedures/ITemLineTable.h"
#include "DaoLib/scheduler/IWrkAuditLogTable.h"
#include "DaoLib/scheduler/IWrkDependencyTable.h"
#include "DaoLib/scheduler/IWrkErrorLogTable.h"
#include "DaoLib/scheduler/IWrkJobCtrlTable.h"
#include "DaoLib/scheduler/IWrkJobDependencyTable.h"
#include "DaoLib/scheduler/IWrkJobRunTable.h"
#include "DaoLib/scheduler/IWrkJobThreadTable.h"
#include "DaoLib/scheduler/IWrkMonJobTable.h"
#include "DaoLib/scheduler/IWrkTaskCtrlTable.h"
#include "DaoLib/scheduler/IWrkTaskScrLineTable.h"
#include "DaoLib/scripts/IScriptLanguageTable.h"
#include "DaoLib/scripts/IScriptLanguageUsageJoin.h"
#include "DaoLib/scripts/IScriptProcRunnerTable.h"
#include "DaoLib/sourcemapping/IInsertImportedSourceMappingsJoin.h"
#include "DaoLib/sourcemapping/ISourceMappingAttTable.h"
#include "DaoLib/sourcemapping/ISourceMappingAttVTable.h"
#include "DaoLib/sourcemapping/ISourceMappingColTable.h"
#include "DaoLib/sourcemapping/ISourceMappingColVTable.h"
#include "DaoLib/sourcemapping/ISourceMappingEntityJoin.h"
#include "DaoLib/sourcemapping/ISourceMappingListJoin.h"
#include "DaoLib/sourcemapping/ISourceMappingParentColTable.h"
#include "DaoLib/sourcemapping/ISourceMappingParentJoin.h"
#include "DaoLib/sourcemapping/ISourceMappingParentTabTable.h"
#include "DaoLib/sourcemapping/ISourceMappingProceduresJoin.h"
#include "DaoLib/sourcemapping/ISourceMappingSourceCol.h"
#include "DaoLib/sourcemapping/ISourceMappingTabTable.h"
#include "DaoLib/sourcemapping/ISourceMappingTabVTable.h"
#include "DaoLib/sourcemapping/ISourceMappingWithParentColJoin.h"
#include "DaoLib/sourcemapping/ISourceMappingXatTable.h"
#include "DaoLib/sourcemapping/ISourceMappingXatVTable.h"
#include "DaoLib/sourcemapping/ITasksForObjectAndSourceMappingsJoin.h"
#include "DaoLib/stage/IApplicationObjectTable.h"
#include "DaoLib/stage/IDbcTargetTable.h"
#include "DaoLib/stage/IDisabledLoadTypeMappingsTable.h"
#include "DaoLib/stage/IStageColNames.h"
#include "DaoLib/stage/IStageColSourceTables.h"
#include "DaoLib/stage/IStageColTable.h"
#include "DaoLib/stage/IStageTabKeys.h"
#include "DaoLib/stage/IStageTabTable.h"
#include "DaoLib/stage/ITableAttributesTable.h"
#include "DaoLib/stage/ITableAttributesVTable.h"
#include "DaoLib/stage/ITableJoinsTable.h"
#include "DaoLib/stage/ITableSpaceTable.h"
#include "rdbms/ConnectionStatementLease.h"
#include "rdbms/IConnection.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// Creates the repository's table objects, in the variant of the repository's database. Each table has a
// pair: CreateX on the given statement (a new one on the active connection when it is empty), and
// CreatePooledX on the statement of a connection-statement pair that it leases from the pool into the
// caller's lease, which keeps the pair for as long as it lives. A few pooled forms take nothing from the
// pool and run on the statement the lease already holds.
class MetadataDaoFactory
{
public:
    // Virtual, so that a derived factory such as the two-connection one can be released through a
    // pointer to this interface.
    virtual ~MetadataDaoFactory() = default;

    // From the lineage folder. In the two-connection factory, the plain form builds a default tag
    // object from its entry and calls Create<Interface> with it. Overload resolution on that tag
    // picks either the per-database switch or the family path.
    virtual std::shared_ptr<IBasicColumnInfo>
    CreateBasicColumnInfo(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // The lease is taken by non-const reference because a leasing entry writes the pooled
    // statement into it. The object then runs on lease.GetStatement(), which stays in the lease.
    virtual std::shared_ptr<IBasicColumnInfo> CreatePooledBasicColumnInfo(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the scripts folder. A per-database entry reads repository.GetType() on every call: SQL
    // Server, DB2, Teradata and Oracle each name a class, and any other type takes the fifth.
    virtual std::shared_ptr<IScriptProcRunnerTable>
    CreateScriptProcRunnerTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // An entry marked NoLease takes nothing from the pool; its pooled form calls the plain form on
    // the statement the lease already holds.
    virtual std::shared_ptr<IScriptProcRunnerTable>
    CreatePooledScriptProcRunnerTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder. When the class named for the repository's type is Dao::Unsupported,
    // the call throws std::runtime_error with "Unsupported metadata repository type". This happens
    // before StatementOrNew runs, so no statement is made for it.
    virtual std::shared_ptr<IApplicationObjectTable>
    CreateApplicationObjectTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // An entry marked AsHeld gets its statement from StatementOfLease. That call is given the
    // lease and an operation text pasted from the entry's name, here
    // "CreatePooledApplicationObjectTable".
    virtual std::shared_ptr<IApplicationObjectTable>
    CreatePooledApplicationObjectTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder. The chosen class is built by make_shared from a repository context
    // and the settled statement, so it must accept those two arguments and convert to the returned
    // interface.
    virtual std::shared_ptr<IDisabledLoadTypeMappingsTable>
    CreateDisabledLoadTypeMappingsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // An entry that leases calls LeasePooledStatement before the plain form, so the plain form
    // sees the leased statement. Afterwards the object goes into pooledObjects together with that
    // statement's raw pointer.
    virtual std::shared_ptr<IDisabledLoadTypeMappingsTable>
    CreatePooledDisabledLoadTypeMappingsTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder. This interface is separate from the lineage joins whose names
    // also hold ColumnRelationship. The statement is settled only after the class is chosen.
    virtual std::shared_ptr<IColumnRelationshipTable>
    CreateColumnRelationshipTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // The pooled form reaches the plain one through
    // &MetadataDaoFactory::CreateColumnRelationshipTable, which is a virtual call. A class that
    // overrides only the plain form therefore changes what the pooled form builds too.
    virtual std::shared_ptr<IColumnRelationshipTable>
    CreatePooledColumnRelationshipTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder. For a family entry, the statement is settled first and passed
    // with the repository context to Family::Create, which tests the database type itself instead
    // of using the switch.
    virtual std::shared_ptr<IDbcConnectTable>
    CreateDbcConnectTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // A pooled form returns the very object its plain form built. If building throws after
    // LeasePooledStatement, the lease keeps the statement already leased into it.
    virtual std::shared_ptr<IDbcConnectTable> CreatePooledDbcConnectTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder. The definition macro pastes CreateDbcDefaultTemplateTable and
    // CreatePooledDbcDefaultTemplateTable from one entry name, so both declarations must keep
    // exactly that name.
    virtual std::shared_ptr<IDbcDefaultTemplateTable>
    CreateDbcDefaultTemplateTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // The entry's pooled value alone decides whether this form leases a statement, uses the one
    // the lease holds through StatementOfLease, or takes the lease's statement as it is.
    virtual std::shared_ptr<IDbcDefaultTemplateTable>
    CreatePooledDbcDefaultTemplateTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder. Table objects that run through RunStatement on one statement
    // are refused while a row set read from that statement is still open.
    virtual std::shared_ptr<IDatabaseTypeAttributesTable>
    CreateDatabaseTypeAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IDatabaseTypeAttributesTable>
    CreatePooledDatabaseTypeAttributesTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder, like the wizard set and wizard type pairs that follow.
    virtual std::shared_ptr<IMetaWizardNameTable>
    CreateMetaWizardNameTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaWizardNameTable>
    CreatePooledMetaWizardNameTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IMetaWizardSetTable>
    CreateMetaWizardSetTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaWizardSetTable>
    CreatePooledMetaWizardSetTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IMetaWizardTypeTable>
    CreateMetaWizardTypeTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaWizardTypeTable>
    CreatePooledMetaWizardTypeTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder. The ExtPropDef, ExtPropDefScope, ExtPropScope and ExtPropValue
    // pairs that follow each have an interface of their own, the Table and Join forms alike.
    virtual std::shared_ptr<IExtPropDefTable>
    CreateExtPropDefTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IExtPropDefTable> CreatePooledExtPropDefTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IExtPropDefScopeJoin>
    CreateExtPropDefScopeJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IExtPropDefScopeJoin>
    CreatePooledExtPropDefScopeJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IExtPropDefScopeTable>
    CreateExtPropDefScopeTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IExtPropDefScopeTable>
    CreatePooledExtPropDefScopeTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IExtPropScopeTable>
    CreateExtPropScopeTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IExtPropScopeTable>
    CreatePooledExtPropScopeTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IExtPropValueJoin>
    CreateExtPropValueJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IExtPropValueJoin> CreatePooledExtPropValueJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, as are the two pairs after it.
    virtual std::shared_ptr<IListScriptsContainingObjectJoin>
    CreateListScriptsContainingObjectJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListScriptsContainingObjectJoin>
    CreatePooledListScriptsContainingObjectJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IGetScriptLineContainingObjectJoin>
    CreateGetScriptLineContainingObjectJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetScriptLineContainingObjectJoin>
    CreatePooledGetScriptLineContainingObjectJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IFindDeprecatedObjectUsageJoin>
    CreateFindDeprecatedObjectUsageJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IFindDeprecatedObjectUsageJoin>
    CreatePooledFindDeprecatedObjectUsageJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder, though it is declared among lineage pairs; the order of this
    // list follows no folder.
    virtual std::shared_ptr<IExtPropValueTable>
    CreateExtPropValueTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IExtPropValueTable>
    CreatePooledExtPropValueTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the indexes folder. IObjIndexColTable further down is a separate interface from the
    // organisation folder.
    virtual std::shared_ptr<IIndexColTable>
    CreateIndexColTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IIndexColTable> CreatePooledIndexColTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the indexes folder. The V form has its own interface and its own pair.
    virtual std::shared_ptr<IIndexColVTable>
    CreateIndexColVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IIndexColVTable> CreatePooledIndexColVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the indexes folder. Its V form is declared further down, after the objects pairs.
    virtual std::shared_ptr<IIndexHeaderTable>
    CreateIndexHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IIndexHeaderTable> CreatePooledIndexHeaderTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the objects folder, as are the names, tables, single-table and db-functions pairs that
    // follow.
    virtual std::shared_ptr<IMetaAdminTable>
    CreateMetaAdminTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaAdminTable> CreatePooledMetaAdminTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IMetaNamesTable>
    CreateMetaNamesTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaNamesTable> CreatePooledMetaNamesTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IMetaTablesTable>
    CreateMetaTablesTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaTablesTable> CreatePooledMetaTablesTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // IMetaTable comes from the objects folder and is a separate interface from IMetaTablesTable
    // just above.
    virtual std::shared_ptr<IMetaTable> CreateMetaTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaTable> CreatePooledMetaTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IMetaDbFunctionsTable>
    CreateMetaDbFunctionsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaDbFunctionsTable>
    CreatePooledMetaDbFunctionsTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IIndexHeaderVTable>
    CreateIndexHeaderVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IIndexHeaderVTable>
    CreatePooledIndexHeaderVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder, like the defined-properties join after it.
    virtual std::shared_ptr<IAllExtendedPropertyScopesJoin>
    CreateAllExtendedPropertyScopesJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IAllExtendedPropertyScopesJoin>
    CreatePooledAllExtendedPropertyScopesJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IListDefinedExtendedPropertiesJoin>
    CreateListDefinedExtendedPropertiesJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListDefinedExtendedPropertiesJoin>
    CreatePooledListDefinedExtendedPropertiesJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, as are the next three pairs.
    virtual std::shared_ptr<IAllStageColumnRelationshipsJoin>
    CreateAllStageColumnRelationshipsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IAllStageColumnRelationshipsJoin>
    CreatePooledAllStageColumnRelationshipsJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IColumnRelationshipStageColJoin>
    CreateColumnRelationshipStageColJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IColumnRelationshipStageColJoin>
    CreatePooledColumnRelationshipStageColJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IDataTypeMappingByConnectionJoin>
    CreateDataTypeMappingByConnectionJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IDataTypeMappingByConnectionJoin>
    CreatePooledDataTypeMappingByConnectionJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IDataVaultRelationshipJoin>
    CreateDataVaultRelationshipJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IDataVaultRelationshipJoin>
    CreatePooledDataVaultRelationshipJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IStageColColumnRelationshipJoin>
    CreateStageColColumnRelationshipJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IStageColColumnRelationshipJoin>
    CreatePooledStageColColumnRelationshipJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder.
    virtual std::shared_ptr<IOrphanExtPropDefScopesJoin>
    CreateOrphanExtPropDefScopesJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOrphanExtPropDefScopesJoin>
    CreatePooledOrphanExtPropDefScopesJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the objects folder; the next five pairs come from there too.
    virtual std::shared_ptr<ILoadTabTable> CreateLoadTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ILoadTabTable> CreatePooledLoadTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjObjectTable>
    CreateObjObjectTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjObjectTable> CreatePooledObjObjectTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjTypeTable> CreateObjTypeTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjTypeTable> CreatePooledObjTypeTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjProMapTable>
    CreateObjProMapTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjProMapTable> CreatePooledObjProMapTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjColumnsTable>
    CreateObjColumnsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjColumnsTable> CreatePooledObjColumnsTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjTableTable>
    CreateObjTableTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjTableTable> CreatePooledObjTableTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // Returns IObjTemLinkTable from the organisation folder. The next pair returns the same
    // interface, so the two differ only in what the implementation builds for each name.
    virtual std::shared_ptr<IObjTemLinkTable>
    CreateObjTableTemLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    // When its entry is AsHeld, each of the two TemLink pooled forms passes its own name as the
    // operation text for StatementOfLease.
    virtual std::shared_ptr<IObjTemLinkTable>
    CreatePooledObjTableTemLinkTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // Same interface as the pair above, under another name. In the two-connection factory each
    // name is its own entry, with its own tag, and so may name its own classes.
    virtual std::shared_ptr<IObjTemLinkTable>
    CreateObjSourceMappingTemLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjTemLinkTable>
    CreatePooledObjSourceMappingTemLinkTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the organisation folder, as are the checkout and versions pairs.
    virtual std::shared_ptr<IObjGenTextTable>
    CreateObjGenTextTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjGenTextTable> CreatePooledObjGenTextTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjCheckoutTable>
    CreateObjCheckoutTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjCheckoutTable> CreatePooledObjCheckoutTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjVersionsTable>
    CreateObjVersionsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjVersionsTable> CreatePooledObjVersionsTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the scheduler folder; the next six pairs are scheduler pairs as well.
    virtual std::shared_ptr<IWrkAuditLogTable>
    CreateWrkAuditLogTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkAuditLogTable> CreatePooledWrkAuditLogTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkDependencyTable>
    CreateWrkDependencyTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkDependencyTable>
    CreatePooledWrkDependencyTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkJobDependencyTable>
    CreateWrkJobDependencyTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkJobDependencyTable>
    CreatePooledWrkJobDependencyTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkErrorLogTable>
    CreateWrkErrorLogTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkErrorLogTable> CreatePooledWrkErrorLogTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkJobCtrlTable>
    CreateWrkJobCtrlTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkJobCtrlTable> CreatePooledWrkJobCtrlTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkTaskCtrlTable>
    CreateWrkTaskCtrlTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkTaskCtrlTable> CreatePooledWrkTaskCtrlTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkMonJobTable>
    CreateWrkMonJobTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkMonJobTable> CreatePooledWrkMonJobTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder, as are the next three pairs.
    virtual std::shared_ptr<IStageColTable>
    CreateStageColTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IStageColTable> CreatePooledStageColTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IStageTabTable>
    CreateStageTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IStageTabTable> CreatePooledStageTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ITableAttributesTable>
    CreateTableAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITableAttributesTable>
    CreatePooledTableAttributesTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ITableAttributesVTable>
    CreateTableAttributesVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITableAttributesVTable>
    CreatePooledTableAttributesVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder, together with the column-attributes pair and the V form after
    // it.
    virtual std::shared_ptr<IObjectAttributesTable>
    CreateObjectAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjectAttributesTable>
    CreatePooledObjectAttributesTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IColumnAttributesTable>
    CreateColumnAttributesTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IColumnAttributesTable>
    CreatePooledColumnAttributesTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IObjectAttributesVTable>
    CreateObjectAttributesVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjectAttributesVTable>
    CreatePooledObjectAttributesVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<ILandingTableConnectionInfoJoin>
    CreateLandingTableConnectionInfoJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ILandingTableConnectionInfoJoin>
    CreatePooledLandingTableConnectionInfoJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the procedures folder; the template line pair follows.
    virtual std::shared_ptr<ITemHeaderTable>
    CreateTemHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITemHeaderTable> CreatePooledTemHeaderTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ITemLineTable> CreateTemLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITemLineTable> CreatePooledTemLineTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<IIsTemplateLockedForEditJoin>
    CreateIsTemplateLockedForEditJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IIsTemplateLockedForEditJoin>
    CreatePooledIsTemplateLockedForEditJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, with the JoinTab pair. ITableJoinsTable further down is a separate
    // stage interface.
    virtual std::shared_ptr<IJoinColTable> CreateJoinColTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IJoinColTable> CreatePooledJoinColTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IJoinTabTable> CreateJoinTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IJoinTabTable> CreatePooledJoinTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the procedures folder.
    virtual std::shared_ptr<IProHeaderTable>
    CreateProHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IProHeaderTable> CreatePooledProHeaderTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the sourcemapping folder, as are the next eight pairs.
    virtual std::shared_ptr<ISourceMappingAttTable>
    CreateSourceMappingAttTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingAttTable>
    CreatePooledSourceMappingAttTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingColTable>
    CreateSourceMappingColTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingColTable>
    CreatePooledSourceMappingColTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingTabTable>
    CreateSourceMappingTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingTabTable>
    CreatePooledSourceMappingTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingXatTable>
    CreateSourceMappingXatTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingXatTable>
    CreatePooledSourceMappingXatTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingWithParentColJoin>
    CreateSourceMappingWithParentColJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingWithParentColJoin>
    CreatePooledSourceMappingWithParentColJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingParentColTable>
    CreateSourceMappingParentColTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingParentColTable>
    CreatePooledSourceMappingParentColTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingParentTabTable>
    CreateSourceMappingParentTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingParentTabTable>
    CreatePooledSourceMappingParentTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingParentJoin>
    CreateSourceMappingParentJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingParentJoin>
    CreatePooledSourceMappingParentJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingListJoin>
    CreateSourceMappingListJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingListJoin>
    CreatePooledSourceMappingListJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, as is the next pair.
    virtual std::shared_ptr<IGetDerivedKeyAndColumn>
    CreateGetDerivedKeyAndColumn(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetDerivedKeyAndColumn>
    CreatePooledGetDerivedKeyAndColumn(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ICollectAutoAddJoins>
    CreateCollectAutoAddJoins(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ICollectAutoAddJoins>
    CreatePooledCollectAutoAddJoins(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder, declared between lineage and sourcemapping pairs.
    virtual std::shared_ptr<IMetaTabCols> CreateMetaTabCols(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaTabCols> CreatePooledMetaTabCols(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the sourcemapping folder. Each of these four V forms has an interface separate from its
    // plain Table form.
    virtual std::shared_ptr<ISourceMappingColVTable>
    CreateSourceMappingColVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingColVTable>
    CreatePooledSourceMappingColVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingTabVTable>
    CreateSourceMappingTabVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingTabVTable>
    CreatePooledSourceMappingTabVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingAttVTable>
    CreateSourceMappingAttVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingAttVTable>
    CreatePooledSourceMappingAttVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingXatVTable>
    CreateSourceMappingXatVTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingXatVTable>
    CreatePooledSourceMappingXatVTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the procedures folder, with the script header and script line pairs after it.
    virtual std::shared_ptr<IProLineTable> CreateProLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IProLineTable> CreatePooledProLineTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IScrHeaderTable>
    CreateScrHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IScrHeaderTable> CreatePooledScrHeaderTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IScrLineTable> CreateScrLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IScrLineTable> CreatePooledScrLineTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the sourcemapping folder, as are the entity and procedures joins.
    virtual std::shared_ptr<ITasksForObjectAndSourceMappingsJoin>
    CreateTasksForObjectAndSourceMappingsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITasksForObjectAndSourceMappingsJoin>
    CreatePooledTasksForObjectAndSourceMappingsJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingEntityJoin>
    CreateSourceMappingEntityJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingEntityJoin>
    CreatePooledSourceMappingEntityJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISourceMappingProceduresJoin>
    CreateSourceMappingProceduresJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingProceduresJoin>
    CreatePooledSourceMappingProceduresJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the scheduler folder, like the job run pair.
    virtual std::shared_ptr<IWrkJobThreadTable>
    CreateWrkJobThreadTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkJobThreadTable>
    CreatePooledWrkJobThreadTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IWrkJobRunTable>
    CreateWrkJobRunTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkJobRunTable> CreatePooledWrkJobRunTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the sourcemapping folder.
    virtual std::shared_ptr<IInsertImportedSourceMappingsJoin>
    CreateInsertImportedSourceMappingsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IInsertImportedSourceMappingsJoin>
    CreatePooledInsertImportedSourceMappingsJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder.
    virtual std::shared_ptr<IDbcTargetTable>
    CreateDbcTargetTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IDbcTargetTable> CreatePooledDbcTargetTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder; the next five pairs are lineage pairs too.
    virtual std::shared_ptr<IListLoadTablesLoadingFromDwJoin>
    CreateListLoadTablesLoadingFromDwJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListLoadTablesLoadingFromDwJoin>
    CreatePooledListLoadTablesLoadingFromDwJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IArtificialKeyJoin>
    CreateArtificialKeyJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IArtificialKeyJoin>
    CreatePooledArtificialKeyJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IListOlapCubeMeasuresWithNameJoin>
    CreateListOlapCubeMeasuresWithNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListOlapCubeMeasuresWithNameJoin>
    CreatePooledListOlapCubeMeasuresWithNameJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IListOlapDimAttribSourcesWithNameJoin>
    CreateListOlapDimAttribSourcesWithNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListOlapDimAttribSourcesWithNameJoin>
    CreatePooledListOlapDimAttribSourcesWithNameJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IGetSourceColumnJoin>
    CreateGetSourceColumnJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetSourceColumnJoin>
    CreatePooledGetSourceColumnJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IGetSourceTableJoin>
    CreateGetSourceTableJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetSourceTableJoin>
    CreatePooledGetSourceTableJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder. The GetColumnsJoin pair between it and the stage column pairs is from
    // the lineage folder.
    virtual std::shared_ptr<IStageTabKeys> CreateStageTabKeys(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IStageTabKeys> CreatePooledStageTabKeys(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IGetColumnsJoin>
    CreateGetColumnsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetColumnsJoin> CreatePooledGetColumnsJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IStageColSourceTables>
    CreateStageColSourceTables(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IStageColSourceTables>
    CreatePooledStageColSourceTables(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IStageColNames>
    CreateStageColNames(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IStageColNames> CreatePooledStageColNames(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the sourcemapping folder.
    virtual std::shared_ptr<ISourceMappingSourceCol>
    CreateSourceMappingSourceCol(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISourceMappingSourceCol>
    CreatePooledSourceMappingSourceCol(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the organisation folder.
    virtual std::shared_ptr<IObjGroupTable>
    CreateObjGroupTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjGroupTable> CreatePooledObjGroupTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the olap folder; every pair up to and including the OlapCubeDim pair is an olap pair
    // too.
    virtual std::shared_ptr<IOlapDimAttTable>
    CreateOlapDimAttTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapDimAttTable> CreatePooledOlapDimAttTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IOlapMgpMeaTable>
    CreateOlapMgpMeaTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapMgpMeaTable> CreatePooledOlapMgpMeaTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IOlapDbTable> CreateOlapDbTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapDbTable> CreatePooledOlapDbTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ICubeDbTable> CreateCubeDbTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ICubeDbTable> CreatePooledCubeDbTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ICubeHieTable> CreateCubeHieTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ICubeHieTable> CreatePooledCubeHieTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ICubeDimTable> CreateCubeDimTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ICubeDimTable> CreatePooledCubeDimTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ICubeTabTable> CreateCubeTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ICubeTabTable> CreatePooledCubeTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IOlapDimHieTable>
    CreateOlapDimHieTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapDimHieTable> CreatePooledOlapDimHieTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IOlapMgpTable> CreateOlapMgpTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapMgpTable> CreatePooledOlapMgpTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IOlapCubeActTable>
    CreateOlapCubeActTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapCubeActTable> CreatePooledOlapCubeActTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IOlapCubeDimTable>
    CreateOlapCubeDimTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IOlapCubeDimTable> CreatePooledOlapCubeDimTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, with the external sources pair.
    virtual std::shared_ptr<IGetTableSources>
    CreateGetTableSources(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetTableSources> CreatePooledGetTableSources(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IGetExternalTableSources>
    CreateGetExternalTableSources(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetExternalTableSources>
    CreatePooledGetExternalTableSources(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder.
    virtual std::shared_ptr<IZulCliAuditLogTable>
    CreateZulCliAuditLogTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IZulCliAuditLogTable>
    CreatePooledZulCliAuditLogTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the organisation folder, like the project-group map pair.
    virtual std::shared_ptr<IObjProjectTable>
    CreateObjProjectTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjProjectTable> CreatePooledObjProjectTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IProGroMapTable>
    CreateProGroMapTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IProGroMapTable> CreatePooledProGroMapTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<IListObjectsAndProjectsJoin>
    CreateListObjectsAndProjectsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListObjectsAndProjectsJoin>
    CreatePooledListObjectsAndProjectsJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder.
    virtual std::shared_ptr<IDssParameterTable>
    CreateDssParameterTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IDssParameterTable>
    CreatePooledDssParameterTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, as is the next pair.
    virtual std::shared_ptr<IShortNameJoin>
    CreateShortNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IShortNameJoin> CreatePooledShortNameJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IListJobsContainingObjectNameJoin>
    CreateListJobsContainingObjectNameJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListJobsContainingObjectNameJoin>
    CreatePooledListJobsContainingObjectNameJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the organisation folder, with the login pair. IAppTable after them is an attributes
    // interface.
    virtual std::shared_ptr<IUserAdmTable> CreateUserAdmTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IUserAdmTable> CreatePooledUserAdmTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IUserLoginTable>
    CreateUserLoginTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IUserLoginTable> CreatePooledUserLoginTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IAppTable> CreateAppTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IAppTable> CreatePooledAppTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<ITaskAndJobControlJoin>
    CreateTaskAndJobControlJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITaskAndJobControlJoin>
    CreatePooledTaskAndJobControlJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the organisation folder; this is not the indexes folder's IIndexColTable.
    virtual std::shared_ptr<IObjIndexColTable>
    CreateObjIndexColTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IObjIndexColTable> CreatePooledObjIndexColTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder, with the link pair.
    virtual std::shared_ptr<IHieHeaderTable>
    CreateHieHeaderTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IHieHeaderTable> CreatePooledHieHeaderTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IHieLinkTable> CreateHieLinkTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IHieLinkTable> CreatePooledHieLinkTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder.
    virtual std::shared_ptr<ITableJoinsTable>
    CreateTableJoinsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITableJoinsTable> CreatePooledTableJoinsTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<IListLoadTablesWithAConnectionJoin>
    CreateListLoadTablesWithAConnectionJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IListLoadTablesWithAConnectionJoin>
    CreatePooledListLoadTablesWithAConnectionJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the objects folder, as is the system columns pair.
    virtual std::shared_ptr<IVersionSequenceTable>
    CreateVersionSequenceTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IVersionSequenceTable>
    CreatePooledVersionSequenceTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<ISysColumnsTable>
    CreateSysColumnsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ISysColumnsTable> CreatePooledSysColumnsTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder.
    virtual std::shared_ptr<IEngineEditionTable>
    CreateEngineEditionTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IEngineEditionTable>
    CreatePooledEngineEditionTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the stage folder.
    virtual std::shared_ptr<ITableSpaceTable>
    CreateTableSpaceTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<ITableSpaceTable> CreatePooledTableSpaceTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<IGetExternalTargetsJoin>
    CreateGetExternalTargetsJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetExternalTargetsJoin>
    CreatePooledGetExternalTargetsJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder, with the view tab pair.
    virtual std::shared_ptr<IViewReplTable>
    CreateViewReplTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IViewReplTable> CreatePooledViewReplTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IViewTabTable> CreateViewTabTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IViewTabTable> CreatePooledViewTabTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the connections folder.
    virtual std::shared_ptr<IMetaDocTable> CreateMetaDocTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IMetaDocTable> CreatePooledMetaDocTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<IGetConnectionDbTypeFromTargetKeyJoin>
    CreateGetConnectionDbTypeFromTargetKeyJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IGetConnectionDbTypeFromTargetKeyJoin>
    CreatePooledGetConnectionDbTypeFromTargetKeyJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the scripts folder, with the usage join.
    virtual std::shared_ptr<IScriptLanguageTable>
    CreateScriptLanguageTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IScriptLanguageTable>
    CreatePooledScriptLanguageTable(Rdbms::ConnectionStatementLease& lease) = 0;
    virtual std::shared_ptr<IScriptLanguageUsageJoin>
    CreateScriptLanguageUsageJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IScriptLanguageUsageJoin>
    CreatePooledScriptLanguageUsageJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the scheduler folder.
    virtual std::shared_ptr<IWrkTaskScrLineTable>
    CreateWrkTaskScrLineTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IWrkTaskScrLineTable>
    CreatePooledWrkTaskScrLineTable(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the lineage folder.
    virtual std::shared_ptr<IScriptWithScriptLanguageJoin>
    CreateScriptWithScriptLanguageJoin(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IScriptWithScriptLanguageJoin>
    CreatePooledScriptWithScriptLanguageJoin(Rdbms::ConnectionStatementLease& lease) = 0;
    // From the attributes folder; this is the last pair.
    virtual std::shared_ptr<IUIConfigurationsTable>
    CreateUIConfigurationsTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IUIConfigurationsTable>
    CreatePooledUIConfigurationsTable(Rdbms::ConnectionStatementLease& lease) = 0;

    // Not owned by the caller; lives as long as the factory.
    virtual Rdbms::IMetadataRepository* GetMetadataRepository() = 0;
    // The connection a plain form opens its statement on when it is given none. The shared pointer
    // keeps the connection object alive for as long as the caller holds it.
    virtual std::shared_ptr<Rdbms::IConnection> GetActiveConnection() = 0;
};
} // namespace Quorvelant::Dao
