#pragma once

#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IDbcTargetTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_target in the portable SQL; the variant of each repository database writes its Insert and reads
// the new key back.
class DbcTargetTable : public IDbcTargetTable
{
public:
    // texts: the table prefix and the statement terminator.
    DbcTargetTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t Insert(std::int32_t connectKey, const std::wstring& name, const OptionalColumns& columns) override = 0;
    RowSet<DbcTargetTableRow> GetByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name) override;
    RowSet<DbcTargetTableRow> GetByTargetKey(std::int32_t targetKey) override;
    RowSet<DbcTargetTableRow> GetByConnectKey(std::int32_t connectKey) override;
    void DeleteByConnectKey(std::int32_t connectKey) override;
    void DeleteByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name) override;
    void UpdateByTargetKey(std::int32_t targetKey, const OptionalColumns& columns) override;
    void RenameByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name,
                                   const std::wstring& newName) override;

protected:
    StatementText NewStatementText() const { return StatementText(tablePrefix, statementTerminator); }

    // "INSERT INTO <table> " head [", " optional columns] valuesLead connectKey ", " name [", " values] ")".
    static void WriteInsert(StatementText& sql, std::int32_t connectKey, const std::wstring& name,
                            const OptionalColumns& columns, const wchar_t* head, const wchar_t* valuesLead);

    Rdbms::IStatement& GetStatement() const { return *statement; }

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
