#pragma once

#include <string>

namespace Quorvelant::Rdbms
{
// The metadata repository's connection settings and the texts DAO statements are written with.
class IMetadataRepository
{
public:
    virtual ~IMetadataRepository() = default;
    // 2 SQL Server, 3 DB2, 4 Teradata, 5 Oracle, 0 anything else.
    virtual int GetType() const = 0;
    virtual const std::wstring& GetDsn() const = 0;
    virtual const std::wstring& GetUserName() const = 0;
    virtual const std::wstring& GetPassword() const = 0;
    virtual int GetDsnArchitecture() const = 0;
    // Written before every repository table name: the schema with its trailing dot, or empty.
    virtual const std::wstring& GetTablePrefix() const = 0;
    virtual const std::wstring& GetSchema() const = 0;
    // Written after every statement: ";", or empty on Oracle.
    virtual const std::wstring& GetStatementTerminator() const = 0;
};
} // namespace Quorvelant::Rdbms
