/*
 * Instantiates the wide text column once and fixes its unit at two bytes.
 */
#include "rdbms/CompoundDataType.h"

namespace Quorvelant::Rdbms
{
static_assert(sizeof(CompoundDataType<wchar_t, SQL_C_WCHAR>::Unit) == 2);

template class CompoundDataType<wchar_t, SQL_C_WCHAR>;
} // namespace Quorvelant::Rdbms
