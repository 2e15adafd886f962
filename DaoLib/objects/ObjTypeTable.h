/*
 * Declares the access to qv_obj_type: reads returning RowSet<ObjTypeTableRow> filtered by type
 * key, class, description, type key with class, or a key range, and an insert and an update keyed
 * by type key whose other values come as OptionalColumns. RepositoryTable is a private base, so
 * its helpers stay hidden from users of IObjTypeTable. Every value column except the key travels
 * in OptionalColumns, in the order GetOptionalColumnEntries fixes.
 */
#pragma once

#include "DaoLib/core/OptionalColumns.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IObjTypeTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvelant::Dao
{
// qv_obj_type; one text serves every repository database.
class ObjTypeTable : public IObjTypeTable, private RepositoryTable
{
public:
    ObjTypeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The optional columns in the order every column list writes them.
    static const std::vector<OptionalColumnEntry<OptionalColumns>>& GetOptionalColumnEntries();

    void Insert(std::int32_t typeKey, const OptionalColumns& values) override;
    RowSet<ObjTypeTableRow> GetAll() override;
    RowSet<ObjTypeTableRow>
    GetPositionedInKeyRange(const std::optional<std::pair<std::int32_t, std::int32_t>>& keyRange) override;
    RowSet<ObjTypeTableRow> GetByTypeKey(std::int32_t typeKey) override;
    RowSet<ObjTypeTableRow> GetByTypeKeyAndClass(std::int32_t typeKey, wchar_t classCode) override;
    RowSet<ObjTypeTableRow> GetByDescription(const std::wstring& description) override;
    RowSet<ObjTypeTableRow> GetByClass(wchar_t classCode) override;
    void UpdateByTypeKey(std::int32_t typeKey, const OptionalColumns& values) override;

private:
    StatementText SelectAll() const;
};
} // namespace Quorvelant::Dao
