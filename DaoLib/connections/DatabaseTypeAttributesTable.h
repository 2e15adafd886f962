/*
 * Declares the table access for qv_database_type_attributes: the interface methods plus two
 * private helpers that append the shared WHERE pieces, the key filter first and the part-and-type
 * filter after it.
 */
#pragma once

#include "DaoLib/connections/IDatabaseTypeAttributesTable.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_database_type_attributes; one text serves every repository database.
class DatabaseTypeAttributesTable : public IDatabaseTypeAttributesTable, private RepositoryTable
{
public:
    DatabaseTypeAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType,
                const std::wstring& value) override;
    RowSet<DatabaseTypeAttributesTableRow> GetByKey(const std::wstring& key) override;
    // Narrows to one part of one database type; the argument order is part, then type, as in the
    // other methods.
    RowSet<DatabaseTypeAttributesTableRow> GetByKeyDbTypeAndPart(const std::wstring& key, std::int32_t partNumber,
                                                                 std::int32_t dbType) override;
    bool UpdateValue(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType,
                     const std::wstring& value) override;
    bool DeleteByKey(const std::wstring& key) override;
    // Deletes only the matching part, unlike DeleteByKey, which clears every part and type of the
    // key.
    bool DeleteByKeyDbTypeAndPart(const std::wstring& key, std::int32_t partNumber, std::int32_t dbType) override;

private:
    // " WHERE UPPER(dta_key) = UPPER('{key}')"
    static void WriteKey(StatementText& sql, const std::wstring& key);
    // " AND dta_part_number = {partNumber} AND dta_db_type = {dbType}"
    static void WritePartAndType(StatementText& sql, std::int32_t partNumber, std::int32_t dbType);
};
} // namespace Quorvelant::Dao
