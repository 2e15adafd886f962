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
} // namespace Quorvelant::Dao
