#pragma once

#include "RecordingStatement.h"

#include <memory>
#include <string>
#include <utility>

// The prefix and terminator each repository database is tried with in the text tests; Oracle has no
// terminator.
inline std::pair<std::wstring, std::wstring> TextsOf(const std::string& variant)
{
    if (variant == "SqlServer")
        return {L"dbo.", L";"};
    if (variant == "Db2")
        return {L"DWH.", L";"};
    if (variant == "Teradata")
        return {L"dwh.", L";"};
    return {L"dw.", L""};
}

// The variant class of a table for "SqlServer", "Db2", "Teradata" or "Oracle", on a recording statement.
template <typename Interface, typename SqlServer, typename Db2, typename Teradata, typename Oracle>
std::shared_ptr<Interface> MakeVariant(const std::string& variant, const std::shared_ptr<RecordingStatement>& statement)
{
    if (variant == "SqlServer")
        return std::make_shared<SqlServer>(TextsOf(variant), statement);
    if (variant == "Db2")
        return std::make_shared<Db2>(TextsOf(variant), statement);
    if (variant == "Teradata")
        return std::make_shared<Teradata>(TextsOf(variant), statement);
    return std::make_shared<Oracle>(TextsOf(variant), statement);
}
