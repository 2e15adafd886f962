#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjVersionsTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_obj_versions in the portable SQL; each repository database's variant writes the times of its Insert.
class ObjVersionsTable : public IObjVersionsTable, protected RepositoryTable
{
public:
    ObjVersionsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t versionNo, std::int32_t objKey, const std::wstring& objName, std::int32_t objTypeKey,
                const std::wstring& versionDescription, const std::wstring& versionDetail, int retainYear,
                int retainMonth, int retainDay, std::int32_t targetKey) override;
    RowSet<ObjVersionsTableRow> GetByObjKey(std::int32_t objKey) override;
    RowSet<ObjVersionsTableRow> GetLatestByObjNameAndType(const std::wstring& objName,
                                                          std::int32_t objTypeKey) override;

protected:
    // ", <current time>, <retain-till date>, " in the database's own words; the date is valid.
    virtual std::wstring TimeAndDate(int year, int month, int day) const = 0;
};
} // namespace Quorvelant::Dao
