#pragma once

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// What the repository database's own catalogue says of the repository's column tables.
class IMetaTabCols
{
public:
    virtual ~IMetaTabCols() = default;
    // The object types whose column table has a column of that name, letter case ignored, in the order the
    // catalogue lists the tables.
    virtual std::vector<int> GetObjectTypesHavingColumn(const std::wstring& columnName) = 0;
    // The columns of the object type's column table, in name order, spelt as the catalogue spells them.
    virtual std::vector<std::wstring> GetColumnNamesByObjectType(int objectType) = 0;
};
} // namespace Quorvelant::Dao
