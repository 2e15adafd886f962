/*
 * Takes one snapshot of a parent's source mappings across the tab, col, att and xat version
 * tables. It builds each table object's snapshot text first, then hands all four to
 * RunInTransaction in that order on the shared statement.
 */
#include "DaoLib/sourcemapping/SourceMappingVersionCopies.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The context and statement are copied, not moved, because the base and all four members each need
// them.
SourceMappingVersionCopies::SourceMappingVersionCopies(RepositoryContext context,
                                                       std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(context, statement, "SourceMappingVersionCopies"), headers(context, statement),
      columns(context, statement), attributes(context, statement), extendedAttributes(context, statement)
{
}

void SourceMappingVersionCopies::CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey)
{
    RunInOneTransaction(GetStatement(), GetRepositoryType(), GetStatementTerminator(),
                        {headers.CopyToVersionText(versionNo, parentObjKey),
                         columns.CopyToVersionText(versionNo, parentObjKey),
                         attributes.CopyToVersionText(versionNo, parentObjKey),
                         extendedAttributes.CopyToVersionText(versionNo, parentObjKey)});
}
} // namespace Quorvelant::Dao
