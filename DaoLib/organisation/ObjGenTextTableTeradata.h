#pragma once

#include "DaoLib/organisation/ObjGenTextTable.h"

namespace Quorvelant::Dao
{
// Generation texts on a Teradata repository: a view's text without its end marker is kept.
class ObjGenTextTableTeradata : public ObjGenTextTable
{
public:
    ObjGenTextTableTeradata(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement)
        : ObjGenTextTable(std::move(texts), DatabaseTeradata, std::move(statement))
    {
    }

    // Leaves the text as it is.
    void ResetGenSpecText(std::wstring& text) override;
};
} // namespace Quorvelant::Dao
