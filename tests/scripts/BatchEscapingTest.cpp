/*
 * Tests the writers that place text into Windows batch script lines. EscapeForBatch is checked
 * across its quoting mode, nesting level, kept-character flag and delayed expansion setting.
 * PatternToBatchVariables turns a folder and a file name pattern with dollar tokens into a quoted
 * path built from the script's variables. AppendBatchTriggerParsing appends the lines that read a
 * trigger file's fields into variables, double their quotes and pass each one to a command.
 * TriggerLines calls it with a fixed trigger variable and fixed command text, so only the
 * separator, prefix, field count and quote doubling vary.
 */
#include "scripts/AppendBatchTriggerParsing.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/PatternToBatchVariables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;

// Mode 1 wraps the text in double quotes and escapes only percent, inner double quotes and, with
// delayed expansion, the exclamation mark; mode 2 adds no quotes but also doubles carets. Mode 0
// puts a caret before command characters, and level 2 triples it. Level 1 leaves semicolons and
// spaces bare, and keep 1 leaves a closing parenthesis bare. Under delayed expansion, a caret
// before an exclamation mark becomes seven carets, against two without it.
TEST(EscapeForBatch, EscapesForEachPositionOfALine)
{
    const struct
    {
        const char* text;
        int quoting;
        int level;
        int keep;
        bool delayed;
        const char* expected;
    } cases[] = {
        {"50% off!", 1, 0, 0, true, "\"50%% off^!\""},
        {"50% off!", 1, 0, 0, false, "\"50%% off!\""},
        {"a\"b^c", 1, 0, 0, true, "\"a\"\"b^c\""},
        {"a\"b^c!", 2, 0, 0, true, "a\"\"b^^c^!"},
        {"a|b", 0, 0, 0, true, "a^|b"},
        {"a|b", 0, 1, 0, true, "a^|b"},
        {"a|b", 0, 2, 0, true, "a^^^|b"},
        {"<&>", 0, 2, 0, false, "^^^<^^^&^^^>"},
        {"a;b c", 0, 0, 0, true, "a^;b^ c"},
        {"a;b c", 0, 1, 0, true, "a;b c"},
        {"x)", 0, 0, 0, true, "x^)"},
        {"x)", 0, 0, 1, true, "x)"},
        {"^", 0, 0, 0, true, "^^"},
        {"^!", 0, 0, 0, true, "^^^^^^^!"},
        {"^!", 0, 0, 0, false, "^^!"},
        {"^", 0, 2, 0, true, "^^^^"},
        {"k=v,\"w\"\t", 0, 0, 0, true, "k^=v^,^\"w^\"^\t"},
        // The host-script writer's position: percent doubled, command characters escaped, all else kept.
        {"(a b)=%x%&^", 0, 3, 1, false, "(a b)=%%x%%^&^^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeForBatch(c.text, c.quoting, c.level, c.keep, c.delayed).str(), c.expected)
            << c.text << " quoting " << c.quoting << " level " << c.level << " keep " << c.keep << " delayed "
            << c.delayed;
}

// Known tokens become variable references, with $YYYYMMDD$ and $HHMISS$ split into their parts. An
// unknown token such as $ABC$ keeps only its name, and a lone dollar stays as it is. The result is
// true only when a date or time token appears, so $SEQUENCE$ alone gives false. Percent signs and
// double quotes are doubled, and exclamation marks caret-escaped, in both folder and pattern.
TEST(PatternToBatchVariables, TurnsTokensIntoTheScriptsVariables)
{
    const struct
    {
        const char* folder;
        const char* pattern;
        const char* target;
        bool usesDateOrTime;
    } cases[] = {
        {"D:\\arch\\", "file_$YYYYMMDD$_$SEQUENCE$.csv", "\"D:\\arch\\file_%YYYY%%MM%%DD%_%SEQUENCE%.csv\"", true},
        {"D:\\arch\\", "file_$SEQUENCE$.csv", "\"D:\\arch\\file_%SEQUENCE%.csv\"", false},
        {"D:\\arch\\", "", "\"D:\\arch\\\"", false},
        {"", "a$$b", "\"a$b\"", false},
        {"", "a$b", "\"a$b\"", false},
        {"", "$ABC$", "\"ABC\"", false},
        {"", "$HHMISS$_$YY$", "\"%HH%%MI%%SS%_%YY%\"", true},
        // "$$" is taken first, so the dollar it leaves is not the start of a token.
        {"", "$$YY$", "\"$YY$\"", false},
        {"D:\\100%\\", "50%_$DD$.csv", "\"D:\\100%%\\50%%_%DD%.csv\"", true},
        {"C:\\a \"b\"\\", "x!y.txt", "\"C:\\a \"\"b\"\"\\x^!y.txt\"", false},
        // Folder and pattern are joined without a separator.
        {"D:\\arch", "f.csv", "\"D:\\archf.csv\"", false},
    };
    for (const auto& c : cases)
    {
        CString target;
        EXPECT_EQ(PatternToBatchVariables(c.folder, c.pattern, target), c.usesDateOrTime) << c.pattern;
        EXPECT_EQ(target.str(), c.target) << c.pattern;
    }
}

namespace
{
// The list starts with "kept" to show the call appends rather than replaces.
std::vector<std::string> TriggerLines(const char* separator, const char* prefix, int leadingFields, bool doubleQuotes)
{
    std::vector<CString> lines{"kept"};
    AppendBatchTriggerParsing(lines, "!TRIG_FILE!", separator, prefix, leadingFields, "run \"", "\" >>out",
                              doubleQuotes);
    std::vector<std::string> texts;
    for (const CString& line : lines)
        texts.push_back(line.str());
    return texts;
}
} // namespace

TEST(AppendBatchTriggerParsing, SplitsTheTriggerFileAndStoresEachField)
{
    // Four leading fields give tokens 1-4 and a fifth variable, E, for the rest of the line. The
    // fields are read with delayed expansion off, so an exclamation mark in the file is not
    // expanded, and it is switched back on for the substitutions. Single quotes are doubled before
    // double quotes, and each defined variable is stored as prefix_index with its value and
    // 'script load'.
    EXPECT_EQ(TriggerLines(",", "trg", 4, true),
              (std::vector<std::string>{
                  "kept",
                  "REM Get the first 4 and all remaining parameters.",
                  "SET TRIG_PATH=!TRIG_FILE!",
                  "setlocal DisableDelayedExpansion",
                  "for /F usebackq^ tokens^=1-4*^ delims^=^, %%A in (`type %TRIG_PATH%`) do (SET A=%%A) & (SET "
                  "B=%%B) & (SET C=%%C) & (SET D=%%D) & (SET E=%%E)",
                  "setlocal EnableDelayedExpansion",
                  "REM Double any single quotes because these parameters appear in SQL string literals.",
                  "if defined A SET A=!A:'=''!",
                  "if defined B SET B=!B:'=''!",
                  "if defined C SET C=!C:'=''!",
                  "if defined D SET D=!D:'=''!",
                  "if defined E SET E=!E:'=''!",
                  "REM Double any double quotes because these parameters appear inside quoted command arguments.",
                  "if defined A SET A=!A:\"=\"\"!",
                  "if defined B SET B=!B:\"=\"\"!",
                  "if defined C SET C=!C:\"=\"\"!",
                  "if defined D SET D=!D:\"=\"\"!",
                  "if defined E SET E=!E:\"=\"\"!",
                  "REM Now store the parameters.",
                  "if defined A run \"'trg_0','!A!','script load'\" >>out",
                  "if defined B run \"'trg_1','!B!','script load'\" >>out",
                  "if defined C run \"'trg_2','!C!','script load'\" >>out",
                  "if defined D run \"'trg_3','!D!','script load'\" >>out",
                  "if defined E run \"'trg_4','!E!','script load'\" >>out",
              }));
}

TEST(AppendBatchTriggerParsing, OptionsAreEscapedBareWhateverTheSeparator)
{
    const struct
    {
        const char* separator;
        int leadingFields;
        const char* reading;
    } cases[] = {
        {"\"", 1, "for /F usebackq^ tokens^=1*^ delims^=^\" %%A in (`type %TRIG_PATH%`) do (SET A=%%A) & (SET B=%%B)"},
        {"\t", 0, "for /F usebackq^ tokens^=*^ delims^=^\t %%A in (`type %TRIG_PATH%`) do (SET A=%%A)"},
        {"|)", 0, "for /F usebackq^ tokens^=*^ delims^=^|) %%A in (`type %TRIG_PATH%`) do (SET A=%%A)"},
    };
    for (const auto& c : cases)
    {
        const std::vector<std::string> lines = TriggerLines(c.separator, "p", c.leadingFields, false);
        ASSERT_GE(lines.size(), 5u);
        // The for line comes fifth. The separator follows a caret as written, and for "|)" only
        // the first character gets one; with no leading fields, tokens is * and only A is set.
        EXPECT_EQ(lines[4], c.reading) << c.separator;
        // Without quote doubling, there are the kept line, six fixed lines, a single-quote line
        // and a run line per variable, and one closing REM; one leading field gives 1 + 6 + 4 + 1
        // = 12.
        EXPECT_EQ(lines.size(), 1 + 6 + 2 * static_cast<size_t>(c.leadingFields + 1) + 1) << "no double-quote lines";
    }
}

TEST(AppendBatchTriggerParsing, ThePrefixIsEscapedForTheSqlLiteralAndTheBatchLine)
{
    // Unescaped, the quote would end the SQL literal, "%" would start a variable reference and delayed
    // expansion would strip the caret.
    const std::vector<std::string> lines = TriggerLines(",", "O'Neil%^\"", 0, false);
    // The quote is doubled for the SQL literal, and the percent sign, caret and double quote are
    // each doubled for the quoted batch argument.
    EXPECT_EQ(lines.back(), "if defined A run \"'O''Neil%%^^\"\"_0','!A!','script load'\" >>out");
    // On a delayed-expansion line, an exclamation mark in SQL text is caret-escaped so it is not
    // taken as a variable delimiter.
    EXPECT_EQ(EscapeQuotedSqlTextOnDelayedLine("a!b").str(), "a^!b");
}
