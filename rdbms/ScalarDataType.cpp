/*
 * Instantiates both scalar buffers here for the header's extern declarations, first checking their
 * value sizes.
 */
#include "rdbms/ScalarDataType.h"

namespace Quorvelant::Rdbms
{
static_assert(sizeof(ScalarDataType<long, SQL_C_SLONG>::ValueType) == 4);
static_assert(sizeof(ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP>::ValueType) == 16);

template class ScalarDataType<long, SQL_C_SLONG>;
template class ScalarDataType<TIMESTAMP_STRUCT, SQL_C_TIMESTAMP>;
} // namespace Quorvelant::Rdbms
