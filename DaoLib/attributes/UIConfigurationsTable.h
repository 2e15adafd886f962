#pragma once

#include "DaoLib/attributes/IUIConfigurationsTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <utility>

namespace Quorvelant::Dao
{
// qv_ui_config on a repository whose database assigns the key (SQL Server, DB2, Teradata); the Oracle
// variant takes it from a sequence.
class UIConfigurationsTable : public IUIConfigurationsTable, protected RepositoryTable
{
public:
    UIConfigurationsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<UIConfigurationsTableRow> GetAll() override;
    std::optional<UIConfigurationsJsonTableRow> GetByNameWithJson(const std::wstring& name) override;
    std::optional<UIConfigurationsTableRow> GetByName(const std::wstring& name) override;
    bool UpdateByName(const std::wstring& name, const std::wstring& type, const std::wstring& description,
                      const std::wstring& configJson) override;
    void Insert(const std::wstring& name, const std::wstring& type, const std::wstring& description) override;
    bool UpdateByKey(std::int32_t key, const std::wstring& name, const std::wstring& type,
                     const std::wstring& description) override;
    bool DeleteByKey(std::int32_t key) override;

protected:
    // name, type and description as literals, each on a line of its own.
    static void WriteValues(StatementText& sql, const std::wstring& name, const std::wstring& type,
                            const std::wstring& description);

private:
    template <typename Row>
    std::optional<Row> GetRowByName(const std::wstring& name);
};
} // namespace Quorvelant::Dao
