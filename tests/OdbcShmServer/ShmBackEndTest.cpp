// The shared-memory back end against a scripted server: the bytes it sends, what it makes of the replies,
// and how it copes with a server that fails.

#include "OdbcClientLib/QvOdbcShmBackEnd.h"
#include "OdbcClientLib/QvOdbcShmBufferClient.h"
#include "platform/TextConversion.h"
#include "tests/OdbcShmServer/ShmTestServers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace Quorvelant;
using namespace Quorvelant::Testing;

namespace
{
// Runs the action and returns the message of the std::exception it throws, or "(no exception)"
// when it returns normally. The tests compare exact messages, so any change to a back-end error
// text shows up here. An exception not derived from std::exception passes through.
std::string ErrorText(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "(no exception)";
}

// Turns a plain number into an opaque handle, so tests can name server handles such as 2 or 5
// directly and can build values wider than 32 bits.
QvOdbcHandle H(intptr_t value)
{
    return reinterpret_cast<QvOdbcHandle>(value);
}

ByteVector Bytes(std::initializer_list<uint8_t> bytes)
{
    return ByteVector(bytes);
}

// A Fetch reply: rows of (result, values) where each value is (index, indicator, data).
struct Value
{
    uint16_t index;
    // Sent as given, so it may disagree with the size of data, as with indicator 9 against 10 data
    // bytes further down.
    int32_t indicator;
    ByteVector data;
};
using Row = std::pair<uint16_t, std::vector<Value>>;

// Builds the payload in the layout the tests expect the back end to read. Each row has a 2-byte
// result and a 4-byte value count. Each value has a 2-byte column index, a 4-byte indicator, a
// 4-byte data length and then the data, all in host byte order. The trailing bytes go after the
// last row, so tests can add surplus bytes. The whole payload is wrapped with response type 0, the
// ordinary reply type.
ByteVector FetchReply(const std::vector<Row>& rows, const ByteVector& trailing = {})
{
    ByteVector payload;
    // Appends the raw bytes of any object, so each field goes out in host byte order with the
    // width given.
    auto put = [&payload](const void* data, size_t size) {
        payload.insert(payload.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    };
    for (const auto& [result, values] : rows)
    {
        put(&result, 2);
        // This counts the values in the row, not their bytes, so a row of {100, {}} adds only its
        // result and a zero count.
        const uint32_t count = static_cast<uint32_t>(values.size());
        put(&count, 4);
        for (const Value& value : values)
        {
            // The length is always the real size of data. A test that needs a length which
            // disagrees with the data must build the frame by hand, as the malformed-reply test
            // does.
            const uint32_t length = static_cast<uint32_t>(value.data.size());
            put(&value.index, 2);
            put(&value.indicator, 4);
            put(&length, 4);
            put(value.data.data(), value.data.size());
        }
    }
    payload.insert(payload.end(), trailing.begin(), trailing.end());
    return RawReplyFrame(0, payload);
}

// Copies the value in host byte order, the same order FetchReply uses for its own fields.
ByteVector Int32Bytes(int32_t value)
{
    ByteVector bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}
} // namespace

// Each test gets a new back end for the 32-bit architecture. Its servers come from a
// ScriptedServerFactory that shares one Script, so the test can choose the answers and read back
// the requests.
class ShmBackEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scripted server calls respond for each request, and the request is matched on its
        // type only. A reply set for a type serves every later request of that type until it is
        // replaced. A type with no entry gets a frame holding only result 0, which is SQL_SUCCESS,
        // and that is why many calls below succeed without a Reply.
        script->respond = [this](const ByteVector& request) {
            // Reply and respond both touch the map, and tests change replies while the server side
            // is reading them.
            std::lock_guard<std::mutex> lock(repliesMutex);
            auto found = replies.find(TypeOf(request));
            if (found == replies.end())
                return ReplyFrame(uint16_t{0});
            return found->second(request);
        };
        // The 500 millisecond answer timeout bounds how long a test can wait on a server that does
        // not reply.
        backEnd = std::make_unique<QvOdbcShmBackEnd>(
            Architecture32, std::make_unique<ScriptedServerFactory>(script, &servers), std::chrono::milliseconds(500));
    }

    void Reply(RequestType type, ByteVector frame)
    {
        std::lock_guard<std::mutex> lock(repliesMutex);
        // The frame is captured by value, so the same bytes come back however often that type is
        // requested.
        replies[type] = [frame](const ByteVector&) { return frame; };
    }

    void Reply(RequestType type, std::function<ByteVector(const ByteVector&)> respond)
    {
        std::lock_guard<std::mutex> lock(repliesMutex);
        replies[type] = std::move(respond);
    }

    // A statement with server handle 5.
    QvOdbcHandle Statement()
    {
        // Every AllocStmt is answered with handle 5, so two calls to Statement give two statements
        // with the same number, which the inheritance test relies on.
        Reply(RequestType::AllocStmt, ReplyFrame(uint16_t{0}, int32_t{5}));
        QvOdbcHandle statement = nullptr;
        // The statement is allocated on connection handle 2, and the disconnect test later
        // disconnects H(2) to drop it.
        EXPECT_EQ(backEnd->AllocStmt(H(2), &statement), SQL_SUCCESS);
        EXPECT_EQ(statement, H(5));
        return statement;
    }

    ByteVector LastRequest()
    {
        const auto requests = script->Requests();
        // Returns an empty vector when nothing was sent, so a comparison fails plainly instead of
        // reading from an empty list.
        return requests.empty() ? ByteVector() : requests.back();
    }

    // Request counts show whether a call reached the server or was answered from local state.
    size_t RequestCount() { return script->Requests().size(); }

    std::shared_ptr<Script> script = std::make_shared<Script>();
    // The factory fills this with each server it starts.
    std::vector<ScriptedServer*> servers;
    std::mutex repliesMutex;
    std::map<RequestType, std::function<ByteVector(const ByteVector&)>> replies;
    std::unique_ptr<QvOdbcShmBackEnd> backEnd;
};

