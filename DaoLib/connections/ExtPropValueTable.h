/*
 * Declares the accessor for qv_ext_prop_value behind IExtPropValueTable. Methods that store a
 * value bind it as a parameter instead of writing it into the text. Methods taking a variable name
 * resolve the definition key inside the statement, ignoring case, while the orphan reads find
 * values whose definition or object row is gone.
 */
#pragma once

#include "DaoLib/connections/IExtPropValueTable.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_ext_prop_value; one text serves every repository database.
class ExtPropValueTable : public IExtPropValueTable, private RepositoryTable
{
public:
    ExtPropValueTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Values whose definition key has no row in qv_ext_prop_def.
    RowSet<ExtPropValueTableRow> GetOrphansByDefKey() override;
    // Values whose object key has no row in qv_obj_object.
    RowSet<ExtPropValueTableRow> GetOrphansByObjKey() override;
    RowSet<ExtPropValueTableRow> GetByObjKeyAndVariableName(std::int32_t objKey,
                                                            const std::wstring& variableName) override;
    void Insert(std::int32_t objKey, std::int32_t defKey, const std::wstring& value) override;
    // Copies within the database; the target keeps the values it already has and gains the
    // source's.
    void CopyValuesToObject(std::int32_t sourceObjKey, std::int32_t targetObjKey) override;
    void UpdateByVariableName(std::int32_t objKey, const std::wstring& variableName,
                              const std::wstring& value) override;
    void UpdateByDefKey(std::int32_t objKey, std::int32_t defKey, const std::wstring& value) override;
    void DeleteByVariableName(std::int32_t objKey, const std::wstring& variableName) override;
    void DeleteByObjKeyAndDefKey(std::int32_t objKey, std::int32_t defKey) override;
    void DeleteByObjKey(std::int32_t objKey) override;
    // Does nothing when the set is empty.
    void DeleteByDefKeys(const std::set<std::int32_t>& defKeys) override;

private:
    // Select text ending in "WHERE ", left for the caller to finish with one condition.
    StatementText SelectWhere() const;
    // " = ( SELECT epd_key FROM {prefix}qv_ext_prop_def WHERE UPPER(epd_variable_name) = UPPER('{name}'))"
    void WriteDefKeyOf(StatementText& sql, const std::wstring& variableName) const;
};
} // namespace Quorvelant::Dao
