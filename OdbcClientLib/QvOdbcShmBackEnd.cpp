/*
 * Serves ODBC calls by sending each as a request over shared memory to a server process and
 * turning the reply back into output parameters and a return code; Impl holds the channel, the
 * handle translation between client and server handles and the per-statement state. Most calls run
 * inside Answer, so that a lost server gives SQL_ERROR, and the diagnostic calls of a lost
 * server's handles answer locally with one 08S01 record carrying the loss's text. Statement state,
 * kept under statementMutex and keyed by server handle, remembers the bound column and parameter
 * buffers and a batch of rows fetched ahead. AllocStmt creates that state, BindCol and
 * BindParameter fill it, ExecDirect and Fetch read and write the bound buffers through value
 * blocks, and FreeStmt, Disconnect and MoreResults clear parts of it.
 */
#include "OdbcClientLib/QvOdbcShmBackEnd.h"

#include "OdbcBridgeCommonLib/CheckedNarrow.h"
#include "OdbcBridgeCommonLib/Precondition.h"
#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcClientLib/QvOdbcShmBackEndImpl.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <type_traits>

namespace Quorvelant
{
namespace
{
// Goes with a check number to ThrowPreconditionFailure, which identifies the failing check.
constexpr const char* Source = "OdbcClientLib/QvOdbcShmBackEnd.cpp";
// Check numbers reported when a reply's text or value does not fit the caller's buffer, or when
// bytes follow the last row of a batch.
constexpr int WideTextTooLong = 75;
constexpr int NarrowTextTooLong = 88;
constexpr int WideValueTooLong = 111;
constexpr int BytesValueTooLong = 120;
constexpr int BytesAfterLastRow = 667;

// The code crosses the wire as 16 bits; the conversion to the signed SQLRETURN brings SQL_ERROR,
// sent as 65535, back to -1.
SQLRETURN Result(uint16_t wire)
{
    return static_cast<SQLRETURN>(wire);
}

template <typename Reply>
Reply Read(const ByteVector& payload)
{
    // The reply payload is parsed as the given reply type through a read-only view of its bytes.
    return ReadReply<Reply>(BufferView::ForReading(payload.data(), payload.size()));
}

template <typename T, typename V>
void WriteOut(T* destination, V value)
{
    // A null output pointer is skipped, so callers may leave out any output they do not want.
    if (destination)
        *destination = static_cast<T>(value);
}

// A text of the reply goes into the caller's buffer exactly as received; the buffer length counts
// characters of that width and must hold all of them.
template <typename Char, typename Vector>
void CopyTextOut(Char* destination, int64_t bufferLength, const Vector& text, int check)
{
    if (!destination)
        return;
    // No terminator is added. A reply text of 4 units into a buffer of 3 fails the check, while 4
    // units into 4 fit and are copied.
    if (bufferLength < 0 || static_cast<uint64_t>(bufferLength) < text.size())
        ThrowPreconditionFailure(Source, check);
    static_assert(sizeof(Char) == sizeof(typename Vector::value_type));
    if (!text.empty())
        std::memcpy(destination, text.data(), text.size() * sizeof(Char));
}

// Integer values are narrowed to their width, failing when the value does not fit, and written
// whatever the buffer length; only byte and wide-text values are checked against it, in bytes.
void SetVariantOutParam(SQLPOINTER destination, int64_t bufferLength, const QvOdbcVariant& value)
{
    if (!destination)
        return;
    switch (value.type)
    {
    case QvOdbcVariant::Int16:
    {
        const int16_t number = CheckedNarrow<int16_t>(value.integer);
        std::memcpy(destination, &number, sizeof number);
        return;
    }
    case QvOdbcVariant::Int32:
    {
        const int32_t number = CheckedNarrow<int32_t>(value.integer);
        std::memcpy(destination, &number, sizeof number);
        return;
    }
    case QvOdbcVariant::UInt32:
    {
        const uint32_t number = CheckedNarrow<uint32_t>(value.integer);
        std::memcpy(destination, &number, sizeof number);
        return;
    }
    case QvOdbcVariant::Bytes:
        if (bufferLength < 0 || static_cast<uint64_t>(bufferLength) < value.bytes.size())
            ThrowPreconditionFailure(Source, BytesValueTooLong);
        if (!value.bytes.empty())
            std::memcpy(destination, value.bytes.data(), value.bytes.size());
        return;
    case QvOdbcVariant::WideChars:
        // Each wide unit takes 2 bytes, so 5 units need a buffer length of at least 10.
        if (bufferLength < 0 || static_cast<uint64_t>(bufferLength) < value.wideChars.size() * 2)
            ThrowPreconditionFailure(Source, WideValueTooLong);
        if (!value.wideChars.empty())
            std::memcpy(destination, value.wideChars.data(), value.wideChars.size() * 2);
        return;
    default: throw std::logic_error("SetVariantOutParam: unexepcted value type: " + std::to_string(value.type));
    }
}

// Wraps an integer as a UInt32 variant; the range is only checked when SetVariantOutParam narrows
// it on the way out.
QvOdbcVariant UInt32Variant(int64_t value)
{
    QvOdbcVariant variant;
    variant.type = QvOdbcVariant::UInt32;
    variant.integer = value;
    return variant;
}

template <typename Reply, typename Char>
SQLRETURN WriteDiagnostic(const Reply& reply, Char* state, SQLINTEGER* nativeError, Char* message,
                          SQLSMALLINT bufferLength, SQLSMALLINT* messageLength, int check)
{
    // The state is copied at the reply's fixed size, with no check of the caller's buffer.
    if (state)
        std::memcpy(state, reply.state.data(), sizeof reply.state);
    WriteOut(nativeError, reply.nativeError);
    CopyTextOut(message, bufferLength, reply.message, check);
    WriteOut(messageLength, reply.messageLength);
    return Result(reply.result);
}

// Writes the name with the same exact-fit rule as CopyTextOut and every other output the caller
// gave; the reply's own code is returned.
template <typename Reply, typename Char>
SQLRETURN WriteDescription(const Reply& reply, Char* name, SQLSMALLINT bufferLength, SQLSMALLINT* nameLength,
                           SQLSMALLINT* dataType, SQLULEN* columnSize, SQLSMALLINT* decimalDigits,
                           SQLSMALLINT* nullable, int check)
{
    CopyTextOut(name, bufferLength, reply.name, check);
    WriteOut(nameLength, reply.nameLength);
    WriteOut(dataType, reply.dataType);
    WriteOut(columnSize, reply.columnSize);
    WriteOut(decimalDigits, reply.decimalDigits);
    WriteOut(nullable, reply.nullable);
    return Result(reply.result);
}

// Turns one binding into the target that ApplyValueBlock writes a column or parameter value into.
ValueTarget BoundTarget(SQLSMALLINT cType, SQLPOINTER buffer, uint32_t bufferLength, SQLLEN* indicator)
{
    return MakeValueTarget(cType, buffer, bufferLength, indicator);
}

template <typename Binding>
Binding& BindingAt(std::vector<Binding>& bindings, uint16_t index)
{
    // An index from a reply that has no binding throws instead of writing anywhere.
    if (index >= bindings.size())
        throw std::out_of_range("invalid vector subscript");
    return bindings[index];
}

template <typename Binding>
Binding& GrowTo(std::vector<Binding>& bindings, SQLUSMALLINT number)
{
    // Binding number 3 on an empty vector makes it 4 long, so index 0 is kept and numbers index
    // directly; a later lower number does not shrink it.
    if (bindings.size() < size_t{number} + 1)
        bindings.resize(size_t{number} + 1);
    return bindings[number];
}

// Runs an operation; one whose server is lost answers as a call on a broken connection does.
template <typename Body>
SQLRETURN Answer(QvOdbcShmBackEnd::Impl& impl, Body body)
{
    QvOdbcShmBackEnd::Impl::HandleGeneration().reset();
    try
    {
        return body();
    }
    catch (const QvOdbcShmBackEnd::Impl::ServerLostException&)
    {
        // ForgetLostStatements runs before answering SQL_ERROR, as in AnswerDiagnostic when a loss
        // interrupts a query.
        impl.ForgetLostStatements();
        return SQL_ERROR;
    }
}

// An allocation whose server is lost or cannot start still gives a handle, one of the lost server, so that the
// caller can read why it failed.
template <typename Body>
SQLRETURN Allocate(QvOdbcShmBackEnd::Impl& impl, QvOdbcHandle* handle, Body body)
{
    return Answer(impl, [&]() -> SQLRETURN {
        try
        {
            return body();
        }
        catch (const QvOdbcShmBackEnd::Impl::ServerLostException& lost)
        {
            // The lost handle is written before rethrowing, so Answer still returns SQL_ERROR but
            // the caller holds a handle whose diagnostics tell of the loss.
            WriteOut(handle, impl.LostHandle(lost.Generation()));
            throw;
        }
    });
}

// The one diagnostic of a handle whose server is lost: a communication link failure with the loss's text.
constexpr char LinkFailure[] = "08S01";

template <typename Char>
std::basic_string<Char> LostUnits(const std::string& text)
{
    // Narrow queries get the UTF-8 bytes unchanged; wide ones get them converted to SQLWCHAR
    // units.
    if constexpr (sizeof(Char) == 1)
        return std::basic_string<Char>(text.begin(), text.end());
    else
    {
        const auto wide = Platform::Utf8ToSqlW(text);
        return std::basic_string<Char>(wide.begin(), wide.end());
    }
}

// Copies as much as fits with a terminator, as a driver does; SQL_SUCCESS_WITH_INFO when cut.
template <typename Char>
SQLRETURN CopyTerminated(const std::basic_string<Char>& text, Char* buffer, int64_t bufferUnits)
{
    if (!buffer || bufferUnits <= 0)
        return text.empty() ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
    // Text "hello" into 4 units gives "hel" and a terminator with SQL_SUCCESS_WITH_INFO; no buffer
    // or no room gives SQL_SUCCESS only for an empty text.
    const size_t copied = std::min<size_t>(text.size(), static_cast<size_t>(bufferUnits - 1));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(copied), buffer);
    buffer[copied] = 0;
    return copied < text.size() ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

template <typename Char>
SQLRETURN WriteLostDiagnostic(const std::string& text, Char* state, SQLINTEGER* nativeError, Char* message,
                              SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
{
    // The five-character state and its terminator fill exactly 6 units.
    if (state)
        CopyTerminated(LostUnits<Char>(LinkFailure), state, 6);
    WriteOut(nativeError, 0);
    const auto units = LostUnits<Char>(text);
    // The full length of the text, capped at SHRT_MAX, is reported even when the message is cut.
    WriteOut(textLength, std::min<size_t>(units.size(), SHRT_MAX));
    return CopyTerminated(units, message, bufferLength);
}

// Answers a field query from one record: the header count is 1, record 1 has native error 0, the
// 08S01 state and the loss's text, a later record gives SQL_NO_DATA, and a record below 1 or any
// other field gives SQL_ERROR.
template <typename Char>
SQLRETURN LostDiagnosticField(const std::string& text, SQLSMALLINT recordNumber, SQLSMALLINT fieldIdentifier,
                              SQLPOINTER value, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    if (recordNumber == 0 && fieldIdentifier == SQL_DIAG_NUMBER)
    {
        WriteOut(static_cast<SQLINTEGER*>(value), 1);
        return SQL_SUCCESS;
    }
    if (recordNumber > 1)
        return SQL_NO_DATA;
    if (recordNumber < 1)
        return SQL_ERROR;
    if (fieldIdentifier == SQL_DIAG_NATIVE)
    {
        WriteOut(static_cast<SQLINTEGER*>(value), 0);
        return SQL_SUCCESS;
    }
    if (fieldIdentifier != SQL_DIAG_SQLSTATE && fieldIdentifier != SQL_DIAG_MESSAGE_TEXT)
        return SQL_ERROR;
    // Lengths count bytes here.
    const auto units = LostUnits<Char>(fieldIdentifier == SQL_DIAG_SQLSTATE ? std::string(LinkFailure) : text);
    WriteOut(stringLength, std::min<size_t>(units.size() * sizeof(Char), SHRT_MAX));
    // The byte length becomes units: 20 bytes for a wide field give 10 units, room for 9
    // characters and the terminator.
    return CopyTerminated(units, static_cast<Char*>(value), bufferLength / static_cast<int64_t>(sizeof(Char)));
}

// A diagnostic query about a handle of a lost server answers with the loss, also when the server goes while
// it is asked (then the loss is what the caller most needs to know).
template <typename Lost, typename Ask>
SQLRETURN AnswerDiagnostic(QvOdbcShmBackEnd::Impl& impl, QvOdbcHandle asked, Lost lost, Ask ask)
{
    return Answer(impl, [&]() -> SQLRETURN {
        // A handle already known lost is answered without contacting the server.
        if (const auto text = impl.LostText(asked))
            return lost(*text);
        try
        {
            return ask();
        }
        catch (const QvOdbcShmBackEnd::Impl::ServerLostException&)
        {
            // A loss while asking that does not cover the asked handle is rethrown, so Answer
            // turns it into SQL_ERROR.
            const auto text = impl.LostText(asked);
            if (!text)
                throw;
            impl.ForgetLostStatements();
            return lost(*text);
        }
    });
}

// Units before the terminator, never past the buffer when its length is known.
template <typename Char>
int64_t TerminatedLength(const Char* text, uint32_t bufferLength)
{
    // A wide buffer of 10 bytes limits the scan to 5 units; a length of 0 means unknown, and the
    // scan then stops only at a terminator.
    const uint64_t limit = bufferLength > 0 ? bufferLength / sizeof(Char) : UINT64_MAX;
    uint64_t count = 0;
    while (count < limit && text[count] != 0)
        ++count;
    return static_cast<int64_t>(count);
}

// The value block of a statement's input parameters, in parameter order.
std::vector<ValueEntry> InputValues(const StatementState& statement)
{
    std::vector<ValueEntry> values;
    for (size_t number = 0; number < statement.parameters.size(); ++number)
    {
        const BoundParameter& parameter = statement.parameters[number];
        // Output parameters are left out: their values arrive in the reply and ExecuteDirect
        // writes them into their buffers.
        if (parameter.ioType != SQL_PARAM_INPUT)
            continue;
        // Without a length/indicator ODBC takes text as terminated and anything else as its full size.
        int64_t length = parameter.indicator ? *parameter.indicator
                         : parameter.cType == SQL_C_CHAR || parameter.cType == SQL_C_WCHAR
                             ? SQL_NTS
                             : static_cast<int64_t>(CTypeCapacity(parameter.cType, parameter.bufferLength));
        // A parameter whose value would be supplied later is refused.
        if (length == SQL_DATA_AT_EXEC)
            throw std::logic_error("SQLBindParameter: SQL_DATA_AT_EXEC not supported");
        if (length == SQL_NTS)
        {
            // The lengths sent are in bytes, so a wide terminated text of 3 units gives length 6.
            if (parameter.cType == SQL_C_WCHAR)
                length = 2 * TerminatedLength(static_cast<const SQLWCHAR*>(parameter.buffer), parameter.bufferLength);
            else if (parameter.cType == SQL_C_CHAR)
                length = TerminatedLength(static_cast<const SQLCHAR*>(parameter.buffer), parameter.bufferLength);
            else
                throw std::logic_error("Unsupported data type (" + std::to_string(parameter.cType) + ") for SQL_NTS");
        }
        else if (length < 0 && length != SQL_NULL_DATA && length != SQL_DEFAULT_PARAM)
        {
            // Any other negative length is refused; SQL_NULL_DATA and SQL_DEFAULT_PARAM travel as
            // the indicator without data.
            throw std::logic_error("SQLBindParameter: unsupported length: " + std::to_string(length));
        }
        ValueEntry value;
        // The index is the parameter's position in the bindings vector, which is its ODBC number,
        // because GrowTo indexes bindings by number.
        value.index = CheckedNarrow<uint16_t>(static_cast<uint64_t>(number));
        value.indicator = CheckedNarrow<int32_t>(length);
        if (length >= 0)
        {
            // A narrow text of length 3 gives 4 bytes with the terminator, a wide text of 6 bytes
            // gives 8; the bytes sent are the smaller of that and the type's capacity, so a
            // terminator that does not fit is not sent.
            const int64_t withTerminator = parameter.cType == SQL_C_WCHAR  ? length + 2
                                           : parameter.cType == SQL_C_CHAR ? length + 1
                                                                           : length;
            // A fixed-length type fills its size whatever buffer length was bound (often 0).
            const uint64_t capacity = CTypeCapacity(parameter.cType, parameter.bufferLength);
            value.length = static_cast<uint32_t>(std::min<uint64_t>(capacity, static_cast<uint64_t>(withTerminator)));
            value.data = static_cast<const uint8_t*>(parameter.buffer);
        }
        values.push_back(value);
    }
    return values;
}
} // namespace

// All server work goes through the Impl, which owns the server factory and the time limit for the
// server's registration.
QvOdbcShmBackEnd::QvOdbcShmBackEnd(Architecture architecture, std::unique_ptr<IShmServerFactory> factory,
                                   std::chrono::milliseconds registrationTimeLimit)
    : impl(std::make_unique<Impl>(architecture, std::move(factory), registrationTimeLimit))
{
}

QvOdbcShmBackEnd::~QvOdbcShmBackEnd() = default;

int QvOdbcShmBackEnd::GetArchitecture()
{
    return impl->GetArchitecture();
}

// With 3 columns the row may use the channel size less 8 + 30 + 6, that is 44 bytes.
std::optional<size_t> QvOdbcShmBackEnd::GetMaxRowSize(SQLUSMALLINT columnCount)
{
    // Frame header 8, row header 6 and 10 per column value of the one reply that must carry the row.
    return size_t{Impl::ThreadChannelSize} - 8 - 10 * size_t{columnCount} - 6;
}

// The back-end environment is freed on the server; only its result code comes back.
SQLRETURN QvOdbcShmBackEnd::FreeEnv(QvOdbcHandle environment)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        FreeEnvRequest request;
        request.environment = impl->ToServer(environment);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

SQLRETURN QvOdbcShmBackEnd::FreeConnect(QvOdbcHandle connection)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        FreeConnectRequest request;
        request.connection = impl->ToServer(connection);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// The server's handle is translated into a client handle before it reaches the caller; if the
// server is lost or cannot start, Allocate gives a lost handle instead.
SQLRETURN QvOdbcShmBackEnd::AllocEnv(QvOdbcHandle* environment)
{
    return Allocate(*impl, environment, [&]() -> SQLRETURN {
        const auto reply = Read<HandleReply>(impl->Send(AllocEnvRequest()));
        WriteOut(environment, impl->FromServer(reply.handle));
        return Result(reply.result);
    });
}

SQLRETURN QvOdbcShmBackEnd::AllocConnect(QvOdbcHandle environment, QvOdbcHandle* connection)
{
    return Allocate(*impl, connection, [&]() -> SQLRETURN {
        AllocConnectRequest request;
        request.environment = impl->ToServer(environment);
        const auto reply = Read<HandleReply>(impl->Send(request));
        WriteOut(connection, impl->FromServer(reply.handle));
        return Result(reply.result);
    });
}

// Texts are taken as zero-terminated. The request's password copy is wiped when the call returns,
// by the destructor of wipe, whether it returns normally or by exception.
SQLRETURN QvOdbcShmBackEnd::ConnectW(QvOdbcHandle connection, const SQLWCHAR* dataSource, const SQLWCHAR* user,
                                     const SQLWCHAR* password)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        ConnectRequestW request;
        request.connection = impl->ToServer(connection);
        request.dataSource = StringArgToVectorW(dataSource, SQL_NTS);
        request.user = StringArgToVectorW(user, SQL_NTS);
        request.password = StringArgToVectorW(password, SQL_NTS);
        // The password leaves no copy behind: neither here nor in the shared view.
        struct Wipe
        {
            Utf16Vector& password;
            ~Wipe() { WipeMemory(password.data(), password.size() * sizeof(SQLWCHAR)); }
        } wipe{request.password};
        return impl->OnThreadChannel([&](SharedMemoryBufferClient& client) {
            struct WipeView
            {
                SharedMemoryBufferClient& client;
                // Runs when the exchange returns or throws, so the shared view holding the
                // password is wiped before this thread's channel carries anything else.
                ~WipeView() { client.WipeLastExchange(); }
            } wipeView{client};
            return Result(Read<ResultReply>(client.Send(request)).result);
        });
    });
}