// Each call's request is compared byte for byte against a fixed encoding. A change to the wire
// layout of any of these calls must change its expectation here too.
TEST_F(ShmBackEndTest, RequestsGoOutByteForByte)
{
    QvOdbcHandle environment = nullptr;
    Reply(RequestType::AllocEnv, ReplyFrame(uint16_t{0}, int32_t{1}));
    EXPECT_EQ(backEnd->AllocEnv(&environment), SQL_SUCCESS);
    EXPECT_EQ(environment, H(1));
    EXPECT_EQ(LastRequest(), Bytes({4, 0, 0, 0, 6, 0, 0, 0}));

    const QvOdbcHandle statement = Statement();
    // No Reply is set for FreeStmt, so the default success frame answers it.
    EXPECT_EQ(backEnd->FreeStmt(statement, SQL_CLOSE), SQL_SUCCESS);
    EXPECT_EQ(LastRequest(), Bytes({10, 0, 0, 0, 10, 0, 0, 0, 5, 0, 0, 0, 0, 0}));

    // Result 100 is SQL_NO_DATA. The empty state, text and length still give the back end a
    // complete reply to decode.
    Reply(RequestType::GetDiagRecW, ReplyFrame(uint16_t{100}, WideSqlState{}, int32_t{0}, Utf16Vector{}, int16_t{0}));
    SQLWCHAR message[1024];
    // Null state, native-error and length pointers are accepted, and only the request bytes are
    // checked.
    EXPECT_EQ(backEnd->GetDiagRecW(SQL_HANDLE_STMT, statement, 1, nullptr, nullptr, message, 1024, nullptr),
              SQL_NO_DATA);
    EXPECT_EQ(LastRequest(), Bytes({14, 0, 0, 0, 28, 0, 0, 0, 3, 0, 5, 0, 0, 0, 1, 0, 0, 4}));

    Reply(RequestType::ErrorW, ReplyFrame(uint16_t{100}, WideSqlState{}, int32_t{0}, Utf16Vector{}, int16_t{0}));
    EXPECT_EQ(backEnd->ErrorW(nullptr, nullptr, statement, nullptr, nullptr, message, 512, nullptr), SQL_NO_DATA);
    EXPECT_EQ(LastRequest(), Bytes({13, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 2}));

    char column[4];
    // 3000000000 is larger than the 32-bit signed maximum 2147483647, so this expectation pins
    // down what the back end sends for a length that does not fit.
    EXPECT_EQ(backEnd->BindCol(statement, 3, SQL_C_CHAR, column, 3000000000, nullptr), SQL_SUCCESS);
    EXPECT_EQ(LastRequest(),
              Bytes({20, 0, 0, 0, 14, 0, 0, 0, 5, 0, 0, 0, 3, 0, 1, 0, 3, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0}));

    // SQL_LOGIN_TIMEOUT with value 30 is an accepted option, and the default reply answers it.
    EXPECT_EQ(backEnd->SetConnectOptionW(H(2), SQL_LOGIN_TIMEOUT, 30), SQL_SUCCESS);
    EXPECT_EQ(LastRequest(), Bytes({30, 0,  0, 0, 31, 0, 0, 0, 2, 0, 0, 0, 103, 0, 2, 0, 0,
                                    0,  30, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0}));

    const SQLWCHAR dsn[] = {'d', 0};
    const SQLWCHAR empty[] = {0};
    // A null user name and an empty password are both encoded alongside the one-character data
    // source name.
    EXPECT_EQ(backEnd->ConnectW(H(2), dsn, nullptr, empty), SQL_SUCCESS);
    EXPECT_EQ(LastRequest(),
              Bytes({26, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 'd', 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
}

// Each call here is either answered from the back end's own state or refused with an exception
// before any request is written. The last check shows that no server was ever started.
TEST_F(ShmBackEndTest, LocalAnswersAndRefusalsStartNoServer)
{
    EXPECT_EQ(backEnd->NumParams(H(5), nullptr), SQL_ERROR);
    EXPECT_EQ(backEnd->DriversW(H(1), SQL_FETCH_FIRST, nullptr, 0, nullptr, nullptr, 0, nullptr), SQL_NO_DATA);
    EXPECT_EQ(backEnd->InstallerErrorW(1, nullptr, nullptr, 0, nullptr), SQL_NO_DATA);
    EXPECT_EQ(backEnd->ConfigDataSourceW(nullptr, 1, nullptr, nullptr), 0);
    // The back end gives a fixed row-size limit for 3 without asking a server, and the test pins
    // its value.
    EXPECT_EQ(backEnd->GetMaxRowSize(3), std::optional<size_t>(16777172));
    // Architecture32 is reported as 0.
    EXPECT_EQ(backEnd->GetArchitecture(), 0);

    // Unsupported options, attributes and parameter kinds raise exceptions that name the function
    // and the refused value, for example 101 for SQL_ACCESS_MODE and 108 for
    // SQL_ATTR_TXN_ISOLATION.
    EXPECT_EQ(ErrorText([&] { backEnd->SetConnectOptionW(H(2), SQL_ACCESS_MODE, 1); }),
              "SQLSetConnectOption: unsupported option: 101");
    EXPECT_EQ(ErrorText([&] { backEnd->SetStmtAttrW(H(5), SQL_ATTR_QUERY_TIMEOUT, nullptr, 0); }),
              "SQLSetStmtAttr: unsupported attribute: 0");
    EXPECT_EQ(ErrorText([&] { backEnd->SetConnectAttrW(H(2), SQL_ATTR_TXN_ISOLATION, nullptr, 0); }),
              "SetConnectAttrW: unsupported attribute: 108");
    EXPECT_EQ(ErrorText([&] {
                  backEnd->BindParameter(H(5), 1, SQL_PARAM_INPUT_OUTPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, nullptr, 0,
                                         nullptr);
              }),
              "Unsupported parameter type for SQLBindParameter: 2");
    // A handle beyond the server's 32 bits is refused before anything is written.
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(intptr_t{1} << 31)); }), "2147483648 is out of range: > 2147483647");
    // Zero servers started proves that every refusal above was decided locally.
    EXPECT_EQ(script->serversStarted, 0);
}

// The server sends four rows in one Fetch reply. The back end keeps them and hands one out per
// Fetch, so four Fetch calls cost a single request.
TEST_F(ShmBackEndTest, OneFetchExchangeServesTheWholeBatch)
{
    const QvOdbcHandle statement = Statement();
    SQLINTEGER id = 0;
    SQLLEN idIndicator = 0;
    char name[8] = {};
    SQLLEN nameIndicator = 0;
    ASSERT_EQ(backEnd->BindCol(statement, 1, SQL_C_LONG, &id, 0, &idIndicator), SQL_SUCCESS);
    ASSERT_EQ(backEnd->BindCol(statement, 2, SQL_C_CHAR, name, sizeof name, &nameIndicator), SQL_SUCCESS);
    // Row one fits its buffers, and row two has a NULL name. Row three has result 1,
    // SQL_SUCCESS_WITH_INFO, with indicator 11 above the 8 bytes sent. Row four's result 100,
    // SQL_NO_DATA, ends the batch.
    Reply(RequestType::Fetch,
          FetchReply({{0, {{1, 4, Int32Bytes(10)}, {2, 2, Bytes({'a', 'b', 0})}}},
                      {0, {{1, 4, Int32Bytes(20)}, {2, SQL_NULL_DATA, {}}}},
                      {1, {{1, 4, Int32Bytes(30)}, {2, 11, Bytes({'l', 'o', 'n', 'g', 'e', 'r', ' ', 0})}}},
                      {100, {}}}));
    const size_t before = RequestCount();
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS);
    EXPECT_EQ(id, 10);
    // The name is copied with its terminator, and the indicator comes from the reply (2), not from
    // the data length (3).
    EXPECT_STREQ(name, "ab");
    EXPECT_EQ(nameIndicator, 2);
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS);
    EXPECT_EQ(id, 20);
    EXPECT_EQ(nameIndicator, SQL_NULL_DATA);
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(id, 30);
    // The 8 bytes fill name[8] exactly, and indicator 11 tells the caller that the full value was
    // longer.
    EXPECT_STREQ(name, "longer ");
    EXPECT_EQ(nameIndicator, 11);
    EXPECT_EQ(backEnd->Fetch(statement), SQL_NO_DATA);
    // All four answers came from a single request.
    EXPECT_EQ(RequestCount(), before + 1);
    // After SQL_NO_DATA nothing is buffered, so the next Fetch goes to the server again.
    Reply(RequestType::Fetch, FetchReply({{100, {}}}));
    EXPECT_EQ(backEnd->Fetch(statement), SQL_NO_DATA);
    EXPECT_EQ(RequestCount(), before + 2);
    EXPECT_EQ(TypeOf(LastRequest()), RequestType::Fetch);
}

