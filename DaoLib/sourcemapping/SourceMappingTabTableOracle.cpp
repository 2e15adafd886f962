/*
 * Oracle's InsertCopy writes no statement of its own and hands the copy to the base class's
 * InsertCopyReadingNewKey.
 */
#include "DaoLib/sourcemapping/SourceMappingTabTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t SourceMappingTabTableOracle::InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName,
                                                     const std::wstring& shortName, const CopySource& source)
{
    return InsertCopyReadingNewKey(parentObjKey, tableName, shortName, source);
}
} // namespace Quorvelant::Dao
