/*
 * Declares access to qv_hie_header. It implements the IHieHeaderTable lookups by hierarchy key,
 * object key, name, and object plus hierarchy name, and the largest key. Each runs on the
 * statement passed in, with RepositoryTable's helpers inherited privately.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/lineage/IHieHeaderTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_hie_header, the same text on every repository database.
class HieHeaderTable : public IHieHeaderTable, private RepositoryTable
{
public:
    HieHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<HieHeaderTableRow> GetByHieKey(std::int32_t hieKey) override;
    RowSet<HieHeaderTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<HieHeaderTableRow> GetByName(const std::wstring& name) override;
    RowSet<HieHeaderTableRow> GetByNameAndObjectName(const std::wstring& objectName, const std::wstring& name) override;
    std::int32_t GetMaxHieKey() override;

private:
    StatementText SelectHead() const;
};
} // namespace Quorvelant::Dao
