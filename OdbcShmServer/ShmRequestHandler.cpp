/*
 * Answers the client's requests inside the helper server. Serve reads one length-prefixed request
 * from the shared view, and Dispatch decodes it by type, calls the matching back-end function and
 * writes a length-prefixed reply over the same view; an exception becomes a kind-1 reply that
 * carries its text. Back-end handles travel as 32-bit numbers that Register hands out, Find maps
 * back and Forget drops, all under the handler's mutex. Each statement also keeps server-side
 * buffers for its bound columns and parameters under its own mutex, and Fetch and ExecDirect copy
 * values between those buffers and the frames.
 */
#include "OdbcShmServer/ShmRequestHandler.h"

#include "OdbcBridgeCommonLib/CheckedNarrow.h"
#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace Quorvelant
{
// A server-side buffer behind a client's binding. Its address stays fixed while the driver holds it.
struct ShmRequestHandler::Binding
{
    // 0 for a column, and SQL_PARAM_INPUT or SQL_PARAM_OUTPUT for a parameter; WriteBoundValues
    // and ServeExecDirect use it to pick the bindings they serve.
    SQLSMALLINT ioType = 0;
    SQLSMALLINT cType = 0;
    // The length the driver was given; the buffer has a few spare zero bytes beyond it.
    SQLLEN capacity = 0;
    // Sized once at bind time to capacity plus 8 zero bytes and only overwritten afterwards, so
    // the address given to the driver does not move.
    std::vector<uint8_t> buffer;
    // The driver writes lengths and SQL_NULL_DATA here through the address it was given, and
    // ServeExecDirect sets it before an execution.
    SQLLEN indicator = 0;
};

// connection is the client's number for the statement's connection, which Disconnect matches in
// order to forget the statement. The mutex keeps binding, fetching, executing and freeing on the
// statement from overlapping.
struct ShmRequestHandler::Statement
{
    int32_t connection = 0;
    std::mutex mutex;
    // Indexed by column number, with empty slots for columns never bound; one unique_ptr per
    // binding keeps its buffer and indicator at fixed addresses when the vector grows.
    std::vector<std::unique_ptr<Binding>> columns;
    std::vector<std::unique_ptr<Binding>> parameters;
};

namespace
{
// The reply kinds that the client's Exchange checks: 0 carries a reply's fields, 1 an error text.
enum ReplyKind : uint32_t
{
    Result = 0,
    ServerError = 1,
};

// Bytes of a reply around one row of one column: frame header 8, row header 6, value header 10.
constexpr uint32_t RowOverhead = 8 + 6 + 10;

// The return code's 16 bits as they go on the wire: SQL_ERROR, which is -1, is sent as 65535.
uint16_t Wire(SQLRETURN result)
{
    return static_cast<uint16_t>(result);
}

// A type counts as fixed-length when CTypeCapacity gives it a positive size even for a buffer
// length of 0.
bool IsFixedLength(SQLSMALLINT cType)
{
    return CTypeCapacity(cType, 0) > 0;
}

// Clamps a 64-bit value to the 32 bits of the reply: 5000000000 becomes 2147483647, and
// -5000000000 becomes -2147483648.
int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A text argument as the driver takes it: null for an empty vector, else the units without the closing 0.
template <typename Vector>
auto* TextData(Vector& text)
{
    return text.empty() ? nullptr : text.data();
}

template <typename Vector>
SQLINTEGER TextLength(const Vector& text)
{
    // An empty text goes as SQL_NTS with a null pointer, and a closing 0 is left out of the count,
    // so {'a','b',0} and {'a','b'} both give 2.
    if (text.empty())
        return SQL_NTS;
    return static_cast<SQLINTEGER>(text.back() == 0 ? text.size() - 1 : text.size());
}

// A zero-terminated copy for the calls that take no length.
Utf16Vector Terminated(Utf16Vector text)
{
    // An empty text stays empty, so TextData still passes null for it.
    if (!text.empty() && text.back() != 0)
        text.push_back(0);
    return text;
}

// What a driver wrote into a zero-filled text buffer of that many characters: up to and including its
// terminator, or the whole buffer when it holds none. Empty after a failed call.
template <typename Vector, typename Char>
Vector TextOut(SQLRETURN result, const Char* buffer, int64_t characters)
{
    // Example: with 5 characters and a buffer holding a, b, c, 0, 0, the scan stops at 3 and 4
    // units are kept, terminator included; a buffer of 5 letters gives all 5. The callers' buffers
    // have spare zero units beyond characters.
    if (!SQL_SUCCEEDED(result) || characters <= 0)
        return Vector();
    int64_t count = 0;
    while (count < characters && buffer[count] != 0)
        ++count;
    return Vector(buffer, buffer + std::min(count + 1, characters));
}

// Information types whose value is text; GetInfo reads every other type as a number.
bool IsStringInfo(SQLUSMALLINT infoType)
{
    switch (infoType)
    {
    case SQL_ACCESSIBLE_PROCEDURES:
    case SQL_ACCESSIBLE_TABLES:
    case SQL_CATALOG_NAME:
    case SQL_CATALOG_NAME_SEPARATOR:
    case SQL_CATALOG_TERM:
    case SQL_COLLATION_SEQ:
    case SQL_COLUMN_ALIAS:
    case SQL_DATA_SOURCE_NAME:
    case SQL_DATA_SOURCE_READ_ONLY:
    case SQL_DATABASE_NAME:
    case SQL_DBMS_NAME:
    case SQL_DBMS_VER:
    case SQL_DESCRIBE_PARAMETER:
    case SQL_DM_VER:
    case SQL_DRIVER_NAME:
    case SQL_DRIVER_ODBC_VER:
    case SQL_DRIVER_VER:
    case SQL_EXPRESSIONS_IN_ORDERBY:
    case SQL_IDENTIFIER_QUOTE_CHAR:
    case SQL_INTEGRITY:
    case SQL_KEYWORDS:
    case SQL_LIKE_ESCAPE_CLAUSE:
    case SQL_MAX_ROW_SIZE_INCLUDES_LONG:
    case SQL_MULT_RESULT_SETS:
    case SQL_MULTIPLE_ACTIVE_TXN:
    case SQL_NEED_LONG_DATA_LEN:
    case SQL_ODBC_VER:
    case SQL_ORDER_BY_COLUMNS_IN_SELECT:
    case SQL_OUTER_JOINS:
    case SQL_PROCEDURE_TERM:
    case SQL_PROCEDURES:
    case SQL_ROW_UPDATES:
    case SQL_SCHEMA_TERM:
    case SQL_SEARCH_PATTERN_ESCAPE:
    case SQL_SERVER_NAME:
    case SQL_SPECIAL_CHARACTERS:
    case SQL_TABLE_TERM:
    case SQL_USER_NAME:
    case SQL_XOPEN_CLI_YEAR: return true;
    default: return false;
    }
}

// Information types whose value the GetInfo case reads as a 16-bit number; the other numeric types
// are read as 32 bits, unsigned.
bool IsSmallIntInfo(SQLUSMALLINT infoType)
{
    switch (infoType)
    {
    case SQL_MAX_DRIVER_CONNECTIONS:
    case SQL_MAX_CONCURRENT_ACTIVITIES:
    case SQL_ODBC_API_CONFORMANCE:
    case SQL_ODBC_SAG_CLI_CONFORMANCE:
    case SQL_ODBC_SQL_CONFORMANCE:
    case SQL_CONCAT_NULL_BEHAVIOR:
    case SQL_CURSOR_COMMIT_BEHAVIOR:
    case SQL_CURSOR_ROLLBACK_BEHAVIOR:
    case SQL_IDENTIFIER_CASE:
    case SQL_MAX_COLUMN_NAME_LEN:
    case SQL_MAX_CURSOR_NAME_LEN:
    case SQL_MAX_SCHEMA_NAME_LEN:
    case SQL_MAX_PROCEDURE_NAME_LEN:
    case SQL_MAX_CATALOG_NAME_LEN:
    case SQL_MAX_TABLE_NAME_LEN:
    case SQL_TXN_CAPABLE:
    case SQL_CORRELATION_NAME:
    case SQL_NON_NULLABLE_COLUMNS:
    case SQL_FILE_USAGE:
    case SQL_NULL_COLLATION:
    case SQL_GROUP_BY:
    case SQL_QUOTED_IDENTIFIER_CASE:
    case SQL_MAX_COLUMNS_IN_GROUP_BY:
    case SQL_MAX_COLUMNS_IN_INDEX:
    case SQL_MAX_COLUMNS_IN_ORDER_BY:
    case SQL_MAX_COLUMNS_IN_SELECT:
    case SQL_MAX_COLUMNS_IN_TABLE:
    case SQL_MAX_TABLES_IN_SELECT:
    case SQL_MAX_USER_NAME_LEN:
    case SQL_CATALOG_LOCATION:
    case SQL_MAX_IDENTIFIER_LEN: return true;
    default: return false;
    }
}

// Handles of the server's own driver manager mean nothing to the client.
bool IsHandleInfo(SQLUSMALLINT infoType)
{
    // The GetInfo case refuses these with an exception instead of passing back a handle value of
    // the server process.
    return infoType == SQL_DRIVER_HDBC || infoType == SQL_DRIVER_HENV || infoType == SQL_DRIVER_HSTMT
           || infoType == SQL_DRIVER_HLIB || infoType == SQL_DRIVER_HDESC;
}

bool IsStringDiagField(SQLSMALLINT field)
{
    // Diagnostic fields whose value is text; the GetDiagField case reads the others as numbers.
    switch (field)
    {
    case SQL_DIAG_SQLSTATE:
    case SQL_DIAG_MESSAGE_TEXT:
    case SQL_DIAG_DYNAMIC_FUNCTION:
    case SQL_DIAG_CLASS_ORIGIN:
    case SQL_DIAG_SUBCLASS_ORIGIN:
    case SQL_DIAG_CONNECTION_NAME:
    case SQL_DIAG_SERVER_NAME: return true;
    default: return false;
    }
}

bool IsLengthDiagField(SQLSMALLINT field)
{
    // Fields that the driver gives as SQLLEN; they are read at full width and then saturated to 32
    // bits.
    return field == SQL_DIAG_ROW_COUNT || field == SQL_DIAG_CURSOR_ROW_COUNT || field == SQL_DIAG_ROW_NUMBER;
}

bool IsStringColumnField(SQLUSMALLINT field)
{
    // Column attributes that ColAttributesW returns as text; for other fields only the numeric
    // attribute and the length carry the value.
    switch (field)
    {
    case SQL_COLUMN_NAME:
    case SQL_DESC_TYPE_NAME:
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_SCHEMA_NAME:
    case SQL_DESC_CATALOG_NAME:
    case SQL_DESC_LABEL:
    case SQL_DESC_BASE_COLUMN_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
    case SQL_DESC_LITERAL_PREFIX:
    case SQL_DESC_LITERAL_SUFFIX:
    case SQL_DESC_LOCAL_TYPE_NAME:
    case SQL_DESC_NAME: return true;
    default: return false;
    }
}

bool IsStringConnectAttribute(SQLINTEGER attribute)
{
    // Connection attributes that GetConnectAttrW reads as text; any other attribute is read as a
    // 32-bit number.
    return attribute == SQL_ATTR_CURRENT_CATALOG || attribute == SQL_ATTR_TRACEFILE
           || attribute == SQL_ATTR_TRANSLATE_LIB;
}

// The variant of a text value: narrow bytes or UTF-16 units, taken from a zero-filled buffer.
QvOdbcVariant TextVariant(bool wide, SQLRETURN result, const std::vector<uint8_t>& buffer, int64_t bufferBytes)
{
    QvOdbcVariant value;
    // A wide buffer is read as bufferBytes / 2 UTF-16 units, so 9 bytes give 4 units; a narrow
    // buffer is read as that many bytes.
    if (wide)
    {
        value.type = QvOdbcVariant::WideChars;
        value.wideChars =
            TextOut<Utf16Vector>(result, reinterpret_cast<const SQLWCHAR*>(buffer.data()), bufferBytes / 2);
    }
    else
    {
        value.type = QvOdbcVariant::Bytes;
        value.bytes = TextOut<ByteVector>(result, buffer.data(), bufferBytes);
    }
    return value;
}

QvOdbcVariant IntegerVariant(uint32_t type, int64_t integer)
{
    QvOdbcVariant value;
    value.type = type;
    value.integer = integer;
    return value;
}

template <typename T>
T ReadBuffer(const std::vector<uint8_t>& buffer)
{
    T value;
    // memcpy reads the value out of the byte vector with no alignment requirement; the callers'
    // buffers always hold at least 8 bytes.
    std::memcpy(&value, buffer.data(), sizeof value);
    return value;
}

// The bytes of a bound buffer that hold its value: nothing for NULL, the fixed size of a fixed-length type,
// else the data with its terminator as far as the buffer holds them.
uint32_t DataLength(const ShmRequestHandler::Binding& binding)
{
    // Example for SQL_C_CHAR with capacity 10: an indicator of 4 gives 5 bytes, the text and its
    // 0. An indicator of 20, for a value the driver cut, gives all 10, and so does a negative
    // indicator other than SQL_NULL_DATA.
    if (binding.indicator == SQL_NULL_DATA)
        return 0;
    if (IsFixedLength(binding.cType))
        return static_cast<uint32_t>(CTypeCapacity(binding.cType, 0));
    // The room the driver's terminator takes: one byte for SQL_C_CHAR, two for SQL_C_WCHAR, and
    // none for other variable-length types.
    const int64_t terminator = binding.cType == SQL_C_CHAR ? 1 : binding.cType == SQL_C_WCHAR ? 2 : 0;
    if (binding.indicator < 0 || binding.indicator + terminator > binding.capacity)
        return static_cast<uint32_t>(binding.capacity);
    return static_cast<uint32_t>(binding.indicator + terminator);
}

void WriteBoundValues(BufferView& out, const std::vector<std::unique_ptr<ShmRequestHandler::Binding>>& bindings,
                      SQLSMALLINT ioType)
{
    // Written in place, once per fetched row: no list of the values is gathered first.
    const auto served = [&](const std::unique_ptr<ShmRequestHandler::Binding>& binding) {
        // Bindings of the wanted ioType: 0 picks columns and SQL_PARAM_OUTPUT picks output
        // parameters; empty slots never match.
        return binding && binding->ioType == ioType;
    };
    // The count goes first and uses the same test as the loop, so it equals the number of entries
    // that follow.
    out.Write(CheckedNarrow<uint32_t>(static_cast<uint64_t>(std::count_if(bindings.begin(), bindings.end(), served))));
    for (size_t index = 0; index < bindings.size(); ++index)
    {
        const auto& binding = bindings[index];
        if (!served(binding))
            continue;
        ValueEntry value;
        // The entry's index is the binding's position in the list, which is its column or
        // parameter number.
        value.index = static_cast<uint16_t>(index);
        value.indicator = Saturated(binding->indicator);
        value.length = DataLength(*binding);
        // WriteValueEntry takes the value from the binding's own buffer, at the length that
        // DataLength gave.
        value.data = binding->buffer.data();
        WriteValueEntry(out, value);
    }
}

template <typename Reply>
void WriteReply(const BufferView& out, const Reply& reply)
{
    // Kind 0 and then the reply's fields, all inside one length-prefixed frame at the start of the
    // view.
    LengthPrefixedBufferView frame(out);
    frame.Write<uint32_t>(Result);
    WriteFields(frame, reply.Fields());
    frame.Close();
}

} // namespace

void ShmRequestHandler::WriteServerError(const BufferView& out, const std::string& text)
{
    LengthPrefixedBufferView frame(out);
    frame.Write<uint32_t>(ServerError);
    // The text is cut to what the frame has left less 4 bytes, so even a long message fits: with
    // 100 bytes left, 96 bytes of text are kept, and with 4 or fewer none are kept.
    const size_t room = frame.Left() > 4 ? static_cast<size_t>(frame.Left() - 4) : 0;
    const std::string cut = text.substr(0, room);
    frame.WriteBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(cut.data()), cut.size()));
    frame.Close();
}
ShmRequestHandler::ShmRequestHandler(IQvOdbcBackEnd& backEnd, uint32_t channelSize)
    : backEnd(backEnd), channelSize(channelSize)
{
}

