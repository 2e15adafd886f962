/*
 * Declares DbcDefaultTemplateTable, the qv_dbc_default_template access class. It implements
 * IDbcDefaultTemplateTable and inherits RepositoryTable privately. The public methods insert,
 * copy, look up, delete and update rows keyed by connection, table type and one-character codes.
 * The private writers produce the pieces of SQL they share: the INSERT column list, the code
 * values, the full-key WHERE clause, and the SELECT that joins qv_dbc_connect and qv_tem_header.
 * NoTable depends on the repository type and is the only part that differs between databases.
 */
#pragma once

#include "DaoLib/connections/IDbcDefaultTemplateTable.h"
#include "DaoLib/core/RepositoryTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_default_template; one class for every repository database, whose type decides the one FROM-less
// SELECT.
class DbcDefaultTemplateTable : public IDbcDefaultTemplateTable, private RepositoryTable
{
public:
    DbcDefaultTemplateTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Looks up the template by its name, ignoring case. Throws std::runtime_error when no template
    // matches, and then inserts nothing.
    void InsertByTemplateName(std::int32_t connectKey, std::int32_t tableTypeKey,
                              const std::optional<std::wstring>& tableSubtype, const std::wstring& templateName,
                              const std::wstring& operationType,
                              const std::optional<std::wstring>& routineType) override;
    // Inserts the keys exactly as given. Neither the connection nor the template is checked.
    void Insert(std::int32_t connectKey, std::int32_t tableTypeKey, const std::optional<std::wstring>& tableSubtype,
                std::int32_t templateKey, const std::wstring& operationType,
                const std::optional<std::wstring>& routineType) override;
    // Inserts nothing, without an error, when connectKey names no connection.
    void InsertIfConnectionExists(std::int32_t connectKey, std::int32_t tableTypeKey,
                                  const std::optional<std::wstring>& tableSubtype, std::int32_t templateKey,
                                  const std::wstring& operationType,
                                  const std::optional<std::wstring>& routineType) override;
    void CopyToVersion(std::int32_t versionNo, std::int32_t connectKey) override;
    RowSet<DbcDefaultTemplateTableRow> GetByConnectKey(std::int32_t connectKey) override;
    RowSet<DbcDefaultTemplateTableRow> GetByTemplateKey(std::int32_t templateKey) override;
    // An absent subtype or routine matches every value of that column instead of only NULL.
    RowSet<DbcDefaultTemplateTableRow> GetByFullKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                                                    const std::optional<std::wstring>& tableSubtype,
                                                    const std::wstring& operationType,
                                                    const std::optional<std::wstring>& routineType) override;
    // Returns rows whose connection is gone but whose template still exists.
    RowSet<DbcDefaultTemplateTableRow> GetOrphansByConnection() override;
    // Returns rows whose template is gone but whose connection still exists.
    RowSet<DbcDefaultTemplateTableRow> GetOrphansByTemplate() override;
    // The subtype must hold a value, and the whole text is compared.
    RowSet<DbcDefaultTemplateTableRow>
    GetByConnectKeyAndSubtype(std::int32_t connectKey, const std::optional<std::wstring>& tableSubtype) override;
    void DeleteByConnectKey(std::int32_t connectKey) override;
    void DeleteByTemplateKey(std::int32_t templateKey) override;
    // Absent codes widen the delete to every value of their column.
    void DeleteByFullKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                         const std::optional<std::wstring>& tableSubtype, const std::wstring& operationType,
                         const std::optional<std::wstring>& routineType) override;
    // Matches rows the same way as DeleteByFullKey and sets templateKey on each of them.
    void UpdateTemplateKey(std::int32_t connectKey, std::int32_t tableTypeKey,
                           const std::optional<std::wstring>& tableSubtype, std::int32_t templateKey,
                           const std::wstring& operationType, const std::optional<std::wstring>& routineType) override;

private:
    // "INSERT INTO {prefix}qv_dbc_default_template (ddt_connect_key, ... {routineColumn}) "
    StatementText InsertInto(const std::optional<std::wstring>& tableSubtype,
                             const std::optional<std::wstring>& routineType) const;
    // "UPPER('{operationType:first}'){subtypeValue}{routineValue}"
    static void WriteCodes(StatementText& sql, const std::wstring& operationType,
                           const std::optional<std::wstring>& tableSubtype,
                           const std::optional<std::wstring>& routineType);
    // "WHERE ddt_connect_key = ... {routineCondition}"
    static void WriteFullKeyCondition(StatementText& sql, std::int32_t connectKey, std::int32_t tableTypeKey,
                                      const std::optional<std::wstring>& tableSubtype,
                                      const std::wstring& operationType,
                                      const std::optional<std::wstring>& routineType);
    // "SELECT {cols} FROM ... JOIN ... JOIN ..."
    StatementText SelectJoined() const;
    // What a SELECT without a table needs on this database: " FROM Dual", " FROM SYSIBM.SYSDUMMY1" or nothing.
    const wchar_t* NoTable() const;
};
} // namespace Quorvelant::Dao
