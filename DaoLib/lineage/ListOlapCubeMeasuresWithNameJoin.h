#pragma once

#include "DaoLib/lineage/IListOlapCubeMeasuresWithNameJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_olap_mgp_mea by source, the same text on every repository database.
class ListOlapCubeMeasuresWithNameJoin : public IListOlapCubeMeasuresWithNameJoin
{
public:
    // texts: the table prefix and the statement terminator.
    ListOlapCubeMeasuresWithNameJoin(std::pair<std::wstring, std::wstring> texts,
                                     std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ListOlapCubeMeasuresWithNameJoinRow> Get(std::int32_t excludedObjKey, const std::wstring& sourceTable,
                                                    const std::wstring& sourceColumn) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