// The bound lengths limit what Fetch writes: 4 bytes for guarded and 4 bytes for wide. The server
// sends more than that and reports result 1.
TEST_F(ShmBackEndTest, FetchedDataNeverOverrunsTheBoundBuffer)
{
    const QvOdbcHandle statement = Statement();
    char guarded[8];
    std::memset(guarded, '#', sizeof guarded);
    SQLLEN indicator = 0;
    SQLWCHAR wide[3] = {'x', 'x', 'x'};
    ASSERT_EQ(backEnd->BindCol(statement, 1, SQL_C_CHAR, guarded, 4, &indicator), SQL_SUCCESS);
    ASSERT_EQ(backEnd->BindCol(statement, 2, SQL_C_WCHAR, wide, 4, nullptr), SQL_SUCCESS);
    // Column 1 sends 10 bytes with indicator 9. Column 2 sends three UTF-16 characters and a
    // terminator with indicator 6.
    Reply(RequestType::Fetch, FetchReply({{1,
                                           {{1, 9, Bytes({'o', 'v', 'e', 'r', 'f', 'l', 'o', 'w', 0, 0})},
                                            {2, 6, Bytes({'a', 0, 'b', 0, 'c', 0, 0, 0})}}},
                                          {100, {}}}));
    EXPECT_EQ(backEnd->Fetch(statement), SQL_SUCCESS_WITH_INFO);
    // Cut to the bound length and terminated, the full length reported; nothing past the buffer touched.
    EXPECT_EQ(std::string(guarded, 8), std::string("ove\0####", 8));
    EXPECT_EQ(indicator, 9);
    // The 4 bound bytes hold two SQLWCHARs, 'a' and a terminator. wide[2] keeps its 'x' because it
    // lies beyond the bound length.
    EXPECT_EQ(wide[0], 'a');
    EXPECT_EQ(wide[1], 0);
    EXPECT_EQ(wide[2], 'x');
}

// Each case sends a Fetch reply that does not match the bindings or ends too early. The back end
// is expected to throw instead of writing anywhere.
TEST_F(ShmBackEndTest, MalformedOrUnboundFetchRepliesAreRejected)
{
    const QvOdbcHandle statement = Statement();
    char value[4];
    ASSERT_EQ(backEnd->BindCol(statement, 5, SQL_C_CHAR, value, sizeof value, nullptr), SQL_SUCCESS);

    // Column 3 was never bound, only column 5, and the back end stops at a precondition.
    Reply(RequestType::Fetch, FetchReply({{0, {{3, 1, Bytes({'x', 0})}}}}));
    EXPECT_EQ(ErrorText([&] { backEnd->Fetch(statement); }),
              "Precondition failed at OdbcBridgeCommonLib/QvOdbcTypes.cpp:77");

    // Closing drops whatever the failed Fetch left behind, so the next Fetch sends a new request
    // and reads the new reply.
    backEnd->FreeStmt(statement, SQL_CLOSE);
    // Column 6 lies past the highest bound column, 5, and fails on a bounds-checked vector access.
    Reply(RequestType::Fetch, FetchReply({{0, {{6, 1, Bytes({'x', 0})}}}}));
    EXPECT_EQ(ErrorText([&] { backEnd->Fetch(statement); }), "invalid vector subscript");

    backEnd->FreeStmt(statement, SQL_CLOSE);
    // Two surplus bytes after the final no-data row are rejected, because the whole reply must be
    // consumed.
    Reply(RequestType::Fetch, FetchReply({{100, {}}}, Bytes({0, 0})));
    EXPECT_EQ(ErrorText([&] { backEnd->Fetch(statement); }),
              "Precondition failed at OdbcClientLib/QvOdbcShmBackEnd.cpp:667");

    backEnd->FreeStmt(statement, SQL_CLOSE);
    // One value announcing 4 data bytes with only 2 behind it.
    Reply(RequestType::Fetch, RawReplyFrame(0, Bytes({0, 0, 1, 0, 0, 0, 5, 0, 4, 0, 0, 0, 4, 0, 0, 0, 'a', 'b'})));
    EXPECT_EQ(ErrorText([&] { backEnd->Fetch(statement); }),
              "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:149");
}

// The back end keeps a table of statements with their bindings and their rows fetched ahead. These
// checks show when an entry is dropped.
TEST_F(ShmBackEndTest, StatementTableFollowsFreesAndDisconnects)
{
    const QvOdbcHandle statement = Statement();
    SQLINTEGER value = 0;
    ASSERT_EQ(backEnd->BindCol(statement, 1, SQL_C_LONG, &value, 0, nullptr), SQL_SUCCESS);

    // Closing after two of five rows discards the other three.
    std::vector<Row> five;
    for (int32_t i = 1; i <= 5; ++i)
        five.push_back({0, {{1, 4, Int32Bytes(i)}}});
    five.push_back({100, {}});
    // All five rows arrive in one reply. Two are consumed and three stay buffered.
    Reply(RequestType::Fetch, FetchReply(five));
    backEnd->Fetch(statement);
    backEnd->Fetch(statement);
    EXPECT_EQ(value, 2);
    // SQL_CLOSE discards the three buffered rows.
    EXPECT_EQ(backEnd->FreeStmt(statement, SQL_CLOSE), SQL_SUCCESS);
    const size_t before = RequestCount();
    // With nothing buffered, Fetch asks again. The unchanged reply starts over, so value goes back
    // to 1 after exactly one new request.
    backEnd->Fetch(statement);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(RequestCount(), before + 1);

    // A failed disconnect keeps the connection's statements; a successful one removes them.
    Reply(RequestType::Disconnect, ReplyFrame(uint16_t(SQL_ERROR)));
    // With SQL_ERROR the connection and its statements stay in the table.
    EXPECT_EQ(backEnd->Disconnect(H(2)), SQL_ERROR);
    // This succeeds only because statement 5 is still in the table.
    EXPECT_EQ(backEnd->BindCol(statement, 1, SQL_C_LONG, &value, 0, nullptr), SQL_SUCCESS);
    Reply(RequestType::Disconnect, ReplyFrame(uint16_t{0}));
    // A successful disconnect of H(2) removes the statements allocated on it, including the
    // statement 5 made by Statement.
    EXPECT_EQ(backEnd->Disconnect(H(2)), SQL_SUCCESS);
    // The statement is gone, so BindCol fails at the table lookup.
    EXPECT_EQ(ErrorText([&] { backEnd->BindCol(statement, 1, SQL_C_LONG, &value, 0, nullptr); }),
              "invalid unordered_map<K, T> key");

    // An invalid-handle answer removes the entry whatever the option.
    const QvOdbcHandle second = Statement();
    // SQL_INVALID_HANDLE removes the entry even for SQL_UNBIND, which otherwise only drops
    // bindings.
    Reply(RequestType::FreeStmt, ReplyFrame(uint16_t(SQL_INVALID_HANDLE)));
    EXPECT_EQ(backEnd->FreeStmt(second, SQL_UNBIND), SQL_INVALID_HANDLE);
    EXPECT_EQ(ErrorText([&] { backEnd->BindCol(second, 1, SQL_C_LONG, &value, 0, nullptr); }),
              "invalid unordered_map<K, T> key");

    // A buffer length that does not fit 32 bits unsigned is refused.
    const QvOdbcHandle third = Statement();
    // -1 is below zero, so it cannot be an unsigned 32-bit length.
    EXPECT_EQ(ErrorText([&] { backEnd->BindCol(third, 1, SQL_C_CHAR, &value, -1, nullptr); }),
              "-1 is out of range: < 0");
}

