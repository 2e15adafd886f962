/*
 * Reads the columns flagged as an object's artificial key, with the key sequence from its header
 * table. Get checks the type, looks up both tables and their prefixes, and builds the select list
 * from an ArtificialKeyJoinRow shape made with those prefixes.
 */
#include "DaoLib/lineage/ArtificialKeyJoin.h"

#include "DaoLib/core/ShapedRowSet.h"
#include "rdbms/ObjectTypeTables.h"
#include "rdbms/SqlText.h"

namespace Quorvelant::Dao
{
ArtificialKeyJoin::ArtificialKeyJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "ArtificialKeyJoin")
{
}

RowSet<ArtificialKeyJoinRow> ArtificialKeyJoin::Get(std::int32_t objectType, std::int32_t objectKey)
{
    // Any type not listed returns an empty row set without running a statement.
    switch (objectType)
    {
    case 2:
    case 5:
    case 6:
    case 12:
    case 18:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: break;
    default: return RowSet<ArtificialKeyJoinRow>(OpenEmptyRowSet<ArtificialKeyJoinRow>());
    }
    const auto [headerTable, headerPrefix] = Rdbms::GetMetaTabTableNameAndColumnPrefix(objectType);
    const auto [columnTable, columnPrefix] = Rdbms::GetMetaColTableNameAndColumnPrefix(objectType);
    ArtificialKeyJoinRow shape(headerPrefix, columnPrefix);
    StatementText sql = NewStatementText();
    // With header prefix st and column prefix sc, this selects sc_col_name, sc_data_type and
    // st_artificial_seq, and joins both tables on their _obj_key columns.
    sql << L"SELECT " << Columns{Rdbms::JoinColumnNames(shape.GetColumnBindings())} << L"\n"
        << L"  FROM " << Table{headerTable.c_str()} << L",\n"
        << L"       " << Table{columnTable.c_str()} << L"\n"
        << L" WHERE " << headerPrefix.c_str() << L"_obj_key = " << objectKey << L"\n"
        << L"   AND " << headerPrefix.c_str() << L"_obj_key = " << columnPrefix.c_str() << L"_obj_key\n"
        << L"   AND " << columnPrefix.c_str() << L"_artificial_key_ind = 'Y'\n";
    return RunShapedQuery<ArtificialKeyJoinRow>(GetSharedStatement(), sql.Finish(), headerPrefix, columnPrefix);
}
} // namespace Quorvelant::Dao
