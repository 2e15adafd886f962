#pragma once

#include "../RecordingStatement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One operation of a table class and the texts it must send, in order.
template <typename Table>
struct TextCase
{
    std::string operation;
    std::function<void(Table&)> run;
    std::vector<std::wstring> expected;
};

// Runs each case on a new object of Class (prefix "dwh.", terminator ";") over a recording statement.
template <typename Class, typename Interface>
void CheckTexts(const std::vector<TextCase<Interface>>& cases,
                std::pair<std::wstring, std::wstring> texts = {L"dwh.", L";"})
{
    for (const TextCase<Interface>& c : cases)
    {
        SCOPED_TRACE(c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        Class table(texts, statement);
        c.run(table);
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}
