/*
 * Declares the data access for qv_table_attributes_v: reading, updating and deleting the rows of
 * one object key. It implements ITableAttributesVTable and inherits RepositoryTable privately, so
 * the repository helpers stay out of its public interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/ITableAttributesVTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_table_attributes_v: the same statements on every repository database.
class TableAttributesVTable : public ITableAttributesVTable, private RepositoryTable
{
public:
    TableAttributesVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<TableAttributesVTableRow> GetByObjKey(std::int32_t objKey) override;
    // Each array holds one entry per numbered column, 1 to 12, of the row's ta_text, ta_ind and
    // ta_val columns, in that order.
    bool UpdateByObjKey(std::int32_t objKey, std::int32_t versionNo, const std::wstring& type,
                        const std::array<std::wstring, 12>& texts, const std::array<std::wstring, 12>& inds,
                        const std::array<std::int32_t, 12>& vals) override;
    bool DeleteByObjKey(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao
