/*
 * Keeps the disabled load-type mappings as qv_table_attributes rows of type 'Y' with a negative
 * ta_obj_key, and reads, deletes and replaces exactly that set. Variants call ReadMappings first,
 * so a bad value fails before any text exists. They then build their insert with WriteHead and
 * WriteValues and pass it to ReplaceList, which puts the shared delete text in front and runs all
 * texts in one transaction.
 */
#include "DaoLib/stage/DisabledLoadTypeMappingsTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
DisabledLoadTypeMappingsTable::DisabledLoadTypeMappingsTable(RepositoryContext context,
                                                             std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "DisabledLoadTypeMappingsTable")
{
}

RowSet<DisabledLoadTypeMappingsTableRow> DisabledLoadTypeMappingsTable::GetAll()
{
    StatementText sql = NewStatementText();
    // The ta_obj_key < 0 filter matches the negative position keys that WriteValues gives, so rows
    // of type 'Y' with other keys are left out.
    sql << L"SELECT " << Columns{GetSelectColumnList<DisabledLoadTypeMappingsTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_table_attributes"} << L" \n"
        << L"WHERE ta_type = 'Y' AND ta_obj_key < 0";
    return RunQuery<DisabledLoadTypeMappingsTableRow>(GetSharedStatement(), sql.Finish());
}

// Shared by DeleteAll and ReplaceList, so both remove the same rows that GetAll returns.
std::wstring DisabledLoadTypeMappingsTable::DeleteAllText() const
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_table_attributes"} << L"\n" << L"WHERE ta_type = 'Y' AND ta_obj_key < 0";
    return sql.Finish();
}

void DisabledLoadTypeMappingsTable::DeleteAll()
{
    RunStatement(GetStatement(), DeleteAllText());
}

std::vector<DisabledLoadTypeMappingsTable::Mapping>
DisabledLoadTypeMappingsTable::ReadMappings(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings)
{
    std::vector<Mapping> values;
    for (const DisabledLoadTypeMappingsTableRow& row : mappings)
        values.push_back(
            {row.ta_val_1.GetValue(), row.ta_val_2.GetValue(), row.ta_val_3.GetValue(), row.ta_val_4.GetValue()});
    return values;
}

void DisabledLoadTypeMappingsTable::WriteHead(StatementText& sql)
{
    sql << L"(ta_type, ta_obj_key, " << Columns{GetSelectColumnList<DisabledLoadTypeMappingsTableRow>()} << L")\n";
}

void DisabledLoadTypeMappingsTable::WriteValues(StatementText& sql, std::size_t index, const Mapping& mapping)
{
    // The position key comes from the list index: index 0 gives -1 and index 2 gives -3. The
    // addition happens before the cast and the minus after it.
    sql << -static_cast<std::int32_t>(index + 1);
    for (std::int32_t value : mapping)
        sql << L", " << value;
}

// Without the delete, a second list would collide with, or add to, the position keys of the first. An insert
// that adds no row fails the whole replacement.
void DisabledLoadTypeMappingsTable::ReplaceList(const std::vector<std::wstring>& inserts)
{
    std::vector<std::wstring> texts{DeleteAllText()};
    texts.insert(texts.end(), inserts.begin(), inserts.end());
    RunInOneTransaction(GetStatement(), GetDatabaseType(), GetStatementTerminator(), texts,
                        [](std::size_t index, Rdbms::StatementResult result) {
                            // Index 0 is the delete, which may find no rows when nothing is stored
                            // yet, so only the inserts are checked.
                            if (index > 0 && result == Rdbms::StatementResult::NoData)
                                throw std::runtime_error("Can't add disabled load type mappings");
                        });
}
} // namespace Quorvelant::Dao
