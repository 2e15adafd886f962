#pragma once

#include "DaoLib/sourcemapping/IInsertImportedSourceMappingsJoin.h"
#include "DaoLib/sourcemapping/SourceMappingAttTable.h"
#include "DaoLib/sourcemapping/SourceMappingColTable.h"
#include "DaoLib/sourcemapping/SourceMappingTabTable.h"
#include "DaoLib/sourcemapping/SourceMappingXatTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Hands each imported row to the insert of its table, with every name turned into a scalar sub-select that
// finds the key; the names go in only as quoted literals.
class InsertImportedSourceMappingsJoin : public IInsertImportedSourceMappingsJoin
{
public:
    // The four tables are made here, in the variant of the repository type, all on the statement; another type
    // throws std::runtime_error.
    InsertImportedSourceMappingsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t InsertTab(std::int32_t parentObjKey, const ImportedSourceMappingTabRow& row) override;
    void InsertAtt(std::int32_t mappingKey, const ImportedSourceMappingAttRow& row) override;
    void InsertXat(std::int32_t mappingKey, const ImportedSourceMappingXatRow& row) override;
    void InsertCol(std::int32_t mappingKey, int parentObjectType, const ImportedSourceMappingColRow& row) override;

private:
    // (SELECT oo_obj_key FROM qv_obj_object WHERE UPPER(oo_name) = UPPER('name')): the key of the object of
    // that name.
    std::wstring ObjectKeyLookup(const std::wstring& name) const;
    // The key of the column of that name in the column table (name, column prefix) of the parent that the
    // mapping's header names; no header, no column.
    std::wstring ParentColumnLookup(const std::pair<std::wstring, std::wstring>& columnTable, std::int32_t mappingKey,
                                    const std::wstring& columnName) const;

    std::wstring tablePrefix;
    // Made in this order and destroyed in the reverse one.
    std::unique_ptr<SourceMappingTabTable> headers;
    std::unique_ptr<SourceMappingAttTable> buildAttributes;
    std::unique_ptr<SourceMappingXatTable> extendedAttributes;
    std::unique_ptr<SourceMappingColTable> columns;
};
} // namespace Quorvelant::Dao
