#include "DaoLib/stage/StageColTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// DB2 hands the new key back from the insert itself.
std::int32_t StageColTableDb2::Insert(std::int32_t objKey, const Values& values)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT sc_col_key FROM FINAL TABLE (";
    WriteInsert(sql, objKey, values, nullptr, L"", nullptr);
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
