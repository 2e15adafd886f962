/*
 * Pins the SQL text of the extended-property joins through CheckTexts, which runs each case
 * against a recording statement and compares the texts sent. Without a texts argument, the
 * expected texts carry "dwh." and ";". Each join's expected text is assembled from the fixed
 * pieces it repeats, so a case shows only what its arguments change. Listings and Scope let the
 * definitions listing be built with a chosen repository database type and its scopes written in
 * one call. The last test uses its own RecordingStatement to check how a DatabaseTeradata context
 * writes an empty list and a missing database type.
 */
#include "../objects/TextCases.h"
#include "DaoLib/connections/AllExtendedPropertyScopesJoin.h"
#include "DaoLib/connections/ExtPropDefScopeJoin.h"
#include "DaoLib/connections/ExtPropValueJoin.h"
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoin.h"
#include "DaoLib/connections/OrphanExtPropDefScopesJoin.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

TEST(ExtendedPropertyJoinsTextTest, ExtPropDefScopeJoinFillsOnePartOfTheScope)
{
    // statementOf wraps one scope condition in the definition look-up. In a subquery, scopes
    // joined to their links are filtered to one kind; the result is then joined to definitions and
    // matched on the upper-cased name, quote doubled.
    const auto statementOf = [](const std::wstring& condition) {
        return L"SELECT epd_key FROM dwh.qv_ext_prop_def JOIN (SELECT * FROM dwh.qv_ext_prop_scope JOIN "
               L"dwh.qv_ext_prop_def_scope ON eps_id = epds_scope_id WHERE "
               + condition + L" ) enabled_prop ON epd_key = epds_def_key WHERE UPPER(epd_variable_name) = "
               + L"UPPER('O''V');";
    };
    // Each look-up sets one scope part and requires the other two to be NULL, so a scope naming
    // two parts is never found. The enum values are written as numbers: DatabaseOracle as 5 and
    // ObjectLoadTable as 8.
    CheckTexts<ExtPropDefScopeJoin, IExtPropDefScopeJoin>({
        {"by connection type, the letter quoted like any text",
         [](IExtPropDefScopeJoin& t) { EXPECT_FALSE(t.GetEnabledExtPropDefKeyByVariableName(L"O'V", L'\'')); },
         {statementOf(L"eps_con_type = '''' AND eps_db_type IS NULL AND eps_obj_type IS NULL")}},
        {"by database type",
         [](IExtPropDefScopeJoin& t) { t.GetEnabledExtPropDefKeyByVariableName(L"O'V", DatabaseOracle); },
         {statementOf(L"eps_con_type IS NULL AND eps_db_type = 5 AND eps_obj_type IS NULL")}},
        {"by object type",
         [](IExtPropDefScopeJoin& t) { t.GetEnabledExtPropDefKeyByVariableName(L"O'V", ObjectLoadTable); },
         {statementOf(L"eps_con_type IS NULL AND eps_db_type IS NULL AND eps_obj_type = 8")}},
    });
}

