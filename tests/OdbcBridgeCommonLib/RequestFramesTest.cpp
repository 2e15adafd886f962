/*
 * Checks the exact bytes of request and reply frames by writing them into a 4096-byte scratch
 * vector and comparing whole frames, single bytes or the length prefix. Each frame opens with a
 * four-byte little-endian count of the bytes that follow it. The helpers cut the scratch vector to
 * that count plus four, so trailing zeros never reach a comparison. Requests are built by
 * WriteRequestFrame, replies by WriteFields inside a LengthPrefixedBufferView, and the last test
 * reads a reply back with ReadReply from offset 8. The expected vectors fix the field widths:
 * handles and counts take four bytes, SQLSMALLINT values two, row counts eight.
 */
#include "OdbcBridgeCommonLib/QvOdbcRequests.h"

#include <sqlext.h>

#include <gtest/gtest.h>

using namespace Quorvelant;

namespace
{
// Reads the length back from the start of the written buffer and keeps only prefix plus payload,
// so the result is the frame as it would be sent.
template <typename Request>
ByteVector Frame(const Request& request)
{
    ByteVector bytes(4096);
    WriteRequestFrame(BufferView(bytes.data(), bytes.size()), request);
    BufferView view = BufferView::ForReading(bytes.data(), bytes.size());
    bytes.resize(4 + view.Read<uint32_t>());
    return bytes;
}

// Rebuilds the prefix byte by byte as a little-endian number, so a wrong byte order fails here as
// well as a wrong count.
template <typename Request>
uint32_t LengthField(const Request& request)
{
    const ByteVector bytes = Frame(request);
    return static_cast<uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
}

// Writes a four-byte zero and then the reply's fields under a prefix that Close fills in.
// ResultReply{0} comes out as 10 bytes with prefix 6, so Written() includes the four prefix bytes
// while the stored length leaves them out.
template <typename Reply>
ByteVector ReplyFrame(const Reply& reply)
{
    ByteVector bytes(4096);
    LengthPrefixedBufferView frame(BufferView(bytes.data(), bytes.size()));
    frame.Write<uint32_t>(0);
    WriteFields(frame, reply.Fields());
    const uint64_t written = frame.Written();
    frame.Close();
    bytes.resize(written);
    return bytes;
}
} // namespace

