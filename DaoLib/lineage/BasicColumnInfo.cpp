/*
 * Lists the name and data type of every column of one object, in column order, from the column
 * table of its type.
 */
#include "DaoLib/lineage/BasicColumnInfo.h"

#include "DaoLib/core/ShapedRowSet.h"
#include "rdbms/ObjectTypeTables.h"
#include "rdbms/SqlText.h"

namespace Quorvelant::Dao
{
BasicColumnInfo::BasicColumnInfo(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "BasicColumnInfo")
{
}

// Takes the key before the type. The prefix, the table and the shape all come from objectType, so
// the selected names share the prefix used in WHERE and ORDER BY.
RowSet<BasicColumnInfoRow> BasicColumnInfo::GetColumns(std::int32_t objectKey, std::int32_t objectType)
{
    const std::wstring prefix = Rdbms::GetMetaColColumnPrefix(objectType);
    const std::wstring columnTable = Rdbms::GetMetaColTableName(objectType);
    BasicColumnInfoRow shape(objectType);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{Rdbms::JoinColumnNames(shape.GetColumnBindings())} << L"\n"
        << L"FROM " << Table{columnTable.c_str()} << L"\n"
        << L"WHERE " << prefix.c_str() << L"_obj_key = " << objectKey << L"\n"
        << L"ORDER BY " << prefix.c_str() << L"_order";
    return RunShapedQuery<BasicColumnInfoRow>(GetSharedStatement(), sql.Finish(), objectType);
}
} // namespace Quorvelant::Dao
