/*
 * Constructs the shared base of the per-database version number drawers, tagged
 * VersionSequenceTable.
 */
#include "DaoLib/objects/VersionSequenceTable.h"

namespace Quorvelant::Dao
{
VersionSequenceTable::VersionSequenceTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "VersionSequenceTable")
{
}
} // namespace Quorvelant::Dao
