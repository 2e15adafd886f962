/*
 * Declares the qv_obj_pro_map accessor, a concrete class whose statements are the same for every
 * repository database. RepositoryTable is inherited privately, so its statement helpers are open
 * to this class only, not to a subclass or caller.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IObjProMapTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_pro_map; one text serves every repository database.
class ObjProMapTable : public IObjProMapTable, private RepositoryTable
{
public:
    ObjProMapTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Each of the three optional targets is written only when present, and at least one must be
    // present.
    void Insert(std::int32_t projectKey, const std::optional<std::int32_t>& objKey,
                const std::optional<std::int32_t>& jobKey, const std::optional<std::wstring>& parameterName) override;
    RowSet<ObjProMapTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ObjProMapTableRow> GetByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey) override;
    RowSet<ObjProMapTableRow> GetByProjectAndJobKey(std::int32_t projectKey, std::int32_t jobKey) override;
    RowSet<ObjProMapTableRow> GetByProjectAndParameterName(std::int32_t projectKey,
                                                           const std::wstring& parameterName) override;
    std::int32_t CountByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey) override;
    std::vector<ObjectSummary> GetObjectsOfProject(const std::wstring& projectDescription) override;
    void DeleteByObjKey(std::int32_t objKey) override;
    void DeleteByJobKey(std::int32_t jobKey) override;
    void DeleteByParameterName(const std::wstring& parameterName) override;
    void DeleteByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey) override;

private:
    // Gives the SELECT of every mapping column ending in WHERE, for the GetBy methods to complete.
    StatementText SelectWhere() const;
};
} // namespace Quorvelant::Dao
