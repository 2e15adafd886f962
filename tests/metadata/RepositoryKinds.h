#pragma once

#include "metadata/MetadataConnectionSettings.h"

// Records a repository of that kind as the engine records it: SQL Server (2), DB2 (3), Teradata (4), and
// Oracle for any other kind.
inline void UseRepository(int kind)
{
    switch (kind)
    {
    case 2: SetMetadataConnection("dsn", "sa", "pw", "dw", "dbo.", "dbo", 2, 1); break;
    case 3: SetMetadataConnection("dsn", "db2user", "pw", "DWH", "DWH.", "db2user", 3, 1); break;
    case 4: SetMetadataConnection("dsn", "tduser", "pw", "dwh", "dwh.", "tduser", 4, 1); break;
    default: SetMetadataConnection("dsn", "scott", "pw", "dw", "dw.", "scott", 5, 1); break;
    }
}
