/*
 * Checks the exact SQL text that the extended-property value, scope, scope-link and
 * default-template tables send, without needing a database. CheckTexts runs each case's lambda on
 * a table of the given type and compares the statements sent, in order, with the expected list, so
 * an empty list expects no statement at all. Cases given without a text pair expect the dwh.
 * schema prefix and a closing semicolon. The default-template cases go through DefaultTemplates,
 * so one table is checked under several database types, whose texts differ in the dummy table a
 * bare SELECT needs.
 */
#include "../objects/TextCases.h"
#include "DaoLib/connections/DbcDefaultTemplateTable.h"
#include "DaoLib/connections/ExtPropDefScopeTable.h"
#include "DaoLib/connections/ExtPropScopeTable.h"
#include "DaoLib/connections/ExtPropValueTable.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

TEST(ExtendedPropertyTablesTextTest, ExtPropValueTable)
{
    // Every read of the value table selects these three columns, and each case appends its own
    // condition.
    const std::wstring select = L"SELECT epv_def_key, epv_obj_key, epv_value FROM dwh.qv_ext_prop_value WHERE ";
    // This subquery turns a variable name into its def key. UPPER on both sides makes the match
    // ignore case, and O'V is written as 'O''V'.
    const std::wstring defKeyOf = L" = ( SELECT epd_key FROM dwh.qv_ext_prop_def WHERE UPPER(epd_variable_name) = "
                                  L"UPPER('O''V'))";
    CheckTexts<ExtPropValueTable, IExtPropValueTable>({
        {"GetOrphansByDefKey",
         [](IExtPropValueTable& t) { t.GetOrphansByDefKey(); },
         {select + L"epv_def_key NOT IN ( SELECT epd_key FROM dwh.qv_ext_prop_def);"}},
        {"GetOrphansByObjKey",
         [](IExtPropValueTable& t) { t.GetOrphansByObjKey(); },
         {select + L"epv_obj_key NOT IN ( SELECT oo_obj_key FROM dwh.qv_obj_object);"}},
        {"GetByObjKeyAndVariableName",
         [](IExtPropValueTable& t) { t.GetByObjKeyAndVariableName(5, L"O'V"); },
         {select + L"epv_obj_key = 5 AND epv_def_key" + defKeyOf + L";"}},
        {"Insert binds the value",
         [](IExtPropValueTable& t) { t.Insert(5, 2, L"it's"); },
         {L"INSERT INTO dwh.qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) VALUES (5, 2, ?);"}},
        {"CopyValuesToObject",
         [](IExtPropValueTable& t) { t.CopyValuesToObject(5, 6); },
         {L"INSERT INTO dwh.qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) SELECT 6, epv_def_key, "
          L"epv_value FROM dwh.qv_ext_prop_value source WHERE source.epv_obj_key = 5;"}},
        {"UpdateByVariableName",
         [](IExtPropValueTable& t) { t.UpdateByVariableName(5, L"O'V", L"v'"); },
         {L"UPDATE dwh.qv_ext_prop_value SET epv_value = ? WHERE epv_obj_key = 5 AND epv_def_key" + defKeyOf + L";"}},
        {"UpdateByDefKey",
         [](IExtPropValueTable& t) { t.UpdateByDefKey(5, 2, L"v"); },
         {L"UPDATE dwh.qv_ext_prop_value SET epv_value = ? WHERE epv_obj_key = 5 AND epv_def_key = 2;"}},
        {"DeleteByVariableName",
         [](IExtPropValueTable& t) { t.DeleteByVariableName(5, L"O'V"); },
         {L"DELETE FROM dwh.qv_ext_prop_value WHERE epv_obj_key = 5 AND epv_def_key" + defKeyOf + L";"}},
        {"DeleteByObjKeyAndDefKey",
         [](IExtPropValueTable& t) { t.DeleteByObjKeyAndDefKey(5, 2); },
         {L"DELETE FROM dwh.qv_ext_prop_value WHERE epv_obj_key = 5 AND epv_def_key = 2;"}},
        {"DeleteByObjKey",
         [](IExtPropValueTable& t) { t.DeleteByObjKey(5); },
         {L"DELETE FROM dwh.qv_ext_prop_value WHERE epv_obj_key = 5;"}},
        {"DeleteByDefKeys takes integer keys",
         [](IExtPropValueTable& t) {
             // The keys come out sorted and joined without spaces: 12, 7, 30 gives 7,12,30.
             t.DeleteByDefKeys({12, 7, 30});
         },
         {L"DELETE FROM dwh.qv_ext_prop_value WHERE epv_def_key IN (7,12,30);"}},
        {"DeleteByDefKeys of none sends nothing", [](IExtPropValueTable& t) { t.DeleteByDefKeys({}); }, {}},
    });
}

