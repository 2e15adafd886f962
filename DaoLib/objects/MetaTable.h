/*
 * Declares the qv_meta settings table behind IMetaTable, with RepositoryTable as a private base so
 * that only these methods use its helpers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/IMetaTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_meta; one text serves every repository database.
class MetaTable : public IMetaTable, private RepositoryTable
{
public:
    MetaTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(const std::wstring& name, const std::wstring& typeCode, const std::wstring& typeDesc,
                const std::wstring& tables, const std::wstring& database, const std::wstring& dssSchema,
                const std::wstring& satelliteInd, const std::wstring& parentSchema,
                const std::wstring& versionTableDelete, const std::wstring& versionTableCreate,
                const std::wstring& versionScriptDelete, const std::wstring& versionScriptSave,
                const std::wstring& versionProcDelete, const std::wstring& versionProcCompile,
                const std::wstring& versionConnectDelete, const std::wstring& versionConnectSave,
                const std::wstring& versionTemplateSave, const std::wstring& versionIndexDelete, std::int32_t iconSet,
                const std::wstring& flags, const std::wstring& versionTemplateDelete) override;
    RowSet<MetaTableRow> GetAll() override;
    // Empty when there is no row or its flags hold no options block; throws when the stored number
    // does not fit an int.
    std::optional<CoOptions> GetCoOptions() override;
    std::optional<VersionFlags> GetVersionFlags() override;
    // Sets the indicator on every row, to A or to an empty text.
    void UpdateSatelliteInd(bool satellite) override;
    void UpdateNameTypeCodeAndDssSchema(const std::wstring& name, const std::optional<wchar_t>& typeCode,
                                        const std::optional<std::wstring>& dssSchema) override;
    // Throws out_of_range for options that give no valid number, and runtime_error when the flags
    // changed after they were read; does nothing when there is no row.
    void UpdateFlags(const CoOptions& options) override;
    void UpdateVersionFlags(const VersionFlags& flags) override;
};
} // namespace Quorvelant::Dao
