#pragma once

#include "DaoLib/connections/IExtPropDefTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_ext_prop_def in the portable SQL; the variant of each repository database writes the insert.
class ExtPropDefTable : public IExtPropDefTable, private RepositoryTable
{
public:
    ExtPropDefTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t InsertWithOrder(const std::wstring& variableName, const std::wstring& displayName,
                                 const std::wstring& description, bool mask, std::int32_t order) override;
    std::int32_t InsertAtEnd(const std::wstring& variableName, const std::wstring& displayName,
                             const std::wstring& description, bool mask) override;
    RowSet<ExtPropDefTableRow> GetAll() override;
    std::optional<ExtPropDefTableRow> GetByVariableName(const std::wstring& variableName) override;
    bool UpdateByKey(std::int32_t key, const std::wstring& variableName, const std::wstring& displayName,
                     const std::wstring& description, bool mask, std::int32_t order) override;
    bool DeleteByKey(std::int32_t key) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

private:
    // The order is either a number or the "after the last one" subquery, never a caller's text.
    std::int32_t InsertWithOrderText(const std::wstring& variableName, const std::wstring& displayName,
                                     const std::wstring& description, bool mask, std::optional<std::int32_t> order);
};
} // namespace Quorvelant::Dao
