#include "DaoLib/core/TableStatements.h"

#include "rdbms/ScalarDataType.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Unbinds the statement's columns when the buffer they point at goes out of scope.
class UnbindOnExit
{
public:
    explicit UnbindOnExit(Rdbms::IStatement& statement) : statement(statement) {}
    UnbindOnExit(const UnbindOnExit&) = delete;
    UnbindOnExit& operator=(const UnbindOnExit&) = delete;

    ~UnbindOnExit()
    {
        try
        {
            statement.BindColumns({});
        }
        catch (...)
        {
            // Unbinding fails only on a broken handle, which then fetches nothing into the buffer either.
        }
    }

private:
    Rdbms::IStatement& statement;
};

// Runs the texts one by one between the dialect's begin and commit; rolls back when one fails or its check
// throws.
void RunBetween(Rdbms::IStatement& statement, const std::wstring& begin, const std::wstring& commit,
                const std::wstring& rollback, const std::vector<std::wstring>& texts,
                const TransactionResultCheck& check)
{
    RunStatement(statement, begin);
    try
    {
        for (std::size_t index = 0; index < texts.size(); ++index)
        {
            const Rdbms::StatementResult result = RunStatement(statement, texts[index]);
            if (check)
                check(index, result);
        }
        RunStatement(statement, commit);
    }
    catch (...)
    {
        try
        {
            statement.Execute(rollback);
        }
        catch (...)
        {
            // The first error says what went wrong; a failed rollback ends with the session anyway.
        }
        throw;
    }
}

// The one result of an atomic block stands for its last text.
void CheckBlock(const TransactionResultCheck& check, const std::vector<std::wstring>& texts,
                Rdbms::StatementResult result)
{
    if (check && !texts.empty())
        check(texts.size() - 1, result);
}

// One statement that the database runs atomically; each text inside it ends with ";".
std::wstring AtomicBlock(const wchar_t* begin, const wchar_t* end, const std::wstring& terminator,
                         const std::vector<std::wstring>& texts)
{
    std::wstring block = begin;
    for (const std::wstring& text : texts)
        block += L"\n" + text + (terminator.empty() ? L";" : L"");
    return block + L"\n" + end + terminator;
}
} // namespace

Rdbms::StatementResult RunStatement(Rdbms::IStatement& statement, const std::wstring& text)
{
    OpenCursors::CheckNoneOpen(&statement);
    return statement.Execute(text);
}

std::int32_t ReadNumber(Rdbms::IStatement& statement, const std::wstring& text)
{
    OpenCursors::CheckNoneOpen(&statement);
    Rdbms::ScalarDataType<long, SQL_C_SLONG> number;
    statement.BindColumns({{L"", &number, 1, 0}});
    const UnbindOnExit unbind(statement);
    std::int32_t result = -1;
    if (statement.Execute(text) != Rdbms::StatementResult::NoData
        && statement.Fetch() != Rdbms::StatementResult::NoData)
        result = number.GetValue();
    statement.CloseCursor();
    return result;
}

void RunInOneTransaction(Rdbms::IStatement& statement, DatabaseType repositoryType, const std::wstring& terminator,
                         const std::vector<std::wstring>& texts, const TransactionResultCheck& check)
{
    switch (repositoryType)
    {
    case DatabaseSqlServer:
        RunBetween(statement, L"BEGIN TRANSACTION" + terminator, L"COMMIT TRANSACTION" + terminator,
                   L"ROLLBACK TRANSACTION" + terminator, texts, check);
        return;
    case DatabaseTeradata:
        RunBetween(statement, L"BEGIN TRANSACTION" + terminator, L"END TRANSACTION" + terminator,
                   L"ROLLBACK" + terminator, texts, check);
        return;
    case DatabaseDb2:
        CheckBlock(check, texts, RunStatement(statement, AtomicBlock(L"BEGIN ATOMIC", L"END", terminator, texts)));
        return;
    case DatabaseOracle:
        CheckBlock(check, texts, RunStatement(statement, AtomicBlock(L"BEGIN", L"END;", terminator, texts)));
        return;
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}
} // namespace Quorvelant::Dao