// Input parameters are read from the caller's buffers at execution and sent after the statement
// text as one value block. Output parameters come back in a value block of the reply and are
// written to their bound buffers.
TEST_F(ShmBackEndTest, InputParametersTravelAsValueBlocks)
{
    const QvOdbcHandle statement = Statement();
    SQLWCHAR text[50] = {'a', 'b', 'c', 0};
    // SQL_NTS makes the back end measure the text up to its terminator.
    SQLLEN textIndicator = SQL_NTS;
    SQLINTEGER nullValue = 0;
    // SQL_NULL_DATA sends a NULL whatever nullValue holds.
    SQLLEN nullIndicator = SQL_NULL_DATA;
    SQLINTEGER output = 0;
    SQLLEN outputIndicator = 0;
    char unterminated[8] = {'x', 'y', 0};
    ASSERT_EQ(backEnd->BindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 50, 0, text, 100,
                                     &textIndicator),
              SQL_SUCCESS);
    ASSERT_EQ(backEnd->BindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, &nullValue, 0,
                                     &nullIndicator),
              SQL_SUCCESS);
    // The output parameter is filled from the reply after execution.
    ASSERT_EQ(backEnd->BindParameter(statement, 3, SQL_PARAM_OUTPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, &output, 0,
                                     &outputIndicator),
              SQL_SUCCESS);
    // Bound without a length/indicator: taken as a terminated text, never read through a null pointer.
    ASSERT_EQ(backEnd->BindParameter(statement, 4, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 8, 0, unterminated,
                                     sizeof unterminated, nullptr),
              SQL_SUCCESS);
    // A number bound with buffer length 0 and no indicator still travels whole.
    SQLINTEGER number = 9;
    ASSERT_EQ(
        backEnd->BindParameter(statement, 5, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &number, 0, nullptr),
        SQL_SUCCESS);

    // The reply carries result 0 and then a value block that carries 77 for the output parameter.
    ByteVector outputBlock = Bytes({1, 0, 0, 0, 3, 0, 4, 0, 0, 0, 4, 0, 0, 0});
    const ByteVector outputValue = Int32Bytes(77);
    outputBlock.insert(outputBlock.end(), outputValue.begin(), outputValue.end());
    ByteVector payload = Bytes({0, 0});
    payload.insert(payload.end(), outputBlock.begin(), outputBlock.end());
    Reply(RequestType::ExecDirectW, RawReplyFrame(0, payload));

    SQLWCHAR sql[] = {'s', 0};
    // Bound buffers and indicators are read at this point, not at binding, so the checks further
    // down can change them after binding.
    ASSERT_EQ(backEnd->ExecDirectW(statement, sql, SQL_NTS), SQL_SUCCESS);
    // Both 77 and its indicator 4 come from the reply's value block.
    EXPECT_EQ(output, 77);
    EXPECT_EQ(outputIndicator, 4);

    const ByteVector request = LastRequest();
    // Length, type, statement, text {s, 0}, then the value block.
    const ByteVector block(request.begin() + 4 + 4 + 4 + 4 + 4, request.end());
    EXPECT_EQ(block, Bytes({4, 0, 0,   0,   1,    0,    6,    0,    0, 0, 8, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0,
                            0, 0, 2,   0,   0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 0, 2,   0, 0,   0, 3,   0,
                            0, 0, 'x', 'y', 0,    5,    0,    4,    0, 0, 0, 4, 0, 0, 0,   9, 0,   0, 0}));

    // A buffer length below the text cuts the data, not the indicator.
    ASSERT_EQ(backEnd->BindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 50, 0, text, 6,
                                     &textIndicator),
              SQL_SUCCESS);
    // Resetting the parameters drops all bindings, so after the next binding the request carries
    // only parameter 1.
    ASSERT_EQ(backEnd->FreeStmt(statement, SQL_RESET_PARAMS), SQL_SUCCESS);
    // A buffer length of 6 bytes holds three UTF-16 characters, so 'a', 'b' and 'c' are sent
    // without the terminator while the indicator still says SQL_NTS.
    ASSERT_EQ(backEnd->BindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 50, 0, text, 6,
                                     &textIndicator),
              SQL_SUCCESS);
    // Result 0 with an empty value block, so nothing is written back.
    Reply(RequestType::ExecDirectW, RawReplyFrame(0, Bytes({0, 0, 0, 0, 0, 0})));
    ASSERT_EQ(backEnd->ExecDirectW(statement, sql, SQL_NTS), SQL_SUCCESS);
    const ByteVector cut = LastRequest();
    // Skips the same 20 bytes of header and statement text as the first execution.
    EXPECT_EQ(ByteVector(cut.begin() + 20, cut.end()),
              Bytes({1, 0, 0, 0, 1, 0, 6, 0, 0, 0, 6, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0}));

    // Lengths the wire cannot carry are refused before anything is sent.
    textIndicator = SQL_DATA_AT_EXEC;
    const size_t before = RequestCount();
    // The indicator is read at execution, so it is the value changed after binding that is refused
    // here, before any request.
    EXPECT_EQ(ErrorText([&] { backEnd->ExecDirectW(statement, sql, SQL_NTS); }),
              "SQLBindParameter: SQL_DATA_AT_EXEC not supported");
    // A negative length that is none of the special values is refused as well.
    textIndicator = -7;
    EXPECT_EQ(ErrorText([&] { backEnd->ExecDirectW(statement, sql, SQL_NTS); }),
              "SQLBindParameter: unsupported length: -7");
    EXPECT_EQ(RequestCount(), before);

    // A reply without its value block is malformed.
    textIndicator = SQL_NTS;
    // The reply has only its result and no block, so the reader runs out of bytes.
    Reply(RequestType::ExecDirectW, RawReplyFrame(0, Bytes({0, 0})));
    EXPECT_EQ(ErrorText([&] { backEnd->ExecDirectW(statement, sql, SQL_NTS); }),
              "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:149");
}

// Replies are checked against the sizes the caller gave before anything is copied, and the rules
// for writing outputs differ from call to call.
TEST_F(ShmBackEndTest, RepliesAreCheckedAgainstTheCallersBuffers)
{
    const QvOdbcHandle statement = Statement();
    // GetInfo writes nothing on failure; GetDiagField writes whatever the result.
    QvOdbcVariant text;
    text.type = QvOdbcVariant::WideChars;
    text.wideChars = {'P', 'G', 0};
    // The reply carries a text but result SQL_ERROR. GetInfoW must leave info and length as they
    // were.
    Reply(RequestType::GetInfoW, ReplyFrame(uint16_t(SQL_ERROR), text, int16_t{4}));
    SQLWCHAR info[8] = {'u', 'u', 'u', 0};
    SQLSMALLINT length = -9;
    EXPECT_EQ(backEnd->GetInfoW(H(2), SQL_DBMS_NAME, info, sizeof info, &length), SQL_ERROR);
    EXPECT_EQ(info[0], 'u');
    EXPECT_EQ(length, -9);
    // The same reply for GetDiagFieldW writes 'P' and length 4 despite SQL_ERROR.
    Reply(RequestType::GetDiagFieldW, ReplyFrame(uint16_t(SQL_ERROR), text, int16_t{4}));
    EXPECT_EQ(backEnd->GetDiagFieldW(SQL_HANDLE_STMT, statement, 1, SQL_DIAG_SQLSTATE, info, sizeof info, &length),
              SQL_ERROR);
    EXPECT_EQ(info[0], 'P');
    EXPECT_EQ(length, 4);

    // Values larger than the buffer, out of their type's range, or of no known type.
    Reply(RequestType::GetInfoW, ReplyFrame(uint16_t{0}, text, int16_t{4}));
    // "PG" and its terminator need 6 bytes, more than the 5 given.
    EXPECT_EQ(ErrorText([&] { backEnd->GetInfoW(H(2), SQL_DBMS_NAME, info, 5, &length); }),
              "Precondition failed at OdbcClientLib/QvOdbcShmBackEnd.cpp:111");
    QvOdbcVariant bytes;
    bytes.type = QvOdbcVariant::Bytes;
    bytes.bytes = {'a', 'b', 0};
    Reply(RequestType::GetInfoA, ReplyFrame(uint16_t{0}, bytes, int16_t{2}));
    char narrow[3];
    // 'a', 'b' and the terminator need 3 bytes, so a 2-byte buffer fails and a 3-byte buffer
    // succeeds.
    EXPECT_EQ(ErrorText([&] { backEnd->GetInfoA(H(2), SQL_DBMS_NAME, narrow, 2, &length); }),
              "Precondition failed at OdbcClientLib/QvOdbcShmBackEnd.cpp:120");
    EXPECT_EQ(backEnd->GetInfoA(H(2), SQL_DBMS_NAME, narrow, 3, &length), SQL_SUCCESS);
    EXPECT_STREQ(narrow, "ab");
    QvOdbcVariant small;
    small.type = QvOdbcVariant::Int16;
    // 40000 does not fit a 16-bit signed value, whose limit is 32767.
    small.integer = 40000;
    Reply(RequestType::GetInfoA, ReplyFrame(uint16_t{0}, small, int16_t{2}));
    EXPECT_EQ(ErrorText([&] { backEnd->GetInfoA(H(2), SQL_TXN_CAPABLE, narrow, 0, &length); }),
              "40000 is out of range: > 32767");
    QvOdbcVariant unknown;
    // Variant type 7 is none of the types the back end handles.
    unknown.type = 7;
    Reply(RequestType::GetInfoA, ReplyFrame(uint16_t{0}, unknown, int16_t{2}));
    EXPECT_EQ(ErrorText([&] { backEnd->GetInfoA(H(2), SQL_TXN_CAPABLE, narrow, 0, &length); }),
              "SetVariantOutParam: unexepcted value type: 7");

    // Texts longer than the caller's buffer.
    Reply(RequestType::ErrorW, ReplyFrame(uint16_t{0}, WideSqlState{'4', '2', 'S', '0', '2', 0}, int32_t{7},
                                          Utf16Vector{'n', 'o', 0}, int16_t{2}));
    SQLWCHAR state[6];
    SQLWCHAR message[2];
    // message holds 2 characters, but "no" and its terminator need 3.
    EXPECT_EQ(ErrorText([&] { backEnd->ErrorW(nullptr, H(2), nullptr, state, nullptr, message, 2, nullptr); }),
              "Precondition failed at OdbcClientLib/QvOdbcShmBackEnd.cpp:75");
    Reply(RequestType::DescribeColA, ReplyFrame(uint16_t{0}, ByteVector{'i', 'd', 0}, int16_t{2}, int16_t{4},
                                                uint64_t{10}, int16_t{0}, int16_t{1}));
    SQLCHAR name[2];
    // name holds 2 bytes, but "id" and its terminator need 3.
    EXPECT_EQ(
        ErrorText([&] { backEnd->DescribeColA(statement, 1, name, 2, nullptr, nullptr, nullptr, nullptr, nullptr); }),
        "Precondition failed at OdbcClientLib/QvOdbcShmBackEnd.cpp:88");
    // Byte lengths of ColAttributesW are halved, a negative one taken as unsigned.
    EXPECT_EQ(ErrorText([&] {
                  // -2 read as an unsigned 64-bit value is 18446744073709551614. Halved, that is
                  // 9223372036854775807, which is far above the 16-bit limit 32767.
                  backEnd->ColAttributesW(statement, 1, SQL_COLUMN_DISPLAY_SIZE, nullptr, -2, nullptr, nullptr);
              }),
              "9223372036854775807 is out of range: > 32767");
}