TEST(ExtendedPropertyTablesTextTest, ExtPropScopeTables)
{
    // Insert reads every stored scope with this query before it writes anything, even when it is
    // given no scopes.
    const std::wstring selectScopes = L"SELECT eps_id, eps_con_type, eps_obj_type, eps_db_type FROM "
                                      L"dwh.qv_ext_prop_scope;";
    // This scope carries only an id, so each of its parts is written as NULL.
    ExtPropScope none;
    none.id = 3;
    // This scope's connection type is an apostrophe, which is doubled to '''' in the text. Its 0
    // and -1 are written as numbers rather than NULL.
    ExtPropScope letter;
    letter.id = 4;
    letter.connectionType = L'\'';
    letter.objectType = 0;
    letter.dbType = -1;
    CheckTexts<ExtPropScopeTable, IExtPropScopeTable>({
        {"Insert of nothing reads the stored scopes only", [](IExtPropScopeTable& t) { t.Insert({}); }, {selectScopes}},
        {"Insert writes an empty part as NULL and a given one as it is",
         [=](IExtPropScopeTable& t) {
             // Both scopes are written, one INSERT each, after the single read of the stored
             // scopes.
             t.Insert({none, letter});
         },
         {selectScopes,
          L"INSERT INTO dwh.qv_ext_prop_scope (eps_id, eps_con_type, eps_obj_type, eps_db_type) VALUES (3, NULL, "
          L"NULL, NULL);",
          L"INSERT INTO dwh.qv_ext_prop_scope (eps_id, eps_con_type, eps_obj_type, eps_db_type) VALUES (4, '''', 0, "
          L"-1);"}},
    });
    // Link lookups select both columns by def key, and ExistsByDefKeyAndScopeId adds the scope id
    // to the condition.
    const std::wstring select = L"SELECT epds_def_key, epds_scope_id FROM dwh.qv_ext_prop_def_scope WHERE "
                                L"epds_def_key = ";
    CheckTexts<ExtPropDefScopeTable, IExtPropDefScopeTable>({
        {"Insert",
         [](IExtPropDefScopeTable& t) { t.Insert(2, 3); },
         {L"INSERT INTO dwh.qv_ext_prop_def_scope (epds_def_key, epds_scope_id) VALUES (2, 3);"}},
        {"InsertMany",
         [](IExtPropDefScopeTable& t) {
             // InsertMany sends one INSERT per scope id, in the order given: 5 before 4, with no
             // sorting as DeleteByDefKeys does.
             t.InsertMany(2, {5, 4});
         },
         {L"INSERT INTO dwh.qv_ext_prop_def_scope (epds_def_key, epds_scope_id) VALUES (2, 5);",
          L"INSERT INTO dwh.qv_ext_prop_def_scope (epds_def_key, epds_scope_id) VALUES (2, 4);"}},
        {"InsertMany of none", [](IExtPropDefScopeTable& t) { t.InsertMany(2, {}); }, {}},
        {"ExistsByDefKeyAndScopeId",
         [](IExtPropDefScopeTable& t) { EXPECT_FALSE(t.ExistsByDefKeyAndScopeId(2, 3)); },
         {select + L"2 AND epds_scope_id = 3;"}},
        {"GetByDefKey", [](IExtPropDefScopeTable& t) { t.GetByDefKey(2); }, {select + L"2;"}},
        {"DeleteByDefKey",
         [](IExtPropDefScopeTable& t) { t.DeleteByDefKey(2); },
         {L"DELETE FROM dwh.qv_ext_prop_def_scope WHERE epds_def_key = 2;"}},
        {"DeleteByDefKeyAndScopeId",
         [](IExtPropDefScopeTable& t) { t.DeleteByDefKeyAndScopeId(2, 3); },
         {L"DELETE FROM dwh.qv_ext_prop_def_scope WHERE epds_def_key = 2 AND epds_scope_id = 3;"}},
    });
}

namespace
{
// The default templates of one repository type.
template <DatabaseType Type>
class DefaultTemplates : public DbcDefaultTemplateTable
{
public:
    // Fixes the database type in the RepositoryContext, so CheckTexts can build this table from
    // the text pair and the statement alone, as it does the other tables.
    DefaultTemplates(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Quorvelant::Rdbms::IStatement> s)
        : DbcDefaultTemplateTable(RepositoryContext(std::move(texts), Type), std::move(s))
    {
    }
};
} // namespace

