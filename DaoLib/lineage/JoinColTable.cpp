/*
 * Reads and updates the qv_join_col rows of one join table, keyed by jc_obj_key, or finds them by
 * column key or name. Each method writes its SQL into a StatementText and passes the finished text
 * either to RunQuery, which returns a RowSet of the row type, or to RunStatement. The two boolean
 * checks share one COUNT(*) query that differs only in its aggregate or non-aggregate filter. They
 * read the single count back through a buffer that is bound and then unbound again by
 * ReleaseOnExit.
 */
#include "DaoLib/lineage/JoinColTable.h"

#include "DaoLib/core/TableStatements.h"
#include "rdbms/ScalarDataType.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// Written as a NULL-or-empty test: COALESCE(x, '') = '' is never true on Oracle, where '' is NULL.
const wchar_t* const NoTransformation = L"AND (jc_transform_code IS NULL OR jc_transform_code = '')\n";
// A column is aggregate when any of its sum, count or group flags is 'Y'. COALESCE turns a NULL
// flag into 'N', so flags of NULL, 'N' and NULL make a column non-aggregate.
const wchar_t* const Aggregate = L"AND (COALESCE(jc_sum_flag, 'N') = 'Y' OR COALESCE(jc_count_flag, 'N') = 'Y' OR "
                                 L"COALESCE(jc_group_flag, 'N') = 'Y')";
// The negation of Aggregate. Without the COALESCE calls, a column with NULL flags and no 'Y' would
// make the inner test unknown, NOT would keep it unknown, and the column would match neither
// filter.
const wchar_t* const NonAggregate = L"AND NOT (COALESCE(jc_sum_flag, 'N') = 'Y' OR COALESCE(jc_count_flag, 'N') = "
                                    L"'Y' OR COALESCE(jc_group_flag, 'N') = 'Y')";

// Closes the cursor and unbinds the count's buffer before it goes out of scope.
class ReleaseOnExit
{
public:
    explicit ReleaseOnExit(Rdbms::IStatement& statement) : statement(statement) {}
    // Not copyable, so a single guard does the release, and does it once.
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

    // Runs while ReadCountIsPositive returns or throws. A destructor is noexcept by default, so
    // any exception that escaped here would end the program; hence the catch-all.
    ~ReleaseOnExit()
    {
        try
        {
            statement.CloseCursor();
            statement.BindColumns({});
        }
        catch (...)
        {
            // Fails only on a broken handle, which fetches nothing into the buffer either.
        }
    }

private:
    Rdbms::IStatement& statement;
};
} // namespace

JoinColTable::JoinColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "JoinColTable")
{
}

bool JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey(std::int32_t objKey)
{
    return CountNonTransformationColumns(objKey, true);
}

bool JoinColTable::HasAnyNonTransformationNonAggregateColumnsByObjKey(std::int32_t objKey)
{
    return CountNonTransformationColumns(objKey, false);
}

RowSet<JoinColTableRow> JoinColTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<JoinColTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_col"} << L"\n"
        << L"WHERE jc_obj_key = " << objKey << L"\n"
        << L"ORDER BY jc_order";
    return RunQuery<JoinColTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<JoinColTableRow> JoinColTable::GetOrderByColumns(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // A NULL jc_order_by fails the > 0 test, so only columns with a positive value come back,
    // still sorted by jc_order.
    sql << L"SELECT " << Columns{GetSelectColumnList<JoinColTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_col"} << L"\n"
        << L"WHERE jc_obj_key = " << objKey << L"\n"
        << L"AND jc_order_by > 0\n"
        << L"ORDER BY jc_order";
    return RunQuery<JoinColTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<JoinColTableRow> JoinColTable::GetByColKey(std::int32_t colKey)
{
    StatementText sql = NewStatementText();
    // No ORDER BY, so the database decides the row order.
    sql << L"SELECT " << Columns{GetSelectColumnList<JoinColTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_col"} << L"\n"
        << L"WHERE jc_col_key = " << colKey;
    return RunQuery<JoinColTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<JoinColTableRow> JoinColTable::GetByColName(const std::wstring& colName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<JoinColTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_col"} << L"\n"
        << L"WHERE UPPER(jc_col_name) = UPPER(" << Literal{colName} << L")";
    return RunQuery<JoinColTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<JoinColTableSourceRow> JoinColTable::GetSourceTables(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // DISTINCT gives each source table of objKey once; all rows with a NULL jc_src_table collapse
    // into one row.
    sql << L"SELECT DISTINCT " << Columns{GetSelectColumnList<JoinColTableSourceRow>()} << L"\n"
        << L"FROM " << Table{L"qv_join_col"} << L"\n"
        << L"WHERE jc_obj_key = " << objKey << L"\n";
    return RunQuery<JoinColTableSourceRow>(GetSharedStatement(), sql.Finish());
}

// Sets the group flag on the columns of objKey that have no transformation code and are not yet
// aggregate. Afterwards those columns match Aggregate, so the non-aggregate check for that objKey
// returns false.
void JoinColTable::SetGroupFlagOnPlainColumns(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_join_col"} << L"\n"
        << L"SET jc_group_flag = 'Y'\n"
        << L"WHERE jc_obj_key = " << objKey << L"\n"
        << NoTransformation << NonAggregate;
    RunStatement(GetStatement(), sql.Finish());
}

bool JoinColTable::CountNonTransformationColumns(std::int32_t objKey, bool aggregate)
{
    // The count is selected on the same statement that ReadCountIsPositive fetches from, so the
    // two calls must stay in this order.
    StatementText sql = NewStatementText();
    sql << L"SELECT COUNT(*)\n"
        << L"FROM " << Table{L"qv_join_col"} << L"\n"
        << L"WHERE jc_obj_key = " << objKey << L"\n"
        << NoTransformation << (aggregate ? Aggregate : NonAggregate);
    RunStatement(GetStatement(), sql.Finish());
    return ReadCountIsPositive();
}

bool JoinColTable::ReadCountIsPositive()
{
    Rdbms::ScalarDataType<long, SQL_C_SLONG> count;
    GetStatement().BindColumns({{L"", &count, 1, 0}});
    // Created only after binding, so on every exit, including the throws below, the cursor is
    // closed and the binding to the local count is cleared before count goes out of scope.
    const ReleaseOnExit release(GetStatement());
    // Exactly one row is accepted: the first Fetch must return it and a second Fetch must find no
    // more.
    if (GetStatement().Fetch() == Rdbms::StatementResult::NoData)
        throw std::logic_error("no rows gotten in JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey()");
    if (GetStatement().Fetch() != Rdbms::StatementResult::NoData)
        throw std::logic_error(
            "multiple rows gotten in JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey()");
    const long value = count.GetValue();
    if (value < 0)
        throw std::logic_error(
            "negative count gotten in JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey()");
    // For example, a count of 3 gives true and a count of 0 gives false.
    return value > 0;
}
} // namespace Quorvelant::Dao