ShmRequestHandler::~ShmRequestHandler() = default;

void ShmRequestHandler::Serve(uint8_t* view, uint32_t size)
{
    // The reply is written over the whole view from its start, the same bytes the request came in.
    const BufferView whole(view, size);
    try
    {
        // The request frame's length prefix bounds every read of the request.
        BufferView frame = BufferView::ForReading(view, size).ReadLengthPrefixed();
        const uint32_t type = frame.Read<uint32_t>();
        Dispatch(type, frame, whole);
    }
    catch (const std::exception& error)
    {
        // WriteServerError starts a new frame at the view's start, so an exception thrown while a
        // reply was half written still leaves one well-formed error reply.
        WriteServerError(whole, error.what());
    }
    catch (...)
    {
        WriteServerError(whole, "Unknown exception");
    }
}

int32_t ShmRequestHandler::Register(QvOdbcHandle handle)
{
    // Numbers are taken in increasing order under the mutex and stop with an exception at
    // INT32_MAX instead of wrapping, so no number is handed out twice.
    std::lock_guard<std::mutex> lock(mutex);
    if (nextId == INT32_MAX)
        throw std::runtime_error("The server has no handle numbers left");
    const int32_t id = nextId++;
    handles[id] = handle;
    return id;
}

std::optional<QvOdbcHandle> ShmRequestHandler::Find(int32_t id)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto found = handles.find(id);
    if (found == handles.end())
        return std::nullopt;
    return found->second;
}