TEST(RequestFramesTest, ExamplesMatchByteForByte)
{
    FreeStmtRequest drop;
    drop.statement = 5;
    drop.option = SQL_DROP;
    // Ten payload bytes: a four-byte 0x0A, statement 5 in four bytes, then SQL_DROP (1) in two.
    EXPECT_EQ(Frame(drop), (ByteVector{0x0A, 0, 0, 0, 0x0A, 0, 0, 0, 5, 0, 0, 0, 1, 0}));
    // After the zero word, result 0 takes two bytes: 4 + 4 + 2 = 10 in all.
    EXPECT_EQ(ReplyFrame(ResultReply{0}), (ByteVector{6, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    GetDiagRecRequestW diag;
    diag.handleType = SQL_HANDLE_STMT;
    diag.handle = 5;
    diag.recordNumber = 1;
    diag.bufferLength = 1024;
    // 14 = 4 + 2 (handle type 3) + 4 (handle 5) + 2 (record 1) + 2 (buffer length 1024,
    // little-endian 0x00 0x04).
    EXPECT_EQ(Frame(diag), (ByteVector{0x0E, 0, 0, 0, 0x1C, 0, 0, 0, 3, 0, 5, 0, 0, 0, 1, 0, 0, 4}));

    RowCountReply rows;
    rows.rowCount = 7;
    // The row count takes eight bytes after the two-byte result, giving prefix 14.
    EXPECT_EQ(ReplyFrame(rows), (ByteVector{0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));

    // AllocEnv carries nothing but its four leading bytes.
    EXPECT_EQ(Frame(AllocEnvRequest()), (ByteVector{4, 0, 0, 0, 6, 0, 0, 0}));
    HandleReply environment;
    environment.handle = 1;
    // Six bytes of fields follow the prefix and the zero word.
    EXPECT_EQ(ReplyFrame(environment).size(), 4u + 4u + 6u);

    // SQLSTATE and the error reply carry the 16-bit pattern of a negative result.
    DiagnosticReplyA error;
    error.result = static_cast<uint16_t>(SQL_ERROR);
    // Offset 8 is the first byte after the prefix and the zero word, so bytes 8 and 9 are the
    // two-byte result.
    EXPECT_EQ(ReplyFrame(error)[8], 0xFF);
    EXPECT_EQ(ReplyFrame(error)[9], 0xFF);

    ErrorRequestW statementError;
    statementError.statement = 9;
    statementError.bufferLength = 512;
    // An unset handle travels as a single 0 byte, a set one as 1 followed by its four bytes; 512
    // ends the frame as 0x00 0x02. 4 + 1 + 1 + 5 + 2 = 13.
    EXPECT_EQ(Frame(statementError), (ByteVector{13, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 9, 0, 0, 0, 0, 2}));

    BindColRequest bind;
    bind.statement = 2;
    bind.column = 3;
    bind.cType = SQL_C_CHAR;
    bind.buffer = BoundBufferInfo{3, SQL_C_CHAR, 2147483647};
    // The buffer info goes out as 3 (two bytes), 2147483647 (FF FF FF 7F) and SQL_C_CHAR (1, two
    // bytes), after statement, column and C type: 20 bytes.
    EXPECT_EQ(Frame(bind),
              (ByteVector{20, 0, 0, 0, 14, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1, 0, 3, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0}));

    SetStmtAttrRequestW metadataId;
    metadataId.statement = 1;
    metadataId.attribute = SQL_ATTR_METADATA_ID;
    metadataId.value.integer = 1;
    const ByteVector attr = Frame(metadataId);
    // 40 = four prefix bytes + the 36 that LengthFieldsOfEveryFixedRequest expects for this
    // request.
    ASSERT_EQ(attr.size(), 40u);
    // Only the twenty bytes from offset 16 are compared: a four-byte 2, the integer 1 in four
    // bytes, then zeros.
    EXPECT_EQ(ByteVector(attr.begin() + 16, attr.begin() + 36),
              (ByteVector{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RequestFramesTest, LengthFieldsOfEveryFixedRequest)
{
    // With no handle set: four leading bytes, three one-byte markers and a two-byte buffer length
    // make 9.
    EXPECT_EQ(LengthField(ErrorRequestA()), 9u);
    EXPECT_EQ(LengthField(GetInfoRequestW()), 12u);
    EXPECT_EQ(LengthField(FreeEnvRequest()), 8u);
    EXPECT_EQ(LengthField(FreeConnectRequest()), 8u);
    // The smallest frame here: nothing beyond the four leading bytes.
    EXPECT_EQ(LengthField(AllocEnvRequest()), 4u);
    EXPECT_EQ(LengthField(AllocConnectRequest()), 8u);
    EXPECT_EQ(LengthField(DisconnectRequest()), 8u);
    EXPECT_EQ(LengthField(FreeStmtRequest()), 10u);
    EXPECT_EQ(LengthField(DataSourcesRequestW()), 14u);
    EXPECT_EQ(LengthField(AllocStmtRequest()), 8u);
    EXPECT_EQ(LengthField(BindColRequest()), 20u);
    EXPECT_EQ(LengthField(RowCountRequest()), 8u);
    EXPECT_EQ(LengthField(MoreResultsRequest()), 8u);
    EXPECT_EQ(LengthField(CancelRequest()), 8u);
    EXPECT_EQ(LengthField(NumResultColsRequest()), 8u);
    EXPECT_EQ(LengthField(DescribeParamRequest()), 10u);
    EXPECT_EQ(LengthField(ColAttributesRequestW()), 14u);
    EXPECT_EQ(LengthField(DescribeColRequestA()), 12u);
    EXPECT_EQ(LengthField(DescribeColRequestW()), 12u);
    EXPECT_EQ(LengthField(GetDiagRecRequestA()), 14u);
    EXPECT_EQ(LengthField(GetDiagFieldRequestW()), 16u);
    EXPECT_EQ(LengthField(SetConnectOptionRequestW()), 30u);
    EXPECT_EQ(LengthField(SetStmtAttrRequestW()), 36u);
    EXPECT_EQ(LengthField(BindParameterRequest()), 34u);
    EXPECT_EQ(LengthField(EndTranRequest()), 12u);
    EXPECT_EQ(LengthField(GetConnectAttrRequestW()), 16u);
    EXPECT_EQ(LengthField(SetConnectAttrRequestW()), 36u);
    EXPECT_EQ(LengthField(FetchRequest()), 8u);
    ErrorRequestA all;
    all.environment = 1;
    all.connection = 2;
    all.statement = 3;
    // Each set handle adds four bytes after its marker: 9 + 3 × 4 = 21.
    EXPECT_EQ(LengthField(all), 21u);
}

TEST(RequestFramesTest, TextRequestsGrowWithTheirUnits)
{
    const SQLWCHAR dsn[] = {'p', 'g', 0};
    const SQLWCHAR empty[] = {0};
    ConnectRequestW connect;
    // With SQL_NTS the units are counted up to the terminator, and the terminator is kept: 'p',
    // 'g', 0 make 3 units.
    connect.dataSource = StringArgToVectorW(dsn, SQL_NTS);
    connect.user = StringArgToVectorW(nullptr, SQL_NTS);
    connect.password = StringArgToVectorW(empty, SQL_NTS);
    const ByteVector frame = Frame(connect);
    // 20 fixed bytes plus four UTF-16 units of two bytes: three from the data source and one from
    // the password.
    EXPECT_EQ(LengthField(connect), 20u + 2u * 4u);
    // The null user travels as count 0, the empty password as count 1 holding one 0 unit.
    EXPECT_EQ(ByteVector(frame.begin() + 12, frame.end()),
              (ByteVector{3, 0, 0, 0, 'p', 0, 'g', 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));

    PrepareRequestW prepare;
    // A length of 0 still yields one unit of two bytes.
    prepare.text = StringArgToVectorW(dsn, 0);
    EXPECT_EQ(LengthField(prepare), 12u + 2u);
    // A length of -1 yields no units, leaving only the fixed 12 bytes.
    prepare.text = StringArgToVectorW(dsn, -1);
    EXPECT_EQ(LengthField(prepare), 12u);

    ColumnsRequestA columns;
    columns.table = ByteVector{'t', 0};
    // Narrow units are one byte each, so 't' and 0 add 2.
    EXPECT_EQ(LengthField(columns), 24u + 2u);
    TablesRequestW tables;
    tables.tableType = Utf16Vector{'V', 'I', 'E', 'W', 0};
    // Five UTF-16 units add 10 bytes.
    EXPECT_EQ(LengthField(tables), 24u + 10u);

    RegisterThreadRequest registration;
    registration.threadId = 77;
    registration.channelName = Utf16Vector(10, 'n');
    EXPECT_EQ(LengthField(registration), 12u + 20u);
    const ByteVector head = Frame(registration);
    // Prefix 32, a zero word, thread id 77, then the unit count 10 ahead of the name.
    EXPECT_EQ(ByteVector(head.begin(), head.begin() + 16),
              (ByteVector{32, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0, 10, 0, 0, 0}));
    // Only the low byte of the prefix is checked; 12 fits in it.
    EXPECT_EQ(ReplyFrame(RegisterThreadReply{0, 1234})[0], 12u);
}

TEST(RequestFramesTest, RepliesReadEveryFieldInOrder)
{
    DescribeColReplyW written;
    written.result = 1;
    written.name = {'i', 'd', 0};
    written.nameLength = 2;
    written.dataType = SQL_INTEGER;
    written.columnSize = 10;
    written.decimalDigits = 0;
    written.nullable = SQL_NULLABLE;
    ByteVector bytes = ReplyFrame(written);
    // Bytes after the last field are ignored.
    bytes.push_back(0xEE);
    // Offset 8 skips the prefix and the zero word that ReplyFrame writes before the fields.
    const DescribeColReplyW read =
        ReadReply<DescribeColReplyW>(BufferView::ForReading(bytes.data() + 8, bytes.size() - 8));
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.nameLength, 2);
    EXPECT_EQ(read.dataType, SQL_INTEGER);
    EXPECT_EQ(read.columnSize, 10u);
    EXPECT_EQ(read.nullable, SQL_NULLABLE);

    // A payload shorter than its row is a malformed frame.
    EXPECT_THROW(ReadReply<RowCountReply>(BufferView::ForReading(bytes.data() + 8, 4)), std::logic_error);
}
