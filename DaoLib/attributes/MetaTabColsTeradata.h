#pragma once

#include "DaoLib/attributes/MetaTabCols.h"

namespace Quorvelant::Dao
{
// The catalogue of a Teradata repository: DBC.Columns.
class MetaTabColsTeradata : public MetaTabCols
{
public:
    using MetaTabCols::MetaTabCols;

    std::vector<int> GetObjectTypesHavingColumn(const std::wstring& columnName) override;
    std::vector<std::wstring> GetColumnNamesByObjectType(int objectType) override;
};
} // namespace Quorvelant::Dao
