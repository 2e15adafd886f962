/*
 * Declares the concrete dss_parameter accessor. Callers reach it only through the
 * IDssParameterTable interface, and RepositoryTable is inherited privately, so its members are
 * usable inside this class but hidden from callers.
 */
#pragma once

#include "DaoLib/attributes/IDssParameterTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// dss_parameter, named with the table prefix alone: one text for every repository database.
class DssParameterTable : public IDssParameterTable, private RepositoryTable
{
public:
    // The context is taken by value. The statement is held through shared_ptr, so one statement
    // object may also serve other accessors.
    DssParameterTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(const std::wstring& name, const std::optional<std::wstring>& value,
                const std::optional<std::wstring>& comments) override;
    RowSet<DssParameterTableRow> GetAll() override;
    RowSet<DssParameterTableRow> GetByName(const std::wstring& name) override;
    bool UpdateValueAndCommentsByName(const std::wstring& name, const std::optional<std::wstring>& value,
                                      const std::optional<std::wstring>& comments) override;
    bool UpdateNameByName(const std::wstring& name, const std::wstring& newName) override;
    bool DeleteByName(const std::wstring& name) override;
};
} // namespace Quorvelant::Dao
