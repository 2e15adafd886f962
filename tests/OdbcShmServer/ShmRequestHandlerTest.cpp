// The helper server's request handling over a mock back end: handle numbers, server-side bindings, batched
// fetches, value blocks, the password's removal from the shared view and the requests it refuses.

#include "OdbcShmServer/ShmRequestHandler.h"
#include "tests/OdbcClientLib/MockQvOdbcBackEnd.h"
#include "tests/OdbcShmServer/ShmTestServers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Quorvelant;
using namespace Quorvelant::Testing;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Invoke;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::SetArgPointee;
using ::testing::StrictMock;

namespace
{
// Turns a number into an opaque handle so the mock's expectations can name back-end handles such
// as 101; the tests never dereference them.
QvOdbcHandle H(intptr_t value)
{
    return reinterpret_cast<QvOdbcHandle>(value);
}

// The reply of one request: its kind and its payload.
struct Served
{
    // Zero for an ordinary reply; the tests read kind 1 as a server error whose payload is a
    // message string.
    uint32_t kind = 0;
    ByteVector payload;

    BufferView Reader() const { return BufferView::ForReading(payload.data(), payload.size()); }
    // Meaningful only for a reply of kind 1, whose payload starts with the error text.
    std::string ErrorText() const { return Reader().ReadString(); }
};
} // namespace

class ShmRequestHandlerTest : public ::testing::Test
{
protected:
    template <typename Request>
    Served Serve(const Request& request, const std::function<void(BufferView&)>& append = nullptr,
                 size_t viewSize = 4096)
    {
        // The view is filled with a non-zero byte so that nothing passes by relying on zeroed
        // memory; the size lets tests shrink the channel.
        view.assign(viewSize, 0xCC);
        WriteRequestFrame(BufferView(view.data(), view.size()), request, append);
        // The handler writes its reply over the request in the same view, as a length prefix
        // followed by the kind and payload.
        handler.Serve(view.data(), static_cast<uint32_t>(view.size()));
        BufferView reply = BufferView::ForReading(view.data(), view.size()).ReadLengthPrefixed();
        Served served;
        served.kind = reply.Read<uint32_t>();
        served.payload = reply.ReadRemaining();
        return served;
    }

    // Environment 1, connection 2 and statement 3 on the server, over back-end handles 101, 102, 103.
    void OpenStatement()
    {
        // Every back-end handle is handed out once, so a later expectation on 102 or 103 shows
        // which server handle reached the back end.
        EXPECT_CALL(backEnd, AllocEnv(_)).WillOnce(DoAll(SetArgPointee<0>(H(101)), Return(SQL_SUCCESS)));
        EXPECT_CALL(backEnd, AllocConnect(H(101), _)).WillOnce(DoAll(SetArgPointee<1>(H(102)), Return(SQL_SUCCESS)));
        EXPECT_CALL(backEnd, AllocStmt(H(102), _)).WillOnce(DoAll(SetArgPointee<1>(H(103)), Return(SQL_SUCCESS)));
        EXPECT_EQ(ReadReply<HandleReply>(Serve(AllocEnvRequest()).Reader()).handle, 1);
        AllocConnectRequest connect;
        connect.environment = 1;
        EXPECT_EQ(ReadReply<HandleReply>(Serve(connect).Reader()).handle, 2);
        AllocStmtRequest statement;
        statement.connection = 2;
        EXPECT_EQ(ReadReply<HandleReply>(Serve(statement).Reader()).handle, 3);
    }

    // A strict mock fails on any unexpected call, which lets tests show that a refused request
    // never reached the back end.
    StrictMock<MockQvOdbcBackEnd> backEnd;
    ShmRequestHandler handler{backEnd, ShmChannel::ThreadChannelSize};
    ByteVector view;
};

