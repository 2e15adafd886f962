/*
 * Builds the statement that reads every type 3 object, runs it through the repository dialect, and
 * only then adds the terminator.
 */
#include "metadata/HostScriptQueries.h"

#include "metadata/MetadataConnectionSettings.h"
#include "metadata/SqlDialect.h"

CString BuildHostScriptObjectsQuery()
{
    const MetadataConnectionSettings& settings = GetMetadataConnectionSettings();
    return ApplySqlDialect("SELECT * FROM " + settings.schemaPrefix + "qv_obj_object where oo_type_key = 3",
                           RepositoryDialect)
           + settings.terminator;
}
