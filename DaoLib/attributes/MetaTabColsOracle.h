#pragma once

#include "DaoLib/attributes/MetaTabCols.h"

namespace Quorvelant::Dao
{
// The catalogue of an Oracle repository: ALL_TAB_COLUMNS.
class MetaTabColsOracle : public MetaTabCols
{
public:
    using MetaTabCols::MetaTabCols;

    std::vector<int> GetObjectTypesHavingColumn(const std::wstring& columnName) override;
    std::vector<std::wstring> GetColumnNamesByObjectType(int objectType) override;
};
} // namespace Quorvelant::Dao
