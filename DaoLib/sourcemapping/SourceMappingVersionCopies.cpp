#include "DaoLib/sourcemapping/SourceMappingVersionCopies.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingVersionCopies::SourceMappingVersionCopies(std::pair<std::wstring, std::wstring> texts,
                                                       DatabaseType repositoryTypeIn,
                                                       std::shared_ptr<Rdbms::IStatement> statementIn)
    : terminator(texts.second), repositoryType(repositoryTypeIn), statement(statementIn), headers(texts, statementIn),
      columns(texts, statementIn), attributes(texts, statementIn), extendedAttributes(texts, statementIn)
{
}

void SourceMappingVersionCopies::CopyToVersionByParentObjKey(std::int32_t versionNo, std::int32_t parentObjKey)
{
    RunInOneTransaction(*statement, repositoryType, terminator,
                        {headers.CopyToVersionText(versionNo, parentObjKey),
                         columns.CopyToVersionText(versionNo, parentObjKey),
                         attributes.CopyToVersionText(versionNo, parentObjKey),
                         extendedAttributes.CopyToVersionText(versionNo, parentObjKey)});
}
} // namespace Quorvelant::Dao