std::optional<QvOdbcHandle> ShmRequestHandler::Find(const OptionalHandle& id)
{
    // An absent number stands for a null handle, which the call receives as such; an unknown
    // number gives nullopt, which the callers answer with SQL_INVALID_HANDLE.
    if (!id)
        return QvOdbcHandle(nullptr);
    return Find(*id);
}

void ShmRequestHandler::Forget(int32_t id)
{
    // Declared before the lock, so the statement, and its bindings when no other thread holds it,
    // are freed after the mutex is released.
    std::shared_ptr<Statement> statement;
    std::lock_guard<std::mutex> lock(mutex);
    handles.erase(id);
    auto found = statements.find(id);
    if (found != statements.end())
    {
        statement = std::move(found->second);
        statements.erase(found);
    }
}

std::shared_ptr<ShmRequestHandler::Statement> ShmRequestHandler::FindStatement(int32_t id)
{
    // Returns a shared_ptr, so a statement that another thread forgets while this one uses it
    // stays alive until this one lets go.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = statements.find(id);
    return found == statements.end() ? nullptr : found->second;
}

template <typename Request, typename Reply, typename Action>
void ShmRequestHandler::Answer(BufferView& in, const BufferView& out, Action action)
{
    // The request is read in full into its own object before the reply overwrites the view that
    // both share.
    Request request;
    ReadFields(in, request.Fields());
    // Value-initialised, so an early return with SQL_INVALID_HANDLE sends zeros in every other
    // field.
    Reply reply{};
    action(request, reply);
    WriteReply(out, reply);
}

