#include "metadata/CZmxMetaCom.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "metadata/MetaColumn.h"
#include "metadata/SubstitutionQueries.h"

namespace
{
const char* const ExtendedPropertyToken = "$ZMX_EXP_";
constexpr int ExtendedPropertyTokenLength = 9;
constexpr int ExtendedPropertyValueLength = 4000;
} // namespace

CString CZmxMetaCom::GetExtendedPropertyValue(CString variableName, CString objectName, int* found)
{
    if (found)
        *found = 0;
    if (variableName.IsEmpty() || objectName.IsEmpty())
        return variableName;

    int slot = 0;
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!GetMetaStatement(slot, env, connection, statement))
        return CString();

    // A look-up that fails for any reason leaves the token in the text; nothing is reported.
    CString sql = BuildExtendedPropertyQuery(variableName, objectName);
    const SQLRETURN executed = QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(sql.GetBuffer()), SQL_NTS);
    CString value;
    if (executed == SQL_SUCCESS || executed == SQL_SUCCESS_WITH_INFO)
    {
        MetaTextColumn column(ExtendedPropertyValueLength);
        column.Bind(statement, 1);
        const SQLRETURN fetched = QvOdbc::SQLFetch(statement);
        ReleaseMetaStatement(slot);
        if (fetched == SQL_SUCCESS || fetched == SQL_SUCCESS_WITH_INFO)
        {
            if (found)
                *found = 1;
            value = column.Text();
        }
    }
    else
    {
        ReleaseMetaStatement(slot);
    }
    return value;
}

CString CZmxMetaCom::ExpandExtendedPropertyTokens(CString text, CString objectName)
{
    if (text.Find(ExtendedPropertyToken) < 0)
        return text;

    CString result;
    CString rest = text;
    for (;;)
    {
        const int token = rest.Find(ExtendedPropertyToken);
        if (token < 0)
            break;
        result += rest.Left(token);
        rest = rest.Mid(token + ExtendedPropertyTokenLength);
        const int close = rest.Find('$');
        if (close < 0)
        {
            result += ExtendedPropertyToken;
            break;
        }
        const CString variableName = rest.Left(close);
        int found = 0;
        const CString value = GetExtendedPropertyValue(variableName, objectName, &found);
        if (found)
        {
            result += value;
            rest = rest.Mid(close + 1);
        }
        else
        {
            // The closing "$" stays in the rest, so an unknown token comes out as written.
            result += ExtendedPropertyToken;
            result += variableName;
            rest = rest.Mid(close);
        }
    }
    result += rest;
    return result;
}
