#pragma once

namespace Quorvelant
{
// The kind of database of a connection; the repository itself is one of SQL Server, DB2, Teradata, Oracle.
enum DatabaseType : int
{
    DatabaseLocal = 0,
    DatabaseOther = 1,
    DatabaseSqlServer = 2,
    DatabaseDb2 = 3,
    DatabaseTeradata = 4,
    DatabaseOracle = 5,
    DatabaseNetezza = 6,
    DatabaseGreenplum = 7,
    DatabaseHive = 8,
    DatabaseMultidimensional = 9,
    DatabaseParAccel = 10,
    DatabasePdw = 11,
    DatabaseTabular = 12,
    DatabaseCustom = 13,
};
} // namespace Quorvelant
