/*
 * Declares the shared qv_stage_col access. Reads, updates and deletes are written once here in
 * portable SQL, while Insert stays abstract for the per-database subclasses. Those subclasses
 * reach the protected InsertReadingNewKey through the protected RepositoryTable base.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IStageColTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_stage_col in the portable SQL; the variant of each repository database inserts by its database's key
// rule.
class StageColTable : public IStageColTable, protected RepositoryTable
{
public:
    StageColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Insert is redeclared pure so that this class stays abstract and each database variant must
    // say how its insert gets the new key.
    std::int32_t Insert(std::int32_t objKey, const Values& values) override = 0;
    RowSet<StageColTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<StageColTableRow> GetByColKey(std::int32_t colKey) override;
    RowSet<StageColTableRow> GetByColName(const std::wstring& colName) override;
    RowSet<StageColTableRow> GetByDisplayName(const std::wstring& displayName) override;
    RowSet<StageColTableRow> GetByKeyType(const std::wstring& keyType) override;
    RowSet<StageColTableRow> GetByBusinessKeyInd(const std::wstring& businessKeyInd) override;
    RowSet<StageColTableRow> GetByObjKeyAndColName(std::int32_t objKey, const std::wstring& colName) override;
    // The key types are single characters; an empty list yields an empty set.
    RowSet<StageColTableRow> GetByObjKeyAndKeyTypes(std::int32_t objKey, const std::vector<wchar_t>& keyTypes) override;
    // The objKey argument is accepted but not used by the update.
    bool UpdateByColKey(std::int32_t colKey, std::int32_t objKey, const Values& values) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByColKey(std::int32_t colKey) override;
    bool DeleteByColKeys(const std::vector<std::int32_t>& colKeys) override;
    bool DeleteByColName(const std::wstring& colName) override;
    bool DeleteByDisplayName(const std::wstring& displayName) override;
    bool DeleteByKeyType(const std::wstring& keyType) override;
    bool DeleteByBusinessKeyInd(const std::wstring& businessKeyInd) override;

protected:
    // Inserts the column and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(DatabaseType repositoryType, std::int32_t objKey, const Values& values);

private:
    // These private helpers are shared by the reads and the deletes, so each of those builds only
    // its statement text.
    RowSet<StageColTableRow> Select(StatementText& sql);
    bool Delete(StatementText& sql);
};
} // namespace Quorvelant::Dao
