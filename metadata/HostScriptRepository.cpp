/*
 * Adapts the engine's repository reader to the host-script writer's interface. The lookup borrows
 * a metadata statement slot, scans every host script object for an exact name match, and gives the
 * slot back. Only after that does it read the text and extension of each match. The two expansion
 * methods pass straight through to the reader, each with the address of the caller's check.
 */
#include "metadata/HostScriptRepository.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/HostScriptQueries.h"
#include "metadata/MetaColumn.h"

#include <vector>

namespace Quorvelant
{
bool HostScriptRepository::LookUpHostScriptByName(const CString& name, CString& text, CString& extension)
{
    int slot = 0;
    SQLHENV environment = nullptr;
    SQLHDBC connection = nullptr;
    SQLHSTMT statement = nullptr;
    if (!metaCom.GetMetaStatement(slot, environment, connection, statement))
        return false;
    const CString sql = BuildHostScriptObjectsQuery();
    // SQLExecDirectA takes a non-const SQLCHAR pointer, so the text is copied into a writable
    // buffer with a terminating null, and SQL_NTS lets the driver find the length from that null.
    std::vector<char> query(sql.str().begin(), sql.str().end());
    query.push_back('\0');
    if (!SQL_SUCCEEDED(QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(query.data()), SQL_NTS)))
    {
        // The slot is given back on a failed execute as well, so no return path after a successful
        // GetMetaStatement leaves it held.
        metaCom.ReleaseMetaStatement(slot);
        return false;
    }
    // The columns are bound after the execute and before the first fetch: column 1 to the key and
    // column 2 to the name.
    MetaIntColumn key;
    MetaTextColumn objectName(255);
    key.Bind(statement, 1);
    objectName.Bind(statement, 2);
    // Keys first: the script reads need statement slots of their own, and the scan holds one.
    std::vector<int> matches;
    for (;;)
    {
        const SQLRETURN fetched = QvOdbc::SQLFetch(statement);
        // A failed fetch ends the scan as the end of the rows does.
        if (!SQL_SUCCEEDED(fetched))
            break;
        if (!objectName.IsNull() && objectName.Text() == name)
            matches.push_back(key.Value());
    }
    metaCom.ReleaseMetaStatement(slot);
    // Each match overwrites text and extension, so the last matching row decides the result. The
    // extension is emptied first, so a value from an earlier match or from the caller cannot
    // survive if the read leaves it unset.
    for (const int match : matches)
    {
        text = metaCom.GetScriptText(match);
        extension.Empty();
        metaCom.GetScriptFileExtension(match, extension);
    }
    // True whenever at least one name matched, even if the text that was read is empty.
    return !matches.empty();
}

CString HostScriptRepository::ExpandExtendedPropertyTokens(const CString& text, const CString& objectName,
                                                           ScriptValueCheck& check)
{
    return metaCom.ExpandExtendedPropertyTokens(text, objectName, &check);
}

CString HostScriptRepository::ExpandParameters(const CString& text, ScriptValueCheck& check)
{
    return metaCom.ExpandParameters(text, &check);
}
} // namespace Quorvelant
