/*
 * Runs the qv_olap_mgp_mea lookups that all database flavours share: an object's measures joined
 * with its type and name, and one measure found by object, measure-group and measure name. The
 * second lookup splices in GetGroupNamePiece and GetMeasureNamePiece, which the subclasses supply
 * to set how the 4000-wide names are upper-cased.
 */
#include "DaoLib/olap/OlapMgpMeaTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OlapMgpMeaTable::OlapMgpMeaTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "OlapMgpMeaTable")
{
}

// objKey is written as a number, and each measure row of that object comes back with the object's
// type and name.
RowSet<OlapMgpMeaObjObjectJoinRow> OlapMgpMeaTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapMgpMeaObjObjectJoinRow>()} << L"\nFROM "
        << Table{L"qv_olap_mgp_mea"} << L", " << Table{L"qv_obj_object"} << L"\nWHERE omm_obj_key = " << objKey
        << L"\nAND omm_obj_key = oo_obj_key";
    return RunQuery<OlapMgpMeaObjObjectJoinRow>(GetSharedStatement(), sql.Finish());
}

// The measure group must belong to the same named object, so the object-name sub-select appears
// twice. The group piece has to open with WHERE and the measure piece with AND, and both end after
// UPPER(, so each is followed by a literal and a closing parenthesis.
RowSet<OlapMgpMeaTableRow> OlapMgpMeaTable::GetByObjNameMgpNameAndMeasureName(const std::wstring& objName,
                                                                              const std::wstring& mgpName,
                                                                              const std::wstring& measureName)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapMgpMeaTableRow>()} << L"\nFROM " << Table{L"qv_olap_mgp_mea"}
        << L"\nWHERE omm_obj_key = (\n    SELECT oo_obj_key\n    FROM " << Table{L"qv_obj_object"}
        << L"\n    WHERE UPPER(oo_name) = UPPER(" << Literal{objName} << L")\n)\nAND omm_mgp_key = (\n    SELECT "
        << L"om_mgp_key\n    FROM " << Table{L"qv_olap_mgp"} << L"\n"
        << GetGroupNamePiece() << Literal{mgpName} << L")\n    AND om_obj_key = (\n        SELECT oo_obj_key\n"
        << L"        FROM " << Table{L"qv_obj_object"} << L"\n        WHERE UPPER(oo_name) = UPPER(" << Literal{objName}
        << L")\n    )\n)\n"
        << GetMeasureNamePiece() << Literal{measureName} << L")\n";
    return RunQuery<OlapMgpMeaTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