// Response type 2 is unknown and type 1 is a server error. Frames whose length or payload is wrong
// fail in the reader.
TEST_F(ShmBackEndTest, ReplyFramesOfTheWrongShapeFail)
{
    Reply(RequestType::FreeEnv, RawReplyFrame(2, {}));
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(1)); }), "Unexpected response type: 2");
    // Type 1 makes the client throw ServerException, whose message is empty for a payload of four
    // zero bytes.
    Reply(RequestType::FreeEnv, RawReplyFrame(1, Bytes({0, 0, 0, 0})));
    try
    {
        backEnd->FreeEnv(H(1));
        FAIL() << "no server error";
    }
    catch (const SharedMemoryBufferClient::ServerException& error)
    {
        EXPECT_STREQ(error.what(), "");
    }
    // A server error leaves the channel usable.
    Reply(RequestType::FreeEnv, ReplyFrame(uint16_t{0}));
    // After the server error the next call on the same channel works.
    EXPECT_EQ(backEnd->FreeEnv(H(1)), SQL_SUCCESS);

    // The frame's first three bytes hold 16777213 in little-endian order, followed by a zero byte.
    // The reader refuses it at a different precondition from the short-data ones.
    const uint32_t tooLong = 16777216 - 3;
    Reply(RequestType::FreeEnv, ByteVector{static_cast<uint8_t>(tooLong), static_cast<uint8_t>(tooLong >> 8),
                                           static_cast<uint8_t>(tooLong >> 16), 0});
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(1)); }),
              "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:182");
    // The leading bytes give 3, but no bytes follow them.
    Reply(RequestType::FreeEnv, ByteVector{3, 0, 0, 0});
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(1)); }),
              "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:149");
    // Every reply carries at least its result.
    Reply(RequestType::FreeEnv, RawReplyFrame(0, {}));
    // A type-0 frame with an empty payload has no result to read.
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(1)); }),
              "Precondition failed at OdbcBridgeCommonLib/BufferView.cpp:149");
}

// ConnectW has to send the password, but the shared view must not keep it afterwards.
TEST_F(ShmBackEndTest, TheConnectPasswordDoesNotStayInTheChannel)
{
    const SQLWCHAR password[] = {'S', 'e', 'c', 'r', '3', 't', 0};
    const SQLWCHAR dsn[] = {'d', 0};
    ASSERT_EQ(backEnd->ConnectW(H(2), dsn, dsn, password), SQL_SUCCESS);
    // The server saw it...
    const ByteVector request = LastRequest();
    const ByteVector secret = Bytes({'S', 0, 'e', 0, 'c', 0, 'r', 0, '3', 0, 't', 0});
    // The script keeps its own record of each request, so the password can be found there.
    EXPECT_NE(std::search(request.begin(), request.end(), secret.begin(), secret.end()), request.end());
    // ...but nothing of it is left in the shared view.
    std::shared_ptr<ShmChannel> channel;
    {
        // lastChannel is set on the server side, so it is read under the script's mutex.
        std::lock_guard<std::mutex> lock(script->mutex);
        channel = script->lastChannel;
    }
    const uint8_t* view = channel->View();
    // The first 4096 bytes of the view are searched for the UTF-16 password.
    EXPECT_EQ(std::search(view, view + 4096, secret.begin(), secret.end()), view + 4096);
}

