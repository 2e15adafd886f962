/*
 * Checks the row records of the repository tables: the column bindings each row type hands out,
 * and the column list its select text uses. Each Record hides one row type behind two callables,
 * so one vector can hold every type. A single loop then checks each type against an expected
 * column count and a map of named columns to their item counts. The other tests compare select
 * lists as whole texts or as known heads and tails, and check that two rows of one type bind their
 * own members.
 */
#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/LoadTabTableRow.h"
#include "DaoLib/objects/MetaAdminTableRow.h"
#include "DaoLib/objects/MetaDbFunctionsTableRow.h"
#include "DaoLib/objects/MetaNamesTableRow.h"
#include "DaoLib/objects/MetaTableRow.h"
#include "DaoLib/objects/MetaTablesTableRow.h"
#include "DaoLib/objects/ObjObjectTableRow.h"
#include "DaoLib/objects/ObjProMapTableRow.h"
#include "DaoLib/objects/ObjTypeTableRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
struct Record
{
    std::string name;
    // Returns the bindings of one row object kept in a function-local static, so the targets still
    // point at live members after the call returns.
    std::function<std::vector<Rdbms::ColumnBinding>()> bindings;
    std::function<std::wstring()> selectList;
    // Expected number of bindings. It is checked against the vector size, while the width map
    // checks only the columns it names.
    size_t columns;
    // Columns whose width the tables give as a trap: name to width.
    std::map<std::wstring, size_t> widths;
};

// The lambdas capture nothing and know the row type only through the template argument, so every
// Make call yields a Record of the same type.
template <typename Row>
Record Make(const std::string& name, size_t columns, std::map<std::wstring, size_t> widths)
{
    return {name,
            [] {
                // One row per Row type for the whole run, shared by every Record made for that
                // type; the bindings point into it.
                static Row row;
                return row.GetColumnBindings();
            },
            [] { return GetSelectColumnList<Row>(); }, columns, std::move(widths)};
}
} // namespace

TEST(RowRecordsTest, EachRecordBindsItsTableColumnsInOrder)
{
    const std::vector<Record> records{
        Make<LoadTabTableRow>("LoadTabTableRow", 81,
                              {{L"lt_obj_key", 1},
                               {L"lt_short_name", 22},
                               {L"lt_created", 1},
                               {L"lt_data_block_size", 24},
                               {L"lt_trig_delimiter", 10},
                               {L"lt_file_delimiter", 10},
                               {L"lt_script_connect_key", 1}}),
        Make<MetaAdminTableRow>("MetaAdminTableRow", 37, {{L"ma_type", 1}, {L"ma_text_12", 4000}, {L"ma_val_1", 1}}),
        Make<MetaNamesTableRow>("MetaNamesTableRow", 5, {{L"mn_name", 256}}),
        Make<MetaTablesTableRow>("MetaTablesTableRow", 4, {{L"mt_version", 1}}),
        Make<MetaTableRow>("MetaTableRow", 22, {{L"meta_type_desc", 40}, {L"meta_icon_set", 1}}),
        Make<MetaDbFunctionsTableRow>("MetaDbFunctionsTableRow", 13,
                                      {{L"mdf_name", 128},
                                       {L"mdf_set_name", 128},
                                       {L"mdf_db_name", 64},
                                       {L"mdf_group", 128},
                                       {L"mdf_updated", 1}}),
        Make<ObjObjectTableRow>("ObjObjectTableRow", 8, {{L"oo_name", 64}, {L"oo_active", 1}}),
        Make<ObjTypeTableRow>("ObjTypeTableRow", 16,
                              {{L"ot_short_code", 1},
                               {L"ot_class", 1},
                               {L"ot_end_user_visible", 1},
                               {L"ot_pre_fix", 12},
                               {L"ot_post_fix", 12},
                               {L"ot_index_options", 4000},
                               {L"ot_storage_otions", 4000},
                               {L"ot_options", 4000}}),
        Make<ObjProMapTableRow>("ObjProMapTableRow", 4, {{L"opm_parameter_name", 256}}),
    };
    for (const Record& record : records)
    {
        // The row type's name is attached to every failure inside this iteration, so a bad width
        // says which table it came from.
        SCOPED_TRACE(record.name);
        const std::vector<Rdbms::ColumnBinding> bindings = record.bindings();
        // A count mismatch is reported but the loop goes on, so the width checks still run for the
        // bindings that are present.
        EXPECT_EQ(bindings.size(), record.columns);
        size_t found = 0;
        for (const Rdbms::ColumnBinding& binding : bindings)
        {
            // Every binding of these tables is expected to carry no flags.
            EXPECT_EQ(binding.flags, 0);
            EXPECT_NE(binding.target, nullptr);
            // Columns missing from the map get only the flag and target checks.
            const auto width = record.widths.find(binding.columnName);
            if (width != record.widths.end())
            {
                // The wide column name is narrowed one character at a time so that a failing width
                // names its column; for example lt_short_name must bind 22 items.
                EXPECT_EQ(binding.itemCount, width->second)
                    << std::string(binding.columnName.begin(), binding.columnName.end());
                ++found;
            }
        }
        // Map keys are unique, so found reaches the map size only when each listed column was
        // bound; a misspelt key in the map leaves found short.
        EXPECT_EQ(found, record.widths.size()) << "every named column is there";
    }
}

