/*
 * Declares the accessor for the qv_obj_object catalogue. It keeps the reads, updates, renames,
 * deletes and counts in one class and leaves only Insert to a subclass for each repository
 * database. Because Insert is pure here, only a database variant such as ObjObjectTableDb2 or
 * ObjObjectTableTeradata can be constructed. RepositoryTable is inherited protected, so those
 * variants can reach its statement helpers. InsertReadingNewKey gives a variant a ready insert
 * that only needs its DatabaseType.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IObjObjectTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_object in the portable SQL; the variant of each repository database writes its Insert.
class ObjObjectTable : public IObjObjectTable, protected RepositoryTable
{
public:
    // Takes the context and statement by value, and a variant can inherit this constructor, as
    // ObjObjectTableDb2 does with a using-declaration.
    ObjObjectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Overrides the interface but stays pure, so this class is abstract. The result is the new
    // oo_obj_key: the Db2 variant selects it from the inserted row, and the Teradata variant gets
    // it through InsertReadingNewKey.
    std::int32_t Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey, std::int32_t projectKey,
                        const std::wstring& schema, const std::wstring& active, std::int32_t targetKey) override = 0;
    RowSet<ObjObjectTableRow> GetAll() override;
    RowSet<ObjObjectTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ObjObjectTableRow> GetByName(const std::wstring& name) override;
    RowSet<ObjObjectTableRow> GetByTypeKey(std::int32_t typeKey) override;
    RowSet<ObjObjectTableRow> GetByTypeKeys(const std::vector<std::int32_t>& typeKeys) override;
    RowSet<ObjObjectTableRow> GetByGroupKey(std::int32_t groupKey) override;
    RowSet<ObjObjectTableRow> GetByProjectKey(std::int32_t projectKey) override;
    RowSet<ObjObjectTableRow> GetByTargetKey(std::int32_t targetKey) override;
    RowSet<ObjObjectTableRow> GetByNameLike(const std::wstring& text) override;
    RowSet<ObjObjectTableRow> GetByTypeKeysOrderedByName(const std::vector<std::int32_t>& typeKeys) override;
    std::int32_t CountOnTarget(const std::wstring& connectionName, const std::wstring& targetName) override;
    std::int32_t CountConnections() override;
    bool UpdateByObjKey(std::int32_t objKey, const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                        std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                        std::int32_t targetKey) override;
    // The filter column of each UpdateBy method is not among its new values, so these methods can
    // never change the column they select on; only UpdateByObjKey takes a value for every other
    // column.
    bool UpdateByName(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey, std::int32_t projectKey,
                      const std::wstring& schema, const std::wstring& active, std::int32_t targetKey) override;
    bool UpdateByTypeKey(std::int32_t typeKey, const std::wstring& name, std::int32_t groupKey, std::int32_t projectKey,
                         const std::wstring& schema, const std::wstring& active, std::int32_t targetKey) override;
    bool UpdateByGroupKey(std::int32_t groupKey, const std::wstring& name, std::int32_t typeKey,
                          std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                          std::int32_t targetKey) override;
    bool UpdateByProjectKey(std::int32_t projectKey, const std::wstring& name, std::int32_t typeKey,
                            std::int32_t groupKey, const std::wstring& schema, const std::wstring& active,
                            std::int32_t targetKey) override;
    bool UpdateByTargetKey(std::int32_t targetKey, const std::wstring& name, std::int32_t typeKey,
                           std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                           const std::wstring& active) override;
    bool RenameByObjKey(std::int32_t objKey, const std::wstring& newName) override;
    // Takes active as a bool rather than the text that the other updates take.
    bool UpdateByObjKeyWithActiveFlag(std::int32_t objKey, const std::wstring& name, std::int32_t typeKey,
                                      std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                                      bool active, std::int32_t targetKey) override;
    // Returns nothing, unlike the bool-returning updates, so a caller gets no result from it.
    void UpdateTargetKeyByObjKey(std::int32_t objKey, std::int32_t targetKey) override;
    // Selects the row by its current name and, unlike RenameByObjKey, gives no result back.
    void RenameByName(const std::wstring& oldName, const std::wstring& newName) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByName(const std::wstring& name) override;
    bool DeleteByTypeKey(std::int32_t typeKey) override;
    bool DeleteByGroupKey(std::int32_t groupKey) override;
    bool DeleteByProjectKey(std::int32_t projectKey) override;
    bool DeleteByTargetKey(std::int32_t targetKey) override;
    void DetachFromConnectionTargets(std::int32_t connectKey) override;

protected:
    // Inserts the object and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(DatabaseType repositoryType, const std::wstring& name, std::int32_t typeKey,
                                     std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                                     const std::wstring& active, std::int32_t targetKey);

private:
    StatementText SelectWhere() const;
    RowSet<ObjObjectTableRow> Query(const StatementText& sql);
    bool Change(const StatementText& sql);
    // Runs an UPDATE that ends in "WHERE {column} = {value}" only when exactly that one object has the value.
    bool UpdateTheOneObject(const char* operation, const wchar_t* column, std::int32_t value, StatementText& sql);
};
} // namespace Quorvelant::Dao
