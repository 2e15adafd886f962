#include "DaoLib/core/NewKeyInserts.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/ExplicitTransaction.h"
#include "DaoLib/core/OpenCursors.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/IConnection.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
const NewKeyValue LeftOut{};
const NewKeyValue NullKey{L"NULL", nullptr};

// SQL Server's OUTPUT clause with INTO the batch's table variable; empty elsewhere.
struct KeyOutput
{
    const wchar_t* keyColumn = nullptr;
};

StatementText& operator<<(StatementText& sql, const KeyOutput& output)
{
    if (output.keyColumn)
        sql << L" OUTPUT INSERTED." << output.keyColumn << L" INTO @keys";
    return sql;
}

void WriteInsert(StatementText& sql, const NewKeyInsert& insert, const NewKeyValue& key, const KeyOutput& output)
{
    sql << L"INSERT INTO " << Table{insert.table} << L" (";
    if (key.IsWritten())
        sql << insert.keyColumn << L", ";
    sql << insert.columns << L")" << output << (insert.fromSelect ? L" SELECT " : L" VALUES (");
    if (key.IsWritten())
        sql << key << L", ";
    insert.writeValues(sql);
    if (!insert.fromSelect)
        sql << L")";
}

// An insert and the SELECT that reads its key back, both written before either runs, so that a value that
// cannot be written sends nothing.
struct InsertAndReadBack
{
    std::wstring insert;
    std::wstring readBack;

    // The insert, then, when it added a row, the read-back.
    std::int32_t Run(Rdbms::IStatement& statement) const
    {
        if (!RunChangeStatement(statement, insert))
            return -1;
        return ReadNumber(statement, readBack);
    }
};

InsertAndReadBack WriteInsertAndReadBack(const std::wstring& tablePrefix, const std::wstring& terminator,
                                         const NewKeyInsert& insert, const NewKeyValue& key,
                                         const std::function<void(StatementText&)>& writeReadBack)
{
    StatementText sql(tablePrefix, terminator);
    WriteInsert(sql, insert, key, {});
    StatementText readBack(tablePrefix, terminator);
    writeReadBack(readBack);
    return {sql.Finish(), readBack.Finish()};
}

std::int32_t InsertOnSqlServer(Rdbms::IStatement& statement, const std::wstring& tablePrefix,
                               const std::wstring& terminator, const NewKeyInsert& insert)
{
    // Without the counts off, the INSERT's row count would come before the key's row.
    StatementText sql(tablePrefix, terminator);
    sql << L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\n";
    WriteInsert(sql, insert, LeftOut, KeyOutput{insert.keyColumn});
    // The counts come back on before the read: a driver that stops after the key's row would never run a
    // statement after it, and changes tell by the counts whether a row matched.
    sql << L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys";
    try
    {
        return ReadNumber(statement, sql.Finish());
    }
    catch (...)
    {
        // A batch broken off by an error leaves the counts off, and changes tell by them whether a row matched.
        try
        {
            statement.Execute(L"SET NOCOUNT OFF" + terminator);
        }
        catch (...)
        {
            // The first error says what went wrong.
        }
        throw;
    }
}

std::int32_t InsertOnDb2(Rdbms::IStatement& statement, const std::wstring& tablePrefix, const std::wstring& terminator,
                         const NewKeyInsert& insert)
{
    StatementText sql(tablePrefix, terminator);
    sql << L"SELECT " << insert.keyColumn << L" FROM FINAL TABLE (";
    WriteInsert(sql, insert, LeftOut, {});
    sql << L")";
    return ReadNumber(statement, sql.Finish());
}

// The sequence's current value is the one this session drew last, whoever else inserts meanwhile.
std::int32_t InsertOnOracle(Rdbms::IStatement& statement, const std::wstring& tablePrefix,
                            const std::wstring& terminator, const NewKeyInsert& insert)
{
    if (!insert.sequence)
        return WriteInsertAndReadBack(tablePrefix, terminator, insert, LeftOut, insert.writeReadBack).Run(statement);
    return WriteInsertAndReadBack(
               tablePrefix, terminator, insert, NewKeyValue{nullptr, insert.sequence},
               [&](StatementText& sql) { sql << L"SELECT " << Table{insert.sequence} << L".currval FROM dual"; })
        .Run(statement);
}

void WriteLock(StatementText& sql, KeyDialect dialect, const wchar_t* table)
{
    switch (dialect)
    {
    case KeyDialect::Teradata: sql << L"LOCKING TABLE " << Table{table} << L" FOR WRITE"; return;
    case KeyDialect::PostgreSql: sql << L"LOCK TABLE " << Table{table} << L" IN EXCLUSIVE MODE"; return;
    default: throw std::invalid_argument("Only the fourth repository kind locks a table for its new keys");
    }
}

