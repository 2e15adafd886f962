#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/MetaTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The options block "~CO{Y|N}-{Y|N}-{number}CO;" of the repository's flags text.
struct CoOptions
{
    bool firstFlag = false;
    bool secondFlag = false;
    // The options number is quotient * 12 + remainder.
    int quotient = 0;
    int remainder = 0;
};

// Which changes of which objects are kept as versions.
struct VersionFlags
{
    bool tableCreate = false;
    bool tableDelete = false;
    bool scriptSave = false;
    bool scriptDelete = false;
    bool procCompile = false;
    bool procDelete = false;
    bool connectSave = false;
    bool connectDelete = false;
    bool templateSave = false;
    bool templateDelete = false;
    bool indexDelete = false;
};

// The repository's header, qv_meta: one row, which the updates change without a WHERE clause.
class IMetaTable
{
public:
    virtual ~IMetaTable() = default;
    virtual void Insert(const std::wstring& name, const std::wstring& typeCode, const std::wstring& typeDesc,
                        const std::wstring& tables, const std::wstring& database, const std::wstring& dssSchema,
                        const std::wstring& satelliteInd, const std::wstring& parentSchema,
                        const std::wstring& versionTableDelete, const std::wstring& versionTableCreate,
                        const std::wstring& versionScriptDelete, const std::wstring& versionScriptSave,
                        const std::wstring& versionProcDelete, const std::wstring& versionProcCompile,
                        const std::wstring& versionConnectDelete, const std::wstring& versionConnectSave,
                        const std::wstring& versionTemplateSave, const std::wstring& versionIndexDelete,
                        std::int32_t iconSet, const std::wstring& flags, const std::wstring& versionTemplateDelete) = 0;
    virtual RowSet<MetaTableRow> GetAll() = 0;
    // Empty without a row or without an options block; a second row is an error.
    virtual std::optional<CoOptions> GetCoOptions() = 0;
    // Empty without a row; a second row is an error.
    virtual std::optional<VersionFlags> GetVersionFlags() = 0;
    // 'A' or the empty text.
    virtual void UpdateSatelliteInd(bool satellite) = 0;
    virtual void UpdateNameTypeCodeAndDssSchema(const std::wstring& name, const std::optional<wchar_t>& typeCode,
                                                const std::optional<std::wstring>& dssSchema) = 0;
    // Replaces the options block of the flags text, or adds one; the rest of the text stays. A negative
    // quotient or remainder, or an options number beyond 2147483647, throws std::out_of_range.
    virtual void UpdateFlags(const CoOptions& options) = 0;
    virtual void UpdateVersionFlags(const VersionFlags& flags) = 0;
};
} // namespace Quorvelant::Dao
