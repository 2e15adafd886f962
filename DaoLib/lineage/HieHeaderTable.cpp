/*
 * Reads rows of qv_hie_header by hh_hie_key, by hh_obj_key, by name, or by name within a named
 * object, and returns the largest hh_hie_key. Each look-up appends one WHERE clause to the head
 * from SelectHead and runs on the shared statement. GetMaxHieKey instead builds its own text and
 * reads one number through GetStatement.
 */
#include "DaoLib/lineage/HieHeaderTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
HieHeaderTable::HieHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "HieHeaderTable")
{
}

RowSet<HieHeaderTableRow> HieHeaderTable::GetByHieKey(std::int32_t hieKey)
{
    StatementText sql = SelectHead();
    sql << L"WHERE hh_hie_key = " << hieKey;
    return RunQuery<HieHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<HieHeaderTableRow> HieHeaderTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = SelectHead();
    sql << L"WHERE hh_obj_key = " << objKey;
    return RunQuery<HieHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<HieHeaderTableRow> HieHeaderTable::GetByName(const std::wstring& name)
{
    StatementText sql = SelectHead();
    sql << L"WHERE UPPER(hh_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<HieHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<HieHeaderTableRow> HieHeaderTable::GetByNameAndObjectName(const std::wstring& objectName,
                                                                 const std::wstring& name)
{
    StatementText sql = SelectHead();
    // The subquery must find at most one object whose name matches without regard to case. With
    // none, the key test fails and no rows come back.
    sql << L"WHERE UPPER(hh_name) = UPPER(" << Literal{name} << L")\n"
        << L"AND hh_obj_key = (\n"
        << L"    SELECT oo_obj_key\n"
        << L"    FROM " << Table{L"qv_obj_object"} << L"\n"
        << L"    WHERE UPPER(oo_name) = UPPER(" << Literal{objectName} << L")\n"
        << L")";
    return RunQuery<HieHeaderTableRow>(GetSharedStatement(), sql.Finish());
}

// An empty table is normal: its maximum is 0, not a NULL to refuse.
std::int32_t HieHeaderTable::GetMaxHieKey()
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"Select COALESCE(MAX(hh_hie_key), 0) " << L"FROM " << Table{L"qv_hie_header"};
    const std::int32_t maximum = ReadNumber(GetStatement(), sql.Finish());
    // A negative reading is also reported as 0, so the result is never below 0.
    return maximum < 0 ? 0 : maximum;
}

StatementText HieHeaderTable::SelectHead() const
{
    // The head carries the terminator but is returned unfinished, so callers add their WHERE
    // clause before Finish.
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    sql << L"SELECT " << Columns{GetSelectColumnList<HieHeaderTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_hie_header"} << L"\n";
    return sql;
}
} // namespace Quorvelant::Dao