TEST_F(ShmRequestHandlerTest, UnknownHandlesAnswerInvalidHandleWithoutReachingTheBackEnd)
{
    FreeStmtRequest drop;
    drop.statement = 42;
    drop.option = SQL_DROP;
    const Served reply = Serve(drop);
    // An unknown handle gets an ordinary reply of kind 0 carrying SQL_INVALID_HANDLE, not a server
    // error.
    EXPECT_EQ(reply.kind, 0u);
    EXPECT_EQ(static_cast<SQLRETURN>(ReadReply<ResultReply>(reply.Reader()).result), SQL_INVALID_HANDLE);

    // Every field of the row is there all the same.
    ErrorRequestW error;
    // Statement 9 was never allocated, yet the reply still has all its fields.
    error.statement = 9;
    error.bufferLength = 100;
    const auto diagnostic = ReadReply<DiagnosticReplyW>(Serve(error).Reader());
    EXPECT_EQ(static_cast<SQLRETURN>(diagnostic.result), SQL_INVALID_HANDLE);
    EXPECT_TRUE(diagnostic.message.empty());
}

TEST_F(ShmRequestHandlerTest, HandlesAreNumberedAndForgottenWhenFreed)
{
    OpenStatement();
    EXPECT_CALL(backEnd, FreeStmt(H(103), SQL_DROP)).WillOnce(Return(SQL_SUCCESS));
    FreeStmtRequest drop;
    drop.statement = 3;
    drop.option = SQL_DROP;
    EXPECT_EQ(ReadReply<ResultReply>(Serve(drop).Reader()).result, SQL_SUCCESS);
    // The same drop a second time finds statement 3 forgotten and does not reach the back end.
    EXPECT_EQ(static_cast<SQLRETURN>(ReadReply<ResultReply>(Serve(drop).Reader()).result), SQL_INVALID_HANDLE);

    // A disconnect takes the connection's statements with it.
    EXPECT_CALL(backEnd, AllocStmt(H(102), _)).WillOnce(DoAll(SetArgPointee<1>(H(104)), Return(SQL_SUCCESS)));
    AllocStmtRequest statement;
    statement.connection = 2;
    // The new statement gets number 4; the freed 3 is not reused.
    EXPECT_EQ(ReadReply<HandleReply>(Serve(statement).Reader()).handle, 4);
    EXPECT_CALL(backEnd, Disconnect(H(102))).WillOnce(Return(SQL_SUCCESS));
    DisconnectRequest disconnect;
    disconnect.connection = 2;
    Serve(disconnect);
    FetchRequest fetch;
    fetch.statement = 4;
    // The fetch reply starts with the result; the strict mock proves that statement 4 went with
    // its connection.
    EXPECT_EQ(static_cast<SQLRETURN>(Serve(fetch).Reader().Read<uint16_t>()), SQL_INVALID_HANDLE);
}

