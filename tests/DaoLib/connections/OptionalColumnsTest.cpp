/*
 * Tests the helpers that build column lists for optional members, along with the string joins, the
 * integer-to-text conversion and LIKE escaping. Entries maps each member of the local Sample
 * struct to a column name, with s_pwd marked secret. A member left as nullopt is skipped, while an
 * empty text or a zero is still written. Secret values appear as ? markers in the SQL text and
 * come back separately, unescaped, in the secrets list.
 */
#include "DaoLib/core/OptionalColumns.h"
#include "DaoLib/core/LikePatterns.h"
#include "DaoLib/core/StringLists.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
struct Sample
{
    std::optional<std::wstring> text;
    std::optional<std::int32_t> number;
    std::optional<std::wstring> secret;
};

const std::vector<OptionalColumnEntry<Sample>>& Entries()
{
    static const std::vector<OptionalColumnEntry<Sample>> All{
        OptionalColumn(L"s_text", &Sample::text),
        OptionalColumn(L"s_number", &Sample::number),
        SecretOptionalColumn(L"s_pwd", &Sample::secret),
    };
    return All;
}
} // namespace

TEST(OptionalColumnsTest, ListsNameOnlyTheSetMembersInEntryOrder)
{
    // This prefix goes before every item in every list; items are joined by a comma and a space,
    // then the prefix, then the item.
    const std::wstring p = L"\n    ";
    struct Case
    {
        Sample values;
        std::wstring columns;
        std::wstring valueList;
        std::wstring assignments;
    };
    const std::vector<Case> cases{
        {{}, L"", L"", L""},
        {{L"O'Brien", std::nullopt, std::nullopt}, p + L"s_text", p + L"'O''Brien'", p + L"s_text = 'O''Brien'"},
        {{L"", -12, std::nullopt},
         p + L"s_text, " + p + L"s_number",
         p + L"'', " + p + L"-12",
         p + L"s_text = '', " + p + L"s_number = -12"},
        {{std::nullopt, 0, std::nullopt}, p + L"s_number", p + L"0", p + L"s_number = 0"},
    };
    // Each case checks both the insert lists and the SET list. No case sets the secret member, so
    // no secret ever comes back.
    for (const Case& c : cases)
    {
        const OptionalColumnsInsertLists lists = BuildOptionalColumnsInsertLists(p, Entries(), c.values);
        EXPECT_EQ(lists.columns.text, c.columns);
        EXPECT_EQ(lists.values.text, c.valueList);
        EXPECT_TRUE(lists.secrets.empty());
        EXPECT_EQ(BuildOptionalColumnsSetList(p, Entries(), c.values).assignments.text, c.assignments);
    }
}

TEST(OptionalColumnsTest, SecretsBecomeMarkersAndTravelApart)
{
    const Sample values{std::nullopt, 1, L"pa'ss"};
    const OptionalColumnsInsertLists lists = BuildOptionalColumnsInsertLists(L" ", Entries(), values);
    // With prefix " " each item gets one space and the separator adds another, which gives the
    // double space before s_pwd.
    EXPECT_EQ(lists.columns.text, L" s_number,  s_pwd");
    EXPECT_EQ(lists.values.text, L" 1,  ?");
    EXPECT_EQ(lists.secrets, std::vector<std::wstring>{L"pa'ss"});
    const OptionalColumnsSetList set = BuildOptionalColumnsSetList(L"", Entries(), values);
    EXPECT_EQ(set.assignments.text, L"s_number = 1, s_pwd = ?");
    EXPECT_EQ(set.secrets, std::vector<std::wstring>{L"pa'ss"});
}

TEST(OptionalColumnsTest, JoinsAndKeyTexts)
{
    EXPECT_EQ(JoinStrings({}, L","), L"");
    EXPECT_EQ(JoinStrings({L"a"}, L","), L"a");
    EXPECT_EQ(JoinStrings({L"a", L"", L"b"}, L","), L"a,,b");
    // Duplicates are dropped and the result comes out in ascending order, so b, a, b gives a,b.
    EXPECT_EQ(JoinStringSet({L"b", L"a", L"b"}, L","), L"a,b");
    EXPECT_TRUE(ConvertIntsToWideStrings({}).empty());
    EXPECT_EQ(ConvertIntsToWideStrings({0, 1234567, INT32_MIN}),
              (std::vector<std::wstring>{L"0", L"1234567", L"-2147483648"}));
}

TEST(OptionalColumnsTest, LikeWildcardsMatchOnlyThemselves)
{
    // The exclamation mark serves as the escape, so it is doubled itself; the quote passes through
    // unchanged.
    EXPECT_EQ(EscapeLikeWildcards(L"a_b%c!d'e"), L"a!_b!%c!!d'e");
    EXPECT_EQ(EscapeLikeWildcards(L""), L"");
}