// After a server dies, the handles it issued are marked failed and answered locally. The next
// allocation starts a new server.
TEST_F(ShmBackEndTest, ALostServerFailsItsHandlesCallsAndIsReplaced)
{
    Reply(RequestType::AllocEnv, ReplyFrame(uint16_t{0}, int32_t{1}));
    QvOdbcHandle environment = nullptr;
    ASSERT_EQ(backEnd->AllocEnv(&environment), SQL_SUCCESS);
    ASSERT_EQ(environment, H(1));

    // The server dies while the request waits: the call fails as on a broken connection.
    script->dieOn = static_cast<int>(RequestType::AllocConnect);
    QvOdbcHandle connection = nullptr;
    // dieOn makes the scripted server end when it receives an AllocConnect request, and the call
    // then returns SQL_ERROR.
    EXPECT_EQ(backEnd->AllocConnect(environment, &connection), SQL_ERROR);
    // Every later call on the failed handles must leave this count unchanged.
    const size_t sent = script->Requests().size();

    // Its handles answer every later call without a request, cleanup included, with one diagnostic.
    const std::string text = "Lost the connection to the ODBC helper: the helper server ended.";
    SQLCHAR state[6] = {};
    SQLINTEGER native = -1;
    SQLCHAR message[200] = {};
    SQLSMALLINT length = 0;
    // The loss is diagnostic record 1, with state 08S01 and native error 0.
    EXPECT_EQ(backEnd->GetDiagRecA(SQL_HANDLE_ENV, environment, 1, state, &native, message, sizeof message, &length),
              SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(state), "08S01");
    EXPECT_EQ(native, 0);
    EXPECT_EQ(reinterpret_cast<char*>(message), text);
    EXPECT_EQ(length, static_cast<SQLSMALLINT>(text.size()));
    // Only one record exists.
    EXPECT_EQ(backEnd->GetDiagRecA(SQL_HANDLE_ENV, environment, 2, state, &native, message, sizeof message, &length),
              SQL_NO_DATA);
    SQLWCHAR wide[10] = {};
    // A 10-character buffer takes 9 characters and a terminator, so the message is cut and
    // SQL_SUCCESS_WITH_INFO is returned.
    EXPECT_EQ(backEnd->GetDiagRecW(SQL_HANDLE_ENV, environment, 1, nullptr, nullptr, wide, 10, &length),
              SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(Platform::SqlWToUtf8(wide), text.substr(0, 9));
    // SQLError hands the diagnostic out once per failure.
    EXPECT_EQ(backEnd->ErrorA(environment, nullptr, nullptr, state, &native, message, sizeof message, &length),
              SQL_SUCCESS);
    // The first ErrorA already handed the record out, so this call finds nothing.
    EXPECT_EQ(backEnd->ErrorA(environment, nullptr, nullptr, state, &native, message, sizeof message, &length),
              SQL_NO_DATA);
    // FreeEnv on a failed handle fails again, and that new failure gives ErrorA a fresh record.
    EXPECT_EQ(backEnd->FreeEnv(environment), SQL_ERROR);
    EXPECT_EQ(backEnd->ErrorA(environment, nullptr, nullptr, state, &native, message, sizeof message, &length),
              SQL_SUCCESS);
    EXPECT_EQ(script->Requests().size(), sent);

    // A new server serves new handles; the numbers it reuses do not revive the old ones.
    QvOdbcHandle again = nullptr;
    // This starts the second server. It answers handle 1 again, yet the caller gets a different
    // handle, so the failed one stays distinct.
    EXPECT_EQ(backEnd->AllocEnv(&again), SQL_SUCCESS);
    EXPECT_EQ(script->serversStarted, 2);
    EXPECT_NE(again, environment);
    Reply(RequestType::FreeEnv, ReplyFrame(uint16_t{0}));
    EXPECT_EQ(backEnd->FreeEnv(again), SQL_SUCCESS);
    // The old handle stays failed even after the new server's handle was freed. A shifted value of
    // 7 << 32, which is 30064771072, is refused as above 2147483647.
    EXPECT_EQ(backEnd->FreeEnv(environment), SQL_ERROR);
    // A value that no server ever issued is still out of the server's range.
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(intptr_t{7} << 32)); }), "30064771072 is out of range: > 2147483647");
}

// A connect that failed, and the helper goes while its diagnostic is asked for: the loss is the diagnostic.
TEST_F(ShmBackEndTest, AServerLostWhileAskedForADiagnosticLeavesTheLossAsTheDiagnostic)
{
    // For both ErrorA and GetDiagRecA the server dies on that very request. The back end answers
    // it with the loss, SQL_SUCCESS and state 08S01.
    Reply(RequestType::AllocEnv, ReplyFrame(uint16_t{0}, int32_t{1}));
    const std::string text = "08S01 Lost the connection to the ODBC helper: the helper server ended.";
    for (const RequestType asked : {RequestType::ErrorA, RequestType::GetDiagRecA})
    {
        QvOdbcHandle environment = nullptr;
        // Each pass allocates anew. In the second pass this starts the replacement server, which
        // gives two servers in total.
        ASSERT_EQ(backEnd->AllocEnv(&environment), SQL_SUCCESS);
        script->dieOn = static_cast<int>(asked);
        SQLCHAR state[6] = {};
        SQLCHAR message[200] = {};
        const SQLRETURN answer =
            asked == RequestType::ErrorA
                ? backEnd->ErrorA(environment, nullptr, nullptr, state, nullptr, message, sizeof message, nullptr)
                : backEnd->GetDiagRecA(SQL_HANDLE_ENV, environment, 1, state, nullptr, message, sizeof message,
                                       nullptr);
        EXPECT_EQ(answer, SQL_SUCCESS);
        EXPECT_EQ(reinterpret_cast<char*>(state) + std::string(" ") + reinterpret_cast<char*>(message), text);
    }
    EXPECT_EQ(script->serversStarted, 2);
}

// A back end of its own, with its own factory and script, built without a timeout argument.
TEST_F(ShmBackEndTest, AServerThatDiedBetweenRequestsIsReplacedBeforeTheNextRegistration)
{
    std::vector<ScriptedServer*> started;
    auto own = std::make_shared<Script>();
    QvOdbcShmBackEnd local(Architecture32, std::make_unique<ScriptedServerFactory>(own, &started));
    // The first call starts a server and registers this thread's channel.
    EXPECT_EQ(local.FreeEnv(H(1)), SQL_SUCCESS);
    ASSERT_EQ(started.size(), 1u);
    // The server is killed between requests, so the back end can only learn of the loss on the
    // next request.
    started[0]->Kill();
    // Another thread's first request registers with a new server at once; the old server's handles stay
    // failed even though the request was written before the loss was known.
    own->respond = [](const ByteVector&) { return ReplyFrame(uint16_t{0}, int32_t{1}); };
    // From now on every request gets result 0 and value 1.
    std::thread other([&] {
        // H(1) was issued by the killed server, so it fails, and this happens on a thread that had
        // no channel yet.
        EXPECT_EQ(local.FreeEnv(H(1)), SQL_ERROR);
        QvOdbcHandle environment = nullptr;
        EXPECT_EQ(local.AllocEnv(&environment), SQL_SUCCESS);
    });
    other.join();
    // The new thread's registration went to a second server.
    EXPECT_EQ(own->serversStarted, 2);
}

namespace
{
// A helper killed in its first moments: gone before it answers anything, or gone right after it answered the
// registration with a thread that has already ended.
class ShortLivedServer : public IShmServer
{
public:
    // With answers false, the lifeline stops at once, so the back end sees the server end before
    // any answer. Otherwise the server opens the management channel and, on its own thread, waits
    // for one request. It answers with result 0 and the id of a thread that has already ended,
    // then stops its lifeline.
    ShortLivedServer(const std::wstring& managementChannelName, bool answers)
    {
        if (!answers)
        {
            lifeline.Stop();
            return;
        }
        management = ShmChannel::Open(managementChannelName, ShmChannel::ManagementChannelSize);
        thread = std::thread([this] {
            uint32_t endedThread = 0;
            // The inner thread is joined before its id is used, so the id always names a thread
            // that no longer runs.
            std::thread([&endedThread] { endedThread = Platform::CurrentThreadId(); }).join();
            management->RequestEvent().Wait({}, std::nullopt);
            // The answer is written straight into the view before the response event is posted, so
            // the reader finds it complete.
            const ByteVector answer = ReplyFrame(uint32_t{0}, endedThread);
            std::memcpy(management->View(), answer.data(), answer.size());
            management->ResponseEvent().Post();
            // Stopping after the answer leaves the back end with a registration and a server that
            // has ended.
            lifeline.Stop();
        });
    }
    ~ShortLivedServer() override
    {
        // Joins the answering thread when one was started.
        if (thread.joinable())
            thread.join();
    }
    // The back end waits on this handle to learn that the server has ended.
    std::vector<int> GetWaitHandles() override { return {lifeline.Handle()}; }

private:
    Lifeline lifeline;
    std::unique_ptr<ShmChannel> management;
    std::thread thread;
};

// Counts each Create and hands the name to make, which may throw to stand for a helper that cannot
// start.
class ServerFactory : public IShmServerFactory
{
public:
    using Make = std::function<std::unique_ptr<IShmServer>(const std::wstring&)>;
    explicit ServerFactory(Make make) : make(std::move(make)) {}
    bool IsAvailable(Architecture) override { return true; }
    std::unique_ptr<IShmServer> Create(Architecture, const std::wstring& name) override
    {
        ++created;
        return make(name);
    }
    std::atomic<int> created{0};

private:
    Make make;
};

// Reads diagnostic record 1 and returns state and message joined by a space. Any result other than
// SQL_SUCCESS gives "(none)", so a cut or missing diagnostic shows up as a mismatch.
std::string DiagnosticOf(IQvOdbcBackEnd& backEnd, QvOdbcHandle handle)
{
    SQLCHAR state[6] = {};
    SQLCHAR message[300] = {};
    if (backEnd.GetDiagRecA(SQL_HANDLE_DBC, handle, 1, state, nullptr, message, sizeof message, nullptr) != SQL_SUCCESS)
        return "(none)";
    return reinterpret_cast<char*>(state) + std::string(" ") + reinterpret_cast<char*>(message);
}
} // namespace