TEST(ExtendedPropertyTablesTextTest, DbcDefaultTemplateTable)
{
    // The optional subtype and routine columns are appended only when a value is given, followed
    // by the rest of the statement.
    const std::wstring insert = L"INSERT INTO dwh.qv_dbc_default_template (ddt_connect_key, ddt_table_type_key, "
                                L"ddt_template_key, ddt_operation_type";
    // Reads also return the connection and template names, so most of them join both parent
    // tables.
    const std::wstring select = L"SELECT ddt_connect_key, ddt_table_type_key, ddt_template_key, ddt_operation_type, "
                                L"ddt_table_subtype, ddt_routine_type, dc_name, th_name FROM "
                                L"dwh.qv_dbc_default_template";
    const std::wstring joined =
        select
        + L" JOIN dwh.qv_dbc_connect ON dc_obj_key = ddt_connect_key JOIN dwh.qv_tem_header ON th_obj_key = "
          L"ddt_template_key";
    // The full key compares the operation and the subtype through UPPER, so a subtype of ' becomes
    // UPPER(''''). An absent or empty routine type adds no condition, which is why GetByFullKey,
    // DeleteByFullKey with an empty routine type and UpdateTemplateKey all share this text.
    const std::wstring fullKey = L"WHERE ddt_connect_key = 1 AND ddt_table_type_key = 8 AND UPPER(ddt_operation_type) "
                                 L"= UPPER('u') AND UPPER(ddt_table_subtype) = UPPER('''')";
    // The template is looked up by name through UPPER, and this guard makes the insert write
    // nothing when no template has that name.
    const std::wstring templateExists =
        L" WHERE EXISTS (SELECT 1 FROM dwh.qv_tem_header WHERE UPPER(th_name) = UPPER('O''T'));";
    // Only the first character of the operation, the subtype and the routine type is kept, wrapped
    // in UPPER: update gives 'u', 'x gives '''' and Proc gives 'P'. An empty routine type writes
    // no column.
    const std::vector<TextCase<IDbcDefaultTemplateTable>> portable{
        {"Insert with a subtype and an empty routine type",
         [](IDbcDefaultTemplateTable& t) { t.Insert(1, 8, L"'x", 7, L"update", L""); },
         {insert + L", ddt_table_subtype) VALUES (1, 8, 7, UPPER('u'), UPPER(''''));"}},
        {"Insert with a routine type only",
         [](IDbcDefaultTemplateTable& t) { t.Insert(1, 8, std::nullopt, 7, L"u", L"Proc"); },
         {insert + L", ddt_routine_type) VALUES (1, 8, 7, UPPER('u'), UPPER('P'));"}},
        {"Insert without an operation type",
         [](IDbcDefaultTemplateTable& t) {
             // An empty operation type has no first character, so the call throws
             // std::out_of_range and sends nothing.
             EXPECT_THROW(t.Insert(1, 8, std::nullopt, 7, L"", std::nullopt), std::out_of_range);
         },
         {}},
        {"CopyToVersion",
         [](IDbcDefaultTemplateTable& t) { t.CopyToVersion(3, 1); },
         {L"INSERT INTO dwh.qv_dbc_default_template_v (ddt_version_no, ddt_connect_key, ddt_table_type_key, "
          L"ddt_template_key, ddt_operation_type, ddt_table_subtype, ddt_routine_type) SELECT 3, ddt_connect_key, "
          L"ddt_table_type_key, ddt_template_key, ddt_operation_type, ddt_table_subtype, ddt_routine_type FROM "
          L"dwh.qv_dbc_default_template WHERE ddt_connect_key = 1;"}},
        {"GetByConnectKey",
         [](IDbcDefaultTemplateTable& t) { t.GetByConnectKey(1); },
         {joined + L" WHERE ddt_connect_key = 1;"}},
        {"GetByTemplateKey",
         [](IDbcDefaultTemplateTable& t) { t.GetByTemplateKey(7); },
         {joined + L" WHERE ddt_template_key = 7;"}},
        {"GetByFullKey",
         [](IDbcDefaultTemplateTable& t) { t.GetByFullKey(1, 8, L"'", L"u", std::nullopt); },
         {joined + L" " + fullKey + L";"}},
        {"GetOrphansByConnection",
         [](IDbcDefaultTemplateTable& t) { t.GetOrphansByConnection(); },
         {select
          + L" JOIN dwh.qv_tem_header ON th_obj_key = ddt_template_key LEFT JOIN dwh.qv_dbc_connect ON "
            L"dc_obj_key = ddt_connect_key WHERE ddt_connect_key NOT IN ( SELECT dc_obj_key FROM "
            L"dwh.qv_dbc_connect);"}},
        {"GetOrphansByTemplate",
         [](IDbcDefaultTemplateTable& t) { t.GetOrphansByTemplate(); },
         {select
          + L" JOIN dwh.qv_dbc_connect ON dc_obj_key = ddt_connect_key LEFT JOIN dwh.qv_tem_header ON "
            L"th_obj_key = ddt_template_key WHERE ddt_template_key NOT IN ( SELECT th_obj_key FROM "
            L"dwh.qv_tem_header);"}},
        {"GetByConnectKeyAndSubtype",
         [](IDbcDefaultTemplateTable& t) { t.GetByConnectKeyAndSubtype(1, L"a'b"); },
         {joined + L" WHERE ddt_connect_key = 1 AND ddt_table_subtype = 'a''b';"}},
        {"GetByConnectKeyAndSubtype without one",
         [](IDbcDefaultTemplateTable& t) {
             // This lookup requires a subtype, and an absent one throws std::bad_optional_access.
             // A given subtype is compared whole and without UPPER, so a'b is written as 'a''b'.
             EXPECT_THROW(t.GetByConnectKeyAndSubtype(1, std::nullopt), std::bad_optional_access);
         },
         {}},
        {"DeleteByConnectKey",
         [](IDbcDefaultTemplateTable& t) { t.DeleteByConnectKey(1); },
         {L"DELETE FROM dwh.qv_dbc_default_template WHERE ddt_connect_key = 1;"}},
        {"DeleteByTemplateKey",
         [](IDbcDefaultTemplateTable& t) { t.DeleteByTemplateKey(7); },
         {L"DELETE FROM dwh.qv_dbc_default_template WHERE ddt_template_key = 7;"}},
        {"DeleteByFullKey",
         [](IDbcDefaultTemplateTable& t) { t.DeleteByFullKey(1, 8, L"'", L"u", L""); },
         {L"DELETE FROM dwh.qv_dbc_default_template " + fullKey + L";"}},
        {"UpdateTemplateKey",
         [](IDbcDefaultTemplateTable& t) { t.UpdateTemplateKey(1, 8, L"'", 9, L"u", std::nullopt); },
         {L"UPDATE dwh.qv_dbc_default_template SET ddt_template_key = 9 " + fullKey + L";"}},
    };
    // These cases are checked with a Teradata context. In the orphan queries the parent being
    // tested is joined with LEFT JOIN, so rows whose parent is gone still come back; NOT IN over
    // the parent keys then filters them. The other parent stays an inner JOIN.
    CheckTexts<DefaultTemplates<DatabaseTeradata>, IDbcDefaultTemplateTable>(portable);

    // InsertIfConnectionExists writes through INSERT ... SELECT guarded by EXISTS on the
    // connection, so a missing connection inserts no row.
    const auto ifConnection = [](IDbcDefaultTemplateTable& t) {
        t.InsertIfConnectionExists(1, 8, std::nullopt, 7, L"u", std::nullopt);
    };
    // The template key comes from a scalar subquery on the name, guarded by EXISTS on the same
    // name.
    const auto byName = [](IDbcDefaultTemplateTable& t) {
        t.InsertByTemplateName(1, 8, std::nullopt, L"O'T", L"u", std::nullopt);
    };
    const std::wstring connectionExists = L" WHERE EXISTS (SELECT 1 FROM dwh.qv_dbc_connect WHERE dc_obj_key = 1);";
    const std::wstring byNameValues = L") SELECT 1, 8, (SELECT th_obj_key FROM dwh.qv_tem_header WHERE UPPER(th_name) "
                                      L"= UPPER('O''T')), UPPER('u')";
    // On Teradata the SELECT needs no FROM clause before the WHERE EXISTS guard.
    CheckTexts<DefaultTemplates<DatabaseTeradata>, IDbcDefaultTemplateTable>({
        {"InsertIfConnectionExists", ifConnection, {insert + L") SELECT 1, 8, 7, UPPER('u')" + connectionExists}},
        {"InsertByTemplateName", byName, {insert + byNameValues + templateExists}},
    });
    // Oracle needs a FROM clause on every SELECT, so the guarded SELECT runs against Dual.
    CheckTexts<DefaultTemplates<DatabaseOracle>, IDbcDefaultTemplateTable>({
        {"InsertIfConnectionExists on Oracle",
         ifConnection,
         {insert + L") SELECT 1, 8, 7, UPPER('u') FROM Dual" + connectionExists}},
    });
    // Db2 takes its one-row FROM clause from SYSIBM.SYSDUMMY1, for the name lookup as well.
    CheckTexts<DefaultTemplates<DatabaseDb2>, IDbcDefaultTemplateTable>({
        {"InsertIfConnectionExists on Db2",
         ifConnection,
         {insert + L") SELECT 1, 8, 7, UPPER('u') FROM SYSIBM.SYSDUMMY1" + connectionExists}},
        {"InsertByTemplateName on Db2", byName, {insert + byNameValues + L" FROM SYSIBM.SYSDUMMY1" + templateExists}},
    });
}
