/*
 * Builds one query that lists the extended properties enabled for a scope together with the values
 * an object carries for them. Each public method fixes exactly one scope part and leaves the other
 * two empty, and all of them delegate to Get, which writes the statement and runs it on the shared
 * statement.
 */
#include "DaoLib/connections/ExtPropValueJoin.h"

#include "DaoLib/connections/ExtPropScopeConditions.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
ExtPropValueJoin::ExtPropValueJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ExtPropValueJoin")
{
}

// Only the connection type is given, so a scope row matches only when its database and object
// types are NULL.
RowSet<ExtPropValueJoinRow> ExtPropValueJoin::GetForConnectionType(std::int32_t objKey, wchar_t connectionType)
{
    return Get(objKey, connectionType, std::nullopt, std::nullopt, false);
}

RowSet<ExtPropValueJoinRow> ExtPropValueJoin::GetForDbType(std::int32_t objKey, DatabaseType dbType)
{
    return Get(objKey, std::nullopt, static_cast<std::int32_t>(dbType), std::nullopt, false);
}

RowSet<ExtPropValueJoinRow> ExtPropValueJoin::GetForObjectType(std::int32_t objKey, ObjectType objectType)
{
    return Get(objKey, std::nullopt, std::nullopt, static_cast<std::int32_t>(objectType), false);
}

// Same scope as GetForObjectType, but the values of the object's indexes are included as well.
RowSet<ExtPropValueJoinRow> ExtPropValueJoin::GetForObjectTypeWithIndexes(std::int32_t objKey, ObjectType objectType)
{
    return Get(objKey, std::nullopt, std::nullopt, static_cast<std::int32_t>(objectType), true);
}

// enabled_prop joins the scope rows that meet the condition to their definition links; a LEFT JOIN
// adds the stored values of the object, each joined to qv_obj_object for oo_name, and a final join
// adds the definition's names, description and mask. An enabled definition with no stored value
// still gives a row, with epv_value and oo_name NULL.
RowSet<ExtPropValueJoinRow> ExtPropValueJoin::Get(std::int32_t objKey, std::optional<wchar_t> connectionType,
                                                  std::optional<std::int32_t> dbType,
                                                  std::optional<std::int32_t> objectType, bool withIndexes)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT epd_key, epd_variable_name, epd_display_name, epd_desc, epv_value, epd_mask, stored_prop.oo_name "
           L"FROM (SELECT * FROM "
        << Table{L"qv_ext_prop_scope"} << L" JOIN " << Table{L"qv_ext_prop_def_scope"}
        << L" ON eps_id = epds_scope_id WHERE ";
    // Here objKey is an index key: qv_index_header gives the owning object through ih_obj_key, and
    // that object's oo_type_key becomes the object-type test.
    if (objectType == ObjectIndex)
    {
        // An index has the properties of its owner's object type.
        WriteScopeConditionUpToObjectType(sql, connectionType, dbType);
        sql << L"= (SELECT oo_type_key FROM " << Table{L"qv_obj_object"}
            << L" WHERE oo_obj_key = (SELECT ih_obj_key FROM " << Table{L"qv_index_header"} << L" WHERE ih_index_key = "
            << objKey << L"))";
    }
    else
        WriteScopeCondition(sql, connectionType, dbType, objectType);
    sql << L" ) enabled_prop LEFT JOIN (SELECT * FROM " << Table{L"qv_ext_prop_value"} << L" JOIN "
        << Table{L"qv_obj_object"} << L" ON epv_obj_key = oo_obj_key WHERE epv_obj_key ";
    // The IN list holds the object's own key, when it exists in qv_obj_object, plus the key of
    // every index whose ih_obj_key is that object.
    if (withIndexes)
        sql << L"IN (SELECT oo_obj_key FROM " << Table{L"qv_obj_object"} << L" WHERE oo_obj_key = " << objKey
            << L" UNION ALL SELECT ih_index_key FROM " << Table{L"qv_index_header"} << L" WHERE ih_obj_key = " << objKey
            << L")";
    else
        sql << L"= " << objKey;
    // With indexes the rows are sorted by object name first, so each object's or index's
    // properties stay together in definition order.
    sql << L" ) stored_prop ON epds_def_key = epv_def_key JOIN " << Table{L"qv_ext_prop_def"}
        << L" ON epds_def_key = epd_key " << (withIndexes ? L"ORDER BY oo_name, epd_order" : L"ORDER BY epd_order");
    return RunQuery<ExtPropValueJoinRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