TEST_F(ShmRequestHandlerTest, FetchPacksRowsUntilInformationEndOrSpace)
{
    OpenStatement();
    SQLPOINTER buffer = nullptr;
    SQLLEN* indicator = nullptr;
    // Keeps the server's own buffer and indicator so the fake fetch can write rows where the
    // handler will read them.
    EXPECT_CALL(backEnd, BindCol(H(103), 1, SQL_C_CHAR, _, 8, _))
        .WillOnce(DoAll(SaveArg<3>(&buffer), SaveArg<5>(&indicator), Return(SQL_SUCCESS)));
    BindColRequest bind;
    bind.statement = 3;
    bind.column = 1;
    bind.cType = SQL_C_CHAR;
    bind.buffer = BoundBufferInfo{1, SQL_C_CHAR, 8};
    ASSERT_EQ(ReadReply<ResultReply>(Serve(bind).Reader()).result, SQL_SUCCESS);

    int row = 0;
    // Each fake fetch writes "rowN" with its length as indicator; the truncated one writes
    // "truncat", which with its terminator fills all 8 bytes, and reports 12 bytes.
    auto fetchRow = [&](SQLRETURN result) {
        return [&, result](QvOdbcHandle) {
            ++row;
            const std::string text = result == SQL_SUCCESS_WITH_INFO ? "truncat" : "row" + std::to_string(row);
            std::memcpy(buffer, text.c_str(), text.size() + 1);
            *indicator = result == SQL_SUCCESS_WITH_INFO ? 12 : static_cast<SQLLEN>(text.size());
            return result;
        };
    };
    EXPECT_CALL(backEnd, Fetch(H(103)))
        .WillOnce(Invoke(fetchRow(SQL_SUCCESS)))
        .WillOnce(Invoke(fetchRow(SQL_SUCCESS)))
        .WillOnce(Invoke(fetchRow(SQL_SUCCESS_WITH_INFO)));
    FetchRequest fetch;
    fetch.statement = 3;
    // One request returns all three rows, and the batch stops after the row with information.
    const Served batch = Serve(fetch);
    BufferView rows = batch.Reader();
    // A row with information is the last of its batch, so its diagnostics are still the statement's.
    std::vector<std::string> texts;
    std::vector<SQLRETURN> results;
    // Each row is a 16-bit result, a 32-bit count of values, then the value entries.
    while (rows.Left() > 0)
    {
        results.push_back(static_cast<SQLRETURN>(rows.Read<uint16_t>()));
        ASSERT_EQ(rows.Read<uint32_t>(), 1u);
        const ValueEntry value = ReadValueEntry(rows);
        EXPECT_EQ(value.index, 1);
        texts.emplace_back(reinterpret_cast<const char*>(value.data), value.length);
        if (results.back() == SQL_SUCCESS_WITH_INFO)
        {
            EXPECT_EQ(value.indicator, 12);
        }
    }
    EXPECT_EQ(results, (std::vector<SQLRETURN>{SQL_SUCCESS, SQL_SUCCESS, SQL_SUCCESS_WITH_INFO}));
    // The values carry the terminator: indicator 4 gives 5 bytes, and the truncated row, indicator
    // 12, gives the whole 8-byte buffer.
    EXPECT_EQ(texts, (std::vector<std::string>{std::string("row1\0", 5), std::string("row2\0", 5),
                                               std::string("truncat\0", 8)}));

    // In a small view only the rows that surely fit are fetched: none is lost on the way.
    EXPECT_CALL(backEnd, Fetch(H(103))).Times(3).WillRepeatedly(Invoke(fetchRow(SQL_SUCCESS)));
    // Each row takes 21 bytes of the 86 after the header, but a fourth could take 24.
    const Served smallBatch = Serve(fetch, nullptr, 8 + 86);
    BufferView small = smallBatch.Reader();
    int count = 0;
    while (small.Left() > 0)
    {
        small.Read<uint16_t>();
        small.Read<uint32_t>();
        ReadValueEntry(small);
        ++count;
    }
    EXPECT_EQ(count, 3);

    // A row that could never fit is refused before anything is fetched.
    EXPECT_CALL(backEnd, BindCol(H(103), 1, SQL_C_CHAR, _, 100, _)).WillOnce(Return(SQL_SUCCESS));
    bind.buffer.bufferLength = 100;
    ASSERT_EQ(ReadReply<ResultReply>(Serve(bind).Reader()).result, SQL_SUCCESS);
    // With a 100-byte buffer the worst row needs 6 + 10 + 100 = 116 bytes, more than the 100-byte
    // view, and no Fetch is expected on the mock.
    const Served refused = Serve(fetch, nullptr, 100);
    EXPECT_EQ(refused.kind, 1u);
    EXPECT_EQ(refused.ErrorText(), "A row of 116 bytes does not fit the channel");
}

