/*
 * Row type for qv_olap_dim_hie, returned by OlapDimHieTable's lookup.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One hierarchy of an OLAP dimension, in qv_olap_dim_hie.
class OlapDimHieTableRow
{
public:
// Each hierarchy carries its own key, its object's key and odh_src_hie_key. YVD_ROW_COLUMNS
// expands this list into members, and the .cpp binding list must match it.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(odh_hie_key, Long, 1)           \
    COLUMN(odh_obj_key, Long, 1)           \
    COLUMN(odh_src_hie_key, Long, 1)       \
    COLUMN(odh_hie_name, Text, 64)         \
    COLUMN(odh_as_hie_name, Text, 4000)    \
    COLUMN(odh_description, Text, 4000)    \
    COLUMN(odh_all_name, Text, 4000)       \
    COLUMN(odh_display_folder, Text, 4000) \
    COLUMN(odh_dup_ind, Text, 1)           \
    COLUMN(odh_keys_unique_ind, Text, 1)   \
    COLUMN(odh_names_unique_ind, Text, 1)  \
    COLUMN(odh_order, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
