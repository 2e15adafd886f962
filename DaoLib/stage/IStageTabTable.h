#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/StageTabTableRow.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The stage table objects of qv_stage_tab.
class IStageTabTable
{
public:
    // The 49 column values of a row, in column order; an absent time is written as NULL.
    struct Values
    {
        std::int32_t st_obj_key{};
        std::wstring st_table_name;
        std::wstring st_short_name;
        std::wstring st_schema;
        std::wstring st_description;
        std::wstring st_active;
        std::wstring st_type_ind;
        std::optional<TIMESTAMP_STRUCT> st_created;
        std::optional<TIMESTAMP_STRUCT> st_updated;
        std::wstring st_tablespace;
        std::int32_t st_initial_kb{};
        std::int32_t st_next_kb{};
        std::int32_t st_min_extents{};
        std::int32_t st_max_extents{};
        std::int32_t st_pct_increase{};
        std::int32_t st_build_key{};
        std::int32_t st_update_key{};
        std::wstring st_author;
        std::optional<TIMESTAMP_STRUCT> st_dbcreated_dt;
        std::optional<TIMESTAMP_STRUCT> st_dbmodified_dt;
        std::wstring st_post_fix;
        std::wstring st_gen_spec;
        std::wstring st_where;
        std::wstring st_doc_1;
        std::wstring st_doc_2;
        std::wstring st_doc_3;
        std::wstring st_doc_4;
        std::wstring st_doc_5;
        std::wstring st_doc_6;
        std::wstring st_doc_7;
        std::wstring st_doc_8;
        std::wstring st_attributes;
        std::int32_t st_pct_free{};
        std::wstring st_buffer_pool_ind;
        std::wstring st_doc_9;
        std::wstring st_doc_10;
        std::wstring st_doc_11;
        std::wstring st_doc_12;
        std::wstring st_doc_13;
        std::wstring st_doc_14;
        std::wstring st_doc_15;
        std::wstring st_doc_16;
        std::wstring st_primary_index_unique;
        std::wstring st_comments;
        std::wstring st_multiset_ind;
        std::wstring st_fallback_ind;
        std::wstring st_data_block_size;
        std::wstring st_tablespace2;
        std::wstring st_indexspace;
    };

    virtual ~IStageTabTable() = default;
    // Writes all 49 values, the build and update keys included; false when the driver reports no data.
    virtual bool Insert(const Values& values) = 0;
    virtual RowSet<StageTabTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // The names and the type indicator are compared without regard to case.
    virtual RowSet<StageTabTableRow> GetByTableName(const std::wstring& tableName) = 0;
    virtual RowSet<StageTabTableRow> GetByShortName(const std::wstring& shortName) = 0;
    virtual RowSet<StageTabTableRow> GetByBuildKey(std::int32_t buildKey) = 0;
    virtual RowSet<StageTabTableRow> GetByUpdateKey(std::int32_t updateKey) = 0;
    virtual RowSet<StageTabTableRow> GetByTypeInd(const std::wstring& typeInd) = 0;
    // Each update rewrites every column but the object key and its search column in the one stage table of
    // values.st_obj_key that also has the search value; false when there is no such table.
    virtual bool UpdateByObjKey(const Values& values) = 0;
    virtual bool UpdateByTableName(const Values& values) = 0;
    virtual bool UpdateByShortName(const Values& values) = 0;
    virtual bool UpdateByBuildKey(const Values& values) = 0;
    virtual bool UpdateByUpdateKey(const Values& values) = 0;
    // False when no row matched.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByTableName(const std::wstring& tableName) = 0;
    virtual bool DeleteByShortName(const std::wstring& shortName) = 0;
    virtual bool DeleteByBuildKey(std::int32_t buildKey) = 0;
    virtual bool DeleteByUpdateKey(std::int32_t updateKey) = 0;
};
} // namespace Quorvelant::Dao