TEST_F(ShmRequestHandlerTest, AFetchBatchStaysWithinItsBudgetNotTheWholeChannel)
{
    OpenStatement();
    // Rows of up to 100,016 bytes on the wire.
    constexpr SQLLEN Capacity = 100000;
    // Six bytes of result and value count plus a ten-byte entry header, then the bound capacity.
    constexpr uint64_t LargestRow = 6 + 10 + Capacity;
    EXPECT_CALL(backEnd, BindCol(H(103), 1, SQL_C_BINARY, _, Capacity, _)).WillOnce(Return(SQL_SUCCESS));
    BindColRequest bind;
    bind.statement = 3;
    bind.column = 1;
    bind.cType = SQL_C_BINARY;
    bind.buffer = BoundBufferInfo{1, SQL_C_BINARY, static_cast<int32_t>(Capacity)};
    ASSERT_EQ(ReadReply<ResultReply>(Serve(bind).Reader()).result, SQL_SUCCESS);
    // Fetch never ends the rows, so only the batch budget can end the batch.
    EXPECT_CALL(backEnd, Fetch(H(103))).WillRepeatedly(Return(SQL_SUCCESS));
    FetchRequest fetch;
    fetch.statement = 3;
    const Served batch = Serve(fetch, nullptr, ShmChannel::ThreadChannelSize);
    ASSERT_EQ(batch.kind, 0u) << batch.ErrorText();
    // Filled up to the budget (less than one more row short of it), far from the channel's size.
    EXPECT_LE(batch.payload.size(), ShmRequestHandler::FetchBatchBytes);
    EXPECT_GE(batch.payload.size() + LargestRow, ShmRequestHandler::FetchBatchBytes);
}

TEST_F(ShmRequestHandlerTest, ParametersLiveInServerBuffers)
{
    OpenStatement();
    SQLPOINTER input = nullptr;
    SQLLEN* inputIndicator = nullptr;
    SQLPOINTER output = nullptr;
    SQLLEN* outputIndicator = nullptr;
    // The input has an 8-byte buffer; the output binding sends 0 as its length, yet the back end
    // sees 4, the size of an SQL_C_LONG.
    EXPECT_CALL(backEnd, BindParameter(H(103), 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 8, 0, _, 8, _))
        .WillOnce(DoAll(SaveArg<7>(&input), SaveArg<9>(&inputIndicator), Return(SQL_SUCCESS)));
    EXPECT_CALL(backEnd, BindParameter(H(103), 2, SQL_PARAM_OUTPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, _, 4, _))
        .WillOnce(DoAll(SaveArg<7>(&output), SaveArg<9>(&outputIndicator), Return(SQL_SUCCESS)));
    BindParameterRequest in;
    in.statement = 3;
    in.number = 1;
    in.ioType = SQL_PARAM_INPUT;
    in.cType = SQL_C_CHAR;
    in.sqlType = SQL_VARCHAR;
    in.columnSize = 8;
    in.buffer = BoundBufferInfo{1, SQL_C_CHAR, 8};
    ASSERT_EQ(ReadReply<ResultReply>(Serve(in).Reader()).result, SQL_SUCCESS);
    BindParameterRequest out = in;
    out.number = 2;
    out.ioType = SQL_PARAM_OUTPUT;
    out.cType = SQL_C_LONG;
    out.sqlType = SQL_INTEGER;
    out.columnSize = 0;
    out.buffer = BoundBufferInfo{2, SQL_C_LONG, 0};
    ASSERT_EQ(ReadReply<ResultReply>(Serve(out).Reader()).result, SQL_SUCCESS);

    // The text length is 4 because the terminator sent with "CALL" is not counted.
    EXPECT_CALL(backEnd, ExecDirectA(H(103), _, 4)).WillOnce(Invoke([&](QvOdbcHandle, SQLCHAR* text, SQLINTEGER) {
        EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), "CALL");
        EXPECT_EQ(std::string(static_cast<char*>(input)), "abc");
        // An indicator beyond the data that arrived is cut to it.
        EXPECT_EQ(*inputIndicator, 4);
        const SQLINTEGER result = 42;
        std::memcpy(output, &result, sizeof result);
        *outputIndicator = 4;
        return SQL_SUCCESS;
    }));
    ExecDirectRequestA exec;
    exec.statement = 3;
    exec.text = ByteVector{'C', 'A', 'L', 'L', 0};
    const uint8_t abc[] = {'a', 'b', 'c', 0};
    const Served executed = Serve(exec, [&](BufferView& frame) {
        const ValueEntry values[] = {{1, 9, abc, 4}};
        WriteValueBlock(frame, values);
    });
    BufferView reply = executed.Reader();
    // After the result, one value comes back: parameter 2 with the 42 the back end wrote.
    EXPECT_EQ(reply.Read<uint16_t>(), SQL_SUCCESS);
    ASSERT_EQ(reply.Read<uint32_t>(), 1u);
    const ValueEntry result = ReadValueEntry(reply);
    EXPECT_EQ(result.index, 2);
    EXPECT_EQ(result.indicator, 4);
    ASSERT_EQ(result.length, 4u);
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(result.data), 42);

    // A value longer than its buffer, or for a number bound for output, is refused and nothing runs.
    const uint8_t nine[9] = {'1', '2', '3', '4', '5', '6', '7', '8', 0};
    // The handler rejects this value because 9 bytes exceed the 8-byte buffer; ExecDirectA was
    // expected only once, so it is not called again.
    const Served tooLong = Serve(exec, [&](BufferView& frame) {
        const ValueEntry values[] = {{1, 8, nine, 9}};
        WriteValueBlock(frame, values);
    });
    EXPECT_EQ(tooLong.kind, 1u);
    EXPECT_EQ(tooLong.ErrorText(), "The value of parameter 1 has 9 bytes, its buffer 8");
    const Served notInput = Serve(exec, [&](BufferView& frame) {
        // Parameter 2 is an output, so a value sent for it is refused before execution.
        const ValueEntry values[] = {{2, 4, abc, 4}};
        WriteValueBlock(frame, values);
    });
    EXPECT_EQ(notInput.ErrorText(), "Parameter 2 is not bound for input");
}