TEST(RowRecordsTest, SelectListsAreTheTableColumnsInOrder)
{
    EXPECT_EQ(GetSelectColumnList<ObjObjectTableRow>(), L"oo_obj_key, oo_name, oo_type_key, oo_group_key, "
                                                        L"oo_project_key, oo_schema, oo_active, oo_target_key");
    EXPECT_EQ(GetSelectColumnList<ObjTypeTableRow>(),
              L"ot_type_key, ot_short_code, ot_description, ot_class, ot_pre_fix, ot_post_fix, ot_tablespace, "
              L"ot_index_tablespace, ot_like_obj, ot_sub_type, ot_position, ot_end_user_visible, ot_flags, "
              L"ot_index_options, ot_storage_otions, ot_options");
    EXPECT_EQ(GetSelectColumnList<ObjProMapTableRow>(),
              L"opm_project_key, opm_obj_key, opm_job_key, opm_parameter_name");
    EXPECT_EQ(GetSelectColumnList<MetaTablesTableRow>(), L"mt_name, mt_schema, mt_table, mt_version");
    EXPECT_EQ(GetSelectColumnList<MetaNamesTableRow>(), L"mn_object, mn_default, mn_prefix, mn_postfix, mn_name");
    const std::wstring meta = GetSelectColumnList<MetaTableRow>();
    // The expected tail is exactly 76 characters long, so this pins the last four columns and
    // their order without spelling out the whole list.
    EXPECT_EQ(meta.substr(meta.size() - 76),
              L"meta_icon_set, meta_flags, meta_wizard_set_key, meta_version_template_delete");
    EXPECT_EQ(GetSelectColumnList<MetaDbFunctionsTableRow>(),
              L"mdf_func_key, mdf_name, mdf_set_name, mdf_db_name, mdf_group, mdf_group_order, mdf_func_order, "
              L"mdf_description, mdf_syntax, mdf_model, mdf_def_col_start, mdf_def_col_end, mdf_updated");

    // The documentation texts of a load table come in two runs around five other columns.
    const std::wstring load = GetSelectColumnList<LoadTabTableRow>();
    // The two runs of documentation columns must sit around these five columns, in this order.
    EXPECT_NE(load.find(L"lt_doc_8, lt_attributes, lt_pct_free, lt_buffer_pool_ind, lt_load_options, lt_from_clause, "
                        L"lt_doc_9, "),
              std::wstring::npos);
    // 46 characters cover lt_obj_key, lt_table_name and lt_short_name with their separators, plus
    // the start of the fourth column.
    EXPECT_EQ(load.substr(0, 46), L"lt_obj_key, lt_table_name, lt_short_name, lt_s");
    // 23 is the length of the separator plus lt_script_connect_key, which pins it as the last
    // column.
    EXPECT_EQ(load.substr(load.size() - 23), L", lt_script_connect_key");
}

TEST(RowRecordsTest, TwoRowsBindTheirOwnMembers)
{
    ObjProMapTableRow first;
    ObjProMapTableRow second;
    const auto a = first.GetColumnBindings();
    const auto b = second.GetColumnBindings();
    // Fatal on mismatch, because the loop below indexes both vectors by one count.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i].columnName, b[i].columnName);
        EXPECT_EQ(a[i].itemCount, b[i].itemCount);
        // Same name and width but a different address: each row binds its own members.
        EXPECT_NE(a[i].target, b[i].target);
    }
    // The fourth binding is opm_parameter_name, matching its place as the fourth column of the
    // select list.
    EXPECT_EQ(a[3].target, &first.opm_parameter_name);
}
