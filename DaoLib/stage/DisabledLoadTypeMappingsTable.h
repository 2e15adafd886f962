#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IDisabledLoadTypeMappingsTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The mapping rows of qv_table_attributes; each repository database's variant writes its own insert.
class DisabledLoadTypeMappingsTable : public IDisabledLoadTypeMappingsTable, protected RepositoryTable
{
public:
    DisabledLoadTypeMappingsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<DisabledLoadTypeMappingsTableRow> GetAll() override;
    void InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings) override = 0;
    void DeleteAll() override;

protected:
    using Mapping = std::array<std::int32_t, 4>;

    virtual DatabaseType GetDatabaseType() const = 0;

    // The four values of each mapping, all read before any text is built.
    static std::vector<Mapping> ReadMappings(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings);
    // "(ta_type, ta_obj_key, ta_val_1, ta_val_2, ta_val_3, ta_val_4)\n".
    static void WriteHead(StatementText& sql);
    // Position key -(index + 1) and the four values, separated by ", ".
    static void WriteValues(StatementText& sql, std::size_t index, const Mapping& mapping);
    // Deletes the stored list and runs the inserts, all in one transaction; throws when an insert adds no row.
    void ReplaceList(const std::vector<std::wstring>& inserts);

private:
    std::wstring DeleteAllText() const;
};
} // namespace Quorvelant::Dao