SQLRETURN QvOdbcShmBackEnd::Disconnect(QvOdbcHandle connection)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        DisconnectRequest request;
        request.connection = impl->ToServer(connection);
        // The request's connection is already a server handle, so it can be compared directly with
        // the connection stored in statement state.
        const SQLRETURN result = Result(Read<ResultReply>(impl->Send(request)).result);
        if (SQL_SUCCEEDED(result))
        {
            std::lock_guard<std::mutex> lock(impl->statementMutex);
            // After a successful disconnect every statement state of that connection is dropped.
            std::erase_if(impl->statements,
                          [&](const auto& entry) { return entry.second.connection == request.connection; });
        }
        return result;
    });
}

SQLRETURN QvOdbcShmBackEnd::FreeStmt(QvOdbcHandle statement, SQLUSMALLINT option)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        FreeStmtRequest request;
        request.statement = impl->ToServer(statement);
        request.option = option;
        const SQLRETURN result = Result(Read<ResultReply>(impl->Send(request)).result);
        std::lock_guard<std::mutex> lock(impl->statementMutex);
        // A server that no longer knows the statement frees the client state too, so no stale
        // state stays under that handle.
        if (result == SQL_INVALID_HANDLE)
        {
            impl->statements.erase(request.statement);
            return result;
        }
        if (!SQL_SUCCEEDED(result))
            return result;
        // Each option clears what it clears on the server: the rows fetched ahead, the whole
        // state, the column bindings or the parameter bindings.
        switch (option)
        {
        case SQL_CLOSE: impl->FindStatement(request.statement).DiscardBatch(); break;
        case SQL_DROP: impl->statements.erase(request.statement); break;
        case SQL_UNBIND: impl->FindStatement(request.statement).columns.clear(); break;
        case SQL_RESET_PARAMS: impl->FindStatement(request.statement).parameters.clear(); break;
        default: break;
        }
        return result;
    });
}

