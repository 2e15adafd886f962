// The column lists of an extract and the ODBC extract of its rows into the data file.
#include "loader/CLoader.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/EngineOdbc.h"
#include "loader/OdbcStatement.h"
#include "platform/TextConversion.h"
#include "rdbms/ObjectType.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little, "UTF-16 data files are written as the units lie in memory");

namespace
{
constexpr int MaxExtractColumns = 2048;
// Units of the buffer that every column gets; wider columns get one of their own.
constexpr SQLLEN FixedColumnUnits = 4001;
constexpr SQLLEN MaxDisplaySize = 50000;
constexpr size_t LineUnits = 2048000;
constexpr size_t LineLimit = 2047990;
// Further cut values of one extract are counted but not logged one by one.
constexpr int32_t LoggedTruncations = 10;

// The load utilities of these targets read values without their trailing blanks.
bool TrimsNarrowValues(Quorvelant::DatabaseType target)
{
    switch (target)
    {
    case Quorvelant::DatabaseSqlServer:
    case Quorvelant::DatabaseTeradata:
    case Quorvelant::DatabaseOracle: return true;
    default: return false;
    }
}

bool TrimsWideValues(Quorvelant::DatabaseType target)
{
    switch (target)
    {
    case Quorvelant::DatabaseSqlServer:
    case Quorvelant::DatabaseOracle: return true;
    default: return false;
    }
}

// Narrow extracts bind their columns as narrow text, wide ones as SQLWCHAR units.
template <typename Unit>
constexpr SQLSMALLINT ColumnCType()
{
    return sizeof(Unit) == 1 ? SQL_C_CHAR : SQL_C_WCHAR;
}

bool IsNarrowSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The value without trailing white space; a value of white space only keeps its first character.
size_t TrimmedLength(const char* value, size_t length)
{
    size_t kept = length;
    while (kept > 0 && IsNarrowSpace(value[kept - 1]))
    {
        --kept;
    }
    return kept == 0 && length > 0 ? 1 : kept;
}

size_t TrimmedLength(const SQLWCHAR* value, size_t length)
{
    size_t kept = length;
    while (kept > 0 && std::iswspace(static_cast<wint_t>(value[kept - 1])))
    {
        --kept;
    }
    return kept == 0 && length > 0 ? 1 : kept;
}

template <typename Unit>
bool Holds(const Unit* value, size_t length, const Unit* part, size_t partLength)
{
    if (partLength == 0 || partLength > length)
    {
        return false;
    }
    return std::search(value, value + length, part, part + partLength) != value + length;
}

// True when the value would shift columns or split the row in a file without quoting.
bool BreaksTheLine(const char* value, size_t length, const char* delimiter, size_t delimiterLength)
{
    return std::memchr(value, '\n', length) != nullptr || std::memchr(value, '\r', length) != nullptr
           || (delimiterLength == 1 ? std::memchr(value, delimiter[0], length) != nullptr
                                    : Holds(value, length, delimiter, delimiterLength));
}

bool BreaksTheLine(const SQLWCHAR* value, size_t length, const SQLWCHAR* delimiter, size_t delimiterLength)
{
    const SQLWCHAR* end = value + length;
    return std::find(value, end, SQLWCHAR('\n')) != end || std::find(value, end, SQLWCHAR('\r')) != end
           || Holds(value, length, delimiter, delimiterLength);
}

// Removes every "--" comment up to its line feed, then the white space around the code.
CString CleanTransformCode(const char* code)
{
    std::string text(code);
    size_t start = 0;
    while ((start = text.find("--", start)) != std::string::npos)
    {
        const size_t lineEnd = text.find('\n', start);
        text.erase(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    }
    CString cleaned(text);
    cleaned.Trim();
    return cleaned;
}

CString BracketedWhenNeeded(const char* name)
{
    if (std::strpbrk(name, " ,") == nullptr)
    {
        return CString(name);
    }
    return "[" + CString(name) + "]";
}

// The number in parentheses of a data type, or -1.
int ParenthesisedNumber(const CString& dataType)
{
    const int open = dataType.Find('(');
    if (open < 0 || dataType.Find(')', open) < 0)
    {
        return -1;
    }
    return std::atoi(dataType.Mid(open + 1).GetString());
}

CString TeradataVarcharType(const CString& dataType)
{
    const int open = dataType.Find('(');
    CString kind = open >= 0 ? dataType.Left(open) : dataType;
    kind.MakeUpper();
    int length = 50;
    if (open >= 0 && kind.Find("CHAR") >= 0 && dataType.Find(')', open) >= 0)
    {
        length = ParenthesisedNumber(dataType) + 3;
    }
    CString type;
    type.Format("VARCHAR(%d)", length);
    return type;
}

bool ContainsNoCase(const CString& text, const char* part)
{
    CString lowered = text;
    lowered.MakeLower();
    return lowered.Find(part) >= 0;
}

// The field type that follows an Oracle column's name in the loader's field list.
CString OracleFieldType(const CString& lowerType, const CString& transformCode)
{
    const auto withLeadingBlank = [](const CString& text) { return text.Left(1) == " " ? text : " " + text; };
    if (lowerType == "date")
    {
        return ContainsNoCase(transformCode, "date '") ? withLeadingBlank(transformCode)
                                                       : CString(" date 'YYYY-MM-DD HH24:MI:SS'");
    }
    if (lowerType == "timestamp")
    {
        return ContainsNoCase(transformCode, "timestamp '") ? withLeadingBlank(transformCode)
                                                            : CString(" timestamp 'YYYY-MM-DD HH24:MI:SS:FF6'");
    }
    if (lowerType == "blob" || lowerType == "clob" || lowerType == "nclob")
    {
        return " CHAR(50000)";
    }
    const auto startsWith = [&](const char* prefix) { return lowerType.Find(prefix) == 0; };
    if (startsWith("nvarchar") || startsWith("nchar")
        || (lowerType.Find("national") >= 0 && (lowerType.Find("character") >= 0 || lowerType.Find("char") >= 0)))
    {
        const int open = lowerType.Find('(');
        if (open < 0)
        {
            return CString();
        }
        if (lowerType.Find(')', open) < 0)
        {
            return lowerType.Mid(open + 1);
        }
        CString type;
        type.Format(" CHAR(%d)", 2 * ParenthesisedNumber(lowerType));
        return type;
    }
    if (startsWith("varchar") || startsWith("character") || startsWith("char"))
    {
        const int open = lowerType.Find('(');
        return " CHAR" + (open >= 0 ? lowerType.Mid(open) : CString());
    }
    return CString();
}

// Appends to a list buffer; false when the text does not fit.
template <size_t N>
bool AppendTo(FixedText<N>& list, const CString& text)
{
    if (list.Length() + static_cast<size_t>(text.GetLength()) >= N)
    {
        return false;
    }
    list.Append(text.GetString(), static_cast<size_t>(text.GetLength()));
    return true;
}

bool AppendTo(char* list, size_t capacity, const CString& text)
{
    const size_t used = strnlen(list, capacity);
    if (used + static_cast<size_t>(text.GetLength()) >= capacity)
    {
        return false;
    }
    std::memcpy(list + used, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return true;
}

constexpr size_t TeradataListBytes = 4194304;

// One result column of an extract: its description and the buffer it is bound to.
struct BoundColumn
{
    char name[24] = {};
    SQLLEN displaySize = 0;
    // Bytes the driver may fill, the terminating zero included.
    SQLLEN boundBytes = 0;
    char* buffer = nullptr;
    std::unique_ptr<char[]> ownBuffer;
    SQLLEN indicator = 0;
};
} // namespace

bool CLoader::BuildColumnList(bool dateFormats)
{
    selectColumnList.Clear();
    loadColumnNames.Clear();
    loaderFieldList.Clear();
    const bool teradata = targetKind == Quorvelant::DatabaseTeradata && teradataColumnDefinitions && teradataFieldLayout
                          && teradataInsertValues;
    if (teradata)
    {
        teradataColumnDefinitions[0] = '\0';
        teradataFieldLayout[0] = '\0';
        teradataInsertValues[0] = '\0';
    }

    CString sql;
    if (object.objType == Quorvelant::ObjectRetroCopy)
    {
        sql = "Select rc_col_name, rc_src_table, rc_src_column, rc_transform_type, "
              "rc_transform_code, rc_data_type, rc_numeric_flag ";
        sql +=
            " from " + metaSchema + "qv_retro_col where rc_obj_key = " + objectKeyText.c_str() + " order by rc_order";
    }
    else
    {
        sql = "Select lc_col_name, lc_src_table, lc_src_column, lc_transform_type, "
              "lc_transform_code, lc_data_type, lc_numeric_flag ";
        sql += " from " + metaSchema + "qv_load_col where lc_obj_key = " + objectKeyText.c_str() + " order by lc_order";
    }
    OdbcStatement statement(metaConnection1.Handle());
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect(sql.GetString());
    }
    if (failure)
    {
        LogFormat(2, "Object column lookup error. %s. %s", failure->error.state, failure->error.message);
        return false;
    }

    char name[65];
    char sourceTable[1025];
    char sourceColumn[1025];
    char transformType[2];
    char transformCode[4001];
    char dataType[257];
    char numericFlag[2];
    SQLLEN lengths[7] = {};
    struct Binding
    {
        char* buffer;
        SQLLEN bytes;
    } const bindings[] = {{name, sizeof name},
                          {sourceTable, sizeof sourceTable},
                          {sourceColumn, sizeof sourceColumn},
                          {transformType, sizeof transformType},
                          {transformCode, sizeof transformCode},
                          {dataType, sizeof dataType},
                          {numericFlag, sizeof numericFlag}};
    for (SQLUSMALLINT i = 0; i < 7; ++i)
    {
        if (const auto failed = statement.BindCol(static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, bindings[i].buffer,
                                                  bindings[i].bytes, &lengths[i]))
        {
            LogFormat(2, "Object column lookup error. %s", failed->Describe().GetString());
            return false;
        }
    }

    const auto listFull = [&](const char* list) {
        LogFormat(2, "The %s of %s does not fit its buffer. Load aborted.", list, objectName.GetString());
        return false;
    };
    int column = 0;
    for (;;)
    {
        if (!statement.Fetch(failure))
        {
            if (!failure)
            {
                return true;
            }
            LogFormat(2, "Object column fetch error. %s. %s", failure->error.state, failure->error.message);
            return false;
        }
        for (int i = 0; i < 7; ++i)
        {
            if (lengths[i] == SQL_NULL_DATA)
            {
                bindings[i].buffer[0] = '\0';
            }
        }
        if (column == MaxExtractColumns)
        {
            LogFormat(2, "%s contains more than the %d column limitation. Load aborted.", objectName.GetString(),
                      MaxExtractColumns);
            return false;
        }
        ++column;

        const CString code = CleanTransformCode(transformCode);
        const CString table = sourceIsSqlServer ? BracketedWhenNeeded(sourceTable) : CString(sourceTable);
        const CString sourceName = sourceIsSqlServer ? BracketedWhenNeeded(sourceColumn) : CString(sourceColumn);
        const CString qualifier = sourceIsText ? CString() : table;

        if (column > 1)
        {
            const bool teradataSeparators = targetKind == Quorvelant::DatabaseTeradata;
            const char* separator = teradataSeparators && !utf8DataFile ? "\r\n, " : ",";
            if (!AppendTo(selectColumnList, separator))
            {
                return listFull("select list");
            }
            if (!AppendTo(loaderFieldList, teradataSeparators ? "\r\n, " : ","))
            {
                return listFull("target column list");
            }
            if (!AppendTo(loadColumnNames, ","))
            {
                return listFull("column number list");
            }
            if (teradata
                && (!AppendTo(teradataColumnDefinitions.get(), TeradataListBytes, "\r\n, ")
                    || !AppendTo(teradataInsertValues.get(), TeradataListBytes, "\r\n, ")
                    || !AppendTo(teradataFieldLayout.get(), TeradataListBytes, ";\n")))
            {
                return listFull("Teradata column lists");
            }
        }

        CString expression;
        if (std::strcmp(transformType, "D") == 0 && !code.IsEmpty())
        {
            expression = code;
        }
        else if (sourceColumn[0] != '\0')
        {
            expression = qualifier.IsEmpty() ? sourceName : qualifier + "." + sourceName;
        }
        else if (std::strcmp(numericFlag, "Y") == 0)
        {
            expression = "0";
        }
        else
        {
            expression = "''";
        }
        CString number;
        number.Format("%d", column);
        if (!AppendTo(selectColumnList, expression))
        {
            return listFull("select list");
        }
        if (!AppendTo(loadColumnNames, number))
        {
            return listFull("column number list");
        }
        if (!AppendTo(loaderFieldList, name))
        {
            return listFull("target column list");
        }

        if (teradata)
        {
            const CString varcharType = TeradataVarcharType(dataType);
            CString paddedName = CString(name).Left(30);
            while (paddedName.GetLength() < 30)
            {
                paddedName.AppendChar(' ');
            }
            CString insertValue = ":" + CString(name);
            if (dateFormats && CString(dataType).CompareNoCase("DATE") == 0)
            {
                insertValue += " (DATE, FORMAT '" + (code.IsEmpty() ? CString("YYYY-MM-DDBHH:MI:SS") : code) + "')";
            }
            if (!AppendTo(teradataColumnDefinitions.get(), TeradataListBytes, CString(name) + " (" + varcharType + ")")
                || !AppendTo(teradataFieldLayout.get(), TeradataListBytes,
                             "  .Field  " + paddedName + " *         " + varcharType)
                || !AppendTo(teradataInsertValues.get(), TeradataListBytes, insertValue))
            {
                return listFull("Teradata column lists");
            }
        }
        if (targetKind == Quorvelant::DatabaseOracle)
        {
            CString lowerType(dataType);
            if (lowerType.GetLength() > 66)
            {
                LogFormat(2, "The data type of column %s of %s is longer than 66 characters. Load aborted.", name,
                          objectName.GetString());
                return false;
            }
            lowerType.MakeLower();
            if (!AppendTo(loaderFieldList, OracleFieldType(lowerType, code)))
            {
                return listFull("target column list");
            }
        }
    }
}

bool CLoader::ExtractToFile()
{
    const auto endAndWrite = [this](char* line, size_t length) {
        line[length++] = '\r';
        line[length++] = '\n';
        return dataFile.Write(line, length);
    };
    const bool trimValues = TrimsNarrowValues(targetKind);
    return ExtractRows<char>(fileDelimiter.c_str(), fileDelimiter.Length(), trimValues, endAndWrite);
}

bool CLoader::ExtractToFileWide()
{
    // At most 27 units of delimiter.
    const Quorvelant::Platform::SqlWString delimiter =
        Quorvelant::Platform::Utf8ToSqlW(fileDelimiter.c_str()).substr(0, 27);
    if (unicodeDataFile && !utf8DataFile)
    {
        const SQLWCHAR bom = 0xFEFF;
        if (!dataFile.Write(&bom, sizeof bom))
        {
            LogFormat(2, "Write error on the data file %s: %s", dataFileName.c_str(), dataFile.WriteError().c_str());
            return false;
        }
    }
    const auto endAndWrite = [this](SQLWCHAR* line, size_t length) {
        if (utf8DataFile)
        {
            // Both UTF-8 forms end their lines in carriage return and line feed.
            line[length++] = '\r';
            line[length++] = '\n';
            const std::string bytes = Quorvelant::Platform::SqlWToUtf8(line, length);
            return dataFile.Write(bytes.data(), bytes.size());
        }
        line[length++] = targetKind == Quorvelant::DatabaseSqlServer ? '\r' : '\n';
        return dataFile.Write(line, length * sizeof(SQLWCHAR));
    };
    return ExtractRows<SQLWCHAR>(delimiter.data(), delimiter.size(), TrimsWideValues(targetKind), endAndWrite);
}

template <typename Unit, typename EndAndWrite>
bool CLoader::ExtractRows(const Unit* delimiter, size_t delimiterLength, bool trimValues, EndAndWrite endAndWrite)
{
    constexpr size_t unitBytes = sizeof(Unit);
    // Room for a line up to its limit, the delimiter after its last value and the line end.
    std::unique_ptr<Unit[]> line(new Unit[std::max(LineUnits, LineLimit + delimiterLength + 2)]);
    OdbcStatement statement(sourceConnection.Handle());
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect(extractSelect.c_str());
    }
    if (failure)
    {
        LogMessage(extractSelect.c_str(), 2);
        LogFormat(2, "Source data read error. %s. %s", failure->error.state, failure->error.message);
        return false;
    }

