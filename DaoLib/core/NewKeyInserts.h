#pragma once

#include "DaoLib/core/StatementText.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvelant::Dao
{
// How a new row gets its key and hands it back: one rule per repository database, written here once, and
// every insert that writes or returns a key the database makes goes through these functions. PostgreSQL,
// which the repository detection reads as the fourth kind, keeps a rule of its own beside Teradata's.
enum class KeyDialect
{
    SqlServer,
    Db2,
    Oracle,
    Teradata,
    PostgreSql,
};

// The rule of the repository type. On the fourth kind it is PostgreSQL's when the statement's connection
// reports PostgreSQL as its DBMS name, and Teradata's otherwise. Other types throw std::runtime_error
// "Unsupported metadata repository type".
KeyDialect GetKeyDialect(Rdbms::IStatement& statement, DatabaseType repositoryType);

// The key of a new row as its INSERT writes it: left out where the database fills an identity column,
// NULL where it replaces a NULL, or the next value of the table's Oracle sequence. A sequence is named
// with the table prefix, like its table: it lives in the repository's schema, which need not be the
// login's own.
struct NewKeyValue
{
    // "NULL", or null.
    const wchar_t* fixed = nullptr;
    // The Oracle sequence, or null.
    const wchar_t* sequence = nullptr;

    // Whether the INSERT names the key column and writes this value for it.
    bool IsWritten() const { return fixed != nullptr || sequence != nullptr; }
};

StatementText& operator<<(StatementText& sql, const NewKeyValue& key);

// The key value of an insert that reads no key back; sequence is the table's Oracle sequence.
NewKeyValue GetNewKeyValue(DatabaseType repositoryType, const wchar_t* sequence);

// One insert whose key comes back: "INSERT INTO " table " (" [keyColumn ", "] columns ")" and then
// " VALUES (" [key ", "] values ")", or " SELECT " [key ", "] values where the rows come from a query.
struct NewKeyInsert
{
    const wchar_t* table;
    const wchar_t* keyColumn;
    // The Oracle sequence of a key the database makes; null where the insert writes a key it was given
    // (among columns and values), which is then read back as it is.
    const wchar_t* sequence;
    // The other columns, joined with ", ".
    const wchar_t* columns;
    // Their values in that order, joined with ", "; with fromSelect, a select list and its FROM and WHERE.
    std::function<void(StatementText&)> writeValues;
    // The SELECT of the key that finds the new row again by what was written into it, without terminator:
    // Teradata's read-back, and Oracle's for a key the insert was given.
    std::function<void(StatementText&)> writeReadBack;
    bool fromSelect = false;
};

// Runs the insert and returns the key of its row, read back by the rule of the repository's database:
// - SQL Server: OUTPUT ... INTO a table variable and a SELECT of it, in one batch with the row counts off
//   (a bare OUTPUT is refused on a table with an enabled trigger), switched on again when the batch fails;
// - DB2: the key selected FROM FINAL TABLE of the insert;
// - Oracle: the sequence's current value in this session, or the read-back for a given key;
// - Teradata: the read-back; for a key the database makes, in one transaction with the insert, the table
//   locked against other writers from before the insert, so that no row another session adds meanwhile
//   answers the read-back;
// - PostgreSQL: RETURNING.
// -1 when no row comes back, or when an insert from a query added none.
std::int32_t InsertWithNewKey(Rdbms::IStatement& statement, DatabaseType repositoryType,
                              const std::wstring& tablePrefix, const std::wstring& terminator,
                              const NewKeyInsert& insert);

// A new value of an Oracle sequence, drawn on its own: "SELECT " prefix sequence ".nextval FROM dual".
std::int32_t DrawSequenceValue(Rdbms::IStatement& statement, const std::wstring& tablePrefix,
                               const std::wstring& terminator, const wchar_t* sequence);

// Locks the table against other writers until the current transaction ends (Teradata's LOCKING modifier
// on a null request, PostgreSQL's LOCK TABLE). Only the fourth kind has it; others throw
// std::invalid_argument before anything is sent.
void LockTableForWriting(Rdbms::IStatement& statement, DatabaseType repositoryType, const std::wstring& tablePrefix,
                         const std::wstring& terminator, const wchar_t* table);
} // namespace Quorvelant::Dao