// The buffer lengths go to the server so that its texts fit them; outputs are written only on
// success, and a text that still does not fit fails the check.
SQLRETURN QvOdbcShmBackEnd::DataSourcesW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* name,
                                         SQLSMALLINT nameBufferLength, SQLSMALLINT* nameLength, SQLWCHAR* description,
                                         SQLSMALLINT descriptionBufferLength, SQLSMALLINT* descriptionLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        DataSourcesRequestW request;
        request.environment = impl->ToServer(environment);
        request.direction = direction;
        request.nameBufferLength = nameBufferLength;
        request.descriptionBufferLength = descriptionBufferLength;
        const auto reply = Read<DataSourcesReplyW>(impl->Send(request));
        const SQLRETURN result = Result(reply.result);
        if (SQL_SUCCEEDED(result))
        {
            CopyTextOut(name, nameBufferLength, reply.name, WideTextTooLong);
            WriteOut(nameLength, reply.nameLength);
            CopyTextOut(description, descriptionBufferLength, reply.description, WideTextTooLong);
            WriteOut(descriptionLength, reply.descriptionLength);
        }
        return result;
    });
}

// The handle is written whatever the result, and statement state is created only on success.
SQLRETURN QvOdbcShmBackEnd::AllocStmt(QvOdbcHandle connection, QvOdbcHandle* statement)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        AllocStmtRequest request;
        request.connection = impl->ToServer(connection);
        const auto reply = Read<HandleReply>(impl->Send(request));
        WriteOut(statement, impl->FromServer(reply.handle));
        const SQLRETURN result = Result(reply.result);
        if (SQL_SUCCEEDED(result))
        {
            // A new server statement has no bindings, even when a restarted server reuses an old number.
            StatementState state;
            state.connection = request.connection;
            state.generation = impl->ReplyGeneration();
            std::lock_guard<std::mutex> lock(impl->statementMutex);
            // insert_or_assign, not insert: bindings left under a reused server handle are
            // replaced by empty ones.
            impl->statements.insert_or_assign(reply.handle, std::move(state));
        }
        return result;
    });
}

