/*
 * Oracle insert that picks the key itself: it reads the largest ap_app_key, inserts the row with
 * that key plus one and SYSDATE, and returns the key it chose without reading it back.
 */
#include "DaoLib/attributes/AppTableOracle.h"

#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// No sequence: the next key is the largest plus one, and 1 for an empty table.
std::int32_t AppTableOracle::Insert(const std::wstring& identifier, const std::wstring& version,
                                    const std::wstring& name, const std::wstring& description,
                                    const std::wstring& status)
{
    StatementText largest = NewStatementText();
    largest << L"SELECT MAX(ap_app_key)\n" << L"FROM " << Table{L"qv_app"};
    // The number is empty when MAX finds no row and so gives NULL; a largest key of 41 gives 42,
    // an empty table gives 1.
    const std::optional<std::int32_t> maximum = ReadOptionalNumber(GetStatement(), largest.Finish());
    const std::int32_t key = maximum ? *maximum + 1 : 1;

    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_app"} << L" ("
        << L"ap_app_key, ap_identifier, ap_version, ap_name, ap_description, ap_status, ap_installed" << L") VALUES ("
        << key << L", ";
    WriteTexts(sql, identifier, version, name, description, status);
    // SYSDATE closes the value list as the seventh value, matching ap_installed at the end of the
    // column list.
    sql << L", SYSDATE)";
    RunStatement(GetStatement(), sql.Finish());
    return key;
}
} // namespace Quorvelant::Dao