namespace
{
template <typename Reply, typename Char, typename Call>
void DiagnosticOf(Reply& reply, int16_t bufferLength, Call call)
{
    // Five state characters and a terminator. The message buffer has bufferLength units plus one,
    // a negative length counting as 0; the reply keeps at most bufferLength units through TextOut,
    // together with the driver's own messageLength, which may be larger.
    Char state[6] = {};
    std::vector<Char> message(static_cast<size_t>(std::max<int16_t>(bufferLength, 0)) + 1, 0);
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN result = call(state, &nativeError, message.data(), &length);
    reply.result = Wire(result);
    std::copy(std::begin(state), std::end(state), reply.state.begin());
    reply.nativeError = nativeError;
    reply.message = TextOut<decltype(reply.message)>(result, message.data(), bufferLength);
    reply.messageLength = length;
}
} // namespace

void ShmRequestHandler::Dispatch(uint32_t type, BufferView& in, const BufferView& out)
{
    switch (static_cast<RequestType>(type))
    {
    case RequestType::ErrorA:
        return Answer<ErrorRequestA, DiagnosticReplyA>(in, out, [&](const auto& q, auto& r) {
            // Each of the three may be absent, which stands for a null handle; only a number the
            // server does not know fails the call.
            const auto environment = Find(q.environment), connection = Find(q.connection),
                       statement = Find(q.statement);
            if (!environment || !connection || !statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            DiagnosticOf<DiagnosticReplyA, SQLCHAR>(
                r, q.bufferLength, [&](auto* state, auto* native, auto* message, auto* length) {
                    return backEnd.ErrorA(*environment, *connection, *statement, state, native, message, q.bufferLength,
                                          length);
                });
        });
    case RequestType::ErrorW:
        return Answer<ErrorRequestW, DiagnosticReplyW>(in, out, [&](const auto& q, auto& r) {
            const auto environment = Find(q.environment), connection = Find(q.connection),
                       statement = Find(q.statement);
            if (!environment || !connection || !statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            DiagnosticOf<DiagnosticReplyW, SQLWCHAR>(
                r, q.bufferLength, [&](auto* state, auto* native, auto* message, auto* length) {
                    return backEnd.ErrorW(*environment, *connection, *statement, state, native, message, q.bufferLength,
                                          length);
                });
        });
    case RequestType::GetDiagRecA:
        return Answer<GetDiagRecRequestA, DiagnosticReplyA>(in, out, [&](const auto& q, auto& r) {
            const auto handle = Find(q.handle);
            if (!handle)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            DiagnosticOf<DiagnosticReplyA, SQLCHAR>(
                r, q.bufferLength, [&](auto* state, auto* native, auto* message, auto* length) {
                    return backEnd.GetDiagRecA(q.handleType, *handle, q.recordNumber, state, native, message,
                                               q.bufferLength, length);
                });
        });
    case RequestType::GetDiagRecW:
        return Answer<GetDiagRecRequestW, DiagnosticReplyW>(in, out, [&](const auto& q, auto& r) {
            const auto handle = Find(q.handle);
            if (!handle)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            DiagnosticOf<DiagnosticReplyW, SQLWCHAR>(
                r, q.bufferLength, [&](auto* state, auto* native, auto* message, auto* length) {
                    return backEnd.GetDiagRecW(q.handleType, *handle, q.recordNumber, state, native, message,
                                               q.bufferLength, length);
                });
        });
    case RequestType::GetInfoA:
    case RequestType::GetInfoW:
        // Both forms share the narrow request layout; wide only chooses the back-end call and how
        // the text is read.
        return Answer<GetInfoRequestA, VariantReply>(in, out, [&](const auto& q, auto& r) {
            const bool wide = static_cast<RequestType>(type) == RequestType::GetInfoW;
            const auto connection = Find(q.connection);
            if (!connection)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            if (IsHandleInfo(q.infoType))
                throw std::runtime_error("Information type " + std::to_string(q.infoType) + " is not served");
            const bool text = IsStringInfo(q.infoType);
            // Only text gets the client's buffer length, and numbers get 8 bytes whatever the
            // client asked. Example: a text type with length 20 gets a 28-byte buffer, and the
            // driver is told 20.
            const int16_t bufferLength = text ? q.bufferLength : int16_t{8};
            std::vector<uint8_t> buffer(static_cast<size_t>(std::max<int16_t>(bufferLength, 0)) + 8, 0);
            SQLSMALLINT length = 0;
            const SQLRETURN result =
                wide ? backEnd.GetInfoW(*connection, q.infoType, buffer.data(), bufferLength, &length)
                     : backEnd.GetInfoA(*connection, q.infoType, buffer.data(), bufferLength, &length);
            r.result = Wire(result);
            // The driver's full length, even when the text in value was cut.
            r.length = length;
            if (text)
                r.value = TextVariant(wide, result, buffer, bufferLength);
            else if (IsSmallIntInfo(q.infoType))
                r.value = IntegerVariant(QvOdbcVariant::Int16, ReadBuffer<int16_t>(buffer));
            else
                r.value = IntegerVariant(QvOdbcVariant::UInt32, ReadBuffer<uint32_t>(buffer));
        });
    case RequestType::FreeEnv:
        return Answer<FreeEnvRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            const auto environment = Find(q.environment);
            if (!environment)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            const SQLRETURN result = backEnd.FreeEnv(*environment);
            // The number is dropped on success and also on SQL_INVALID_HANDLE, when the driver no
            // longer knows the handle; after any other failure it stays usable.
            if (SQL_SUCCEEDED(result) || result == SQL_INVALID_HANDLE)
                Forget(q.environment);
            r.result = Wire(result);
        });
    case RequestType::FreeConnect:
        return Answer<FreeConnectRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            const auto connection = Find(q.connection);
            if (!connection)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            const SQLRETURN result = backEnd.FreeConnect(*connection);
            if (SQL_SUCCEEDED(result) || result == SQL_INVALID_HANDLE)
                Forget(q.connection);
            r.result = Wire(result);
        });
    case RequestType::AllocEnv:
        return Answer<AllocEnvRequest, HandleReply>(in, out, [&](const auto&, auto& r) {
            QvOdbcHandle environment = nullptr;
            const SQLRETURN result = backEnd.AllocEnv(&environment);
            r.result = Wire(result);
            // A number is registered only for a handle that the driver made; on failure the
            // reply's handle stays 0.
            if (SQL_SUCCEEDED(result))
                r.handle = Register(environment);
        });
    case RequestType::AllocConnect:
        return Answer<AllocConnectRequest, HandleReply>(in, out, [&](const auto& q, auto& r) {
            const auto environment = Find(q.environment);
            if (!environment)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            QvOdbcHandle connection = nullptr;
            const SQLRETURN result = backEnd.AllocConnect(*environment, &connection);
            r.result = Wire(result);
            if (SQL_SUCCEEDED(result))
                r.handle = Register(connection);
        });
    case RequestType::ConnectW: return ServeConnect(in, out);
    case RequestType::Disconnect:
        return Answer<DisconnectRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            const auto connection = Find(q.connection);
            if (!connection)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            const SQLRETURN result = backEnd.Disconnect(*connection);
            // Ids are gathered under the mutex and forgotten after it is released, because Forget
            // takes the same mutex.
            if (SQL_SUCCEEDED(result))
            {
                // The driver manager frees the connection's statements with it.
                std::vector<int32_t> gone;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    for (const auto& [id, statement] : statements)
                        if (statement->connection == q.connection)
                            gone.push_back(id);
                }
                for (int32_t id : gone)
                    Forget(id);
            }
            r.result = Wire(result);
        });
    case RequestType::FreeStmt:
        return Answer<FreeStmtRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            const auto handle = Find(q.statement);
            const auto statement = FindStatement(q.statement);
            if (!handle || !statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            // The statement's lock is held over the driver call and the clearing, so no Fetch or
            // ExecDirect uses a buffer while its binding is being released.
            std::unique_lock<std::mutex> lock(statement->mutex);
            const SQLRETURN result = backEnd.FreeStmt(*handle, q.option);
            r.result = Wire(result);
            // Bindings are dropped only after the driver has let go of them: SQL_UNBIND drops the
            // columns, and SQL_RESET_PARAMS drops the parameters.
            if (SQL_SUCCEEDED(result) && q.option == SQL_UNBIND)
                statement->columns.clear();
            if (SQL_SUCCEEDED(result) && q.option == SQL_RESET_PARAMS)
                statement->parameters.clear();
            // The statement lock is released before Forget takes the handler's mutex, so this case
            // never holds both at once.
            lock.unlock();
            if ((SQL_SUCCEEDED(result) && q.option == SQL_DROP) || result == SQL_INVALID_HANDLE)
                Forget(q.statement);
        });
    case RequestType::DataSourcesW:
        return Answer<DataSourcesRequestW, DataSourcesReplyW>(in, out, [&](const auto& q, auto& r) {
            const auto environment = Find(q.environment);
            if (!environment)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            // Each buffer has one unit more than the client asked, a negative length counting as
            // 0; TextOut keeps at most the asked length.
            std::vector<SQLWCHAR> name(static_cast<size_t>(std::max<int16_t>(q.nameBufferLength, 0)) + 1, 0);
            std::vector<SQLWCHAR> description(static_cast<size_t>(std::max<int16_t>(q.descriptionBufferLength, 0)) + 1,
                                              0);
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT descriptionLength = 0;
            const SQLRETURN result =
                backEnd.DataSourcesW(*environment, q.direction, name.data(), q.nameBufferLength, &nameLength,
                                     description.data(), q.descriptionBufferLength, &descriptionLength);
            r.result = Wire(result);
            r.name = TextOut<Utf16Vector>(result, name.data(), q.nameBufferLength);
            r.nameLength = nameLength;
            r.description = TextOut<Utf16Vector>(result, description.data(), q.descriptionBufferLength);
            r.descriptionLength = descriptionLength;
        });
    case RequestType::AllocStmt:
        return Answer<AllocStmtRequest, HandleReply>(in, out, [&](const auto& q, auto& r) {
            const auto connection = Find(q.connection);
            if (!connection)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            QvOdbcHandle handle = nullptr;
            const SQLRETURN result = backEnd.AllocStmt(*connection, &handle);
            r.result = Wire(result);
            if (!SQL_SUCCEEDED(result))
                return;
            // The statement record takes the client's connection number so that Disconnect can
            // find it; it is added under the handler's mutex after Register has released that
            // mutex.
            r.handle = Register(handle);
            auto statement = std::make_shared<Statement>();
            statement->connection = q.connection;
            std::lock_guard<std::mutex> lock(mutex);
            statements[r.handle] = std::move(statement);
        });
    case RequestType::BindCol:
    case RequestType::BindParameter:
    {
        // Both request objects exist but only the one of the type that arrived is filled, and the
        // id and buffer info come from that one.
        const bool column = static_cast<RequestType>(type) == RequestType::BindCol;
        BindColRequest columnRequest;
        BindParameterRequest parameterRequest;
        if (column)
            ReadFields(in, columnRequest.Fields());
        else
            ReadFields(in, parameterRequest.Fields());
        const int32_t id = column ? columnRequest.statement : parameterRequest.statement;
        const BoundBufferInfo& info = column ? columnRequest.buffer : parameterRequest.buffer;
        ResultReply r;
        const auto handle = Find(id);
        const auto statement = FindStatement(id);
        if (!handle || !statement)
        {
            r.result = Wire(SQL_INVALID_HANDLE);
            return WriteReply(out, r);
        }
        // Only input and output parameters are served; an input-output or other type fails the
        // request with its number.
        if (!column && parameterRequest.ioType != SQL_PARAM_INPUT && parameterRequest.ioType != SQL_PARAM_OUTPUT)
            throw std::runtime_error("Unsupported parameter type " + std::to_string(parameterRequest.ioType));
        // One value must fit a reply on its own; longer data arrive cut, with their full length.
        const int64_t largest = int64_t{channelSize} - RowOverhead;
        auto binding = std::make_unique<Binding>();
        binding->ioType = column ? SQLSMALLINT{0} : parameterRequest.ioType;
        binding->cType = info.cType;
        // The capacity is what CTypeCapacity gives for the client's type and length, cut to the
        // largest value a reply can hold: with a 65536-byte channel, a capacity of 100000 becomes
        // 65512.
        binding->capacity = static_cast<SQLLEN>(
            std::min<int64_t>(static_cast<int64_t>(CTypeCapacity(info.cType, info.bufferLength)), largest));
        // Eight spare zero bytes past capacity, so a value that fills its capacity still ends in
        // zeros when it is read as text.
        binding->buffer.assign(static_cast<size_t>(binding->capacity) + 8, 0);
        // Held over the driver call and the swap of the binding, so no Fetch or ExecDirect runs
        // between the two.
        std::lock_guard<std::mutex> lock(statement->mutex);
        const SQLRETURN result =
            column ? backEnd.BindCol(*handle, columnRequest.column, info.cType, binding->buffer.data(),
                                     binding->capacity, &binding->indicator)
                   : backEnd.BindParameter(*handle, parameterRequest.number, parameterRequest.ioType, info.cType,
                                           parameterRequest.sqlType, parameterRequest.columnSize,
                                           parameterRequest.decimalDigits, binding->buffer.data(), binding->capacity,
                                           &binding->indicator);
        if (SQL_SUCCEEDED(result))
        {
            // On success the new binding replaces the old one at its number, and the list grows as
            // needed; the old buffer is freed now that the driver points at the new one. On
            // failure the new binding is dropped and the old one stays.
            auto& list = column ? statement->columns : statement->parameters;
            const size_t number = column ? columnRequest.column : parameterRequest.number;
            if (list.size() <= number)
                list.resize(number + 1);
            list[number] = std::move(binding);
        }
        r.result = Wire(result);
        return WriteReply(out, r);
    }
    case RequestType::RowCount:
        return Answer<RowCountRequest, RowCountReply>(in, out, [&](const auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            SQLLEN count = 0;
            r.result = Wire(backEnd.RowCount(*statement, &count));
            r.rowCount = count;
        });
    case RequestType::MoreResults:
        return Answer<MoreResultsRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            const auto statement = Find(q.statement);
            r.result = Wire(statement ? backEnd.MoreResults(*statement) : SQL_INVALID_HANDLE);
        });
    case RequestType::ColumnsA:
        return Answer<ColumnsRequestA, ResultReply>(in, out, [&](auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            // Each pattern goes as null with SQL_NTS when it is empty, and otherwise as its units
            // without a closing 0.
            r.result =
                Wire(backEnd.ColumnsA(*statement, TextData(q.catalog), static_cast<SQLSMALLINT>(TextLength(q.catalog)),
                                      TextData(q.schema), static_cast<SQLSMALLINT>(TextLength(q.schema)),
                                      TextData(q.table), static_cast<SQLSMALLINT>(TextLength(q.table)),
                                      TextData(q.column), static_cast<SQLSMALLINT>(TextLength(q.column))));
        });
    case RequestType::ColumnsW:
        return Answer<ColumnsRequestW, ResultReply>(in, out, [&](auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            r.result =
                Wire(backEnd.ColumnsW(*statement, TextData(q.catalog), static_cast<SQLSMALLINT>(TextLength(q.catalog)),
                                      TextData(q.schema), static_cast<SQLSMALLINT>(TextLength(q.schema)),
                                      TextData(q.table), static_cast<SQLSMALLINT>(TextLength(q.table)),
                                      TextData(q.column), static_cast<SQLSMALLINT>(TextLength(q.column))));
        });
    case RequestType::TablesW:
        return Answer<TablesRequestW, ResultReply>(in, out, [&](auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            r.result =
                Wire(backEnd.TablesW(*statement, TextData(q.catalog), static_cast<SQLSMALLINT>(TextLength(q.catalog)),
                                     TextData(q.schema), static_cast<SQLSMALLINT>(TextLength(q.schema)),
                                     TextData(q.table), static_cast<SQLSMALLINT>(TextLength(q.table)),
                                     TextData(q.tableType), static_cast<SQLSMALLINT>(TextLength(q.tableType))));
        });
    case RequestType::Cancel:
        return Answer<CancelRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            // Cancel takes no statement lock, so a Fetch or ExecDirect that holds the lock on
            // another channel does not hold it up.
            const auto statement = Find(q.statement);
            r.result = Wire(statement ? backEnd.Cancel(*statement) : SQL_INVALID_HANDLE);
        });
    case RequestType::NumResultCols:
        return Answer<NumResultColsRequest, CountReply>(in, out, [&](const auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            SQLSMALLINT count = 0;
            r.result = Wire(backEnd.NumResultCols(*statement, &count));
            r.count = count;
        });
    case RequestType::DescribeParam:
        return Answer<DescribeParamRequest, DescribeParamReply>(in, out, [&](const auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            SQLSMALLINT dataType = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            r.result = Wire(backEnd.DescribeParam(*statement, q.number, &dataType, &size, &digits, &nullable));
            r.dataType = dataType;
            r.size = size;
            r.decimalDigits = digits;
            r.nullable = nullable;
        });
    case RequestType::PrepareW:
        return Answer<PrepareRequestW, ResultReply>(in, out, [&](auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            r.result = Wire(backEnd.PrepareW(*statement, TextData(q.text), TextLength(q.text)));
        });
    case RequestType::ColAttributesW:
        return Answer<ColAttributesRequestW, ColAttributesReplyW>(in, out, [&](const auto& q, auto& r) {
            const auto statement = Find(q.statement);
            if (!statement)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            // The buffer has 8 spare zero bytes. Text is read as bufferLength / 2 units, and the
            // numeric attribute is passed back for every field.
            std::vector<uint8_t> buffer(static_cast<size_t>(std::max<int16_t>(q.bufferLength, 0)) + 8, 0);
            SQLSMALLINT length = 0;
            SQLLEN numeric = 0;
            const SQLRETURN result =
                backEnd.ColAttributesW(*statement, q.column, q.field, buffer.data(), q.bufferLength, &length, &numeric);
            r.result = Wire(result);
            if (IsStringColumnField(q.field))
                r.attribute =
                    TextOut<Utf16Vector>(result, reinterpret_cast<const SQLWCHAR*>(buffer.data()), q.bufferLength / 2);
            r.attributeLength = length;
            r.numericAttribute = numeric;
        });
    case RequestType::DescribeColA:
    case RequestType::DescribeColW:
    {
        // Both forms share the narrow request layout, and the wide one uses a UTF-16 name buffer
        // and reply. With an unknown statement the reply carries SQL_INVALID_HANDLE and zeros.
        const bool wide = static_cast<RequestType>(type) == RequestType::DescribeColW;
        DescribeColRequestA q;
        ReadFields(in, q.Fields());
        DescribeColReplyA narrow{};
        DescribeColReplyW wideReply{};
        const auto statement = Find(q.statement);
        SQLRETURN result = SQL_INVALID_HANDLE;
        SQLSMALLINT nameLength = 0, dataType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (statement)
        {
            const size_t units = static_cast<size_t>(std::max<int16_t>(q.nameBufferLength, 0)) + 1;
            if (wide)
            {
                std::vector<SQLWCHAR> name(units, 0);
                result = backEnd.DescribeColW(*statement, q.column, name.data(), q.nameBufferLength, &nameLength,
                                              &dataType, &size, &digits, &nullable);
                wideReply.name = TextOut<Utf16Vector>(result, name.data(), q.nameBufferLength);
            }
            else
            {
                std::vector<SQLCHAR> name(units, 0);
                result = backEnd.DescribeColA(*statement, q.column, name.data(), q.nameBufferLength, &nameLength,
                                              &dataType, &size, &digits, &nullable);
                narrow.name = TextOut<ByteVector>(result, name.data(), q.nameBufferLength);
            }
        }
        // One generic lambda fills whichever reply type was chosen, since the two have the same
        // field names.
        auto fill = [&](auto& r) {
            r.result = Wire(result);
            r.nameLength = nameLength;
            r.dataType = dataType;
            r.columnSize = size;
            r.decimalDigits = digits;
            r.nullable = nullable;
            WriteReply(out, r);
        };
        return wide ? fill(wideReply) : fill(narrow);
    }
    case RequestType::GetDiagFieldA:
    case RequestType::GetDiagFieldW:
        return Answer<GetDiagFieldRequestA, VariantReply>(in, out, [&](const auto& q, auto& r) {
            const bool wide = static_cast<RequestType>(type) == RequestType::GetDiagFieldW;
            const auto handle = Find(q.handle);
            if (!handle)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            // Text fields get the client's length and numbers an 8-byte buffer.
            // SQL_DIAG_RETURNCODE is read as 16 bits, the SQLLEN counts at full width and then
            // saturated, and every other number as 32 bits.
            const bool text = IsStringDiagField(q.fieldIdentifier);
            const int16_t bufferLength = text ? q.bufferLength : int16_t{8};
            std::vector<uint8_t> buffer(static_cast<size_t>(std::max<int16_t>(bufferLength, 0)) + 8, 0);
            SQLSMALLINT length = 0;
            const SQLRETURN result =
                wide ? backEnd.GetDiagFieldW(q.handleType, *handle, q.recordNumber, q.fieldIdentifier, buffer.data(),
                                             bufferLength, &length)
                     : backEnd.GetDiagFieldA(q.handleType, *handle, q.recordNumber, q.fieldIdentifier, buffer.data(),
                                             bufferLength, &length);
            r.result = Wire(result);
            r.length = length;
            if (text)
                r.value = TextVariant(wide, result, buffer, bufferLength);
            else if (q.fieldIdentifier == SQL_DIAG_RETURNCODE)
                r.value = IntegerVariant(QvOdbcVariant::Int16, ReadBuffer<int16_t>(buffer));
            else if (IsLengthDiagField(q.fieldIdentifier))
                r.value = IntegerVariant(QvOdbcVariant::Int32, Saturated(ReadBuffer<SQLLEN>(buffer)));
            else
                r.value = IntegerVariant(QvOdbcVariant::Int32, ReadBuffer<int32_t>(buffer));
        });
    case RequestType::SetConnectOptionW:
        return Answer<SetConnectOptionRequestW, ResultReply>(in, out, [&](const auto& q, auto& r) {
            // Only the option the client forwards; its value is a number, never an address.
            if (q.option != SQL_LOGIN_TIMEOUT || q.value.type > QvOdbcVariant::UInt32)
                throw std::runtime_error("Connect option " + std::to_string(q.option) + " is not served");
            const auto connection = Find(q.connection);
            // The timeout goes to the driver as the integer value itself.
            r.result = Wire(
                connection ? backEnd.SetConnectOptionW(*connection, q.option, static_cast<SQLULEN>(q.value.integer))
                           : SQL_INVALID_HANDLE);
        });
    case RequestType::SetStmtAttrW:
        return Answer<SetStmtAttrRequestW, ResultReply>(in, out, [&](const auto& q, auto& r) {
            if (q.attribute != SQL_ATTR_METADATA_ID || q.value.type > QvOdbcVariant::UInt32)
                throw std::runtime_error("Statement attribute " + std::to_string(q.attribute) + " is not served");
            const auto statement = Find(q.statement);
            // The attribute's number is passed as the pointer argument; CheckedNarrow limits it to
            // 32 bits, unsigned.
            const auto value =
                reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(CheckedNarrow<uint32_t>(q.value.integer)));
            r.result = Wire(statement ? backEnd.SetStmtAttrW(*statement, q.attribute, value, q.stringLength)
                                      : SQL_INVALID_HANDLE);
        });
    case RequestType::SetConnectAttrW:
        return Answer<SetConnectAttrRequestW, ResultReply>(in, out, [&](const auto& q, auto& r) {
            if (q.attribute != SQL_ATTR_AUTOCOMMIT || q.value.type > QvOdbcVariant::UInt32)
                throw std::runtime_error("Connection attribute " + std::to_string(q.attribute) + " is not served");
            const auto connection = Find(q.connection);
            // The autocommit value goes as a signed 32-bit number in the pointer argument.
            const auto value =
                reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(CheckedNarrow<int32_t>(q.value.integer)));
            r.result = Wire(connection ? backEnd.SetConnectAttrW(*connection, q.attribute, value, q.stringLength)
                                       : SQL_INVALID_HANDLE);
        });
    case RequestType::GetConnectAttrW:
        return Answer<GetConnectAttrRequestW, GetConnectAttrReplyW>(in, out, [&](const auto& q, auto& r) {
            const auto connection = Find(q.connection);
            if (!connection)
                return void(r.result = Wire(SQL_INVALID_HANDLE));
            const bool text = IsStringConnectAttribute(q.attribute);
            // A text buffer is the client's length clamped to between 0 and half the channel: with
            // a 65536-byte channel, a request for 100000 gets 32768 bytes, which is 16384 units.
            // Numbers get 8 bytes.
            const int32_t bufferLength =
                text ? std::clamp<int32_t>(q.bufferLength, 0, static_cast<int32_t>(channelSize / 2)) : 8;
            std::vector<uint8_t> buffer(static_cast<size_t>(bufferLength) + 8, 0);
            SQLINTEGER length = 0;
            const SQLRETURN result =
                backEnd.GetConnectAttrW(*connection, q.attribute, buffer.data(), bufferLength, &length);
            r.result = Wire(result);
            r.length = length;
            r.value = text ? TextVariant(true, result, buffer, bufferLength)
                           : IntegerVariant(QvOdbcVariant::UInt32, ReadBuffer<uint32_t>(buffer));
        });
    case RequestType::EndTran:
        return Answer<EndTranRequest, ResultReply>(in, out, [&](const auto& q, auto& r) {
            const auto handle = Find(q.handle);
            r.result = Wire(handle ? backEnd.EndTran(q.handleType, *handle, q.completionType) : SQL_INVALID_HANDLE);
        });
    case RequestType::ExecDirectA: return ServeExecDirect<ExecDirectRequestA>(in, out);
    case RequestType::ExecDirectW: return ServeExecDirect<ExecDirectRequestW>(in, out);
    case RequestType::Fetch: return ServeFetch(in, out);
    // An unknown type fails the request, and Serve turns that into an error reply.
    default: throw std::runtime_error("Unknown request type: " + std::to_string(type));
    }
}

