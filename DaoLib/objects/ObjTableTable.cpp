/*
 * Reads and updates the table records of table objects, where the object type picks both the table
 * to query and the prefix that begins each column name. Each method looks up that pair through
 * GetMetaTabTableNameAndColumnPrefix and then joins the prefix to fixed suffixes such as _obj_key.
 * The four readers by object key share one template. The three update methods share UpdateKeys,
 * which writes only the keys given.
 */
#include "DaoLib/objects/ObjTableTable.h"

#include "DaoLib/core/PrefixedRowSet.h"
#include "rdbms/ObjectTypeTables.h"

namespace Quorvelant::Dao
{
ObjTableTable::ObjTableTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ObjTableTable")
{
}

// Row chooses the selected columns: its prefixed column list goes into the SELECT, and
// RunPrefixedQuery binds the results with the same prefix.
template <typename Row>
RowSet<Row> ObjTableTable::SelectByObjKey(std::int32_t objKey, int objectType)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetPrefixedSelectColumnList<Row>(prefix)} << L" FROM " << Table{table.c_str()}
        << L" WHERE " << prefix.c_str() << L"_obj_key = " << objKey;
    return RunPrefixedQuery<Row>(GetSharedStatement(), sql.Finish(), prefix);
}

RowSet<ObjTableScriptKeyProcedureKeyRow> ObjTableTable::GetScriptKeyProcedureKeyByObjKey(std::int32_t objKey,
                                                                                         int objectType)
{
    return SelectByObjKey<ObjTableScriptKeyProcedureKeyRow>(objKey, objectType);
}

RowSet<ObjTableBuildKeyUpdateKeyRow> ObjTableTable::GetBuildKeyUpdateKeyByObjKey(std::int32_t objKey, int objectType)
{
    return SelectByObjKey<ObjTableBuildKeyUpdateKeyRow>(objKey, objectType);
}

RowSet<ObjTableBuildKeyUpdateKeyGetKeyRow> ObjTableTable::GetBuildKeyUpdateKeyGetKeyByObjKey(std::int32_t objKey,
                                                                                             int objectType)
{
    return SelectByObjKey<ObjTableBuildKeyUpdateKeyGetKeyRow>(objKey, objectType);
}

RowSet<ObjTableTableRow> ObjTableTable::GetByObjKey(std::int32_t objKey, int objectType)
{
    return SelectByObjKey<ObjTableTableRow>(objKey, objectType);
}

RowSet<ObjTableTableRow> ObjTableTable::GetByTableName(const std::wstring& tableName, int objectType)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    StatementText sql = NewStatementText();
    // Compares table names without regard to case.
    sql << L"SELECT " << Columns{GetPrefixedSelectColumnList<ObjTableTableRow>(prefix)} << L" FROM "
        << Table{table.c_str()} << L" WHERE UPPER(" << prefix.c_str() << L"_table_name) = UPPER(" << Literal{tableName}
        << L")";
    return RunPrefixedQuery<ObjTableTableRow>(GetSharedStatement(), sql.Finish(), prefix);
}

void ObjTableTable::UpdateScriptKeyProcedureKey(std::int32_t objKey, int objectType,
                                                std::optional<std::int32_t> scriptKey,
                                                std::optional<std::int32_t> procedureKey)
{
    // The suffix and value lists are given in the same order, which UpdateKeys relies on to pair
    // them by index.
    UpdateKeys(objKey, objectType, {L"_script_key", L"_procedure_key"}, {scriptKey, procedureKey});
}

void ObjTableTable::UpdateBuildKeyUpdateKey(std::int32_t objKey, int objectType, std::optional<std::int32_t> buildKey,
                                            std::optional<std::int32_t> updateKey)
{
    UpdateKeys(objKey, objectType, {L"_build_key", L"_update_key"}, {buildKey, updateKey});
}

void ObjTableTable::UpdateBuildKeyUpdateKeyGetKey(std::int32_t objKey, int objectType,
                                                  std::optional<std::int32_t> buildKey,
                                                  std::optional<std::int32_t> updateKey,
                                                  std::optional<std::int32_t> getKey)
{
    UpdateKeys(objKey, objectType, {L"_build_key", L"_update_key", L"_get_key"}, {buildKey, updateKey, getKey});
}

void ObjTableTable::UpdateKeys(std::int32_t objKey, int objectType, const std::vector<const wchar_t*>& suffixes,
                               const std::vector<std::optional<std::int32_t>>& values)
{
    const auto [table, prefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{table.c_str()} << L" SET ";
    bool any = false;
    // Walks the suffixes by index and reads values at the same index, so values must have at least
    // as many entries as suffixes.
    for (std::size_t i = 0; i < suffixes.size(); ++i)
    {
        if (!values[i])
            continue;
        // A comma comes before each assignment after the first. With prefix p and only the update
        // key 7 given, the SET part is p_update_key = 7 followed by a line break.
        sql << (any ? L", " : L"") << prefix.c_str() << suffixes[i] << L" = " << *values[i] << L"\n";
        any = true;
    }
    // With no value given, nothing runs, because an UPDATE with an empty SET list would not be
    // valid SQL.
    if (!any)
        return;
    sql << L" WHERE " << prefix.c_str() << L"_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
