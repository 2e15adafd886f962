/*
 * Reads and inserts rows of the per-kind object column tables. Every method first asks
 * GetMetaColTableNameAndColumnPrefix for the kind's table and column prefix and builds each column
 * name by appending a suffix to that prefix. Reads join the column table to qv_obj_object on the
 * object key, so each row also carries the owner's type key and name, and pass the same prefix to
 * RunPrefixedQuery so the bindings match the selected names. Insert leaves key assignment and
 * read-back to InsertWithNewKey, with the database type coming from the concrete subclass.
 */
#include "DaoLib/objects/ObjColumnsTable.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/PrefixedRowSet.h"
#include "rdbms/ObjectTypeTables.h"

namespace Quorvelant::Dao
{
ObjColumnsTable::ObjColumnsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjColumnsTable")
{
}

std::int32_t ObjColumnsTable::Insert(int objectType, std::int32_t objKey, const std::wstring& colName,
                                     const std::wstring& displayName, const std::wstring& dataType,
                                     const std::wstring& srcTable, const std::wstring& srcColumn, std::int32_t order)
{
    // For prefix "lc" the key column is lc_col_key and the column list starts lc_obj_key,
    // lc_col_name; the sequence name is the table name plus _seq.
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const std::wstring keyColumn = prefix + L"_col_key";
    const std::wstring sequence = table + L"_seq";
    const std::wstring columns = prefix + L"_obj_key, " + prefix + L"_col_name, " + prefix + L"_display_name, " + prefix
                                 + L"_data_type, " + prefix + L"_src_table, " + prefix + L"_src_column, " + prefix
                                 + L"_order";
    // The values callback must write exactly the seven listed columns in the same order; the
    // read-back query finds the new key by object key and column name ignoring case, so it picks
    // one row only while the object has no other column of that name in any case.
    return InsertWithNewKey(GetStatement(), GetDatabaseType(), GetTablePrefix(), GetStatementTerminator(),
                            {table.c_str(), keyColumn.c_str(), sequence.c_str(), columns.c_str(),
                             [&](StatementText& sql) {
                                 sql << objKey << L", " << Literal{colName} << L", " << Literal{displayName} << L", "
                                     << Literal{dataType} << L", " << Literal{srcTable} << L", " << Literal{srcColumn}
                                     << L", " << order;
                             },
                             [&](StatementText& sql) {
                                 sql << L"SELECT " << keyColumn.c_str() << L" FROM " << Table{table.c_str()}
                                     << L" WHERE " << prefix.c_str() << L"_obj_key = " << objKey << L" AND UPPER("
                                     << prefix.c_str() << L"_col_name) = UPPER(" << Literal{colName} << L")";
                             }});
}

RowSet<ObjColumnsTableRow> ObjColumnsTable::GetByObjKey(std::int32_t objKey, int objectType, bool ordered)
{
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const wchar_t* p = prefix.c_str();
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetPrefixedSelectColumnList<ObjColumnsTableRow>(prefix)} << L" FROM "
        << Table{table.c_str()} << L", " << Table{L"qv_obj_object"} << L" WHERE ";
    // An objKey of 0 drops the key filter and returns the columns of every object of the kind; the
    // join to qv_obj_object still applies, so column rows without an object row are left out.
    if (objKey != 0)
        sql << p << L"_obj_key = " << objKey << L" AND ";
    sql << p << L"_obj_key = oo_obj_key";
    // Without ordered, the row order is whatever the database returns.
    if (ordered)
        sql << L" ORDER BY " << p << L"_order";
    return RunPrefixedQuery<ObjColumnsTableRow>(GetSharedStatement(), sql.Finish(), prefix);
}

RowSet<ObjColumnsTableRow> ObjColumnsTable::GetByObjKeyAndColumnName(std::int32_t objKey, const std::wstring& colName,
                                                                     int objectType)
{
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const wchar_t* p = prefix.c_str();
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetPrefixedSelectColumnList<ObjColumnsTableRow>(prefix)} << L" FROM "
        << Table{table.c_str()} << L", " << Table{L"qv_obj_object"} << L" WHERE " << p << L"_obj_key = " << objKey
        << L" AND " << p << L"_obj_key = oo_obj_key AND UPPER(" << p << L"_col_name) = UPPER(" << Literal{colName}
        << L")";
    return RunPrefixedQuery<ObjColumnsTableRow>(GetSharedStatement(), sql.Finish(), prefix);
}

RowSet<ObjColumnsTableRow> ObjColumnsTable::GetBySourceTableAndColumn(std::int32_t excludedObjKey,
                                                                      const std::wstring& srcTable,
                                                                      const std::wstring& srcColumn, int objectType)
{
    const auto [table, prefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    const wchar_t* p = prefix.c_str();
    StatementText sql = NewStatementText();
    // The single key in NOT IN acts as an inequality, leaving out the caller's own object; source
    // table and column match ignoring case.
    sql << L"SELECT " << Columns{GetPrefixedSelectColumnList<ObjColumnsTableRow>(prefix)} << L" FROM "
        << Table{table.c_str()} << L", " << Table{L"qv_obj_object"} << L" WHERE UPPER(" << p << L"_src_table) = UPPER("
        << Literal{srcTable} << L") AND UPPER(" << p << L"_src_column) = UPPER(" << Literal{srcColumn} << L") AND " << p
        << L"_obj_key = oo_obj_key AND " << p << L"_obj_key NOT IN (" << excludedObjKey << L")";
    return RunPrefixedQuery<ObjColumnsTableRow>(GetSharedStatement(), sql.Finish(), prefix);
}
} // namespace Quorvelant::Dao