TEST_F(ShmRequestHandlerTest, ThePasswordIsWipedFromTheViewBeforeTheConnect)
{
    OpenStatement();
    const Utf16Vector password = {'S', 'e', 'c', 'r', '3', 't', 0};
    EXPECT_CALL(backEnd, ConnectW(H(102), _, _, _))
        .WillOnce(Invoke([&](QvOdbcHandle, const SQLWCHAR* dataSource, const SQLWCHAR* user, const SQLWCHAR* secret) {
            EXPECT_EQ(Utf16Vector(dataSource, dataSource + 3), (Utf16Vector{'p', 'g', 0}));
            // No user was sent, so the back end receives a null pointer rather than an empty
            // string.
            EXPECT_EQ(user, nullptr);
            EXPECT_EQ(Utf16Vector(secret, secret + 7), password);
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(password.data());
            // Searches the shared view for the 12 bytes of "Secr3t" in UTF-16, without the
            // terminator, while the connect is running; none may be left.
            EXPECT_EQ(std::search(view.begin(), view.end(), bytes, bytes + 12), view.end());
            return SQL_SUCCESS;
        }));
    ConnectRequestW connect;
    connect.connection = 2;
    connect.dataSource = {'p', 'g', 0};
    connect.password = password;
    EXPECT_EQ(ReadReply<ResultReply>(Serve(connect).Reader()).result, SQL_SUCCESS);
}