TEST(ExtendedPropertyJoinsTextTest, ExtPropValueJoin)
{
    // The text starts from the filtered scopes, LEFT JOINs the object's stored values, then joins
    // the definitions. An enabled definition without a value therefore still yields a row, with
    // NULL value and name.
    const std::wstring head = L"SELECT epd_key, epd_variable_name, epd_display_name, epd_desc, epv_value, epd_mask, "
                              L"stored_prop.oo_name FROM (SELECT * FROM dwh.qv_ext_prop_scope JOIN "
                              L"dwh.qv_ext_prop_def_scope ON eps_id = epds_scope_id WHERE ";
    const std::wstring stored = L" ) enabled_prop LEFT JOIN (SELECT * FROM dwh.qv_ext_prop_value JOIN "
                                L"dwh.qv_obj_object ON epv_obj_key = oo_obj_key WHERE epv_obj_key ";
    const std::wstring tail = L" ) stored_prop ON epds_def_key = epv_def_key JOIN dwh.qv_ext_prop_def ON "
                              L"epds_def_key = epd_key ";
    // For an index, the type is read from its owner: the header row with this index key gives the
    // owner's key, and that object's oo_type_key is compared.
    const std::wstring ownerType = L"= (SELECT oo_type_key FROM dwh.qv_obj_object WHERE oo_obj_key = (SELECT "
                                   L"ih_obj_key FROM dwh.qv_index_header WHERE ih_index_key = 7))";
    // Values of the object and of every index it owns are joined together, which is why this form
    // orders by oo_name before epd_order.
    const std::wstring withIndexes = L"IN (SELECT oo_obj_key FROM dwh.qv_obj_object WHERE oo_obj_key = 7 UNION ALL "
                                     L"SELECT ih_index_key FROM dwh.qv_index_header WHERE ih_obj_key = 7)";
    // DatabaseSqlServer is written as 2, ObjectFactTable as 5 and ObjectDimension as 6.
    CheckTexts<ExtPropValueJoin, IExtPropValueJoin>({
        {"GetForConnectionType quotes the letter",
         [](IExtPropValueJoin& t) { t.GetForConnectionType(7, L'\''); },
         {head + L"eps_con_type = '''' AND eps_db_type IS NULL AND eps_obj_type IS NULL" + stored + L"= 7" + tail
          + L"ORDER BY epd_order;"}},
        {"GetForDbType",
         [](IExtPropValueJoin& t) { t.GetForDbType(7, DatabaseSqlServer); },
         {head + L"eps_con_type IS NULL AND eps_db_type = 2 AND eps_obj_type IS NULL" + stored + L"= 7" + tail
          + L"ORDER BY epd_order;"}},
        {"GetForObjectType",
         [](IExtPropValueJoin& t) { t.GetForObjectType(7, ObjectFactTable); },
         {head + L"eps_con_type IS NULL AND eps_db_type IS NULL AND eps_obj_type = 5" + stored + L"= 7" + tail
          + L"ORDER BY epd_order;"}},
        {"GetForObjectType of an index takes its owner's type",
         [](IExtPropValueJoin& t) { t.GetForObjectType(7, ObjectIndex); },
         {head + L"eps_con_type IS NULL AND eps_db_type IS NULL AND eps_obj_type " + ownerType + stored + L"= 7" + tail
          + L"ORDER BY epd_order;"}},
        {"GetForObjectTypeWithIndexes",
         [](IExtPropValueJoin& t) { t.GetForObjectTypeWithIndexes(7, ObjectDimension); },
         {head + L"eps_con_type IS NULL AND eps_db_type IS NULL AND eps_obj_type = 6" + stored + withIndexes + tail
          + L"ORDER BY oo_name, epd_order;"}},
    });
}

TEST(ExtendedPropertyJoinsTextTest, ScopeAndOrphanListings)
{
    // The definition key sits in the LEFT OUTER JOIN condition rather than in a WHERE, so scopes
    // not linked to the definition still come back, with a NULL Ticked column. Against the
    // recording statement the result is empty.
    CheckTexts<AllExtendedPropertyScopesJoin, IAllExtendedPropertyScopesJoin>({
        {"GetScopesForDefinition",
         [](IAllExtendedPropertyScopesJoin& t) { EXPECT_TRUE(t.GetScopesForDefinition(-4).empty()); },
         {L"SELECT a.eps_id, a.eps_con_type, a.eps_obj_type, a.eps_db_type, b.epds_scope_id Ticked FROM "
          L"dwh.qv_ext_prop_scope a LEFT OUTER JOIN dwh.qv_ext_prop_def_scope b ON b.epds_scope_id = a.eps_id AND "
          L"b.epds_def_key = -4;"}},
    });
    // With {dw., ""} these texts take the given prefix and end without a terminator.
    CheckTexts<OrphanExtPropDefScopesJoin, IOrphanExtPropDefScopesJoin>(
        {
            {"GetDefKeysWithoutDefinition",
             [](IOrphanExtPropDefScopesJoin& t) { t.GetDefKeysWithoutDefinition(); },
             {L"SELECT DISTINCT epds_def_key FROM dw.qv_ext_prop_def_scope WHERE epds_def_key NOT IN ( SELECT "
              L"epd_key FROM dw.qv_ext_prop_def )"}},
            {"GetScopeIdsWithoutScope",
             [](IOrphanExtPropDefScopesJoin& t) { t.GetScopeIdsWithoutScope(); },
             {L"SELECT DISTINCT epds_scope_id FROM dw.qv_ext_prop_def_scope WHERE epds_scope_id NOT IN ( SELECT "
              L"eps_id FROM dw.qv_ext_prop_scope )"}},
        },
        {L"dw.", L""});
}

