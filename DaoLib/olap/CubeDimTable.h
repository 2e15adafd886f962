#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/ICubeDimTable.h"

namespace Quorvelant::Dao
{
// qv_cube_dim, the same on every repository database.
class CubeDimTable : public ICubeDimTable, protected RepositoryTable
{
public:
    CubeDimTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<CubeDimTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<CubeDimTableRow> GetByObjKeyAndNameLike(std::int32_t objKey, const std::wstring& pattern) override;
    bool SetSourceDimKeyByDimName(const std::vector<std::int32_t>& objKeys, std::int32_t objKey,
                                  const std::wstring& dimName) override;

private:
    // "(" + SELECT selected of the listed cubes' dimensions of that name + ")".
    void WriteSourceDimension(StatementText& sql, const wchar_t* selected, const std::vector<std::int32_t>& objKeys,
                              const std::wstring& dimName) const;
};
} // namespace Quorvelant::Dao