// The statement mutex is held through the server round trip, so no bind or free on any statement
// of this back end runs while a batch is fetched.
SQLRETURN QvOdbcShmBackEnd::Fetch(QvOdbcHandle statement)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        const int32_t handle = impl->ToServer(statement);
        std::lock_guard<std::mutex> lock(impl->statementMutex);
        StatementState& state = impl->FindStatement(handle);
        // Only when the rows fetched ahead are used up is the server asked, and the reply becomes
        // the new batch from its start.
        if (state.BatchLeft() == 0)
        {
            FetchRequest request;
            request.statement = handle;
            impl->SendInto(request, state.batch);
            state.batchPosition = 0;
        }
        // Each row starts with its 16-bit result code, followed by a value block written into the
        // bound column buffers.
        BufferView row = BufferView::ForReading(state.batch.data() + state.batchPosition, state.BatchLeft());
        const SQLRETURN result = Result(row.Read<uint16_t>());
        ApplyValueBlock(row, [&](uint16_t index) {
            const BoundColumn& column = BindingAt(state.columns, index);
            return BoundTarget(column.cType, column.buffer, column.bufferLength, column.indicator);
        });
        // The position moves past exactly the bytes this row took, so the next Fetch starts at the
        // next row.
        state.batchPosition = state.batch.size() - row.Left();
        // A row that ends the result, such as SQL_NO_DATA, must be the last in the batch; bytes
        // after it fail the check.
        if (!SQL_SUCCEEDED(result) && state.BatchLeft() > 0)
            ThrowPreconditionFailure(Source, BytesAfterLastRow);
        return result;
    });
}

