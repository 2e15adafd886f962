/*
 * Declares the data access class for qv_index_col_v. It implements IIndexColVTable and inherits
 * RepositoryTable protectedly, so callers see only the interface while statement building stays
 * internal. GetDatabaseType is pure virtual. One small subclass per database supplies it,
 * inheriting this constructor unchanged, and Insert passes the dialect on.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/indexes/IIndexColVTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_index_col_v; the variant of each repository database gives its dialect, which shows in how Insert
// reads its row back.
class IndexColVTable : public IIndexColVTable, protected RepositoryTable
{
public:
    IndexColVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Returns the number produced by InsertReadingObjKey for the new row.
    std::int32_t Insert(std::int32_t versionNo, std::int32_t objKey, std::int32_t indexKey, std::int32_t columnNo,
                        const std::wstring& column, const std::wstring& foreignTable, const std::wstring& foreignColumn,
                        const std::wstring& columnOrder, const std::wstring& table,
                        const std::wstring& includeFlag) override;
    RowSet<IndexColVTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<IndexColVTableRow> GetByIndexKey(std::int32_t indexKey) override;
    // Both updates change only the six texts, because the numeric values they set are also the
    // ones their WHERE clauses match.
    bool UpdateByObjKey(std::int32_t objKey, std::int32_t versionNo, std::int32_t indexKey, std::int32_t columnNo,
                        const std::wstring& column, const std::wstring& foreignTable, const std::wstring& foreignColumn,
                        const std::wstring& columnOrder, const std::wstring& table,
                        const std::wstring& includeFlag) override;
    bool UpdateByIndexKey(std::int32_t indexKey, std::int32_t versionNo, std::int32_t objKey, std::int32_t columnNo,
                          const std::wstring& column, const std::wstring& foreignTable,
                          const std::wstring& foreignColumn, const std::wstring& columnOrder, const std::wstring& table,
                          const std::wstring& includeFlag) override;
    // Deletes remove matching rows across all versions and report success as a bool.
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByIndexKey(std::int32_t indexKey) override;

protected:
    // Supplies the SQL dialect; being abstract, it allows only the per-database subclasses to be
    // instantiated.
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    // keyColumn is written into the SQL unquoted and must be a column name.
    RowSet<IndexColVTableRow> Select(const wchar_t* keyColumn, std::int32_t key);
    void WriteTexts(StatementText& sql, const std::wstring& column, const std::wstring& foreignTable,
                    const std::wstring& foreignColumn, const std::wstring& columnOrder, const std::wstring& table,
                    const std::wstring& includeFlag) const;
    // Runs a finished change statement on GetStatement.
    bool Run(const StatementText& sql);
};
} // namespace Quorvelant::Dao
