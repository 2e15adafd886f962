#pragma once

// What the factory's area units make of CreatePairs.def: each unit defines the pairs of its folder. A unit
// includes the headers of its folder's classes and this file, then gives its area the definition and includes
// the list:
//
//     #undef DAO_AREA_olap
//     #define DAO_AREA_olap DAO_DEFINE_CREATE_PAIR
//     #include "DaoLib/factory/CreatePairs.def"
//
// The entries of every other area make nothing there.

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Quorvelant
{
template <class Interface, class SqlServer, class Db2, class Teradata, class Oracle, class Other>
std::shared_ptr<Interface>
TwoConnectionMetadataDaoFactory::Create(Dao::Variants<SqlServer, Db2, Teradata, Oracle, Other>,
                                        const std::shared_ptr<Rdbms::IStatement>& statement)
{
    switch (repository.GetType())
    {
    case DatabaseSqlServer: return Construct<Interface, SqlServer>(statement);
    case DatabaseDb2: return Construct<Interface, Db2>(statement);
    case DatabaseTeradata: return Construct<Interface, Teradata>(statement);
    case DatabaseOracle: return Construct<Interface, Oracle>(statement);
    default: return Construct<Interface, Other>(statement);
    }
}

template <class Interface, class Family>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::Create(Dao::ChosenByFamily<Family>,
                                                                   const std::shared_ptr<Rdbms::IStatement>& statement)
{
    // The statement is settled first: the family tests the type itself.
    std::shared_ptr<Rdbms::IStatement> settled = StatementOrNew(statement);
    return Family::Create(Dao::MakeRepositoryContext(repository), std::move(settled));
}

template <class Interface, class Class>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::Construct(const std::shared_ptr<Rdbms::IStatement>& given)
{
    if constexpr (std::is_same_v<Class, Dao::Unsupported>)
        throw std::runtime_error("Unsupported metadata repository type");
    else
    {
        std::shared_ptr<Rdbms::IStatement> statement = StatementOrNew(given);
        return std::make_shared<Class>(Dao::MakeRepositoryContext(repository), std::move(statement));
    }
}

template <Dao::Pooled LeaseUse, class Interface>
std::shared_ptr<Interface> TwoConnectionMetadataDaoFactory::CreatePooled(
    Rdbms::ConnectionStatementLease& lease,
    std::shared_ptr<Interface> (MetadataDaoFactory::*create)(const std::shared_ptr<Rdbms::IStatement>&),
    const char* operation)
{
    if constexpr (LeaseUse == Dao::Pooled::NoLease)
        return (this->*create)(lease.GetStatement());
    else if constexpr (LeaseUse == Dao::Pooled::AsHeld)
        return (this->*create)(StatementOfLease(lease, operation));
    else
    {
        LeasePooledStatement(lease);
        std::shared_ptr<Interface> object = (this->*create)(lease.GetStatement());
        pooledObjects.emplace_back(object, lease.GetStatement().get());
        return object;
    }
}
} // namespace Quorvelant

// The two operations of an entry.
#define DAO_DEFINE_CREATE_PAIR(name, interface, pooled, ...)                                                      \
    std::shared_ptr<Dao::interface> TwoConnectionMetadataDaoFactory::Create##name(                                \
        const std::shared_ptr<Rdbms::IStatement>& statement)                                                      \
    {                                                                                                             \
        return Create<Dao::interface>(__VA_ARGS__{}, statement);                                                  \
    }                                                                                                             \
    std::shared_ptr<Dao::interface> TwoConnectionMetadataDaoFactory::CreatePooled##name(                          \
        Rdbms::ConnectionStatementLease& lease)                                                                   \
    {                                                                                                             \
        return CreatePooled<Dao::Pooled::pooled>(lease, &MetadataDaoFactory::Create##name, "CreatePooled" #name); \
    }

// An entry goes to the definitions of its area; every area makes nothing until its unit says otherwise.
#define DAO_CREATE_PAIR(area, ...) DAO_AREA_##area(__VA_ARGS__)
#define DAO_AREA_attributes(...)
#define DAO_AREA_connections(...)
#define DAO_AREA_indexes(...)
#define DAO_AREA_lineage(...)
#define DAO_AREA_objects(...)
#define DAO_AREA_olap(...)
#define DAO_AREA_organisation(...)
#define DAO_AREA_procedures(...)
#define DAO_AREA_scheduler(...)
#define DAO_AREA_scripts(...)
#define DAO_AREA_sourcemapping(...)
#define DAO_AREA_stage(...)
