/*
 * Declares access to qv_table_attributes behind ITableAttributesTable. RepositoryTable is a
 * private base, so its statement building and running are used inside the class but cannot be
 * reached through it, and callers work only through the interface. Rows are addressed by object
 * key and kind, and the global row is key 0 with kind 'M'.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/ITableAttributesTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_table_attributes: the same statements on every repository database.
class TableAttributesTable : public ITableAttributesTable, private RepositoryTable
{
public:
    TableAttributesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t objKey, const std::wstring& type, const OptionalColumns& columns) override;
    // Writes the global row's fixed set of texts, numbers and indicators in one call. When ind6 is
    // absent, an existing row keeps its value and a new row gets NULL.
    void UpsertGlobalAttributes(const std::wstring& text1, const std::wstring& text2, const std::wstring& text3,
                                const std::wstring& text4, std::int32_t val1, std::int32_t val2, std::int32_t val3,
                                const std::wstring& ind1, const std::wstring& ind2, const std::wstring& ind3,
                                const std::wstring& ind4, const std::optional<std::wstring>& ind6,
                                const std::wstring& ind7) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t objKey) override;
    RowSet<TableAttributesTableRow> GetByObjKeyAndType(std::int32_t objKey, const std::wstring& type) override;
    void UpdateByObjKeyAndType(std::int32_t objKey, const std::wstring& type, const OptionalColumns& columns) override;
    void SetText1ByObjKeyAndType(std::int32_t objKey, const std::wstring& type, const std::wstring& text1) override;
    void UpsertGlobalText10(const std::wstring& text10) override;
    void DeleteByObjKey(std::int32_t objKey) override;
    bool DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& type) override;
    bool HasPropertyRowsForKey(std::int32_t key, const std::wstring& scope) override;

private:
    // Lets the two global upserts choose between updating the row and inserting it.
    bool GlobalRowExists();
};
} // namespace Quorvelant::Dao