// The read-back finds the row by what it holds. A given key needs nothing more; for a key the database
// makes, the lock keeps other sessions' inserts out until the read-back has run, and a WRITE lock needs
// no more than the insert's own privilege (EXCLUSIVE would need DROP).
std::int32_t InsertOnTeradata(Rdbms::IStatement& statement, const std::wstring& tablePrefix,
                              const std::wstring& terminator, const NewKeyInsert& insert)
{
    if (!insert.sequence)
        return WriteInsertAndReadBack(tablePrefix, terminator, insert, LeftOut, insert.writeReadBack).Run(statement);
    const InsertAndReadBack texts =
        WriteInsertAndReadBack(tablePrefix, terminator, insert, NullKey, insert.writeReadBack);
    StatementText lock(tablePrefix, terminator);
    WriteLock(lock, KeyDialect::Teradata, insert.table);
    std::int32_t key = -1;
    RunInExplicitTransaction(statement, DatabaseTeradata, terminator, [&] {
        RunStatement(statement, lock.Finish());
        key = texts.Run(statement);
    });
    return key;
}

std::int32_t InsertOnPostgreSql(Rdbms::IStatement& statement, const std::wstring& tablePrefix,
                                const std::wstring& terminator, const NewKeyInsert& insert)
{
    StatementText sql(tablePrefix, terminator);
    WriteInsert(sql, insert, insert.sequence ? NullKey : LeftOut, {});
    sql << L" RETURNING " << insert.keyColumn;
    return ReadNumber(statement, sql.Finish());
}
} // namespace

KeyDialect GetKeyDialect(Rdbms::IStatement& statement, DatabaseType repositoryType)
{
    switch (repositoryType)
    {
    case DatabaseSqlServer: return KeyDialect::SqlServer;
    case DatabaseDb2: return KeyDialect::Db2;
    case DatabaseOracle: return KeyDialect::Oracle;
    case DatabaseTeradata:
    {
        const std::shared_ptr<Rdbms::IConnection>& connection = statement.GetConnection();
        return connection && connection->GetDbmsName() == L"PostgreSQL" ? KeyDialect::PostgreSql : KeyDialect::Teradata;
    }
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}

StatementText& operator<<(StatementText& sql, const NewKeyValue& key)
{
    if (key.fixed)
        sql << key.fixed;
    else if (key.sequence)
        sql << Table{key.sequence} << L".nextval";
    return sql;
}

NewKeyValue GetNewKeyValue(DatabaseType repositoryType, const wchar_t* sequence)
{
    switch (repositoryType)
    {
    case DatabaseSqlServer:
    case DatabaseDb2: return LeftOut;
    case DatabaseTeradata: return NullKey;
    case DatabaseOracle: return NewKeyValue{nullptr, sequence};
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}

std::int32_t InsertWithNewKey(Rdbms::IStatement& statement, DatabaseType repositoryType,
                              const std::wstring& tablePrefix, const std::wstring& terminator,
                              const NewKeyInsert& insert)
{
    // Refused before anything runs, so that a failure below never closes a live row set's cursor.
    OpenCursors::CheckNoneOpen(&statement);
    switch (GetKeyDialect(statement, repositoryType))
    {
    case KeyDialect::SqlServer: return InsertOnSqlServer(statement, tablePrefix, terminator, insert);
    case KeyDialect::Db2: return InsertOnDb2(statement, tablePrefix, terminator, insert);
    case KeyDialect::Oracle: return InsertOnOracle(statement, tablePrefix, terminator, insert);
    case KeyDialect::Teradata: return InsertOnTeradata(statement, tablePrefix, terminator, insert);
    case KeyDialect::PostgreSql: return InsertOnPostgreSql(statement, tablePrefix, terminator, insert);
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}

std::int32_t DrawSequenceValue(Rdbms::IStatement& statement, const std::wstring& tablePrefix,
                               const std::wstring& terminator, const wchar_t* sequence)
{
    StatementText sql(tablePrefix, terminator);
    sql << L"SELECT " << Table{sequence} << L".nextval FROM dual";
    return ReadNumber(statement, sql.Finish());
}

void LockTableForWriting(Rdbms::IStatement& statement, DatabaseType repositoryType, const std::wstring& tablePrefix,
                         const std::wstring& terminator, const wchar_t* table)
{
    StatementText sql(tablePrefix, terminator);
    WriteLock(sql, GetKeyDialect(statement, repositoryType), table);
    RunStatement(statement, sql.Finish());
}
} // namespace Quorvelant::Dao
