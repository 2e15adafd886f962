#include "DaoLib/stage/StageColTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The current value of the sequence in this session is the key the insert just took.
std::int32_t StageColTableOracle::Insert(std::int32_t objKey, const Values& values)
{
    StatementText insert = NewStatementText();
    WriteInsert(insert, objKey, values, L"sc_col_key", L"", L"qv_stage_col_seq.nextval");
    RunStatement(GetStatement(), insert.Finish());
    StatementText key = NewStatementText();
    key << L"SELECT qv_stage_col_seq.CURRVAL FROM DUAL";
    return ReadNumber(GetStatement(), key.Finish());
}
} // namespace Quorvelant::Dao
