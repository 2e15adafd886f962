#pragma once

#include "DaoLib/lineage/IDataTypeMappingByConnectionJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_dbc_connect with qv_meta_wizard_set, the same text on every repository database.
class DataTypeMappingByConnectionJoin : public IDataTypeMappingByConnectionJoin
{
public:
    // texts: the table prefix and the statement terminator.
    DataTypeMappingByConnectionJoin(std::pair<std::wstring, std::wstring> texts,
                                    std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t GetByConnectionKey(std::int32_t connectKey) override;

private:
    std::wstring tablePrefix;
    std::wstring statementTerminator;
    std::shared_ptr<Rdbms::IStatement> statement;
};
} // namespace Quorvelant::Dao