namespace
{
// The listings of one repository type.
template <DatabaseType Type>
class Listings : public ListDefinedExtendedPropertiesJoin
{
public:
    // The repository database type is fixed as a template argument, so the listing join can be
    // built from a texts pair and a statement alone, like the other joins checked here.
    Listings(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Quorvelant::Rdbms::IStatement> s)
        : ListDefinedExtendedPropertiesJoin(RepositoryContext(std::move(texts), Type), std::move(s))
    {
    }
};

// Builds an ExtPropScope from its three optional parts and its ticked flag.
ExtPropScope Scope(std::optional<wchar_t> letter, std::optional<std::int32_t> dbType,
                   std::optional<std::int32_t> objectType, bool ticked)
{
    ExtPropScope scope;
    scope.connectionType = letter;
    scope.dbType = dbType;
    scope.objectType = objectType;
    scope.ticked = ticked;
    return scope;
}
} // namespace

TEST(ExtendedPropertyJoinsTextTest, ListDefinedExtendedPropertiesJoin)
{
    // A connection whose dc_db_type_ind is NULL or 0 counts as 2, the repository type of
    // Listings<DatabaseSqlServer>.
    const std::wstring connections = L"SELECT dc_obj_key, dc_type, CASE WHEN dc_db_type_ind IS NULL THEN 2 WHEN "
                                     L"dc_db_type_ind = 0 THEN 2 ELSE dc_db_type_ind END db_type FROM "
                                     L"dbo.qv_dbc_connect ) connection";
    // enabled filters the scopes to one kind, requiring one part present and the other two NULL.
    const auto enabled = [](const std::wstring& condition) {
        return L" LEFT JOIN ( SELECT * FROM dbo.qv_ext_prop_scope JOIN dbo.qv_ext_prop_def_scope ON eps_id = "
               L"epds_scope_id WHERE "
               + condition + L" ) ";
    };
    // Objects are joined to enabled scopes of three kinds: by connection letter, by the
    // connection's mapped database type, and by object type. An index uses its owner's type
    // through COALESCE. The first definition key found among the three is joined to its definition
    // and to this object's stored value.
    const std::wstring from =
        L"FROM dbo.qv_obj_object obj LEFT JOIN dbo.qv_index_header ON obj.oo_obj_key = ih_index_key LEFT JOIN "
        L"dbo.qv_obj_object index_parent ON ih_obj_key = index_parent.oo_obj_key LEFT JOIN ( "
        + connections + L" ON obj.oo_obj_key = dc_obj_key"
        + enabled(L"eps_con_type IS NOT NULL AND eps_db_type IS NULL AND eps_obj_type IS NULL")
        + L"enabled_fs_connection_prop ON dc_type = enabled_fs_connection_prop.eps_con_type"
        + enabled(L"eps_con_type IS NULL AND eps_db_type IS NOT NULL AND eps_obj_type IS NULL")
        + L"enabled_db_connection_prop ON connection.db_type = enabled_db_connection_prop.eps_db_type"
        + enabled(L"eps_con_type IS NULL AND eps_db_type IS NULL AND eps_obj_type IS NOT NULL")
        + L"enabled_table_object_prop ON COALESCE(index_parent.oo_type_key, obj.oo_type_key) = "
          L"enabled_table_object_prop.eps_obj_type JOIN dbo.qv_ext_prop_def ON "
          L"COALESCE(enabled_fs_connection_prop.epds_def_key, enabled_db_connection_prop.epds_def_key, "
          L"enabled_table_object_prop.epds_def_key) = epd_key JOIN dbo.qv_ext_prop_value ON obj.oo_obj_key = "
          L"epv_obj_key AND epd_key = epv_def_key";
    const std::wstring columns = L"SELECT DISTINCT epd_variable_name, epd_display_name, obj.oo_type_key, obj.oo_name ";
    // count takes three lists: letters for objects of type 11, database types for type 11 objects
    // whose letter is D or O, and object types for any object.
    const auto count = [&](const std::wstring& letters, const std::wstring& dbTypes, const std::wstring& objectTypes) {
        return L"SELECT COUNT(epv_obj_key) FROM dbo.qv_obj_object LEFT JOIN (" + connections
               + L" ON oo_obj_key = dc_obj_key JOIN dbo.qv_ext_prop_value ON oo_obj_key = epv_obj_key WHERE "
                 L"epv_def_key = 9 AND ( ( oo_type_key = 11 AND dc_type IN ("
               + letters + L") ) OR ( oo_type_key = 11 AND dc_type IN ('D', 'O') AND connection.db_type IN (" + dbTypes
               + L") ) OR oo_type_key IN (" + objectTypes + L") );";
    };
    // Ticked scopes give their parts to the matching lists, so the quote and U go to the letters,
    // 0 to the database types, and 6 twice to the object types, duplicates kept. The unticked O
    // scope gives nothing. The recording statement returns no row, so the count is 0.
    const std::vector<ExtPropScope> scopes{
        Scope(L'\'', std::nullopt, std::nullopt, true), Scope(L'O', std::nullopt, std::nullopt, false),
        Scope(std::nullopt, 0, std::nullopt, true), Scope(std::nullopt, std::nullopt, 6, true),
        Scope(L'U', std::nullopt, 6, true)};
    CheckTexts<Listings<DatabaseSqlServer>, IListDefinedExtendedPropertiesJoin>(
        {
            {"ListAll", [](IListDefinedExtendedPropertiesJoin& t) { t.ListAll(); }, {columns + from + L";"}},
            {"ListForObject",
             [](IListDefinedExtendedPropertiesJoin& t) { t.ListForObject(7); },
             {columns + from + L" WHERE obj.oo_obj_key = 7 ;"}},
            {"ListObjectNames",
             [](IListDefinedExtendedPropertiesJoin& t) { t.ListObjectNames(); },
             {L"SELECT DISTINCT NULL, NULL, NULL, obj.oo_name " + from + L";"}},
            {"CountValuesInScopes takes the ticked parts only, letters quoted, duplicates kept",
             [&](IListDefinedExtendedPropertiesJoin& t) { EXPECT_EQ(t.CountValuesInScopes(9, scopes), 0); },
             {count(L"'''', 'U'", L"0", L"6, 6")}},
            {"CountValuesInScopes without a ticked scope",
             [](IListDefinedExtendedPropertiesJoin& t) { t.CountValuesInScopes(9, {Scope(L'O', 2, 6, false)}); },
             {count(L"NULL", L"NULL", L"NULL")}},
        },
        {L"dbo.", L";"});

    auto statement = std::make_shared<RecordingStatement>();
    // A context of DatabaseTeradata writes each empty list as IN (SELECT NULL) instead of IN
    // (NULL), and maps a missing or 0 database type to 4 instead of 2.
    ListDefinedExtendedPropertiesJoin({L"dwh.", L";", DatabaseTeradata}, statement).CountValuesInScopes(9, {});
    ASSERT_EQ(statement->texts.size(), 1u);
    EXPECT_NE(statement->texts[0].find(L"dc_type IN (SELECT NULL)"), std::wstring::npos) << statement->texts[0];
    EXPECT_NE(statement->texts[0].find(L"THEN 4 WHEN dc_db_type_ind = 0 THEN 4"), std::wstring::npos);
}