// A helper that cannot start or is gone at once fails the allocations that needed it the way a lost one fails
// calls: with handles that say why. The next allocation tries a new helper.
TEST(ShmBackEndStartTest, AHelperThatCannotStartOrEndsAtOnceFailsTheAllocationsWithTheReason)
{
    // The script answers every request with result 0 and value 1.
    const std::string ended = "08S01 Lost the connection to the ODBC helper: the helper server ended.";
    auto script = std::make_shared<Script>();
    script->respond = [](const ByteVector&) { return ReplyFrame(uint16_t{0}, int32_t{1}); };
    const auto scripted = [script](const std::wstring& name) { return std::make_unique<ScriptedServer>(name, script); };
    // Each case gives how the helper fails and how it is made. It also gives which request ends a
    // scripted server, the expected AllocEnv result, and the diagnostic both failed handles must
    // report. No Fetch is sent here, so dieOn Fetch ends nothing.
    const struct
    {
        const char* how;
        ServerFactory::Make make;
        RequestType dieOn;
        SQLRETURN environmentResult;
        std::string diagnostic;
    } cases[] = {
        {"cannot start",
         [](const std::wstring&) -> std::unique_ptr<IShmServer> {
             throw std::runtime_error("/opt/yvd/QvOdbcShmServer32 was not found");
         },
         RequestType::Fetch, SQL_ERROR,
         "08S01 Cannot start the ODBC helper: /opt/yvd/QvOdbcShmServer32 was not found."},
        {"gone before it answers",
         [](const std::wstring& name) { return std::make_unique<ShortLivedServer>(name, false); }, RequestType::Fetch,
         SQL_ERROR, ended},
        {"gone after it answered",
         [](const std::wstring& name) { return std::make_unique<ShortLivedServer>(name, true); }, RequestType::Fetch,
         SQL_ERROR, ended},
        {"gone on the environment", scripted, RequestType::AllocEnv, SQL_ERROR, ended},
        {"gone on the connection", scripted, RequestType::AllocConnect, SQL_SUCCESS, ended},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        script->dieOn = static_cast<int>(c.dieOn);
        auto factory = std::make_unique<ServerFactory>(c.make);
        ServerFactory& made = *factory;
        // With a 60-second timeout, a failure seen in this test comes from the factory's error or
        // from the helper's end, not from the answer timeout.
        QvOdbcShmBackEnd backEnd(Architecture32, std::move(factory), std::chrono::milliseconds(60000));
        QvOdbcHandle environment = nullptr;
        // Even when AllocEnv fails, it hands out a handle that carries the reason.
        EXPECT_EQ(backEnd.AllocEnv(&environment), c.environmentResult);
        ASSERT_NE(environment, nullptr);
        QvOdbcHandle connection = nullptr;
        // AllocConnect fails in every case, either because the environment has already failed or
        // because the server dies on this request.
        EXPECT_EQ(backEnd.AllocConnect(environment, &connection), SQL_ERROR);
        ASSERT_NE(connection, nullptr);
        EXPECT_EQ(DiagnosticOf(backEnd, connection), c.diagnostic);
        // An environment that succeeded has no diagnostic of its own, so it is checked only when
        // it failed.
        if (c.environmentResult == SQL_ERROR)
        {
            EXPECT_EQ(DiagnosticOf(backEnd, environment), c.diagnostic);
        }
        // Freeing a failed handle fails without reaching a server.
        EXPECT_EQ(backEnd.FreeConnect(connection), SQL_ERROR);

        QvOdbcHandle again = nullptr;
        // The next allocation asks the factory for a second helper and gets a handle different
        // from the failed one.
        backEnd.AllocEnv(&again);
        EXPECT_EQ(made.created, 2);
        EXPECT_NE(again, environment);
    }
}

// The script's registration answer is refused first with error 5 and then with variant index 3.
// Each failed registration is tried again on the next call, with the same server.
TEST_F(ShmBackEndTest, RegistrationFailuresAreReportedAndRetried)
{
    script->registration = {1, 5};
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(1)); }), "Server failed to create thread: 5");
    script->registration = {3, 0};
    EXPECT_EQ(ErrorText([&] { backEnd->FreeEnv(H(1)); }), "Invalid index 3 for variant of size 2");
    script->registration = {0, 0};
    EXPECT_EQ(backEnd->FreeEnv(H(1)), SQL_SUCCESS);
    // Three registration attempts were made, one per call.
    EXPECT_EQ(script->registrations, 3);
    // The channel stays registered for the thread's later requests.
    EXPECT_EQ(backEnd->FreeEnv(H(1)), SQL_SUCCESS);
    EXPECT_EQ(script->registrations, 3);
    EXPECT_EQ(script->serversStarted, 1);
}

TEST_F(ShmBackEndTest, EachThreadHasItsOwnChannelOnlyOnceItCalls)
{
    // This thread registers on its first call.
    ASSERT_EQ(backEnd->FreeEnv(H(1)), SQL_SUCCESS);
    // A thread that makes no call registers nothing.
    std::thread idle([] {});
    idle.join();
    EXPECT_EQ(script->registrations, 1);
    // The worker registers a channel of its own on its first call, with the same server.
    std::thread worker([&] { EXPECT_EQ(backEnd->FreeEnv(H(1)), SQL_SUCCESS); });
    worker.join();
    EXPECT_EQ(script->registrations, 2);
    EXPECT_EQ(script->serversStarted, 1);
}

// Each back end in the process makes channels of its own. If their names clashed, one script would
// see both requests.
TEST(ShmBackEndNamesTest, BackEndsOfOneProcessUseDistinctChannels)
{
    auto first = std::make_shared<Script>();
    auto second = std::make_shared<Script>();
    QvOdbcShmBackEnd one(Architecture32, std::make_unique<ScriptedServerFactory>(first));
    QvOdbcShmBackEnd two(Architecture32, std::make_unique<ScriptedServerFactory>(second));
    EXPECT_EQ(one.FreeEnv(H(1)), SQL_SUCCESS);
    EXPECT_EQ(two.FreeEnv(H(1)), SQL_SUCCESS);
    EXPECT_EQ(first->Requests().size(), 1u);
    EXPECT_EQ(second->Requests().size(), 1u);
}

TEST(ShmBackEndHungServerTest, AServerThatNeverAnswersFailsTheRegistrationAndIsReplaced)
{
    auto script = std::make_shared<Script>();
    // A server that takes its channel but never answers.
    class SilentServer : public IShmServer
    {
    public:
        // The lifeline of this server never stops, so only the 200 millisecond answer timeout ends
        // the wait.
        std::vector<int> GetWaitHandles() override { return {lifeline.Handle()}; }
        Lifeline lifeline;
    };
    class SilentFactory : public IShmServerFactory
    {
    public:
        bool IsAvailable(Architecture) override { return true; }
        std::unique_ptr<IShmServer> Create(Architecture, const std::wstring&) override
        {
            ++created;
            return std::make_unique<SilentServer>();
        }
        std::atomic<int> created{0};
    };
    auto factory = std::make_unique<SilentFactory>();
    SilentFactory& silent = *factory;
    QvOdbcShmBackEnd backEnd(Architecture32, std::move(factory), std::chrono::milliseconds(200));
    // Both attempts fail the same way, and each one starts a new server.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        QvOdbcHandle environment = nullptr;
        EXPECT_EQ(backEnd.AllocEnv(&environment), SQL_ERROR);
        SQLCHAR message[200] = {};
        // The result is not checked here, but the message must name the 200 millisecond limit.
        backEnd.GetDiagRecA(SQL_HANDLE_ENV, environment, 1, nullptr, nullptr, message, sizeof message, nullptr);
        EXPECT_EQ(reinterpret_cast<char*>(message),
                  std::string("Lost the connection to the ODBC helper: the helper server did not answer within 200 "
                              "milliseconds."));
    }
    EXPECT_EQ(silent.created, 2);
}

