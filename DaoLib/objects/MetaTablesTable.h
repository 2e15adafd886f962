#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IMetaTablesTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_tables; one text serves every repository database.
class MetaTablesTable : public IMetaTablesTable, private RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator.
    MetaTablesTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<MetaTablesTableRow> GetByName(const std::wstring& name) override;
};
} // namespace Quorvelant::Dao
