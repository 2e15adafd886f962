/*
 * Makes ProHeaderTable speak to DB2 by reporting DatabaseDb2 and by returning 7 from
 * GetFractionWidth, while every statement stays in the base class.
 */
#pragma once

#include "DaoLib/procedures/ProHeaderTable.h"

namespace Quorvelant::Dao
{
// qv_pro_header on a DB2 repository.
class ProHeaderTableDb2 : public ProHeaderTable
{
public:
    using ProHeaderTable::ProHeaderTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
    int GetFractionWidth() const override { return 7; }
};
} // namespace Quorvelant::Dao