// Rows buffered from one result must be dropped when MoreResults or a new execution starts
// another.
TEST_F(ShmBackEndTest, RowsFetchedAheadNeverFollowANewResult)
{
    const QvOdbcHandle statement = Statement();
    SQLINTEGER value = 0;
    ASSERT_EQ(backEnd->BindCol(statement, 1, SQL_C_LONG, &value, 0, nullptr), SQL_SUCCESS);
    const ByteVector threeRows = FetchReply(
        {{0, {{1, 4, Int32Bytes(1)}}}, {0, {{1, 4, Int32Bytes(2)}}}, {0, {{1, 4, Int32Bytes(3)}}}, {100, {}}});
    const ByteVector nextResult = FetchReply({{0, {{1, 4, Int32Bytes(7)}}}, {100, {}}});
    SQLWCHAR sql[] = {'s', 0};
    // The ExecDirectW reply is a result with an empty value block.
    Reply(RequestType::ExecDirectW, RawReplyFrame(0, Bytes({0, 0, 0, 0, 0, 0})));

    // After a next result set...
    Reply(RequestType::Fetch, threeRows);
    // Takes row 1, and rows 2 and 3 stay buffered.
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS);
    Reply(RequestType::Fetch, nextResult);
    // No MoreResults reply is set, so the default success answers it. The buffered rows are
    // dropped, and the next Fetch reads nextResult.
    EXPECT_EQ(backEnd->MoreResults(statement), SQL_SUCCESS);
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS);
    EXPECT_EQ(value, 7);

    // ...and after a new execution, the next row comes from the server.
    Reply(RequestType::Fetch, threeRows);
    // Closing and fetching fills the buffer from threeRows again, leaving rows 2 and 3 buffered
    // before the execution.
    backEnd->FreeStmt(statement, SQL_CLOSE);
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS);
    EXPECT_EQ(value, 1);
    Reply(RequestType::Fetch, nextResult);
    // The execution drops rows 2 and 3, so the next Fetch gets 7 from the server.
    ASSERT_EQ(backEnd->ExecDirectW(statement, sql, SQL_NTS), SQL_SUCCESS);
    ASSERT_EQ(backEnd->Fetch(statement), SQL_SUCCESS);
    EXPECT_EQ(value, 7);
}

TEST_F(ShmBackEndTest, ANewStatementNeverInheritsTheBindingsOfAnOldOneOfTheSameNumber)
{
    // A restarted server numbers its statements from the start again.
    const QvOdbcHandle old = Statement();
    SQLINTEGER value = 0;
    ASSERT_EQ(backEnd->BindCol(old, 1, SQL_C_LONG, &value, 0, nullptr), SQL_SUCCESS);
    // The second statement also gets number 5, but its bindings start empty. The reply's column 1
    // has no binding, so Fetch throws and the old statement's variable stays 0.
    const QvOdbcHandle fresh = Statement();
    Reply(RequestType::Fetch, FetchReply({{0, {{1, 4, Int32Bytes(5)}}}, {100, {}}}));
    EXPECT_EQ(ErrorText([&] { backEnd->Fetch(fresh); }), "invalid vector subscript");
    EXPECT_EQ(value, 0);
}

// SharedNamesWith counts the shared names containing this process id between underscores. Zero
// means both sides have already removed them.
TEST(ShmBackEndNamesTest, NamesAreGoneOnceBothSidesHoldTheChannels)
{
    auto script = std::make_shared<Script>();
    QvOdbcShmBackEnd backEnd(Architecture32, std::make_unique<ScriptedServerFactory>(script));
    // The first call returns only after the server answered the registration on both channels.
    ASSERT_EQ(backEnd.FreeEnv(H(1)), SQL_SUCCESS);
    // Counts the names carrying this process's id framed by underscores.
    EXPECT_EQ(SharedNamesWith("_" + std::to_string(::getpid()) + "_"), 0u);
}

TEST(ShmBackEndNamesTest, AStartRemovesTheNamesThatAKilledCreatorLeft)
{
    // A creator that made its channel and is then killed before any helper took it.
    const std::string stale = LeaveNamesOfAKilledCreator();
    // A channel of a running creator stays.
    const std::wstring liveName = L"QvOdbcShmThreadEvent_" + std::to_wstring(::getpid()) + L"_0_0";
    // Created with this process's own id, so its creator is alive.
    const auto live = ShmChannel::Create(liveName, ShmChannel::ManagementChannelSize);

    auto script = std::make_shared<Script>();
    // Starting the back end sweeps away the names left by ended processes.
    QvOdbcShmBackEnd backEnd(Architecture32, std::make_unique<ScriptedServerFactory>(script));
    ASSERT_EQ(backEnd.FreeEnv(H(1)), SQL_SUCCESS);
    EXPECT_EQ(SharedNamesWith(stale), 0u);
    // All three names of the live channel remain.
    EXPECT_EQ(SharedNamesWith(Platform::WideToUtf8(liveName)), 3u);
}

// Only the names that the bridge makes go: its channels' names, then the objects' suffixes, a semaphore's
// entry with "sem.".
TEST(ShmBackEndNamesTest, OnlyTheNamesThatTheBridgeMakesAreRemoved)
{
    // A forked child that exits at once and is reaped gives the id of an ended process for the
    // names below.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    // Removed are management mappings and semaphore events with one number field, and thread
    // mappings and response semaphores with two number fields. Kept are extra suffixes, extra,
    // missing or zero-led fields, a 21-digit field, a space, a mapping with "sem.", events without
    // "sem.", and a process id with a leading zero.
    const std::string management = "ThreadManagementChannel_" + ended;
    const std::string thread = "QvOdbcShmThreadEvent_" + ended;
    const struct
    {
        std::string name;
        bool removed;
    } cases[] = {
        {"sem." + management + "_123_RequestEvent", true},
        {"sem." + management + "_123_ResponseEvent", true},
        {management + "_123_Mapping", true},
        {management + "_0_Mapping", true},
        {"sem." + thread + "_123_45_ResponseEvent", true},
        {thread + "_123_45_Mapping", true},
        {management + "_123_Mapping.keep", false},
        {management + "_123_Mapping_extra", false},
        {management + "_123_extra_Mapping", false},
        {management + "_123 _Mapping", false},
        {management + "_123_RequestEvent", false},
        {"sem." + management + "_123_Mapping", false},
        {management + "_0123_Mapping", false},
        {management + "__Mapping", false},
        {management + "_123_45_Mapping", false},
        {management + "_123456789012345678901_Mapping", false},
        {"ThreadManagementChannel_0" + ended + "_123_Mapping", false},
        {thread + "_123_Mapping", false},
        {thread + "_123_45_6_Mapping", false},
        {thread + "_123_45_RequestEvent", false},
    };
    // Each case becomes a one-byte file under /dev/shm.
    for (const auto& c : cases)
        std::ofstream("/dev/shm/" + c.name) << "x";

    // Called directly, with no back end.
    QvOdbcShmBackEnd::RemoveChannelsOfEndedProcesses();

    for (const auto& c : cases)
    {
        std::error_code error;
        EXPECT_EQ(std::filesystem::exists("/dev/shm/" + c.name, error), !c.removed) << c.name;
        // Removes whatever is left so later runs start clean. Failures go into the error code and
        // are ignored.
        std::filesystem::remove("/dev/shm/" + c.name, error);
    }
}
