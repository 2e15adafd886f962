#include "DaoLib/attributes/AppTableSqlServer.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column's value comes back from the insert itself, so no other session's or trigger's
// insert can answer in its place (as @@IDENTITY could).
std::int32_t AppTableSqlServer::Insert(const std::wstring& identifier, const std::wstring& version,
                                       const std::wstring& name, const std::wstring& description,
                                       const std::wstring& status)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_app"} << L" "
        << L"(ap_identifier, ap_version, ap_name, ap_description, ap_status, ap_installed) "
        << L"OUTPUT INSERTED.ap_app_key " << L"VALUES (";
    WriteTexts(sql, identifier, version, name, description, status);
    sql << L", GETDATE())";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
