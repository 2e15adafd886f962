/*
 * Declares the qv_olap_dim_att table class, shared by every repository database. It implements
 * IOlapDimAttTable and inherits RepositoryTable protected, which keeps RepositoryTable's members
 * out of callers' reach. The private WriteSourceColumn supplies the sub-select that each
 * column-key setter writes twice.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapDimAttTable.h"

namespace Quorvelant::Dao
{
// qv_olap_dim_att, the same on every repository database.
class OlapDimAttTable : public IOlapDimAttTable, protected RepositoryTable
{
public:
    OlapDimAttTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapDimAttObjObjectJoinRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<OlapDimAttTableRow> GetByObjNameAndAttName(const std::wstring& objName,
                                                      const std::wstring& attName) override;
    RowSet<OlapDimAttTableRow> GetByDimNameSourceTableAndAttName(const std::wstring& dimName,
                                                                 const std::wstring& sourceTable,
                                                                 const std::wstring& attName) override;
    // The three column-key setters return RunChange's result and leave the row unchanged when the
    // named source column is absent.
    bool SetNameColumnKey(const std::wstring& sourceColumn, std::int32_t attKey) override;
    bool SetKeyColumnKey(const std::wstring& sourceColumn, std::int32_t attKey) override;
    bool SetValueColumnKey(const std::wstring& sourceColumn, std::int32_t attKey) override;
    void SetOrderByAttKey(std::int32_t orderByAttKey, std::int32_t attKey) override;

private:
    // "(" + the sub-select of the attribute's source column of that name + ")".
    void WriteSourceColumn(StatementText& sql, const std::wstring& sourceColumn, std::int32_t attKey) const;
};
} // namespace Quorvelant::Dao