    SQLSMALLINT columnCount = 0;
    if (!SQL_SUCCEEDED(QvOdbc::SQLNumResultCols(statement.Handle(), &columnCount)) || columnCount <= 0)
    {
        LogMessage("Unable to ascertain number of source columns. FAILED", 3);
        return false;
    }
    if (columnCount > MaxExtractColumns)
    {
        LogFormat(3, "Maximum of %d columns permitted. FAILED", MaxExtractColumns);
        return false;
    }

    std::vector<BoundColumn> columns(static_cast<size_t>(columnCount));
    size_t rowSize = 0;
    for (SQLUSMALLINT i = 0; i < columnCount; ++i)
    {
        BoundColumn& column = columns[i];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT dataType = 0;
        SQLULEN columnSize = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        CString input;
        input.Format("column %d of the extract", i + 1);
        failure = statement.Check(QvOdbc::SQLDescribeColA(statement.Handle(), static_cast<SQLUSMALLINT>(i + 1),
                                                          reinterpret_cast<SQLCHAR*>(column.name), sizeof column.name,
                                                          &nameLength, &dataType, &columnSize, &digits, &nullable),
                                  "SQLDescribeCol", input);
        if (!failure)
        {
            failure = statement.Check(QvOdbc::SQLColAttributesA(statement.Handle(), static_cast<SQLUSMALLINT>(i + 1),
                                                                SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr,
                                                                &column.displaySize),
                                      "SQLColAttributes", input);
        }
        if (failure)
        {
            LogFormat(2, "Source data read error. %s", failure->Describe().GetString());
            return false;
        }
        if (columnSize != 0 && column.displaySize == 0)
        {
            column.displaySize = 256;
        }
        if (column.displaySize >= MaxDisplaySize)
        {
            LogFormat(3, "Column %s has been truncated at %d", column.name, static_cast<int>(MaxDisplaySize));
            column.displaySize = MaxDisplaySize;
        }
        rowSize += unitBytes * (static_cast<size_t>(std::max<SQLLEN>(column.displaySize, 4000)) + 1);
    }
    const std::optional<size_t> maxRowSize =
        QvOdbc::QvOdbcGetMaxRowSize(sourceConnection.Handle(), static_cast<SQLUSMALLINT>(columnCount));
    if (maxRowSize && *maxRowSize < rowSize)
    {
        LogFormat(3, "Total row size %zu bytes is greater than the maximum of %zu. FAILED", rowSize, *maxRowSize);
        return false;
    }

