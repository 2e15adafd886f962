/*
 * The Oracle insert differs only in naming uc_key, whose value GetNewKeyValue makes from
 * qv_ui_config_seq; the other three values come from the shared WriteValues, in the same order as
 * the column list.
 */
#include "DaoLib/attributes/UIConfigurationsTableOracle.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The key comes from the sequence.
void UIConfigurationsTableOracle::Insert(const std::wstring& name, const std::wstring& type,
                                         const std::wstring& description)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_ui_config"} << L"\n"
        << L"(uc_key,uc_name, uc_type, uc_description)\n"
        << L"VALUES (\n"
        << GetNewKeyValue(DatabaseOracle, L"qv_ui_config_seq") << L",\n";
    WriteValues(sql, name, type, description);
    sql << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
