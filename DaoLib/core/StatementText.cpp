/*
 * Builds DAO statement text in a wide string stream, one typed piece at a time; Finish adds the
 * terminator at the end.
 */
#include "DaoLib/core/StatementText.h"

#include "rdbms/SqlText.h"

#include <locale>

namespace Quorvelant::Dao
{
const std::wstring NoTerminator;

// Both strings are kept by reference, so the caller's prefix and terminator must outlive this
// object.
StatementText::StatementText(const std::wstring& tablePrefix, const std::wstring& terminator)
    : tablePrefix(tablePrefix), terminator(terminator)
{
    // No digit grouping, whatever locale the process has set.
    text.imbue(std::locale::classic());
}

StatementText& StatementText::operator<<(const wchar_t* piece)
{
    text << piece;
    return *this;
}

StatementText& StatementText::operator<<(Table table)
{
    text << tablePrefix << table.name;
    return *this;
}

StatementText& StatementText::operator<<(Literal literal)
{
    text << Rdbms::QuoteSqlLiteral(literal.text);
    return *this;
}

StatementText& StatementText::operator<<(const Columns& columns)
{
    text << columns.list;
    return *this;
}

StatementText& StatementText::operator<<(std::int32_t number)
{
    text << number;
    return *this;
}

std::wstring StatementText::Finish() const
{
    // The stream is not cleared, so Finish can be called again after more pieces are added.
    return text.str() + terminator;
}
StatementText& StatementText::operator<<(const KeyList& list)
{
    // An empty list writes nothing; keys {3, -1} write "3, -1".
    for (std::size_t i = 0; i < list.keys.size(); ++i)
    {
        if (i > 0)
            text << L", ";
        text << list.keys[i];
    }
    return *this;
}
} // namespace Quorvelant::Dao
