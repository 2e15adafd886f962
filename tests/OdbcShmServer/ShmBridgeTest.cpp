// The bridge's behaviour tests through the front functions with architecture 0: every call goes through the
// shared-memory back end to the real helper beside this executable.

#include "tests/OdbcClientLib/OdbcBridgeFixture.h"

namespace Quorvelant::Testing
{
INSTANTIATE_TEST_SUITE_P(SharedMemory, BridgeDatabaseTest,
                         ::testing::Values(BridgeTarget{0, L"yvd_sqlite", false}, BridgeTarget{0, L"yvd_pg", true}));

TEST(ShmBridgeDatabaseTest, ConnectionsOfArchitectureZeroAnnounceTheirRowLimit)
{
    ASSERT_TRUE(TestServersAreUp());
    BridgeConnection bridge(L"yvd_sqlite", 0, L"", L"");
    ASSERT_TRUE(bridge.Connected()) << Diagnostics(SQL_HANDLE_DBC, bridge.connection);
    EXPECT_EQ(QvOdbc::QvOdbcGetMaxRowSize(bridge.connection, 3), std::optional<size_t>(16777172));
}
} // namespace Quorvelant::Testing
