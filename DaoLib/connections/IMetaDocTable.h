#pragma once

#include "DaoLib/connections/MetaDocTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <array>
#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The documentation labels per object type, qv_meta_doc: one row per object type with sixteen entries.
class IMetaDocTable
{
public:
    // Entry n of a row is element n - 1 of each array.
    using Texts = std::array<std::wstring, MetaDocTableRow::EntryCount>;
    using Orders = std::array<std::int32_t, MetaDocTableRow::EntryCount>;

    virtual ~IMetaDocTable() = default;
    virtual void Insert(std::int32_t objTypeKey, const std::wstring& active, const Texts& labels, const Texts& shorts,
                        const Texts& befores, const Texts& users, const Orders& orders, const Texts& cascades) = 0;
    virtual RowSet<MetaDocTableRow> GetAll() = 0;
    virtual RowSet<MetaDocTableRow> GetByObjTypeKey(std::int32_t objTypeKey) = 0;
    // Rewrites every entry, an empty one as empty; false when the object type has no row.
    virtual bool UpdateByObjTypeKey(std::int32_t objTypeKey, const std::wstring& active, const Texts& labels,
                                    const Texts& shorts, const Texts& befores, const Texts& users, const Orders& orders,
                                    const Texts& cascades) = 0;
    virtual void DeleteByObjTypeKey(std::int32_t objTypeKey) = 0;
};
} // namespace Quorvelant::Dao