TEST_F(ShmRequestHandlerTest, ValuesGoInTheVariantOfTheirKind)
{
    OpenStatement();
    // An 8-byte buffer holds four wide characters, "Pos" and the terminator; the driver reports
    // the full length of 20 with SQL_SUCCESS_WITH_INFO.
    EXPECT_CALL(backEnd, GetInfoW(H(102), SQL_DBMS_NAME, _, 8, _))
        .WillOnce(Invoke([](QvOdbcHandle, SQLUSMALLINT, SQLPOINTER value, SQLSMALLINT, SQLSMALLINT* length) {
            const SQLWCHAR cut[] = {'P', 'o', 's', 0};
            std::memcpy(value, cut, sizeof cut);
            *length = 20;
            return SQL_SUCCESS_WITH_INFO;
        }));
    GetInfoRequestW name;
    name.connection = 2;
    name.infoType = SQL_DBMS_NAME;
    name.bufferLength = 8;
    const auto text = ReadReply<VariantReply>(Serve(name).Reader());
    EXPECT_EQ(text.value.type, static_cast<uint32_t>(QvOdbcVariant::WideChars));
    EXPECT_EQ(text.value.wideChars, (Utf16Vector{'P', 'o', 's', 0}));
    // The reported length is passed on unchanged, so the client can see that the text was cut.
    EXPECT_EQ(text.length, 20);

    EXPECT_CALL(backEnd, GetInfoA(H(102), SQL_MAX_COLUMN_NAME_LEN, _, _, _))
        .WillOnce(Invoke([](QvOdbcHandle, SQLUSMALLINT, SQLPOINTER value, SQLSMALLINT, SQLSMALLINT*) {
            const SQLUSMALLINT largest = 63;
            std::memcpy(value, &largest, sizeof largest);
            return SQL_SUCCESS;
        }));
    GetInfoRequestA small;
    small.connection = 2;
    small.infoType = SQL_MAX_COLUMN_NAME_LEN;
    const auto number = ReadReply<VariantReply>(Serve(small).Reader());
    // SQL_MAX_COLUMN_NAME_LEN is an SQLUSMALLINT under ODBC, so the value comes back as a 16-bit
    // integer.
    EXPECT_EQ(number.value.type, static_cast<uint32_t>(QvOdbcVariant::Int16));
    EXPECT_EQ(number.value.integer, 63);

    // Handles of the server's driver manager never leave it.
    GetInfoRequestA handle;
    handle.connection = 2;
    // SQL_DRIVER_HDBC would return a handle from the server's driver manager, so the handler
    // refuses it with an error.
    handle.infoType = SQL_DRIVER_HDBC;
    EXPECT_EQ(Serve(handle).ErrorText(), "Information type 3 is not served");
}

TEST_F(ShmRequestHandlerTest, RequestsOutsideTheProtocolAreAnsweredWithServerErrors)
{
    view.assign(64, 0);
    const uint8_t unknown[] = {4, 0, 0, 0, 11, 0, 0, 0};
    std::memcpy(view.data(), unknown, sizeof unknown);
    handler.Serve(view.data(), static_cast<uint32_t>(view.size()));
    BufferView reply = BufferView::ForReading(view.data(), view.size()).ReadLengthPrefixed();
    // Kind 1: a request type the handler does not know gets a server error, not a result code.
    EXPECT_EQ(reply.Read<uint32_t>(), 1u);
    EXPECT_EQ(reply.ReadString(), "Unknown request type: 11");

    // Attribute values are numbers; an attribute that would make the driver read an address is refused.
    SetConnectAttrRequestW attribute;
    attribute.connection = 2;
    // SQL_ATTR_TRACEFILE takes a string pointer under ODBC, so its number is refused rather than
    // passed to the driver.
    attribute.attribute = SQL_ATTR_TRACEFILE;
    EXPECT_EQ(Serve(attribute).ErrorText(), "Connection attribute 105 is not served");

    // A frame cut short.
    GetInfoRequestA truncated;
    view.assign(4096, 0);
    WriteRequestFrame(BufferView(view.data(), view.size()), truncated);
    // Overwriting the first byte of the written frame leaves a request that cannot be read in
    // full.
    view[0] = 6;
    handler.Serve(view.data(), static_cast<uint32_t>(view.size()));
    BufferView cut = BufferView::ForReading(view.data(), view.size()).ReadLengthPrefixed();
    EXPECT_EQ(cut.Read<uint32_t>(), 1u);
    // A failed reading precondition in BufferView becomes an error reply naming where it failed,
    // instead of ending the helper.
    EXPECT_EQ(cut.ReadString(), "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:149");
}
