#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IObjColumnsTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The column tables of every object kind; the variant of each repository database names the database, whose
// read-back of a new column key differs.
class ObjColumnsTable : public IObjColumnsTable, protected RepositoryTable
{
public:
    ObjColumnsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(int objectType, std::int32_t objKey, const std::wstring& colName,
                        const std::wstring& displayName, const std::wstring& dataType, const std::wstring& srcTable,
                        const std::wstring& srcColumn, std::int32_t order) override;
    RowSet<ObjColumnsTableRow> GetByObjKey(std::int32_t objKey, int objectType, bool ordered) override;
    RowSet<ObjColumnsTableRow> GetByObjKeyAndColumnName(std::int32_t objKey, const std::wstring& colName,
                                                        int objectType) override;
    RowSet<ObjColumnsTableRow> GetBySourceTableAndColumn(std::int32_t excludedObjKey, const std::wstring& srcTable,
                                                         const std::wstring& srcColumn, int objectType) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;
};
} // namespace Quorvelant::Dao
