/*
 * Binds each column of a procedures-join row to its member. The object columns carry the alias
 * prefix obj_build. or obj_update., matching the two joins in the query.
 */
#include "DaoLib/sourcemapping/SourceMappingProceduresJoinRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> SourceMappingProceduresJoinRow::GetColumnBindings()
{
    return {
        {L"smt_source_mapping_key", &smt_source_mapping_key, 1, 0},
        {L"smt_build_key", &smt_build_key, 1, 0},
        {L"obj_build.oo_type_key", &obj_build_oo_type_key, 1, 0},
        {L"obj_build.oo_name", &obj_build_oo_name, 64, 0},
        {L"smt_update_key", &smt_update_key, 1, 0},
        {L"obj_update.oo_type_key", &obj_update_oo_type_key, 1, 0},
        {L"obj_update.oo_name", &obj_update_oo_name, 64, 0},
    };
}
} // namespace Quorvelant::Dao
