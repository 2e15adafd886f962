/*
 * Implements IMetaDocTable over qv_meta_doc, inheriting RepositoryTable privately so its statement
 * helpers stay out of the public interface.
 */
#pragma once

#include "DaoLib/connections/IMetaDocTable.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta_doc; one text serves every repository database.
class MetaDocTable : public IMetaDocTable, private RepositoryTable
{
public:
    MetaDocTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Each family holds one value per numbered entry; values are written family by family, so an
    // entry must sit at the same position in every family.
    void Insert(std::int32_t objTypeKey, const std::wstring& active, const Texts& labels, const Texts& shorts,
                const Texts& befores, const Texts& users, const Orders& orders, const Texts& cascades) override;
    RowSet<MetaDocTableRow> GetAll() override;
    RowSet<MetaDocTableRow> GetByObjTypeKey(std::int32_t objTypeKey) override;
    bool UpdateByObjTypeKey(std::int32_t objTypeKey, const std::wstring& active, const Texts& labels,
                            const Texts& shorts, const Texts& befores, const Texts& users, const Orders& orders,
                            const Texts& cascades) override;
    void DeleteByObjTypeKey(std::int32_t objTypeKey) override;
};
} // namespace Quorvelant::Dao