SQLRETURN QvOdbcShmBackEnd::RowCount(QvOdbcHandle statement, SQLLEN* rowCount)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        RowCountRequest request;
        request.statement = impl->ToServer(statement);
        const auto reply = Read<RowCountReply>(impl->Send(request));
        const SQLRETURN result = Result(reply.result);
        // The row count is written only on success.
        if (SQL_SUCCEEDED(result))
            WriteOut(rowCount, reply.rowCount);
        return result;
    });
}

SQLRETURN QvOdbcShmBackEnd::MoreResults(QvOdbcHandle statement)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        MoreResultsRequest request;
        request.statement = impl->ToServer(statement);
        const SQLRETURN result = Result(Read<ResultReply>(impl->Send(request)).result);
        // Rows of the previous result set that were fetched ahead must not follow as rows of the next one.
        if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        {
            std::lock_guard<std::mutex> lock(impl->statementMutex);
            auto found = impl->statements.find(request.statement);
            if (found != impl->statements.end())
                found->second.DiscardBatch();
        }
        return result;
    });
}

SQLRETURN QvOdbcShmBackEnd::Cancel(QvOdbcHandle statement)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        CancelRequest request;
        request.statement = impl->ToServer(statement);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// The count is written whatever the result code.
SQLRETURN QvOdbcShmBackEnd::NumResultCols(QvOdbcHandle statement, SQLSMALLINT* columnCount)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        NumResultColsRequest request;
        request.statement = impl->ToServer(statement);
        const auto reply = Read<CountReply>(impl->Send(request));
        WriteOut(columnCount, reply.count);
        return Result(reply.result);
    });
}

SQLRETURN QvOdbcShmBackEnd::SetConnectOptionW(QvOdbcHandle connection, SQLUSMALLINT option, SQLULEN value)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        // Only the login timeout is carried; any other option throws instead of returning an error
        // code.
        if (option != SQL_LOGIN_TIMEOUT)
            throw std::runtime_error("SQLSetConnectOption: unsupported option: " + std::to_string(option));
        SetConnectOptionRequestW request;
        request.connection = impl->ToServer(connection);
        request.option = option;
        // Values above INT64_MAX fail the narrowing before the variant is made.
        request.value = UInt32Variant(CheckedNarrow<int64_t>(static_cast<uint64_t>(value)));
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// Goes to the server with each given handle translated; null handles stay absent from the request.
SQLRETURN QvOdbcShmBackEnd::ErrorW(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement,
                                   SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message,
                                   SQLSMALLINT bufferLength, SQLSMALLINT* messageLength)
{
    // The most specific handle given is the one asked about.
    const QvOdbcHandle asked = statement ? statement : (connection ? connection : environment);
    return AnswerDiagnostic(
        *impl, asked,
        [&](const std::string& lost) {
            // The lost diagnostic is written only when TakeLostError answers true; otherwise the
            // query answers SQL_NO_DATA.
            return impl->TakeLostError(asked)
                       ? WriteLostDiagnostic(lost, state, nativeError, message, bufferLength, messageLength)
                       : SQL_NO_DATA;
        },
        [&]() -> SQLRETURN {
            ErrorRequestW request;
            request.environment = impl->ToServerOptional(environment);
            request.connection = impl->ToServerOptional(connection);
            request.statement = impl->ToServerOptional(statement);
            request.bufferLength = bufferLength;
            return WriteDiagnostic(Read<DiagnosticReplyW>(impl->Send(request)), state, nativeError, message,
                                   bufferLength, messageLength, WideTextTooLong);
        });
}

// The narrow form of ErrorW, with the narrow text check.
SQLRETURN QvOdbcShmBackEnd::ErrorA(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement,
                                   SQLCHAR* state, SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT bufferLength,
                                   SQLSMALLINT* messageLength)
{
    // The most specific handle given is the one asked about.
    const QvOdbcHandle asked = statement ? statement : (connection ? connection : environment);
    return AnswerDiagnostic(
        *impl, asked,
        [&](const std::string& lost) {
            return impl->TakeLostError(asked)
                       ? WriteLostDiagnostic(lost, state, nativeError, message, bufferLength, messageLength)
                       : SQL_NO_DATA;
        },
        [&]() -> SQLRETURN {
            ErrorRequestA request;
            request.environment = impl->ToServerOptional(environment);
            request.connection = impl->ToServerOptional(connection);
            request.statement = impl->ToServerOptional(statement);
            request.bufferLength = bufferLength;
            return WriteDiagnostic(Read<DiagnosticReplyA>(impl->Send(request)), state, nativeError, message,
                                   bufferLength, messageLength, NarrowTextTooLong);
        });
}

