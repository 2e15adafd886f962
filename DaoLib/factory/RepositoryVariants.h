#pragma once

namespace Quorvelant::Dao
{
// Stands for a repository type on which a family has no class: creating it there raises
// "Unsupported metadata repository type".
struct Unsupported
{
};

// The class that a create operation builds on each repository type: SQL Server (2), DB2 (3), Teradata (4),
// Oracle (5), and any other type.
template <class SqlServer, class Db2, class Teradata, class Oracle, class Other = Unsupported>
struct Variants
{
};

// A family without variants: its class on every repository type.
template <class Class>
using NoVariants = Variants<Class, Class, Class, Class, Class>;

// A family that picks its variant with its own Create function, by the same types and error.
template <class Family>
struct ChosenByFamily
{
};

// What the pooled create operation of a pair does with the caller's lease.
enum class Pooled
{
    // Fills it from the pool, then builds on its statement.
    FromPool,
    // Calls the create operation with the statement the lease holds, empty or not; takes nothing from the pool.
    NoLease,
    // Builds on the statement the lease holds, which it must hold; takes nothing from the pool.
    AsHeld,
};
} // namespace Quorvelant::Dao

// The four variants of a family, named after it: on SQL Server, DB2, Teradata and Oracle, and no class on any
// other type.
#define DAO_BY_DATABASE(family) \
    ::Quorvelant::Dao::Variants<family##SqlServer, family##Db2, family##Teradata, family##Oracle>
