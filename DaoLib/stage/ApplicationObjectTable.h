#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/stage/IApplicationObjectTable.h"
#include "rdbms/IStatement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_app_obj; each repository database's variant writes its own multi-row insert.
class ApplicationObjectTable : public IApplicationObjectTable, protected RepositoryTable
{
public:
    ApplicationObjectTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void InsertMany(const std::vector<ApplicationObjectTableRow>& entries) override = 0;

protected:
    struct Entry
    {
        std::int32_t key;
        std::wstring object;
        std::wstring action;
    };

    // Every entry read before any text is built.
    static std::vector<Entry> ReadEntries(const std::vector<ApplicationObjectTableRow>& entries);
    // "(ao_app_key, ao_object, ao_action)\n".
    static void WriteHead(StatementText& sql);
    // Runs the one text; throws when the database reports no data.
    void RunInsert(const std::wstring& text);
};
} // namespace Quorvelant::Dao