void ShmRequestHandler::ServeConnect(BufferView& in, const BufferView& out)
{
    ConnectRequestW request;
    // The fields are read out first; the wipe below then zeroes from the view's start to the end
    // of the request frame, so every byte of the request is cleared.
    ReadFields(in, request.Fields());
    // The request held the password: clear it from the shared view before anything else happens.
    WipeMemory(out.Start(), static_cast<size_t>(in.Current() + in.Left() - out.Start()));
    // The password is moved into a terminated copy, which the Wipe guard zeroes on every way out,
    // exceptions included.
    Utf16Vector password = Terminated(std::move(request.password));
    struct Wipe
    {
        Utf16Vector& text;
        ~Wipe() { WipeMemory(text.data(), text.size() * sizeof(SQLWCHAR)); }
    } wipe{password};
    ResultReply reply;
    const auto connection = Find(request.connection);
    if (!connection)
    {
        reply.result = Wire(SQL_INVALID_HANDLE);
        return WriteReply(out, reply);
    }
    // ConnectW is given no lengths here, so the data source and the user are terminated too; an
    // empty one goes as null.
    Utf16Vector dataSource = Terminated(std::move(request.dataSource));
    Utf16Vector user = Terminated(std::move(request.user));
    reply.result = Wire(backEnd.ConnectW(*connection, TextData(dataSource), TextData(user), TextData(password)));
    WriteReply(out, reply);
}

