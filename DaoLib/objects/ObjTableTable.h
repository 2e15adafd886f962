/*
 * Declares the accessor for the table tables of table objects, where each call's objectType picks
 * the table and its column prefix. RepositoryTable is inherited protected, so a subclass may also
 * use its statement helpers. Readers return either narrow rows with the object key and a chosen
 * set of keys, or the whole table record. The updates take optional keys, so a caller can change
 * some keys and keep the rest.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IObjTableTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// The table tables of every kind of table object; the same statements on every repository database.
class ObjTableTable : public IObjTableTable, protected RepositoryTable
{
public:
    ObjTableTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ObjTableScriptKeyProcedureKeyRow> GetScriptKeyProcedureKeyByObjKey(std::int32_t objKey,
                                                                              int objectType) override;
    RowSet<ObjTableBuildKeyUpdateKeyRow> GetBuildKeyUpdateKeyByObjKey(std::int32_t objKey, int objectType) override;
    RowSet<ObjTableBuildKeyUpdateKeyGetKeyRow> GetBuildKeyUpdateKeyGetKeyByObjKey(std::int32_t objKey,
                                                                                  int objectType) override;
    RowSet<ObjTableTableRow> GetByObjKey(std::int32_t objKey, int objectType) override;
    RowSet<ObjTableTableRow> GetByTableName(const std::wstring& tableName, int objectType) override;
    // An empty optional leaves that column as it is, and when both are empty no statement runs.
    void UpdateScriptKeyProcedureKey(std::int32_t objKey, int objectType, std::optional<std::int32_t> scriptKey,
                                     std::optional<std::int32_t> procedureKey) override;
    void UpdateBuildKeyUpdateKey(std::int32_t objKey, int objectType, std::optional<std::int32_t> buildKey,
                                 std::optional<std::int32_t> updateKey) override;
    void UpdateBuildKeyUpdateKeyGetKey(std::int32_t objKey, int objectType, std::optional<std::int32_t> buildKey,
                                       std::optional<std::int32_t> updateKey,
                                       std::optional<std::int32_t> getKey) override;

private:
    // Defined in the source file, so it is instantiated only for the row types used there.
    template <typename Row>
    RowSet<Row> SelectByObjKey(std::int32_t objKey, int objectType);

    // suffixes and values pair up; only the given values are written.
    void UpdateKeys(std::int32_t objKey, int objectType, const std::vector<const wchar_t*>& suffixes,
                    const std::vector<std::optional<std::int32_t>>& values);
};
} // namespace Quorvelant::Dao
