/*
 * Declares the qv_meta_tables reader, which offers IMetaTablesTable to callers and takes its
 * statement helpers from RepositoryTable by private inheritance.
 */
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
    MetaTablesTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<MetaTablesTableRow> GetByName(const std::wstring& name) override;
};
} // namespace Quorvelant::Dao