    // One block for the ordinary columns; only wide ones get a buffer of their own.
    constexpr size_t fixedBytes = unitBytes * static_cast<size_t>(FixedColumnUnits);
    std::unique_ptr<char[]> fixedBuffers(new char[static_cast<size_t>(columnCount) * fixedBytes]);
    for (SQLUSMALLINT i = 0; i < columnCount; ++i)
    {
        BoundColumn& column = columns[i];
        column.buffer = fixedBuffers.get() + static_cast<size_t>(i) * fixedBytes;
        column.boundBytes = static_cast<SQLLEN>(fixedBytes);
        if (column.displaySize >= FixedColumnUnits)
        {
            column.ownBuffer.reset(new (std::nothrow) char[unitBytes * static_cast<size_t>(column.displaySize) + 4]);
            if (column.ownBuffer)
            {
                column.buffer = column.ownBuffer.get();
                column.boundBytes = static_cast<SQLLEN>(unitBytes) * (column.displaySize + 1);
            }
            else
            {
                LogFormat(3, "Insufficient virtual memory. Column contained %lld characters. Truncating at 4000",
                          static_cast<long long>(column.displaySize));
            }
        }
        failure = statement.BindCol(static_cast<SQLUSMALLINT>(i + 1), ColumnCType<Unit>(), column.buffer,
                                    column.boundBytes, &column.indicator);
        if (failure)
        {
            LogFormat(2, "Source data read error. %s", failure->Describe().GetString());
            return false;
        }
    }

