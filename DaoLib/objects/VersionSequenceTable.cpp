#include "DaoLib/objects/VersionSequenceTable.h"

namespace Quorvelant::Dao
{
VersionSequenceTable::VersionSequenceTable(std::pair<std::wstring, std::wstring> texts,
                                           std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(texts), std::move(statement), "VersionSequenceTable")
{
}
} // namespace Quorvelant::Dao
