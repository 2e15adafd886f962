/*
 * Builds and runs the SQL for qv_olap_dim_att: attribute lookups by object key, by object and
 * attribute name, or by dimension, source table and attribute name, plus updates of an attribute's
 * source-column links and ordering attribute. Each method starts a new StatementText, streams
 * table names, literals and numeric keys into it, and hands the finished text to RunQuery,
 * RunChange or RunStatement. Every name comparison upper-cases both sides, so matches ignore case.
 */
#include "DaoLib/olap/OlapDimAttTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OlapDimAttTable::OlapDimAttTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapDimAttTable")
{
}

// Implicit join on the object key, limited to objKey, so each attribute row of that object comes
// back with the object's type and name; objKey is written as a number, not a literal.
RowSet<OlapDimAttObjObjectJoinRow> OlapDimAttTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDimAttObjObjectJoinRow>()} << L"\nFROM "
        << Table{L"qv_olap_dim_att"} << L", " << Table{L"qv_obj_object"} << L"\nWHERE oda_obj_key = " << objKey
        << L"\nAND oda_obj_key = oo_obj_key";
    return RunQuery<OlapDimAttObjObjectJoinRow>(GetSharedStatement(), sql.Finish());
}

// The object is found by name first, then its attribute by name; only oda_att_name is cast to
// VARCHAR(4000) before UPPER. The '=' needs the sub-select to give at most one key, and with none
// no row matches.
RowSet<OlapDimAttTableRow> OlapDimAttTable::GetByObjNameAndAttName(const std::wstring& objName,
                                                                   const std::wstring& attName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDimAttTableRow>()} << L"\nFROM " << Table{L"qv_olap_dim_att"}
        << L"\nWHERE oda_obj_key = (\n    SELECT oo_obj_key\n    FROM " << Table{L"qv_obj_object"}
        << L"\n    WHERE UPPER(oo_name) = UPPER(" << Literal{objName}
        << L")\n)\nAND UPPER(CAST(oda_att_name AS VARCHAR(4000))) = UPPER(" << Literal{attName} << L")";
    return RunQuery<OlapDimAttTableRow>(GetSharedStatement(), sql.Finish());
}

// The dimension is picked by both its name and its source table, the latter cast before UPPER.
// Example: Product, dbo.Product and Colour return the Colour attribute of the Product dimension
// built on dbo.Product.
RowSet<OlapDimAttTableRow> OlapDimAttTable::GetByDimNameSourceTableAndAttName(const std::wstring& dimName,
                                                                              const std::wstring& sourceTable,
                                                                              const std::wstring& attName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDimAttTableRow>()} << L"\nFROM " << Table{L"qv_olap_dim_att"}
        << L"\nWHERE UPPER(oda_att_name) = UPPER(" << Literal{attName}
        << L")\nAND oda_obj_key = (\n    SELECT od_obj_key\n    FROM " << Table{L"qv_olap_dim"}
        << L"\n    WHERE UPPER(od_dim_name) = UPPER(" << Literal{dimName}
        << L")\n    AND UPPER(CAST(od_source_table as varchar(4000))) = UPPER(" << Literal{sourceTable} << L")\n)";
    return RunQuery<OlapDimAttTableRow>(GetSharedStatement(), sql.Finish());
}

// Filtering on odas_att_key as well as the name means only a source column of this attribute can
// be linked.
void OlapDimAttTable::WriteSourceColumn(StatementText& sql, const std::wstring& sourceColumn, std::int32_t attKey) const
{
    sql << L"(\n    SELECT odas_src_key\n    FROM " << Table{L"qv_olap_dim_att_src"} << L"\n    WHERE odas_att_key = "
        << attKey << L"\n    AND UPPER(odas_column) = UPPER(" << Literal{sourceColumn} << L")\n)";
}

// AND EXISTS: a misspelt column name used to set the link to NULL.
bool OlapDimAttTable::SetNameColumnKey(const std::wstring& sourceColumn, std::int32_t attKey)
{
    // Example: sourceColumn Region and attKey 7 give SET oda_name_column_key = (attribute 7's
    // Region sub-select) WHERE oda_att_key = 7 AND EXISTS (the same text). Both copies must stay
    // identical, so a name attribute 7 lacks updates no row.
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_olap_dim_att"} << L"\nSET oda_name_column_key =\n";
    WriteSourceColumn(sql, sourceColumn, attKey);
    sql << L"\nWHERE oda_att_key = " << attKey << L"\nAND EXISTS ";
    WriteSourceColumn(sql, sourceColumn, attKey);
    return RunChange(sql.Finish());
}

// Same guarded update as SetNameColumnKey, on oda_key_column_key.
bool OlapDimAttTable::SetKeyColumnKey(const std::wstring& sourceColumn, std::int32_t attKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_olap_dim_att"} << L"\nSET oda_key_column_key =\n";
    WriteSourceColumn(sql, sourceColumn, attKey);
    sql << L"\nWHERE oda_att_key = " << attKey << L"\nAND EXISTS ";
    WriteSourceColumn(sql, sourceColumn, attKey);
    return RunChange(sql.Finish());
}

// Same guarded update, on oda_value_column_key.
bool OlapDimAttTable::SetValueColumnKey(const std::wstring& sourceColumn, std::int32_t attKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_olap_dim_att"} << L"\nSET oda_value_column_key =\n";
    WriteSourceColumn(sql, sourceColumn, attKey);
    sql << L"\nWHERE oda_att_key = " << attKey << L"\nAND EXISTS ";
    WriteSourceColumn(sql, sourceColumn, attKey);
    return RunChange(sql.Finish());
}

// Unlike the column-key setters there is no existence check and no result: orderByAttKey is
// written as given, and the text goes to RunStatement on GetStatement() instead of to RunChange.
void OlapDimAttTable::SetOrderByAttKey(std::int32_t orderByAttKey, std::int32_t attKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_olap_dim_att"} << L"\nSET oda_order_by_att_key = " << orderByAttKey
        << L"\nWHERE oda_att_key = " << attKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
