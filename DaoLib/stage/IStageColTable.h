#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/StageColTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The columns of stage tables in qv_stage_col.
class IStageColTable
{
public:
    // The 47 values of a column from sc_col_name to sc_ind_1, in column order.
    struct Values
    {
        std::wstring sc_col_name;
        std::wstring sc_display_name;
        std::wstring sc_data_type;
        std::wstring sc_nulls_flag;
        std::wstring sc_numeric_flag;
        std::wstring sc_additive_flag;
        std::wstring sc_attribute_flag;
        std::wstring sc_format;
        std::wstring sc_src_table;
        std::wstring sc_src_column;
        std::wstring sc_src_strategy;
        std::int32_t sc_order{};
        std::wstring sc_key_type;
        std::wstring sc_join_flag;
        std::wstring sc_business_key_ind;
        std::wstring sc_attributes;
        std::wstring sc_transform_type;
        std::wstring sc_transform_model;
        std::wstring sc_transform_code;
        std::wstring sc_doc_1;
        std::wstring sc_doc_2;
        std::wstring sc_doc_3;
        std::wstring sc_doc_4;
        std::wstring sc_doc_5;
        std::wstring sc_doc_6;
        std::wstring sc_doc_7;
        std::wstring sc_doc_8;
        std::wstring sc_doc_9;
        std::wstring sc_doc_10;
        std::wstring sc_doc_11;
        std::wstring sc_doc_12;
        std::wstring sc_doc_13;
        std::wstring sc_doc_14;
        std::wstring sc_doc_15;
        std::wstring sc_doc_16;
        std::wstring sc_primary_index_ind;
        std::wstring sc_default_value;
        std::wstring sc_case_flag;
        std::wstring sc_title;
        std::wstring sc_compress_flag;
        std::wstring sc_compress_value;
        std::wstring sc_comments;
        std::wstring sc_col_type;
        std::wstring sc_update_flag;
        std::wstring sc_display_type;
        std::wstring sc_pre_join_source;
        std::wstring sc_ind_1;
    };

    virtual ~IStageColTable() = default;
    // The new column's key, read back from the insert itself; -1 when the database gives none.
    virtual std::int32_t Insert(std::int32_t objKey, const Values& values) = 0;
    virtual RowSet<StageColTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<StageColTableRow> GetByColKey(std::int32_t colKey) = 0;
    // The texts are compared without regard to case.
    virtual RowSet<StageColTableRow> GetByColName(const std::wstring& colName) = 0;
    virtual RowSet<StageColTableRow> GetByDisplayName(const std::wstring& displayName) = 0;
    virtual RowSet<StageColTableRow> GetByKeyType(const std::wstring& keyType) = 0;
    virtual RowSet<StageColTableRow> GetByBusinessKeyInd(const std::wstring& businessKeyInd) = 0;
    virtual RowSet<StageColTableRow> GetByObjKeyAndColName(std::int32_t objKey, const std::wstring& colName) = 0;
    // An empty list gives an empty row set without a statement.
    virtual RowSet<StageColTableRow> GetByObjKeyAndKeyTypes(std::int32_t objKey,
                                                            const std::vector<wchar_t>& keyTypes) = 0;
    // Rewrites the 47 values of the one column; the object key is accepted and not written, so a column
    // never moves to another stage table. False when no column has the key.
    virtual bool UpdateByColKey(std::int32_t colKey, std::int32_t objKey, const Values& values) = 0;
    // Each delete gives false when no row matched.
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByColKey(std::int32_t colKey) = 0;
    // An empty list runs nothing and gives true.
    virtual bool DeleteByColKeys(const std::vector<std::int32_t>& colKeys) = 0;
    virtual bool DeleteByColName(const std::wstring& colName) = 0;
    virtual bool DeleteByDisplayName(const std::wstring& displayName) = 0;
    virtual bool DeleteByKeyType(const std::wstring& keyType) = 0;
    virtual bool DeleteByBusinessKeyInd(const std::wstring& businessKeyInd) = 0;
};
} // namespace Quorvelant::Dao
