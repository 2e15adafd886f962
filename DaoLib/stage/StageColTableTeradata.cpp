#include "DaoLib/stage/StageColTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// A NULL key that the database replaces, returned by the insert itself.
std::int32_t StageColTableTeradata::Insert(std::int32_t objKey, const Values& values)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, objKey, values, L"sc_col_key", L"", L"NULL");
    sql << L" RETURNING sc_col_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
