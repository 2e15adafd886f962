/*
 * Builds the call that stores one repository parameter, quoting each text as an SQL literal and
 * choosing the call syntax by repository kind.
 */
#include "metadata/ParameterStatement.h"

#include <cstring>

namespace
{
CString QuotedLiteral(const char* text, int limit)
{
    // A null text gives '' and strnlen stops at the limit, so a longer text is cut; each quote is
    // doubled, so "it's" becomes 'it''s'.
    const size_t length = text ? strnlen(text, static_cast<size_t>(limit)) : 0;
    CString literal("'");
    for (size_t i = 0; i < length; ++i)
    {
        literal.AppendChar(text[i]);
        if (text[i] == '\'')
        {
            literal.AppendChar('\'');
        }
    }
    literal.AppendChar('\'');
    return literal;
}
} // namespace

CString FormatParameterWriteStatement(int repositoryKind, const CString& metaSchema, const CString& terminator,
                                      const char* name, const char* value, const char* comment)
{
    const CString arguments = QuotedLiteral(name, ParameterNameLimit) + "," + QuotedLiteral(value, ParameterValueLimit)
                              + "," + QuotedLiteral(comment, ParameterCommentLimit);
    switch (repositoryKind)
    {
    case 2: return "Exec QvParameterWrite " + arguments + terminator;
    case 3: return "Call " + metaSchema + "QvParameterWrite(" + arguments + ")" + terminator;
    // This form is returned without the terminator.
    case 5: return "{?=Call QvParameterWrite(" + arguments + ")}";
    default: return "Call QvParameterWrite(" + arguments + ")" + terminator;
    }
}
