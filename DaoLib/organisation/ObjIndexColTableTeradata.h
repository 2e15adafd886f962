#pragma once

#include "DaoLib/organisation/ObjIndexColTable.h"

namespace Quorvelant::Dao
{
// The primary-index columns on a Teradata repository.
class ObjIndexColTableTeradata : public ObjIndexColTable
{
public:
    using ObjIndexColTable::ObjIndexColTable;

protected:
    void WriteFilter(StatementText& sql, const wchar_t* p) const override;
};
} // namespace Quorvelant::Dao
