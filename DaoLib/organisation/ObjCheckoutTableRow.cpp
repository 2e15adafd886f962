/*
 * Maps each field of ObjCheckoutTableRow to its column by name, with widths that follow the row's
 * column list: 1 for numbers and timestamps, 64 or 4000 for texts.
 */
#include "DaoLib/organisation/ObjCheckoutTableRow.h"

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ObjCheckoutTableRow::GetColumnBindings()
{
    return {
        {L"oc_obj_key", &oc_obj_key, 1, 0},
        {L"oc_user_key", &oc_user_key, 1, 0},
        {L"oc_checkout_date", &oc_checkout_date, 1, 0},
        {L"oc_checkout_till", &oc_checkout_till, 1, 0},
        {L"oc_checkout_by", &oc_checkout_by, 64, 0},
        {L"oc_checkout_reason", &oc_checkout_reason, 4000, 0},
        {L"oc_checkout_contact", &oc_checkout_contact, 4000, 0},
        {L"oc_checkout_flags", &oc_checkout_flags, 4000, 0},
    };
}
} // namespace Quorvelant::Dao
