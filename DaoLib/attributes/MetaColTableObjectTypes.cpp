/*
 * Defines the fixed map from column table to object types; one table may serve several types.
 */
#include "DaoLib/attributes/MetaColTableObjectTypes.h"

namespace Quorvelant::Dao
{
// std::map keeps its keys sorted, so the table list that MetaTabCols builds from it follows key
// order.
const std::map<std::wstring, std::vector<int>> MetaColTableObjectTypes{
    {L"QV_AGG_COL", {9}},
    {L"QV_DIM_COL", {6, 12}},
    {L"QV_EXPORT_COL", {13}},
    {L"QV_FACT_COL", {5, 2}},
    {L"QV_JOIN_COL", {20}},
    {L"QV_LOAD_COL", {8}},
    {L"QV_NORMAL_COL", {27, 28, 29, 30, 31, 32}},
    {L"QV_ODS_COL", {26}},
    {L"QV_RETRO_COL", {21, 22}},
    {L"QV_SOURCE_MAPPING_COL", {69}},
    {L"QV_STAGE_COL", {7}},
    {L"QV_VIEW_COL", {18}},
};
} // namespace Quorvelant::Dao
