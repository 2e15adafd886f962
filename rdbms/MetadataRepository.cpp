/*
 * Holds the repository settings given at construction and returns them unchanged from const
 * getters; the only work beyond storing them is allocating an ODBC environment sized by the pool
 * capacity.
 */
#include "rdbms/MetadataRepository.h"

#include "rdbms/IEnvironment.h"

namespace Quorvelant::Rdbms
{
// The environment is the first member, so it is allocated before any setting is copied; if
// MakeEnvironment throws ExceptionBase, no repository object exists and nothing needs freeing.
MetadataRepository::MetadataRepository(int type, const std::wstring& dsn, const std::wstring& userName,
                                       const std::wstring& password, const std::wstring& tablePrefix,
                                       const std::wstring& schema, const std::wstring& statementTerminator,
                                       int architecture, size_t poolCapacity)
    : environment(MakeEnvironment(poolCapacity)), type(type), dsn(dsn), userName(userName), password(password),
      tablePrefix(tablePrefix), schema(schema), statementTerminator(statementTerminator), architecture(architecture)
{
}

int MetadataRepository::GetType() const
{
    return type;
}

const std::wstring& MetadataRepository::GetDsn() const
{
    return dsn;
}

const std::wstring& MetadataRepository::GetUserName() const
{
    return userName;
}

const std::wstring& MetadataRepository::GetPassword() const
{
    return password;
}

int MetadataRepository::GetDsnArchitecture() const
{
    return architecture;
}

const std::wstring& MetadataRepository::GetTablePrefix() const
{
    return tablePrefix;
}

const std::wstring& MetadataRepository::GetSchema() const
{
    return schema;
}

const std::wstring& MetadataRepository::GetStatementTerminator() const
{
    return statementTerminator;
}
} // namespace Quorvelant::Rdbms