namespace
{
template <typename Request>
SQLRETURN ExecuteDirect(QvOdbcShmBackEnd::Impl& impl, const Request& request)
{
    // The request and its values are written straight into the shared view of this thread's
    // channel.
    return impl.OnThreadChannel([&](SharedMemoryBufferClient& client) {
        BufferView reply = client.Exchange([&](const BufferView& view) {
            WriteRequestFrame(view, request, [&](BufferView& frame) {
                // Input values are read from the bound buffers at send time, under the mutex, so
                // they are the values the buffers hold as the statement runs.
                std::lock_guard<std::mutex> lock(impl.statementMutex);
                const std::vector<ValueEntry> values = InputValues(impl.FindStatement(request.statement));
                WriteValueBlock(frame, values);
            });
        });
        // Read in place: nothing else is sent on this thread's channel before the reply is applied.
        const SQLRETURN result = Result(reply.Read<uint16_t>());
        std::lock_guard<std::mutex> lock(impl.statementMutex);
        StatementState& state = impl.FindStatement(request.statement);
        // The reply's value block writes output parameter values into the buffers bound for them.
        ApplyValueBlock(reply, [&](uint16_t index) {
            const BoundParameter& parameter = BindingAt(state.parameters, index);
            return BoundTarget(parameter.cType, parameter.buffer, parameter.bufferLength, parameter.indicator);
        });
        // A new execution starts a new result: rows fetched ahead for the old one are stale.
        if (result != SQL_ERROR && result != SQL_INVALID_HANDLE)
            state.DiscardBatch();
        return result;
    });
}
} // namespace

// The text is taken with the length the caller gave, which may be SQL_NTS.
SQLRETURN QvOdbcShmBackEnd::ExecDirectA(QvOdbcHandle statement, SQLCHAR* text, SQLINTEGER length)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        ExecDirectRequestA request;
        request.statement = impl->ToServer(statement);
        request.text = StringArgToVectorA(text, length);
        return ExecuteDirect(*impl, request);
    });
}

SQLRETURN QvOdbcShmBackEnd::ExecDirectW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        ExecDirectRequestW request;
        request.statement = impl->ToServer(statement);
        request.text = StringArgToVectorW(text, length);
        return ExecuteDirect(*impl, request);
    });
}

// The client keeps the binding for Fetch, while the server gets only its number, type and a length
// capped at INT32_MAX.
SQLRETURN QvOdbcShmBackEnd::BindCol(QvOdbcHandle statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer,
                                    SQLLEN bufferLength, SQLLEN* indicator)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        BindColRequest request;
        request.statement = impl->ToServer(statement);
        request.column = column;
        request.cType = cType;
        {
            std::lock_guard<std::mutex> lock(impl->statementMutex);
            StatementState& state = impl->FindStatement(request.statement);
            BoundColumn& bound = GrowTo(state.columns, column);
            bound.cType = cType;
            bound.buffer = buffer;
            // A negative or too large buffer length fails the narrowing before anything is sent.
            bound.bufferLength = CheckedNarrow<uint32_t>(static_cast<int64_t>(bufferLength));
            bound.indicator = indicator;
            request.buffer.number = column;
            request.buffer.cType = cType;
            request.buffer.bufferLength = static_cast<int32_t>(std::min<int64_t>(bufferLength, INT32_MAX));
        }
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// Recorded like BindCol, plus the direction, SQL type, size and digits the server needs.
SQLRETURN QvOdbcShmBackEnd::BindParameter(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT ioType,
                                          SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN columnSize,
                                          SQLSMALLINT decimalDigits, SQLPOINTER buffer, SQLLEN bufferLength,
                                          SQLLEN* indicator)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        // Only input and output parameters are accepted; any other direction throws.
        if (ioType != SQL_PARAM_INPUT && ioType != SQL_PARAM_OUTPUT)
            throw std::logic_error("Unsupported parameter type for SQLBindParameter: " + std::to_string(ioType));
        BindParameterRequest request;
        request.statement = impl->ToServer(statement);
        request.number = number;
        request.ioType = ioType;
        request.cType = cType;
        request.sqlType = sqlType;
        request.columnSize = columnSize;
        request.decimalDigits = decimalDigits;
        {
            std::lock_guard<std::mutex> lock(impl->statementMutex);
            StatementState& state = impl->FindStatement(request.statement);
            BoundParameter& bound = GrowTo(state.parameters, number);
            bound.ioType = ioType;
            bound.cType = cType;
            bound.buffer = buffer;
            bound.bufferLength = CheckedNarrow<uint32_t>(static_cast<int64_t>(bufferLength));
            bound.indicator = indicator;
            request.buffer.number = number;
            request.buffer.cType = cType;
            request.buffer.bufferLength = static_cast<int32_t>(std::min<int64_t>(bufferLength, INT32_MAX));
        }
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

namespace
{
// Shared by the narrow and wide forms; the outputs are written only on success, through
// SetVariantOutParam's size rules.
template <typename Request>
SQLRETURN GetInfo(QvOdbcShmBackEnd::Impl& impl, QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                  SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    Request request;
    request.connection = impl.ToServer(connection);
    request.infoType = infoType;
    request.bufferLength = bufferLength;
    const auto reply = Read<VariantReply>(impl.Send(request));
    const SQLRETURN result = Result(reply.result);
    if (SQL_SUCCEEDED(result))
    {
        SetVariantOutParam(value, bufferLength, reply.value);
        WriteOut(stringLength, reply.length);
    }
    return result;
}
} // namespace

SQLRETURN QvOdbcShmBackEnd::GetInfoA(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                                     SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        return GetInfo<GetInfoRequestA>(*impl, connection, infoType, value, bufferLength, stringLength);
    });
}

SQLRETURN QvOdbcShmBackEnd::GetInfoW(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                                     SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        return GetInfo<GetInfoRequestW>(*impl, connection, infoType, value, bufferLength, stringLength);
    });
}

// Each pattern is sent with the length the caller gave.
SQLRETURN QvOdbcShmBackEnd::ColumnsW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength,
                                     SQLWCHAR* schema, SQLSMALLINT schemaLength, SQLWCHAR* table,
                                     SQLSMALLINT tableLength, SQLWCHAR* column, SQLSMALLINT columnLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        ColumnsRequestW request;
        request.statement = impl->ToServer(statement);
        request.catalog = StringArgToVectorW(catalog, catalogLength);
        request.schema = StringArgToVectorW(schema, schemaLength);
        request.table = StringArgToVectorW(table, tableLength);
        request.column = StringArgToVectorW(column, columnLength);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

