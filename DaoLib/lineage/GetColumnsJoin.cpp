#include "DaoLib/lineage/GetColumnsJoin.h"

#include "DaoLib/core/ShapedRowSet.h"
#include "DaoLib/lineage/ObjectKindTables.h"
#include "rdbms/ExceptionBase.h"
#include "rdbms/ObjectTypeTables.h"

#include <string>

namespace Quorvelant::Dao
{
GetColumnsJoin::GetColumnsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "GetColumnsJoin")
{
}

RowSet<GetColumnsRow> GetColumnsJoin::Get(std::int32_t objectType, const std::wstring& objectName)
{
    // The OLAP types and the unknown ones get empty names; their branches below say what they read.
    const auto [columnTable, columnPrefix, headerTable, headerPrefix] = GetObjectKindTables(objectType);

    StatementText sql = NewStatementText();
    if (Rdbms::IsTableObjectType(objectType))
    {
        sql << L"SELECT " << columnPrefix.c_str() << L"_col_name\n"
            << L"FROM " << Table{columnTable.c_str()} << L"\n"
            << L"JOIN " << Table{headerTable.c_str()} << L"\n"
            << L"  ON " << columnPrefix.c_str() << L"_obj_key = " << headerPrefix.c_str() << L"_obj_key\n"
            << L"WHERE UPPER(" << headerPrefix.c_str() << L"_table_name) = UPPER(" << Literal{objectName} << L")\n"
            << L"ORDER BY " << columnPrefix.c_str() << L"_order";
    }
    // Another object of the same name but of another type has no measures or attributes of its own to give.
    else if (objectType == 23 || objectType == 24)
    {
        const bool cube = objectType == 23;
        sql << L"SELECT " << (cube ? L"omm_name" : L"oda_att_name") << L"\n"
            << L"FROM " << Table{cube ? L"qv_olap_mgp_mea" : L"qv_olap_dim_att"} << L"\n"
            << L"JOIN " << Table{L"qv_obj_object"} << L"\n"
            << L"  ON " << (cube ? L"omm_obj_key" : L"oda_obj_key") << L" = oo_obj_key\n"
            << L"WHERE UPPER(oo_name) = UPPER(" << Literal{objectName} << L")\n"
            << L"  AND oo_type_key = " << objectType << L"\n"
            << L"ORDER BY " << (cube ? L"omm_order" : L"oda_order");
    }
    // The mapping tables keep no column order of their own: each mapping's columns come in the order of the
    // parent columns they belong to.
    else if (objectType == 69)
    {
        sql << L"SELECT smc_src_column\n"
            << L"FROM " << Table{L"qv_source_mapping_col"} << L"\n"
            << L"JOIN " << Table{L"qv_source_mapping_tab"} << L"\n"
            << L"  ON smc_source_mapping_key = smt_source_mapping_key\n"
            << L"WHERE UPPER(" << headerPrefix.c_str() << L"_table_name) = UPPER(" << Literal{objectName} << L")\n"
            << L"ORDER BY smt_source_mapping_key, smc_parent_col_key";
    }
    else
        throw Rdbms::ExceptionBase(
            100, L"Cannot fetch columns for unknown object type. (" + std::to_wstring(objectType) + L")", {});
    return RunShapedQuery<GetColumnsRow>(GetSharedStatement(), sql.Finish(), columnPrefix);
}
} // namespace Quorvelant::Dao
