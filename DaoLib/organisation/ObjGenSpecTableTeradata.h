#pragma once

#include "DaoLib/organisation/ObjGenSpecTable.h"

namespace Quorvelant::Dao
{
// Generation specifications on a Teradata repository: a view's text without its end marker is kept.
class ObjGenSpecTableTeradata : public ObjGenSpecTable
{
public:
    ObjGenSpecTableTeradata(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement)
        : ObjGenSpecTable(std::move(texts), DatabaseTeradata, std::move(statement))
    {
    }

    // Leaves the text as it is.
    void ResetGenSpecText(std::wstring& text) override;
};
} // namespace Quorvelant::Dao
