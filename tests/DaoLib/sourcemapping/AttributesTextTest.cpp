/*
 * Checks the SQL that the source mapping attribute and extended attribute tables build, the
 * binding widths of the source mapping row records, and which repository types Create accepts.
 * CheckTexts runs each named call on a recording statement and compares the texts. The attribute
 * table uses the default dwh. schema with semicolons, while the extended table is given dw. and no
 * terminator.
 */
#include "../objects/TextCases.h"
#include "DaoLib/sourcemapping/SourceMappingAttTable.h"
#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableRow.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableUsedNameRow.h"
#include "DaoLib/sourcemapping/SourceMappingXatTable.h"
#include "InsertColumnLists.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Drops the leading key column, so a copy can select a new key such as 9 followed by the source
// row's other columns.
const std::wstring AttDataColumns = AttColumns.substr(std::wstring(L"sma_source_mapping_key, ").size());
const std::wstring XatDataColumns = XatColumns.substr(std::wstring(L"smx_source_mapping_key, ").size());

// Reads the bindings of a default-constructed row and returns each one's itemCount in order. It
// fails the test if any binding has non-zero flags.
template <typename Row>
std::vector<std::size_t> Widths()
{
    Row row;
    std::vector<std::size_t> widths;
    for (const auto& binding : row.GetColumnBindings())
    {
        EXPECT_EQ(binding.flags, 0);
        widths.push_back(binding.itemCount);
    }
    return widths;
}
} // namespace

TEST(AttributesTextTest, BuildAttributeStatements)
{
    // CopyFromVersion reads the _v table filtered by key and version number. Insert is called
    // through the concrete class, so that case casts to it.
    CheckTexts<SourceMappingAttTable, ISourceMappingAttTable>({
        {"CopyToMapping",
         [](ISourceMappingAttTable& t) { t.CopyToMapping(9, -3); },
         {L"INSERT INTO dwh.qv_source_mapping_att (" + AttColumns + L") SELECT 9, " + AttDataColumns
          + L" FROM dwh.qv_source_mapping_att WHERE sma_source_mapping_key = -3;"}},
        {"CopyFromVersion",
         [](ISourceMappingAttTable& t) { t.CopyFromVersion(9, 3, 2); },
         {L"INSERT INTO dwh.qv_source_mapping_att (" + AttColumns + L") SELECT 9, " + AttDataColumns
          + L" FROM dwh.qv_source_mapping_att_v WHERE sma_source_mapping_key = 3 AND sma_version_no = 2;"}},
        {"GetByMappingKey",
         [](ISourceMappingAttTable& t) { t.GetByMappingKey(3); },
         {L"SELECT " + AttColumns + L" FROM dwh.qv_source_mapping_att WHERE sma_source_mapping_key = 3;"}},
        {"Insert: template keys typed, absent ones NULL, no terminator",
         [](ISourceMappingAttTable& t) {
             // Ten text arguments, the first with an apostrophe. Empty texts are written as '',
             // and std::nullopt as the last argument is written as NULL.
             dynamic_cast<SourceMappingAttTable&>(t).Insert(3, L"don't", L"", L"", L"", L"", L"", L"", L"", L"", L"",
                                                            L"p", 17, std::nullopt);
         },
         {L"INSERT INTO dwh.qv_source_mapping_att (" + AttColumns
          + L") VALUES (3, 'don''t', '', '', '', '', '', '', '', '', '', 'p', 17, NULL)"}},
    });
}

TEST(AttributesTextTest, ExtendedAttributeStatements)
{
    // {L"dw.", L""} replaces the default schema and terminator, which is why these texts have no
    // semicolons.
    CheckTexts<SourceMappingXatTable, ISourceMappingXatTable>(
        {
            {"CopyToMapping",
             [](ISourceMappingXatTable& t) { t.CopyToMapping(9, 3); },
             {L"INSERT INTO dw.qv_source_mapping_xat (" + XatColumns + L") SELECT 9, " + XatDataColumns
              + L" FROM dw.qv_source_mapping_xat WHERE smx_source_mapping_key = 3"}},
            {"CopyFromVersion",
             [](ISourceMappingXatTable& t) { t.CopyFromVersion(9, 3, 2); },
             {L"INSERT INTO dw.qv_source_mapping_xat (" + XatColumns + L") SELECT 9, " + XatDataColumns
              + L" FROM dw.qv_source_mapping_xat_v WHERE smx_source_mapping_key = 3 AND smx_version_no = 2"}},
            {"GetByMappingKey",
             [](ISourceMappingXatTable& t) { t.GetByMappingKey(3); },
             {L"SELECT " + XatColumns + L" FROM dw.qv_source_mapping_xat WHERE smx_source_mapping_key = 3"}},
            {"Insert",
             [](ISourceMappingXatTable& t) {
                 dynamic_cast<SourceMappingXatTable&>(t).Insert(3, L"a'", L"", L"", L"w", L"", L"");
             },
             {L"INSERT INTO dw.qv_source_mapping_xat (" + XatColumns + L") VALUES (3, 'a''', '', '', 'w', '', '')"}},
        },
        {L"dw.", L""});
}

TEST(AttributesTextTest, RowRecordsBindEveryColumnWithItsWidth)
{
    // The header record has ten leading widths, then resize pads with 4000 up to 26 columns.
    std::vector<std::size_t> header{1, 1, 64, 22, 4000, 1, 1, 4000, 12000, 4000};
    header.resize(26, 4000);
    EXPECT_EQ(Widths<SourceMappingTabTableRow>(), header);
    // The column record has eleven leading widths, padded with 4000 up to 27 columns.
    std::vector<std::size_t> column{1, 1, 64, 64, 1, 4000, 4000, 1, 4000, 64, 4000};
    column.resize(27, 4000);
    EXPECT_EQ(Widths<SourceMappingColTableRow>(), column);
    // The attribute record has 14 columns of 4000, except the first and the last two, which are 1.
    std::vector<std::size_t> att(14, 4000);
    att[0] = att[12] = att[13] = 1;
    EXPECT_EQ(Widths<SourceMappingAttTableRow>(), att);
    EXPECT_EQ(Widths<SourceMappingXatTableRow>(), (std::vector<std::size_t>{1, 4000, 4000, 4000, 4000, 4000, 4000}));
    EXPECT_EQ(Widths<SourceMappingTabTableUsedNameRow>(), std::vector<std::size_t>{1});
}

TEST(AttributesTextTest, CreateRefusesUnknownRepositories)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Netezza and Local repositories are both refused with the same message, while Db2 yields a
    // table.
    EXPECT_EQ(ErrorOf([&] {
                  SourceMappingAttTable::Create({L"", L";", DatabaseNetezza}, statement);
              }),
              "Unsupported metadata repository type");
    EXPECT_EQ(ErrorOf([&] {
                  SourceMappingXatTable::Create({L"", L";", DatabaseLocal}, statement);
              }),
              "Unsupported metadata repository type");
    EXPECT_NE(SourceMappingXatTable::Create({L"", L";", DatabaseDb2}, statement), nullptr);
}
