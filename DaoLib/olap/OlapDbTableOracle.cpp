#include "DaoLib/olap/OlapDbTableOracle.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The sequence gives the key; its current value is this session's last one, whoever else inserts.
std::int32_t OlapDbTableOracle::Insert(const std::wstring& name, const std::wstring& description)
{
    StatementText insert = NewStatementText();
    WriteInsert(insert, L"qv_olap_db_seq.nextval", L"", name, description);
    RunStatement(GetStatement(), insert.Finish());
    StatementText readBack = NewStatementText();
    readBack << L"SELECT qv_olap_db_seq.currval FROM dual";
    return ReadNumber(GetStatement(), readBack.Finish());
}
} // namespace Quorvelant::Dao
