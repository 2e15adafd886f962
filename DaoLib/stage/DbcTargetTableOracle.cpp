#include "DaoLib/stage/DbcTargetTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The current value of the sequence in this session is the key the insert just took.
std::int32_t DbcTargetTableOracle::Insert(std::int32_t connectKey, const std::wstring& name,
                                          const OptionalColumns& columns)
{
    StatementText insert = NewStatementText();
    WriteInsert(insert, connectKey, name, columns, L"(dt_target_key, dt_connect_key, dt_name",
                L") VALUES (qv_dbc_target_seq.nextval, ");
    RunStatement(GetStatement(), insert.Finish());
    StatementText key = NewStatementText();
    key << L"SELECT qv_dbc_target_seq.currval FROM dual";
    return ReadNumber(GetStatement(), key.Finish());
}
} // namespace Quorvelant::Dao
