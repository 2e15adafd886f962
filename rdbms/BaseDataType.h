#pragma once

#include "rdbms/IDataType.h"

namespace Quorvelant::Rdbms
{
// What the buffer templates share: the C type fixed at compile time.
template <SQLSMALLINT CType, typename Derived>
class BaseDataType : public IDataType
{
public:
    SQLSMALLINT GetCType() const override { return CType; }
};
} // namespace Quorvelant::Rdbms
