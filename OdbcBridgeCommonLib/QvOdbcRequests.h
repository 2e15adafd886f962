/*
 * Defines the wire records of the shared-memory protocol and the two templates that frame and read
 * them. Each record lists its fields once through QV_SHM_FIELDS, which returns a tuple of
 * references, so the order of that list is the order of the bytes. WriteRequestFrame reserves the
 * length through LengthPrefixedBufferView, writes the record's Type and its fields, lets the
 * caller append a value block, then fills in the length. ReadReply fills a default-constructed
 * record from a reply payload.
 */
#pragma once

#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"
#include "OdbcBridgeCommonLib/QvOdbcTypes.h"

#include <cstdint>
#include <tuple>

// The requests of the shared-memory protocol: for each request type the fields that follow the u32 request
// type in the request frame, and the reply payload that follows the kind (its u16 result first). Client and
// helper server write and read them with the same field lists, so both sides agree byte for byte. Handles
// are the server's i32 handle values.
namespace Quorvelant
{
// Request types of a thread channel, spelled like the back-end operations they serve.
enum class RequestType : uint32_t
{
    // The request frame carries each enumerator's number as a u32, so changing a number changes
    // the bytes sent for that request.
    ErrorA = 0,
    ErrorW = 1,
    GetInfoA = 2,
    GetInfoW = 3,
    FreeEnv = 4,
    FreeConnect = 5,
    AllocEnv = 6,
    AllocConnect = 7,
    ConnectW = 8,
    Disconnect = 9,
    FreeStmt = 10,
    Unused11 = 11,
    DataSourcesW = 12,
    AllocStmt = 13,
    BindCol = 14,
    RowCount = 15,
    MoreResults = 16,
    ColumnsA = 17,
    ColumnsW = 18,
    Cancel = 19,
    NumResultCols = 20,
    DescribeParam = 21,
    PrepareW = 22,
    ColAttributesW = 23,
    DescribeColA = 24,
    DescribeColW = 25,
    TablesW = 26,
    GetDiagRecA = 27,
    GetDiagRecW = 28,
    GetDiagFieldA = 29,
    GetDiagFieldW = 30,
    SetConnectOptionW = 31,
    SetStmtAttrW = 32,
    ExecDirectA = 33,
    ExecDirectW = 34,
    BindParameter = 35,
    EndTran = 36,
    GetConnectAttrW = 37,
    SetConnectAttrW = 38,
    Fetch = 39,
};

// The one request of the management channel (same number as ErrorA on a thread channel).
constexpr uint32_t RegisterThreadRequestType = 0;

// The non-const overload gives references that reading assigns through. The const overload serves
// writing from a const record, which is what WriteRequestFrame receives.
#define QV_SHM_FIELDS(...)                                                                                             \
    auto Fields()                                                                                                      \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto Fields() const                                                                                                \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

// Gives a request the Type that WriteRequestFrame writes right after the length.
#define QV_SHM_REQUEST(name) static constexpr RequestType Type = RequestType::name;

struct RegisterThreadRequest
{
    // A plain uint32_t instead of a RequestType, because this request travels on the management
    // channel, where 0 means registration.
    static constexpr uint32_t Type = RegisterThreadRequestType;
    uint32_t threadId = 0;
    Utf16Vector channelName;
    QV_SHM_FIELDS(threadId, channelName)
};

// A two-way variant: index 0, the id of the server thread that serves the channel; index 1, the system
// error with which the server failed to serve it.
struct RegisterThreadReply
{
    uint32_t index = 0;
    uint32_t value = 0;
    QV_SHM_FIELDS(index, value)
};

// Replies that carry nothing but the result.
struct ResultReply
{
    uint16_t result = 0;
    QV_SHM_FIELDS(result)
};

struct HandleReply
{
    uint16_t result = 0;
    int32_t handle = 0;
    QV_SHM_FIELDS(result, handle)
};

struct ErrorRequestA
{
    // Any of the three handles may be sent without a value.
    QV_SHM_REQUEST(ErrorA)
    OptionalHandle environment;
    OptionalHandle connection;
    OptionalHandle statement;
    // The size of the caller's message buffer, sent so the server works with the same limit.
    int16_t bufferLength = 0;
    QV_SHM_FIELDS(environment, connection, statement, bufferLength)
};

// Inherits every field unchanged and hides only Type, so the A and W frames are identical after
// the request type.
struct ErrorRequestW : ErrorRequestA
{
    QV_SHM_REQUEST(ErrorW)
};

struct DiagnosticReplyA
{
    uint16_t result = 0;
    NarrowSqlState state = {};
    int32_t nativeError = 0;
    // The message stays in narrow bytes here; DiagnosticReplyW carries the same layout with UTF-16
    // units.
    ByteVector message;
    int16_t messageLength = 0;
    QV_SHM_FIELDS(result, state, nativeError, message, messageLength)
};

struct DiagnosticReplyW
{
    uint16_t result = 0;
    WideSqlState state = {};
    int32_t nativeError = 0;
    Utf16Vector message;
    int16_t messageLength = 0;
    QV_SHM_FIELDS(result, state, nativeError, message, messageLength)
};

struct GetInfoRequestA
{
    QV_SHM_REQUEST(GetInfoA)
    int32_t connection = 0;
    uint16_t infoType = 0;
    int16_t bufferLength = 0;
    QV_SHM_FIELDS(connection, infoType, bufferLength)
};

// As with ErrorRequestW, only Type differs from the A form.
struct GetInfoRequestW : GetInfoRequestA
{
    QV_SHM_REQUEST(GetInfoW)
};

struct VariantReply
{
    uint16_t result = 0;
    QvOdbcVariant value;
    int16_t length = 0;
    QV_SHM_FIELDS(result, value, length)
};

struct FreeEnvRequest
{
    QV_SHM_REQUEST(FreeEnv)
    int32_t environment = 0;
    QV_SHM_FIELDS(environment)
};

struct FreeConnectRequest
{
    QV_SHM_REQUEST(FreeConnect)
    int32_t connection = 0;
    QV_SHM_FIELDS(connection)
};

struct AllocEnvRequest
{
    QV_SHM_REQUEST(AllocEnv)
    auto Fields() { return std::tuple<>(); }
    auto Fields() const { return std::tuple<>(); }
};

struct AllocConnectRequest
{
    QV_SHM_REQUEST(AllocConnect)
    int32_t environment = 0;
    QV_SHM_FIELDS(environment)
};

struct ConnectRequestW
{
    QV_SHM_REQUEST(ConnectW)
    int32_t connection = 0;
    Utf16Vector dataSource;
    Utf16Vector user;
    Utf16Vector password;
    QV_SHM_FIELDS(connection, dataSource, user, password)
};

struct DisconnectRequest
{
    QV_SHM_REQUEST(Disconnect)
    int32_t connection = 0;
    QV_SHM_FIELDS(connection)
};

struct FreeStmtRequest
{
    QV_SHM_REQUEST(FreeStmt)
    int32_t statement = 0;
    uint16_t option = 0;
    QV_SHM_FIELDS(statement, option)
};

struct DataSourcesRequestW
{
    QV_SHM_REQUEST(DataSourcesW)
    int32_t environment = 0;
    uint16_t direction = 0;
    int16_t nameBufferLength = 0;
    int16_t descriptionBufferLength = 0;
    QV_SHM_FIELDS(environment, direction, nameBufferLength, descriptionBufferLength)
};

struct DataSourcesReplyW
{
    uint16_t result = 0;
    Utf16Vector name;
    int16_t nameLength = 0;
    Utf16Vector description;
    int16_t descriptionLength = 0;
    QV_SHM_FIELDS(result, name, nameLength, description, descriptionLength)
};

struct AllocStmtRequest
{
    QV_SHM_REQUEST(AllocStmt)
    int32_t connection = 0;
    QV_SHM_FIELDS(connection)
};

struct BindColRequest
{
    QV_SHM_REQUEST(BindCol)
    int32_t statement = 0;
    uint16_t column = 0;
    int16_t cType = 0;
    // Describes the client's bound buffer; per the Fetch comment below, the column values come
    // back in the value blocks of the Fetch reply.
    BoundBufferInfo buffer;
    QV_SHM_FIELDS(statement, column, cType, buffer)
};

struct RowCountRequest
{
    QV_SHM_REQUEST(RowCount)
    int32_t statement = 0;
    QV_SHM_FIELDS(statement)
};

struct RowCountReply
{
    uint16_t result = 0;
    int64_t rowCount = 0;
    QV_SHM_FIELDS(result, rowCount)
};

struct MoreResultsRequest
{
    QV_SHM_REQUEST(MoreResults)
    int32_t statement = 0;
    QV_SHM_FIELDS(statement)
};

struct ColumnsRequestA
{
    QV_SHM_REQUEST(ColumnsA)
    int32_t statement = 0;
    // The four names go as narrow bytes. ColumnsRequestW carries the same four as UTF-16, so the
    // two records share no base.
    ByteVector catalog;
    ByteVector schema;
    ByteVector table;
    ByteVector column;
    QV_SHM_FIELDS(statement, catalog, schema, table, column)
};

struct ColumnsRequestW
{
    QV_SHM_REQUEST(ColumnsW)
    int32_t statement = 0;
    Utf16Vector catalog;
    Utf16Vector schema;
    Utf16Vector table;
    Utf16Vector column;
    QV_SHM_FIELDS(statement, catalog, schema, table, column)
};

struct CancelRequest
{
    QV_SHM_REQUEST(Cancel)
    int32_t statement = 0;
    QV_SHM_FIELDS(statement)
};

struct NumResultColsRequest
{
    QV_SHM_REQUEST(NumResultCols)
    int32_t statement = 0;
    QV_SHM_FIELDS(statement)
};

struct CountReply
{
    uint16_t result = 0;
    int16_t count = 0;
    QV_SHM_FIELDS(result, count)
};

struct DescribeParamRequest
{
    QV_SHM_REQUEST(DescribeParam)
    int32_t statement = 0;
    uint16_t number = 0;
    QV_SHM_FIELDS(statement, number)
};

struct DescribeParamReply
{
    uint16_t result = 0;
    int16_t dataType = 0;
    uint64_t size = 0;
    int16_t decimalDigits = 0;
    int16_t nullable = 0;
    QV_SHM_FIELDS(result, dataType, size, decimalDigits, nullable)
};

struct PrepareRequestW
{
    QV_SHM_REQUEST(PrepareW)
    int32_t statement = 0;
    Utf16Vector text;
    QV_SHM_FIELDS(statement, text)
};

struct ColAttributesRequestW
{
    QV_SHM_REQUEST(ColAttributesW)
    int32_t statement = 0;
    uint16_t column = 0;
    uint16_t field = 0;
    int16_t bufferLength = 0;
    QV_SHM_FIELDS(statement, column, field, bufferLength)
};

struct ColAttributesReplyW
{
    uint16_t result = 0;
    Utf16Vector attribute;
    int16_t attributeLength = 0;
    // Both a text and a numeric attribute come back; which one applies depends on the requested
    // field.
    int64_t numericAttribute = 0;
    QV_SHM_FIELDS(result, attribute, attributeLength, numericAttribute)
};

struct DescribeColRequestA
{
    QV_SHM_REQUEST(DescribeColA)
    int32_t statement = 0;
    uint16_t column = 0;
    int16_t nameBufferLength = 0;
    QV_SHM_FIELDS(statement, column, nameBufferLength)
};

// Only Type differs from DescribeColRequestA, so both forms send the same fields.
struct DescribeColRequestW : DescribeColRequestA
{
    QV_SHM_REQUEST(DescribeColW)
};

// One template serves both forms: only the type of name differs, ByteVector for A and Utf16Vector
// for W, so every other field lines up.
template <typename Text>
struct DescribeColReply
{
    uint16_t result = 0;
    Text name;
    int16_t nameLength = 0;
    int16_t dataType = 0;
    uint64_t columnSize = 0;
    int16_t decimalDigits = 0;
    int16_t nullable = 0;
    QV_SHM_FIELDS(result, name, nameLength, dataType, columnSize, decimalDigits, nullable)
};
using DescribeColReplyA = DescribeColReply<ByteVector>;
using DescribeColReplyW = DescribeColReply<Utf16Vector>;

// Only a wide form exists. The four filters go in the order catalog, schema, table, table type.
struct TablesRequestW
{
    QV_SHM_REQUEST(TablesW)
    int32_t statement = 0;
    Utf16Vector catalog;
    Utf16Vector schema;
    Utf16Vector table;
    Utf16Vector tableType;
    QV_SHM_FIELDS(statement, catalog, schema, table, tableType)
};

struct GetDiagRecRequestA
{
    QV_SHM_REQUEST(GetDiagRecA)
    int16_t handleType = 0;
    int32_t handle = 0;
    int16_t recordNumber = 0;
    int16_t bufferLength = 0;
    QV_SHM_FIELDS(handleType, handle, recordNumber, bufferLength)
};

struct GetDiagRecRequestW : GetDiagRecRequestA
{
    QV_SHM_REQUEST(GetDiagRecW)
};

struct GetDiagFieldRequestA
{
    QV_SHM_REQUEST(GetDiagFieldA)
    int16_t handleType = 0;
    int32_t handle = 0;
    int16_t recordNumber = 0;
    int16_t fieldIdentifier = 0;
    int16_t bufferLength = 0;
    QV_SHM_FIELDS(handleType, handle, recordNumber, fieldIdentifier, bufferLength)
};

// Only Type differs from GetDiagFieldRequestA.
struct GetDiagFieldRequestW : GetDiagFieldRequestA
{
    QV_SHM_REQUEST(GetDiagFieldW)
};

struct SetConnectOptionRequestW
{
    QV_SHM_REQUEST(SetConnectOptionW)
    int32_t connection = 0;
    uint16_t option = 0;
    QvOdbcVariant value;
    QV_SHM_FIELDS(connection, option, value)
};

struct SetStmtAttrRequestW
{
    QV_SHM_REQUEST(SetStmtAttrW)
    int32_t statement = 0;
    int32_t attribute = 0;
    QvOdbcVariant value;
    int32_t stringLength = 0;
    QV_SHM_FIELDS(statement, attribute, value, stringLength)
};

// Followed by the value block of the input parameters; the reply by that of the output parameters.
struct ExecDirectRequestA
{
    QV_SHM_REQUEST(ExecDirectA)
    int32_t statement = 0;
    // Narrow statement text. The input parameter values are not fields; WriteRequestFrame's append
    // callback writes them after the fields.
    ByteVector text;
    QV_SHM_FIELDS(statement, text)
};

struct ExecDirectRequestW
{
    // A separate record from ExecDirectRequestA because text has a different element type.
    QV_SHM_REQUEST(ExecDirectW)
    int32_t statement = 0;
    Utf16Vector text;
    QV_SHM_FIELDS(statement, text)
};

struct BindParameterRequest
{
    QV_SHM_REQUEST(BindParameter)
    int32_t statement = 0;
    uint16_t number = 0;
    int16_t ioType = 0;
    int16_t cType = 0;
    int16_t sqlType = 0;
    uint64_t columnSize = 0;
    int16_t decimalDigits = 0;
    // Describes the parameter's buffer; the values themselves travel in the value blocks around an
    // execution.
    BoundBufferInfo buffer;
    QV_SHM_FIELDS(statement, number, ioType, cType, sqlType, columnSize, decimalDigits, buffer)
};

struct EndTranRequest
{
    QV_SHM_REQUEST(EndTran)
    int16_t handleType = 0;
    int32_t handle = 0;
    int16_t completionType = 0;
    QV_SHM_FIELDS(handleType, handle, completionType)
};

struct GetConnectAttrRequestW
{
    QV_SHM_REQUEST(GetConnectAttrW)
    int32_t connection = 0;
    int32_t attribute = 0;
    // The attribute and length fields of the attribute requests are 32-bit, unlike the 16-bit
    // buffer lengths of the other requests.
    int32_t bufferLength = 0;
    QV_SHM_FIELDS(connection, attribute, bufferLength)
};

struct GetConnectAttrReplyW
{
    uint16_t result = 0;
    QvOdbcVariant value;
    int32_t length = 0;
    QV_SHM_FIELDS(result, value, length)
};

struct SetConnectAttrRequestW
{
    QV_SHM_REQUEST(SetConnectAttrW)
    int32_t connection = 0;
    int32_t attribute = 0;
    QvOdbcVariant value;
    int32_t stringLength = 0;
    QV_SHM_FIELDS(connection, attribute, value, stringLength)
};

// The reply is a sequence of rows: u16 result and the value block of the bound columns each; a row whose
// result is neither 0 nor 1 is the last.
struct FetchRequest
{
    QV_SHM_REQUEST(Fetch)
    int32_t statement = 0;
    QV_SHM_FIELDS(statement)
};

// Writes a whole request frame at the start of view: u32 length, u32 request type, the fields, then what
// append writes (the value block of an execution).
template <typename Request>
void WriteRequestFrame(const BufferView& view, const Request& request,
                       const std::function<void(BufferView&)>& append = nullptr)
{
    // Reserves four bytes for the length at the start of view. The view is copied, so the caller's
    // view does not move.
    LengthPrefixedBufferView frame(view);
    // The request type is the first byte counted in the length.
    frame.Write(static_cast<uint32_t>(Request::Type));
    WriteFields(frame, request.Fields());
    // append writes inside the frame after the fields, so its bytes count toward the length.
    if (append)
        append(frame);
    // Fills in the length now. If an exception leaves the function before this, the frame's
    // destructor fills it instead. For an AllocEnvRequest the length reads 4, the request type
    // alone.
    frame.Close();
}

// Reads the fields of a reply payload; bytes after the last field are ignored.
template <typename Reply>
Reply ReadReply(BufferView payload)
{
    // Default construction sets every field to its initializer before ReadFields overwrites it.
    Reply reply;
    // payload is taken by value, so the caller's view does not advance, and anything after the
    // fields is left for the caller to read.
    ReadFields(payload, reply.Fields());
    return reply;
}

#undef QV_SHM_REQUEST
#undef QV_SHM_FIELDS
} // namespace Quorvelant
