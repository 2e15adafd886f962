/*
 * Declares the read-only join of enabled extended properties and stored values behind
 * IExtPropValueJoin. The four public methods each pick one kind of scope and forward to the
 * private Get, which writes the whole statement.
 */
#pragma once

#include "DaoLib/connections/IExtPropValueJoin.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Enabled extended properties and their stored values; one text serves every repository database.
class ExtPropValueJoin : public IExtPropValueJoin, private RepositoryTable
{
public:
    ExtPropValueJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ExtPropValueJoinRow> GetForConnectionType(std::int32_t objKey, wchar_t connectionType) override;
    RowSet<ExtPropValueJoinRow> GetForDbType(std::int32_t objKey, DatabaseType dbType) override;
    RowSet<ExtPropValueJoinRow> GetForObjectType(std::int32_t objKey, ObjectType objectType) override;
    // Returns rows for the object and each of its indexes, sorted by object name and then by
    // definition order.
    RowSet<ExtPropValueJoinRow> GetForObjectTypeWithIndexes(std::int32_t objKey, ObjectType objectType) override;

private:
    // Parts left empty are written as IS NULL tests, so a scope row matches only when those
    // columns are NULL.
    RowSet<ExtPropValueJoinRow> Get(std::int32_t objKey, std::optional<wchar_t> connectionType,
                                    std::optional<std::int32_t> dbType, std::optional<std::int32_t> objectType,
                                    bool withIndexes);
};
} // namespace Quorvelant::Dao
