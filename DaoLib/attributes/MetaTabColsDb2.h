#pragma once

#include "DaoLib/attributes/MetaTabCols.h"

namespace Quorvelant::Dao
{
// The catalogue of DB2 repository: SYSCAT.COLUMNS.
class MetaTabColsDb2 : public MetaTabCols
{
public:
    using MetaTabCols::MetaTabCols;

    std::vector<int> GetObjectTypesHavingColumn(const std::wstring& columnName) override;
    std::vector<std::wstring> GetColumnNamesByObjectType(int objectType) override;
};
} // namespace Quorvelant::Dao