void ShmRequestHandler::ServeFetch(BufferView& in, const BufferView& out)
{
    FetchRequest request;
    ReadFields(in, request.Fields());
    const auto handle = Find(request.statement);
    const auto statement = FindStatement(request.statement);
    LengthPrefixedBufferView frame(out);
    frame.Write<uint32_t>(Result);
    // An unknown statement gets a single row entry: SQL_INVALID_HANDLE with no values.
    if (!handle || !statement)
    {
        frame.Write(Wire(SQL_INVALID_HANDLE));
        frame.Write<uint32_t>(0);
        return frame.Close();
    }
    // The statement lock keeps its bindings from changing while rows are fetched into them and
    // copied out.
    std::lock_guard<std::mutex> lock(statement->mutex);
    // The most bytes one row can take: a 6-byte row header, plus 10 and the capacity for each
    // bound column. Columns with capacities 4 and 100 give 6 + 14 + 110 = 130.
    uint64_t largestRow = 6;
    for (const auto& column : statement->columns)
        if (column)
            largestRow += 10 + static_cast<uint64_t>(column->capacity);
    // A row that could not fit even into an empty frame fails the request instead of being written
    // past the view.
    if (largestRow > frame.Left())
        throw std::runtime_error("A row of " + std::to_string(largestRow) + " bytes does not fit the channel");
    // As many rows as surely fit the batch budget (at least one). A batch that filled the whole channel
    // would make both processes touch all of it and the client copy all of it, for no gain in speed. A row
    // with information ends the batch too, so that the statement's diagnostics still belong to it when the
    // client asks.
    for (bool first = true; first || (frame.Left() >= largestRow && frame.Written() + largestRow <= FetchBatchBytes);
         first = false)
    {
        // Each fetch fills the bound buffers in place, and their values are then written as one
        // row entry after its return code.
        const SQLRETURN result = backEnd.Fetch(*handle);
        frame.Write(Wire(result));
        if (SQL_SUCCEEDED(result))
            WriteBoundValues(frame, statement->columns, 0);
        else
            frame.Write<uint32_t>(0);
        // Any result other than SQL_SUCCESS ends the batch: no data, an error, or a row with
        // information.
        if (result != SQL_SUCCESS)
            break;
    }
    frame.Close();
}

