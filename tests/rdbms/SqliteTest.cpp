#include "DatabaseTest.h"

// The SQLite3 driver takes only narrow SQL: the driver manager converts wide text through UCS-2, so
// characters beyond the basic plane cannot reach it.
INSTANTIATE_TEST_SUITE_P(Sqlite, DatabaseTest,
                         testing::Values(DatabaseTarget{"Sqlite", L"yvd_sqlite", L"", L"", L"SQLite",
                                                        L"Grüße 東京 O'Brien"}),
                         [](const auto& info) { return info.param.name; });