SQLRETURN QvOdbcShmBackEnd::ColumnsA(QvOdbcHandle statement, SQLCHAR* catalog, SQLSMALLINT catalogLength,
                                     SQLCHAR* schema, SQLSMALLINT schemaLength, SQLCHAR* table, SQLSMALLINT tableLength,
                                     SQLCHAR* column, SQLSMALLINT columnLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        ColumnsRequestA request;
        request.statement = impl->ToServer(statement);
        request.catalog = StringArgToVectorA(catalog, catalogLength);
        request.schema = StringArgToVectorA(schema, schemaLength);
        request.table = StringArgToVectorA(table, tableLength);
        request.column = StringArgToVectorA(column, columnLength);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// All four outputs are written whatever the result code.
SQLRETURN QvOdbcShmBackEnd::DescribeParam(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT* dataType,
                                          SQLULEN* size, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        DescribeParamRequest request;
        request.statement = impl->ToServer(statement);
        request.number = number;
        const auto reply = Read<DescribeParamReply>(impl->Send(request));
        WriteOut(dataType, reply.dataType);
        WriteOut(size, reply.size);
        WriteOut(decimalDigits, reply.decimalDigits);
        WriteOut(nullable, reply.nullable);
        return Result(reply.result);
    });
}

// The statement is prepared on the server; the client keeps no record of it.
SQLRETURN QvOdbcShmBackEnd::PrepareW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        PrepareRequestW request;
        request.statement = impl->ToServer(statement);
        request.text = StringArgToVectorW(text, length);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// The text check counts units, so a byte length of 40 allows 20 wide units.
SQLRETURN QvOdbcShmBackEnd::ColAttributesW(QvOdbcHandle statement, SQLUSMALLINT column, SQLUSMALLINT field,
                                           SQLPOINTER characterAttribute, SQLSMALLINT bufferLength,
                                           SQLSMALLINT* stringLength, SQLLEN* numericAttribute)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        // The length counts bytes; taken as unsigned, a negative one is far out of range.
        const int16_t units = CheckedNarrow<int16_t>(static_cast<uint64_t>(static_cast<int64_t>(bufferLength)) / 2);
        ColAttributesRequestW request;
        request.statement = impl->ToServer(statement);
        request.column = column;
        request.field = field;
        request.bufferLength = bufferLength;
        const auto reply = Read<ColAttributesReplyW>(impl->Send(request));
        CopyTextOut(static_cast<SQLWCHAR*>(characterAttribute), units, reply.attribute, WideTextTooLong);
        WriteOut(stringLength, reply.attributeLength);
        WriteOut(numericAttribute, reply.numericAttribute);
        return Result(reply.result);
    });
}

// The buffer length goes to the server so that the name fits it; the text check for this form
// counts bytes.
SQLRETURN QvOdbcShmBackEnd::DescribeColA(QvOdbcHandle statement, SQLUSMALLINT column, SQLCHAR* name,
                                         SQLSMALLINT bufferLength, SQLSMALLINT* nameLength, SQLSMALLINT* dataType,
                                         SQLULEN* columnSize, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        DescribeColRequestA request;
        request.statement = impl->ToServer(statement);
        request.column = column;
        request.nameBufferLength = bufferLength;
        return WriteDescription(Read<DescribeColReplyA>(impl->Send(request)), name, bufferLength, nameLength, dataType,
                                columnSize, decimalDigits, nullable, NarrowTextTooLong);
    });
}

SQLRETURN QvOdbcShmBackEnd::DescribeColW(QvOdbcHandle statement, SQLUSMALLINT column, SQLWCHAR* name,
                                         SQLSMALLINT bufferLength, SQLSMALLINT* nameLength, SQLSMALLINT* dataType,
                                         SQLULEN* columnSize, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        DescribeColRequestW request;
        request.statement = impl->ToServer(statement);
        request.column = column;
        request.nameBufferLength = bufferLength;
        return WriteDescription(Read<DescribeColReplyW>(impl->Send(request)), name, bufferLength, nameLength, dataType,
                                columnSize, decimalDigits, nullable, WideTextTooLong);
    });
}

// Each pattern, including the table type list, is sent with the length the caller gave.
SQLRETURN QvOdbcShmBackEnd::TablesW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength,
                                    SQLWCHAR* schema, SQLSMALLINT schemaLength, SQLWCHAR* table,
                                    SQLSMALLINT tableLength, SQLWCHAR* tableType, SQLSMALLINT tableTypeLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        TablesRequestW request;
        request.statement = impl->ToServer(statement);
        request.catalog = StringArgToVectorW(catalog, catalogLength);
        request.schema = StringArgToVectorW(schema, schemaLength);
        request.table = StringArgToVectorW(table, tableLength);
        request.tableType = StringArgToVectorW(tableType, tableTypeLength);
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// Record 1 of a lost server's handle is the loss; a later record gives SQL_NO_DATA and one below 1
// gives SQL_ERROR.
SQLRETURN QvOdbcShmBackEnd::GetDiagRecW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                        SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message,
                                        SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
{
    return AnswerDiagnostic(
        *impl, handle,
        [&](const std::string& lost) {
            return recordNumber == 1 ? WriteLostDiagnostic(lost, state, nativeError, message, bufferLength, textLength)
                                     : (recordNumber < 1 ? SQL_ERROR : SQL_NO_DATA);
        },
        [&]() -> SQLRETURN {
            GetDiagRecRequestW request;
            request.handleType = handleType;
            request.handle = impl->ToServer(handle);
            request.recordNumber = recordNumber;
            request.bufferLength = bufferLength;
            return WriteDiagnostic(Read<DiagnosticReplyW>(impl->Send(request)), state, nativeError, message,
                                   bufferLength, textLength, WideTextTooLong);
        });
}