    rowsRead = 0;
    for (;;)
    {
        if (!statement.Fetch(failure))
        {
            if (!failure)
            {
                break;
            }
            LogFormat(3, "Fetch error on read source table after %d rows. error %s. %s", rowsRead, failure->error.state,
                      failure->error.message);
            return false;
        }
        ++rowsRead;
        size_t length = 0;
        for (int i = 0; i < columnCount; ++i)
        {
            BoundColumn& column = columns[static_cast<size_t>(i)];
            const auto* value = reinterpret_cast<const Unit*>(column.buffer);
            size_t valueLength = 0;
            if (column.indicator != SQL_NULL_DATA)
            {
                if (column.indicator == SQL_NO_TOTAL || column.indicator >= column.boundBytes)
                {
                    const size_t boundUnits = static_cast<size_t>(column.boundBytes) / unitBytes;
                    valueLength = static_cast<size_t>(std::find(value, value + boundUnits, Unit(0)) - value);
                    if (++truncatedValues <= LoggedTruncations)
                    {
                        LogFormat(2,
                                  "Row %d, column %d (%s): the value is longer than its %lld-%s fetch buffer and "
                                  "was cut.",
                                  rowsRead, i + 1, column.name, static_cast<long long>(boundUnits - 1),
                                  unitBytes == 1 ? "byte" : "character");
                        if (truncatedValues == 1)
                        {
                            truncationMessage.Assign(lastMessage.c_str());
                        }
                    }
                }
                else
                {
                    valueLength = static_cast<size_t>(column.indicator) / unitBytes;
                }
            }
            if (trimValues)
            {
                valueLength = TrimmedLength(value, valueLength);
            }
            if (BreaksTheLine(value, valueLength, delimiter, delimiterLength))
            {
                LogFormat(2,
                          "Row %d, column %d (%s) holds the field delimiter or a line end, which the data file "
                          "cannot carry. Extract aborted.",
                          rowsRead, i + 1, column.name);
                return false;
            }
            if (length + valueLength >= LineLimit)
            {
                LogMessage("Output line too large. Exceeds 2MB. Extract aborted.", 2);
                return false;
            }
            std::copy(value, value + valueLength, line.get() + length);
            length += valueLength;
            if (i + 1 < columnCount)
            {
                std::copy(delimiter, delimiter + delimiterLength, line.get() + length);
                length += delimiterLength;
            }
        }
        if (!endAndWrite(line.get(), length))
        {
            LogFormat(2, "Write error on the data file %s: %s", dataFileName.c_str(), dataFile.WriteError().c_str());
            return false;
        }
    }
    return true;
}
