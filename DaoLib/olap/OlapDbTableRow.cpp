/*
 * Binds each qv_olap_db column by name to its member, in the header's order. Text columns get
 * 4000, and the key, the timestamps and odb_status get 1.
 */
#include "DaoLib/olap/OlapDbTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> OlapDbTableRow::GetColumnBindings()
{
    // An entry missing here leaves its column unbound even if the header lists it.
    return {
        {L"odb_db_key", &odb_db_key, 1, 0},
        {L"odb_db_name", &odb_db_name, 4000, 0},
        {L"odb_description", &odb_description, 4000, 0},
        {L"odb_created", &odb_created, 1, 0},
        {L"odb_updated", &odb_updated, 1, 0},
        {L"odb_status", &odb_status, 1, 0},
        {L"odb_attributes", &odb_attributes, 4000, 0},
        {L"odb_gen_spec", &odb_gen_spec, 4000, 0},
        {L"odb_doc_1", &odb_doc_1, 4000, 0},
        {L"odb_doc_2", &odb_doc_2, 4000, 0},
        {L"odb_doc_3", &odb_doc_3, 4000, 0},
        {L"odb_doc_4", &odb_doc_4, 4000, 0},
        {L"odb_doc_5", &odb_doc_5, 4000, 0},
        {L"odb_doc_6", &odb_doc_6, 4000, 0},
        {L"odb_doc_7", &odb_doc_7, 4000, 0},
        {L"odb_doc_8", &odb_doc_8, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
