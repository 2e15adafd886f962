#include "DaoLib/lineage/HieLinkTable.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
HieLinkTable::HieLinkTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("HieLinkTable needs a statement");
}

RowSet<HieLinkTableRow> HieLinkTable::GetByHieKey(std::int32_t hieKey)
{
    return GetBy(L"hl_hie_key", hieKey);
}

RowSet<HieLinkTableRow> HieLinkTable::GetByObjKey(std::int32_t objKey)
{
    return GetBy(L"hl_obj_key", objKey);
}

RowSet<HieLinkTableRow> HieLinkTable::GetBy(const wchar_t* keyColumn, std::int32_t key)
{
    StatementText sql(tablePrefix, statementTerminator);
    sql << L"SELECT " << Columns{GetSelectColumnList<HieLinkTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_hie_link"} << L"\n"
        << L"WHERE " << keyColumn << L" = " << key;
    return RunQuery<HieLinkTableRow>(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
