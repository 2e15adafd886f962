/*
 * Builds and runs the queries that list the extended-property values objects hold under
 * definitions enabled for them, and counts one definition's values within chosen scopes. WriteFrom
 * builds the shared FROM text and calls WriteConnections for the connection subquery. Each listing
 * wraps that text in its own SELECT list, and for one object a WHERE, then runs it on the shared
 * statement. CountValuesInScopes builds its own text from WriteConnections and the ticked scopes
 * and reads back one number. Keys and scope parts go into the statement text as literals.
 */
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoin.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/ReadColumns.h"
#include "DaoLib/core/TableStatements.h"

#include <functional>

namespace Quorvelant::Dao
{
ListDefinedExtendedPropertiesJoin::ListDefinedExtendedPropertiesJoin(RepositoryContext context,
                                                                     std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ListDefinedExtendedPropertiesJoin")
{
}

void ListDefinedExtendedPropertiesJoin::WriteConnections(StatementText& sql) const
{
    const auto type = static_cast<std::int32_t>(GetRepositoryType());
    // A NULL or zero dc_db_type_ind falls back to the repository's type. With a repository type of
    // 3, indicators NULL, 0 and 5 give 3, 3 and 5. The caller writes the opening parenthesis; this
    // text closes it and names the subquery connection.
    sql << L"SELECT dc_obj_key, dc_type, CASE WHEN dc_db_type_ind IS NULL THEN " << type
        << L" WHEN dc_db_type_ind = 0 THEN " << type << L" ELSE dc_db_type_ind END db_type FROM "
        << Table{L"qv_dbc_connect"} << L" ) connection";
}

void ListDefinedExtendedPropertiesJoin::WriteFrom(StatementText& sql) const
{
    // The name argument carries both the alias and its ON clause, and is written after the closing
    // parenthesis.
    const auto enabled = [&](const wchar_t* condition, const wchar_t* name) {
        sql << L" LEFT JOIN ( SELECT * FROM " << Table{L"qv_ext_prop_scope"} << L" JOIN "
            << Table{L"qv_ext_prop_def_scope"} << L" ON eps_id = epds_scope_id WHERE " << condition << L" ) " << name;
    };
    // For an index, qv_index_header and index_parent reach its owner; for other objects both stay
    // NULL.
    sql << L"FROM " << Table{L"qv_obj_object"} << L" obj LEFT JOIN " << Table{L"qv_index_header"}
        << L" ON obj.oo_obj_key = ih_index_key LEFT JOIN " << Table{L"qv_obj_object"}
        << L" index_parent ON ih_obj_key = index_parent.oo_obj_key LEFT JOIN ( ";
    WriteConnections(sql);
    sql << L" ON obj.oo_obj_key = dc_obj_key";
    // Each of the three conditions keeps only scopes with exactly one part set, so a scope that
    // mixes parts enables nothing here.
    enabled(L"eps_con_type IS NOT NULL AND eps_db_type IS NULL AND eps_obj_type IS NULL",
            L"enabled_fs_connection_prop ON dc_type = enabled_fs_connection_prop.eps_con_type");
    enabled(L"eps_con_type IS NULL AND eps_db_type IS NOT NULL AND eps_obj_type IS NULL",
            L"enabled_db_connection_prop ON connection.db_type = enabled_db_connection_prop.eps_db_type");
    // An index is matched by its owner's type; other objects have no index_parent row and use
    // their own type.
    enabled(L"eps_con_type IS NULL AND eps_db_type IS NULL AND eps_obj_type IS NOT NULL",
            L"enabled_table_object_prop ON COALESCE(index_parent.oo_type_key, obj.oo_type_key) = "
            L"enabled_table_object_prop.eps_obj_type");
    // The inner join keeps only rows where some scope enabled a definition. COALESCE takes the
    // first non-NULL key in the order connection type, database type, object type. The last join
    // keeps only objects that hold a value of that definition.
    sql << L" JOIN " << Table{L"qv_ext_prop_def"}
        << L" ON COALESCE(enabled_fs_connection_prop.epds_def_key, enabled_db_connection_prop.epds_def_key, "
           L"enabled_table_object_prop.epds_def_key) = epd_key JOIN "
        << Table{L"qv_ext_prop_value"} << L" ON obj.oo_obj_key = epv_obj_key AND epd_key = epv_def_key";
}

RowSet<ListDefinedExtendedPropertiesJoinRow> ListDefinedExtendedPropertiesJoin::ListAll()
{
    StatementText sql = NewStatementText();
    // DISTINCT collapses the duplicate rows that the multiplying left joins can produce.
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<ListDefinedExtendedPropertiesJoinRow>()} << L" ";
    WriteFrom(sql);
    return RunQuery<ListDefinedExtendedPropertiesJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ListDefinedExtendedPropertiesJoinRow> ListDefinedExtendedPropertiesJoin::ListForObject(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<ListDefinedExtendedPropertiesJoinRow>()} << L" ";
    WriteFrom(sql);
    sql << L" WHERE obj.oo_obj_key = " << objKey << L" ";
    return RunQuery<ListDefinedExtendedPropertiesJoinRow>(GetSharedStatement(), sql.Finish());
}

RowSet<ListDefinedExtendedPropertiesJoinRow> ListDefinedExtendedPropertiesJoin::ListObjectNames()
{
    StatementText sql = NewStatementText();
    // The three NULLs fill the row's first three columns, so only oo_name carries data; DISTINCT
    // lists each name once.
    sql << L"SELECT DISTINCT NULL, NULL, NULL, obj.oo_name ";
    WriteFrom(sql);
    return RunQuery<ListDefinedExtendedPropertiesJoinRow>(GetSharedStatement(), sql.Finish());
}

std::int32_t ListDefinedExtendedPropertiesJoin::CountValuesInScopes(std::int32_t defKey,
                                                                    const std::vector<ExtPropScope>& scopes)
{
    // The members of one list from the ticked scopes that have the part; an empty list matches nothing.
    const auto writeList = [&](StatementText& sql, const std::function<bool(const ExtPropScope&)>& has,
                               const std::function<void(const ExtPropScope&)>& write) {
        bool first = true;
        for (const ExtPropScope& scope : scopes)
        {
            // Unticked scopes and scopes lacking this part add nothing.
            if (!scope.ticked || !has(scope))
                continue;
            if (!first)
                sql << L", ";
            write(scope);
            first = false;
        }
        // IN () is not valid SQL, so NULL is written instead; no value equals NULL. Teradata gets
        // SELECT NULL.
        if (first)
            sql << (GetRepositoryType() == DatabaseTeradata ? L"SELECT NULL" : L"NULL");
    };
    StatementText sql = NewStatementText();
    // COUNT counts value rows. The left join keeps objects without a connection, with NULL dc
    // columns.
    sql << L"SELECT COUNT(epv_obj_key) FROM " << Table{L"qv_obj_object"} << L" LEFT JOIN (";
    WriteConnections(sql);
    sql << L" ON oo_obj_key = dc_obj_key JOIN " << Table{L"qv_ext_prop_value"}
        << L" ON oo_obj_key = epv_obj_key WHERE epv_def_key = " << defKey
        << L" AND ( ( oo_type_key = 11 AND dc_type IN (";
    // Ticked scopes of types D and O plus an unticked M write only the D and O literals.
    writeList(
        sql, [](const ExtPropScope& s) { return s.connectionType.has_value(); },
        [&](const ExtPropScope& s) { sql << CharLiteral{*s.connectionType}; });
    // This branch holds only for type-11 objects whose connection type is D or O.
    sql << L") ) OR ( oo_type_key = 11 AND dc_type IN ('D', 'O') AND connection.db_type IN (";
    writeList(
        sql, [](const ExtPropScope& s) { return s.dbType.has_value(); },
        [&](const ExtPropScope& s) { sql << *s.dbType; });
    // Here an index matches by its own oo_type_key, not its owner's as in WriteFrom.
    sql << L") ) OR oo_type_key IN (";
    writeList(
        sql, [](const ExtPropScope& s) { return s.objectType.has_value(); },
        [&](const ExtPropScope& s) { sql << *s.objectType; });
    sql << L") )";
    // When no row comes back, the count is 0.
    return ReadOptionalNumber(GetStatement(), sql.Finish()).value_or(0);
}
} // namespace Quorvelant::Dao
