/*
 * Finds where one column of a named object comes from by choosing one SELECT by object type: 8
 * reads the load tables, other table kinds use their column and header tables, the OLAP types are
 * 23 and 24, and source mappings are 69. Table and column names are matched without regard to
 * case. Every branch selects the same seven values in the same order, filling -1, '' or NULL where
 * its kind lacks a value, so RunShapedQuery can bind each result to a GetSourceColumnRow. Any
 * other type throws std::logic_error; types 1 to 33 are called invalid in this context and all
 * others unknown, so type 40 ends the message with "unknown. (40)".
 */
#include "DaoLib/lineage/GetSourceColumnJoin.h"

#include "DaoLib/core/ShapedRowSet.h"
#include "DaoLib/lineage/ObjectKindTables.h"
#include "platform/TextConversion.h"
#include "rdbms/ObjectTypeTables.h"

#include <stdexcept>
#include <string>

namespace Quorvelant::Dao
{
GetSourceColumnJoin::GetSourceColumnJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetSourceColumnJoin")
{
}

RowSet<GetSourceColumnRow> GetSourceColumnJoin::Get(std::int32_t objectType, const std::wstring& tableName,
                                                    const std::wstring& columnName)
{
    // The OLAP types and the unknown ones get empty names; their branches below say what they read.
    const auto [columnTable, columnPrefix, headerTable, headerPrefix] = GetObjectKindTables(objectType);

    StatementText sql = NewStatementText();
    // This is tested before the generic table test, so type 8 always reads the load tables here
    // whatever IsTableObjectType says. This branch alone fills the connection key and lt_type.
    if (objectType == 8)
    {
        sql << L"SELECT lc_src_table, lc_src_column, lc_transform_code, lt_connect_key, '', -1, lt_type\n"
            << L"FROM " << Table{L"qv_load_col"} << L"\n"
            << L"JOIN " << Table{L"qv_load_tab"} << L"\n"
            << L"  ON lt_obj_key = lc_obj_key\n"
            << L"WHERE UPPER(lt_table_name) = UPPER(" << Literal{tableName} << L")\n"
            << L"  AND UPPER(lc_col_name) = UPPER(" << Literal{columnName} << L")\n"
            << L"ORDER BY lc_order";
    }
    else if (Rdbms::IsTableObjectType(objectType))
    {
        // c and h point into the local prefix strings, which outlive the statement text built
        // here.
        const wchar_t* c = columnPrefix.c_str();
        const wchar_t* h = headerPrefix.c_str();
        // The LEFT OUTER JOIN keeps columns whose object has no source mapping, with
        // smt_table_name NULL. An object with several mappings repeats each column once per
        // mapping.
        sql << L"SELECT " << c << L"_src_table, " << c << L"_src_column, " << c
            << L"_transform_code, -1, smt_table_name, oo_type_key, NULL\n"
            << L"FROM " << Table{L"qv_obj_object"} << L"\n"
            << L"JOIN " << Table{headerTable.c_str()} << L" ON oo_obj_key = " << h << L"_obj_key\n"
            << L"JOIN " << Table{columnTable.c_str()} << L" ON " << h << L"_obj_key = " << c << L"_obj_key\n"
            << L"LEFT OUTER JOIN " << Table{L"qv_source_mapping_tab"} << L" ON " << c
            << L"_obj_key = smt_parent_obj_key\n"
            << L"WHERE UPPER(" << h << L"_table_name) = UPPER(" << Literal{tableName} << L")\n"
            << L"  AND UPPER(" << c << L"_col_name) = UPPER(" << Literal{columnName} << L")\n"
            << L"ORDER BY " << c << L"_order";
    }
    // The object is matched by name and by its type: another object of the name has no measures of its own.
    else if (objectType == 23 || objectType == 24)
    {
        // Type 23 reads the source table and column of measures through qv_olap_mgp_mea. Type 24
        // reads attribute sources through the attribute's name column key.
        const bool cube = objectType == 23;
        const wchar_t* name = cube ? L"omm_name" : L"oda_att_name";
        if (cube)
            sql << L"SELECT om_source_table, omm_source_column, '', -1, '', -1, NULL\n"
                << L"FROM " << Table{L"qv_olap_mgp"} << L"\n"
                << L"JOIN " << Table{L"qv_olap_mgp_mea"} << L"\n"
                << L"  ON om_obj_key = omm_obj_key\n";
        else
            sql << L"SELECT odas_table, odas_column, '', -1, '', -1, NULL\n"
                << L"FROM " << Table{L"qv_olap_dim_att_src"} << L"\n"
                << L"JOIN " << Table{L"qv_olap_dim_att"} << L"\n"
                << L"  ON odas_src_key = oda_name_column_key\n";
        sql << L"JOIN " << Table{L"qv_obj_object"} << L"\n"
            << (cube ? L"  ON om_obj_key = oo_obj_key\n" : L"  ON odas_obj_key = oo_obj_key\n")
            << L"WHERE UPPER(oo_name) = UPPER(" << Literal{tableName} << L")\n  AND ";
        // The name column is turned into character text before UPPER on SQL Server and Db2; other
        // repository databases apply UPPER to it directly.
        if (GetRepositoryType() == DatabaseSqlServer)
            sql << L"UPPER(CAST(" << name << L" AS VARCHAR(4000)))";
        else if (GetRepositoryType() == DatabaseDb2)
            sql << L"UPPER(CHAR(" << name << L"))";
        else
            sql << L"UPPER(" << name << L")";
        sql << L" = UPPER(" << Literal{columnName} << L")\n"
            << L"  AND oo_type_key = " << objectType << L"\n"
            << (cube ? L"ORDER BY omm_order" : L"ORDER BY odas_order");
    }
    // The name condition leaves one mapping name, so the columns are ordered by their parent columns.
    else if (objectType == 69)
    {
        // The given column name is compared with smc_src_column, the source column itself, and the
        // mapping is found through smt_table_name.
        sql << L"SELECT smc_src_table, smc_src_column, smc_transform_code, -1, '', -1, NULL\n"
            << L"FROM " << Table{L"qv_source_mapping_tab"} << L"\n"
            << L"JOIN " << Table{L"qv_source_mapping_col"} << L"\n"
            << L"  ON smc_source_mapping_key = smt_source_mapping_key\n"
            << L"WHERE UPPER(smt_table_name) = UPPER(" << Literal{tableName} << L")\n"
            << L"  AND UPPER(smc_src_column) = UPPER(" << Literal{columnName} << L")\n"
            << L"ORDER BY smt_source_mapping_key, smc_parent_col_key";
    }
    else
        throw std::logic_error("Cannot handle Source Table \"" + Platform::WideToUtf8(tableName)
                               + "\" for Source Column \"" + Platform::WideToUtf8(columnName)
                               + "\" because its type is "
                               + (objectType >= 1 && objectType <= 33 ? "invalid in this context" : "unknown") + ". ("
                               + std::to_string(objectType) + ")");
    // columnPrefix is passed on so the rows' first four binding names carry it. For the OLAP types
    // it is empty, which gives names such as _src_table.
    return RunShapedQuery<GetSourceColumnRow>(GetSharedStatement(), sql.Finish(), columnPrefix);
}
} // namespace Quorvelant::Dao
