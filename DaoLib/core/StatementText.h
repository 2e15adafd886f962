#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A repository table name, written after the table prefix. Only fixed names go here, never a caller's text.
struct Table
{
    const wchar_t* name;
};

// A caller's text, written as an SQL string literal with its single quotes doubled.
struct Literal
{
    const std::wstring& text;
};

// A Row's select list (GetSelectColumnList).
struct Columns
{
    std::wstring list;
};

// Keys written as a list for IN (...): plain decimal, separated by ", ".
struct KeyList
{
    const std::vector<std::int32_t>& keys;
};

// The terminator of the statements that are sent without one, and of pieces of other statements.
extern const std::wstring NoTerminator;

// One DAO statement, assembled piece by piece: fixed pieces as written, table names after the prefix,
// integers in plain decimal whatever the global locale, caller texts only as literals, and the terminator
// last. A plain std::wstring is refused on purpose, so that no caller text reaches the SQL unquoted.
class StatementText
{
public:
    StatementText(const std::wstring& tablePrefix, const std::wstring& terminator);

    StatementText& operator<<(const wchar_t* piece);
    StatementText& operator<<(const std::wstring& piece) = delete;
    StatementText& operator<<(Table table);
    StatementText& operator<<(Literal literal);
    StatementText& operator<<(const Columns& columns);
    StatementText& operator<<(std::int32_t number);
    StatementText& operator<<(const KeyList& list);

    // The complete text, terminator included.
    std::wstring Finish() const;

private:
    const std::wstring& tablePrefix;
    const std::wstring& terminator;
    std::wostringstream text;
};
} // namespace Quorvelant::Dao
