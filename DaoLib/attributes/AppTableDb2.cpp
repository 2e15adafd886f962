#include "DaoLib/attributes/AppTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column's value comes back from the insert itself, whatever other sessions insert.
std::int32_t AppTableDb2::Insert(const std::wstring& identifier, const std::wstring& version, const std::wstring& name,
                                 const std::wstring& description, const std::wstring& status)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT ap_app_key FROM FINAL TABLE (" << L"INSERT INTO " << Table{L"qv_app"} << L" "
        << L"(ap_identifier, ap_version, ap_name, ap_description, ap_status, ap_installed) " << L"VALUES (";
    WriteTexts(sql, identifier, version, name, description, status);
    sql << L", CURRENT TIMESTAMP))";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