// The narrow form of GetDiagRecW, with the narrow text check.
SQLRETURN QvOdbcShmBackEnd::GetDiagRecA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                        SQLCHAR* state, SQLINTEGER* nativeError, SQLCHAR* message,
                                        SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
{
    return AnswerDiagnostic(
        *impl, handle,
        [&](const std::string& lost) {
            return recordNumber == 1 ? WriteLostDiagnostic(lost, state, nativeError, message, bufferLength, textLength)
                                     : (recordNumber < 1 ? SQL_ERROR : SQL_NO_DATA);
        },
        [&]() -> SQLRETURN {
            GetDiagRecRequestA request;
            request.handleType = handleType;
            request.handle = impl->ToServer(handle);
            request.recordNumber = recordNumber;
            request.bufferLength = bufferLength;
            return WriteDiagnostic(Read<DiagnosticReplyA>(impl->Send(request)), state, nativeError, message,
                                   bufferLength, textLength, NarrowTextTooLong);
        });
}

namespace
{
template <typename Request>
SQLRETURN GetDiagField(QvOdbcShmBackEnd::Impl& impl, SQLSMALLINT handleType, QvOdbcHandle handle,
                       SQLSMALLINT recordNumber, SQLSMALLINT fieldIdentifier, SQLPOINTER value,
                       SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    return AnswerDiagnostic(
        impl, handle,
        [&](const std::string& lost) {
            // The unit width follows the request type: SQLWCHAR for the wide request, SQLCHAR for
            // the narrow one.
            return LostDiagnosticField<
                std::conditional_t<std::is_same_v<Request, GetDiagFieldRequestW>, SQLWCHAR, SQLCHAR>>(
                lost, recordNumber, fieldIdentifier, value, bufferLength, stringLength);
        },
        [&]() -> SQLRETURN {
            Request request;
            request.handleType = handleType;
            request.handle = impl.ToServer(handle);
            request.recordNumber = recordNumber;
            request.fieldIdentifier = fieldIdentifier;
            request.bufferLength = bufferLength;
            const auto reply = Read<VariantReply>(impl.Send(request));
            // Unlike GetInfo, the value is written whatever the result code.
            SetVariantOutParam(value, bufferLength, reply.value);
            WriteOut(stringLength, reply.length);
            return Result(reply.result);
        });
}
} // namespace

// The wide form of GetDiagField.
SQLRETURN QvOdbcShmBackEnd::GetDiagFieldW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                          SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                                          SQLSMALLINT* stringLength)
{
    return GetDiagField<GetDiagFieldRequestW>(*impl, handleType, handle, recordNumber, fieldIdentifier, value,
                                              bufferLength, stringLength);
}

// The narrow form of GetDiagField.
SQLRETURN QvOdbcShmBackEnd::GetDiagFieldA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                          SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                                          SQLSMALLINT* stringLength)
{
    return GetDiagField<GetDiagFieldRequestA>(*impl, handleType, handle, recordNumber, fieldIdentifier, value,
                                              bufferLength, stringLength);
}

SQLRETURN QvOdbcShmBackEnd::SetStmtAttrW(QvOdbcHandle statement, SQLINTEGER attribute, SQLPOINTER value,
                                         SQLINTEGER stringLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        // Only the metadata-id attribute is carried; any other throws instead of returning an
        // error code.
        if (attribute != SQL_ATTR_METADATA_ID)
            throw std::runtime_error("SQLSetStmtAttr: unsupported attribute: " + std::to_string(attribute));
        SetStmtAttrRequestW request;
        request.statement = impl->ToServer(statement);
        request.attribute = attribute;
        // The attribute value travels in the pointer argument itself and must fit 32 bits
        // unsigned.
        request.value =
            UInt32Variant(CheckedNarrow<uint32_t>(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value))));
        request.stringLength = stringLength;
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// Answered without the server: there are never drivers to list.
SQLRETURN QvOdbcShmBackEnd::DriversW(QvOdbcHandle, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLWCHAR*,
                                     SQLSMALLINT, SQLSMALLINT*)
{
    return SQL_NO_DATA;
}

// Answered without the server with 0, the failure value.
BOOL QvOdbcShmBackEnd::ConfigDataSourceW(HWND, WORD, const SQLWCHAR*, const SQLWCHAR*)
{
    return 0;
}

// Answered without the server: there is never an installer error to report.
SQLRETURN QvOdbcShmBackEnd::InstallerErrorW(WORD, DWORD*, SQLWCHAR*, WORD, WORD*)
{
    return SQL_NO_DATA;
}

// The handle type goes with the handle, so one request serves environments and connections alike.
SQLRETURN QvOdbcShmBackEnd::EndTran(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT completionType)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        EndTranRequest request;
        request.handleType = handleType;
        request.handle = impl->ToServer(handle);
        request.completionType = completionType;
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// The value and length are written only on success.
SQLRETURN QvOdbcShmBackEnd::GetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                                            SQLINTEGER bufferLength, SQLINTEGER* stringLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        GetConnectAttrRequestW request;
        request.connection = impl->ToServer(connection);
        request.attribute = attribute;
        request.bufferLength = bufferLength;
        const auto reply = Read<GetConnectAttrReplyW>(impl->Send(request));
        const SQLRETURN result = Result(reply.result);
        if (SQL_SUCCEEDED(result))
        {
            SetVariantOutParam(value, bufferLength, reply.value);
            WriteOut(stringLength, reply.length);
        }
        return result;
    });
}

SQLRETURN QvOdbcShmBackEnd::SetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                                            SQLINTEGER stringLength)
{
    return Answer(*impl, [&]() -> SQLRETURN {
        // Only autocommit is carried; any other attribute throws instead of returning an error
        // code.
        if (attribute != SQL_ATTR_AUTOCOMMIT)
            throw std::logic_error("SetConnectAttrW: unsupported attribute: " + std::to_string(attribute));
        SetConnectAttrRequestW request;
        request.connection = impl->ToServer(connection);
        request.attribute = attribute;
        // The value travels in the pointer argument and must fit 32 bits signed before it goes
        // into the variant.
        request.value = UInt32Variant(CheckedNarrow<int32_t>(static_cast<int64_t>(reinterpret_cast<intptr_t>(value))));
        request.stringLength = stringLength;
        return Result(Read<ResultReply>(impl->Send(request)).result);
    });
}

// Answered with SQL_ERROR without contacting the server.
SQLRETURN QvOdbcShmBackEnd::NumParams(QvOdbcHandle, SQLSMALLINT*)
{
    return SQL_ERROR;
}
} // namespace Quorvelant
