/*
 * Checks the SQL texts that the versioned source-mapping tables and SourceMappingVersionCopies
 * send, using a RecordingStatement that keeps every text in order. Each table takes a pair made of
 * the schema prefix and the statement terminator. The copier's context adds the database kind to
 * that pair.
 */
#include "../RecordingStatement.h"
#include "DaoLib/sourcemapping/SourceMappingVersionCopies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

TEST(VersionCopiesTest, SnapshotTextsAndTheirTransaction)
{
    auto statement = std::make_shared<RecordingStatement>();
    SourceMappingXatVTable xat({L"dbo.", L";"}, statement);
    const std::wstring columns = L"smx_source_mapping_key, smx_custom_gen_spec, smx_custom_gen_spec_extend_1, "
                                 L"smx_custom_gen_spec_extend_2, smx_custom_where, smx_custom_where_extend_1, "
                                 L"smx_custom_where_extend_2";
    // The version number is inserted as a constant first column, and the parent key, negative
    // here, selects the mappings through a subquery on the header table.
    EXPECT_EQ(xat.CopyToVersionText(3, -1042),
              L"INSERT INTO dbo.qv_source_mapping_xat_v (smx_version_no, " + columns + L")\nSELECT 3, " + columns
                  + L"\nFROM dbo.qv_source_mapping_xat WHERE smx_source_mapping_key IN\n(SELECT smt_source_mapping_key "
                    L"FROM dbo.qv_source_mapping_tab WHERE smt_parent_obj_key = -1042);");
    xat.GetByVersionNo(3);
    EXPECT_EQ(statement->texts.back(),
              L"SELECT smx_version_no, " + columns + L"\nFROM dbo.qv_source_mapping_xat_v\nWHERE smx_version_no = 3;");
    // An empty terminator, so the copy text must end right after its WHERE clause.
    SourceMappingTabVTable tab({L"dbo.", L""}, statement);
    const std::wstring copy = tab.CopyToVersionText(3, 7);
    const std::wstring end = L"\nFROM dbo.qv_source_mapping_tab WHERE smt_parent_obj_key = 7";
    EXPECT_EQ(copy.substr(copy.size() - end.size()), end) << "no terminator on Oracle";
    tab.GetByVersionNoAndParentObjKey(3, 7);
    EXPECT_NE(statement->texts.back().find(L"\nWHERE smt_version_no = 3\nAND smt_parent_obj_key = 7"),
              std::wstring::npos);

    statement->texts.clear();
    SourceMappingVersionCopies copies({L"dbo.", L";", DatabaseSqlServer}, statement);
    copies.CopyToVersionByParentObjKey(3, 7);
    // Six texts: BEGIN, the four copies and COMMIT; index 1 is the header copy and index 4 the
    // extended one.
    ASSERT_EQ(statement->texts.size(), 6U);
    EXPECT_EQ(statement->texts.front(), L"BEGIN TRANSACTION;");
    // rfind from position 0 only tests for a prefix.
    EXPECT_EQ(statement->texts[1].rfind(L"INSERT INTO dbo.qv_source_mapping_tab_v (smt_version_no, ", 0), 0U);
    EXPECT_EQ(statement->texts[4].rfind(L"INSERT INTO dbo.qv_source_mapping_xat_v (smx_version_no, ", 0), 0U);
    EXPECT_EQ(statement->texts.back(), L"COMMIT TRANSACTION;");
}