template <typename Request>
void ShmRequestHandler::ServeExecDirect(BufferView& in, const BufferView& out)
{
    Request request;
    ReadFields(in, request.Fields());
    const auto handle = Find(request.statement);
    const auto statement = FindStatement(request.statement);
    // An unknown statement gets the same shape as a failed execution: SQL_INVALID_HANDLE and no
    // values.
    if (!handle || !statement)
    {
        LengthPrefixedBufferView frame(out);
        frame.Write<uint32_t>(Result);
        frame.Write(Wire(SQL_INVALID_HANDLE));
        frame.Write<uint32_t>(0);
        return frame.Close();
    }
    std::lock_guard<std::mutex> lock(statement->mutex);
    // The input values follow the request's fields, and each is copied into its parameter's buffer
    // before the statement runs.
    const uint32_t count = in.Read<uint32_t>();
    for (uint32_t i = 0; i < count; ++i)
    {
        const ValueEntry value = ReadValueEntry(in);
        Binding* binding =
            value.index < statement->parameters.size() ? statement->parameters[value.index].get() : nullptr;
        // Each value must name a parameter bound for input and fit within its capacity; otherwise
        // the whole request fails before the statement runs.
        if (!binding || binding->ioType != SQL_PARAM_INPUT)
            throw std::runtime_error("Parameter " + std::to_string(value.index) + " is not bound for input");
        if (static_cast<SQLLEN>(value.length) > binding->capacity)
            throw std::runtime_error("The value of parameter " + std::to_string(value.index) + " has "
                                     + std::to_string(value.length) + " bytes, its buffer "
                                     + std::to_string(binding->capacity));
        // The buffer is zeroed first, so nothing of an earlier value remains past the new value's
        // length.
        std::fill(binding->buffer.begin(), binding->buffer.end(), 0);
        if (value.length > 0)
            std::memcpy(binding->buffer.data(), value.data, value.length);
        // The driver never reads past what arrived.
        binding->indicator = value.indicator;
        // Example: a text value with indicator 50 that arrived with 20 bytes leaves the indicator
        // at 20; fixed-length types keep their indicator as sent.
        if (!IsFixedLength(binding->cType) && binding->indicator > static_cast<SQLLEN>(value.length))
            binding->indicator = value.length;
    }
    // The text is taken out of the request before the reply frame is written over the view.
    auto text = std::move(request.text);
    const SQLRETURN result = [&] {
        if constexpr (std::is_same_v<Request, ExecDirectRequestW>)
            return backEnd.ExecDirectW(*handle, TextData(text), TextLength(text));
        else
            return backEnd.ExecDirectA(*handle, TextData(text), TextLength(text));
    }();
    LengthPrefixedBufferView frame(out);
    frame.Write<uint32_t>(Result);
    frame.Write(Wire(result));
    // Output parameters are written only after a successful execution; otherwise the reply carries
    // a count of 0.
    if (SQL_SUCCEEDED(result))
        WriteBoundValues(frame, statement->parameters, SQL_PARAM_OUTPUT);
    else
        frame.Write<uint32_t>(0);
    frame.Close();
}
} // namespace Quorvelant
