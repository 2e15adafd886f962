/*
 * Checks the text of the substitution lookup statements (extended properties, parameters, object
 * type names) per database type, and the shell escaping of values. Escaping is checked first as
 * text, then by running escaped values through /bin/sh. The builders read the type and schema
 * prefix recorded by SetMetadataConnection, so each case records its repository first. The
 * ShellRun cases write a script into a fresh folder and run it. They check its output and that no
 * MARK file appeared, which would mean an injected command ran.
 */
#include "metadata/SubstitutionQueries.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace
{
// One recorded repository: its database type, its schema prefix and the text its statements end
// with.
struct Repository
{
    int databaseType;
    const char* schemaPrefix;
    const char* terminator;
};

// SQL Server, DB2 and Oracle: statements checked as text (PostgreSQL runs the Teradata ones).
const Repository TextRepositories[] = {{2, "dbo.", ";"}, {3, "META.", ";"}, {5, "META.", ""}};

// Records the repository whose type and prefix the builders read.
void Use(const Repository& repository)
{
    SetMetadataConnection("dsn", "user", "pw", "META", repository.schemaPrefix, "user", repository.databaseType, 1);
}

// Puts the prefix in place of every P. in the expected text, so for dbo. each P.qv_ becomes
// dbo.qv_. The search resumes after the inserted prefix, so a prefix that itself contains P. is
// not replaced again.
std::string WithPrefix(std::string text, const std::string& prefix)
{
    for (size_t at = text.find("P."); at != std::string::npos; at = text.find("P.", at + prefix.size()))
        text.replace(at, 2, prefix);
    return text;
}
} // namespace

TEST(SubstitutionQueries, ExtendedPropertyLookUpDoublesTheQuotesOfBothNames)
{
    // "P." stands for the schema prefix.
    const std::string expected =
        "SELECT COALESCE(tab.epv_value, src.epv_value, tgt.epv_value, scr.epv_value, pro.epv_value, '') FROM "
        "P.qv_ext_prop_def def LEFT OUTER JOIN P.qv_ext_prop_value tab ON tab.epv_obj_key = (SELECT oo_obj_key FROM "
        "P.qv_obj_object WHERE UPPER(oo_name) = UPPER('O''Brien')) AND tab.epv_def_key = def.epd_key "
        "LEFT OUTER JOIN P.qv_ext_prop_value src  ON src.epv_obj_key = (SELECT lt_connect_key FROM P.qv_load_tab  "
        "WHERE UPPER(lt_table_name) = UPPER('O''Brien')) AND src.epv_def_key = def.epd_key "
        "LEFT OUTER JOIN P.qv_ext_prop_value tgt ON tgt.epv_obj_key = (SELECT dc_obj_key FROM P.qv_dbc_connect "
        "JOIN P.qv_dbc_target ON dt_connect_key = dc_obj_key JOIN P.qv_obj_object ON oo_target_key = dt_target_key "
        "WHERE UPPER(oo_name) = UPPER('O''Brien')) AND tgt.epv_def_key = def.epd_key  "
        "LEFT OUTER JOIN P.qv_ext_prop_value scr ON scr.epv_obj_key = (select sh_connect_key from P.qv_scr_header "
        "where UPPER(sh_name) = UPPER('O''Brien')) AND scr.epv_def_key = def.epd_key "
        "LEFT OUTER JOIN P.qv_ext_prop_value pro  ON pro.epv_obj_key = (SELECT  ph_connect_key FROM P.qv_pro_header "
        "WHERE UPPER(ph_name) = UPPER('O''Brien'))  AND pro.epv_def_key = def.epd_key "
        "WHERE UPPER(def.epd_variable_name) = UPPER('it''s')";
    for (const Repository& repository : TextRepositories)
    {
        Use(repository);
        // Both names contain a quote, so each must appear doubled in every subquery. Oracle
        // statements carry no terminator, while SQL Server and DB2 end in a semicolon.
        EXPECT_EQ(BuildExtendedPropertyQuery("it's", "O'Brien").str(),
                  WithPrefix(expected, repository.schemaPrefix) + repository.terminator)
            << "database type " << repository.databaseType;
    }
}

TEST(SubstitutionQueries, ParameterStatementsTrimAndCompareWithoutCase)
{
    struct Case
    {
        int databaseType;
        const char* value;
        const char* like;
    };
    // Teradata, run on PostgreSQL here, trims with TRIM(BOTH FROM ...) where the others nest LTRIM
    // and RTRIM. The LIKE pattern keeps its % and doubles the quote.
    const Case cases[] = {
        {2,
         "SELECT dss_parameter_value FROM dbo.dss_parameter WHERE UPPER(LTRIM(RTRIM(dss_parameter_name))) = "
         "UPPER(LTRIM(RTRIM('it''s'))) ;",
         "SELECT dss_parameter_name, dss_parameter_value FROM dbo.dss_parameter WHERE "
         "UPPER(LTRIM(RTRIM(dss_parameter_name))) LIKE UPPER(LTRIM(RTRIM('it''s%'))) ;"},
        {3,
         "SELECT dss_parameter_value FROM META.dss_parameter WHERE UPPER(LTRIM(RTRIM(dss_parameter_name))) = "
         "UPPER(LTRIM(RTRIM('it''s'))) ;",
         "SELECT dss_parameter_name, dss_parameter_value FROM META.dss_parameter WHERE "
         "UPPER(LTRIM(RTRIM(dss_parameter_name))) LIKE UPPER(LTRIM(RTRIM('it''s%'))) ;"},
        {5,
         "SELECT dss_parameter_value FROM META.dss_parameter WHERE UPPER(LTRIM(RTRIM(dss_parameter_name))) = "
         "UPPER(LTRIM(RTRIM('it''s'))) ",
         "SELECT dss_parameter_name, dss_parameter_value FROM META.dss_parameter WHERE "
         "UPPER(LTRIM(RTRIM(dss_parameter_name))) LIKE UPPER(LTRIM(RTRIM('it''s%'))) "},
        {4,
         "SELECT dss_parameter_value FROM META.dss_parameter WHERE UPPER(TRIM(BOTH FROM dss_parameter_name)) = "
         "UPPER(TRIM(BOTH FROM 'it''s')) ;",
         "SELECT dss_parameter_name, dss_parameter_value FROM META.dss_parameter WHERE "
         "UPPER(TRIM(BOTH FROM dss_parameter_name)) LIKE UPPER(TRIM(BOTH FROM 'it''s%')) ;"},
    };
    for (const Case& c : cases)
    {
        // SQL Server gets the dbo. prefix and the others META., matching the expected texts.
        SetMetadataConnection("dsn", "user", "pw", "META", c.databaseType == 2 ? "dbo." : "META.", "user",
                              c.databaseType, 1);
        EXPECT_EQ(BuildParameterValueQuery("it's"), c.value) << "database type " << c.databaseType;
        EXPECT_EQ(BuildParametersLikeQuery("it's%"), c.like) << "database type " << c.databaseType;
    }
}

TEST(SubstitutionQueries, ObjectTypeNamesStatement)
{
    const char* expected[] = {"SELECT ot_type_key, ot_description FROM dbo.qv_obj_type ORDER BY ot_type_key;",
                              "SELECT ot_type_key, ot_description FROM META.qv_obj_type ORDER BY ot_type_key;",
                              "SELECT ot_type_key, ot_description FROM META.qv_obj_type ORDER BY ot_type_key"};
    // The expected texts follow the order of TextRepositories.
    for (size_t i = 0; i < std::size(TextRepositories); ++i)
    {
        Use(TextRepositories[i]);
        EXPECT_EQ(BuildObjectTypeNamesQuery(), expected[i]);
    }
}

TEST(EscapeShellCharacters, BackslashBeforeEachCharacterTheShellActsOn)
{
    struct Case
    {
        const char* text;
        const char* escaped;
    };
    // Each backslash doubles in the C++ source. The first case is the text \, which becomes three
    // backslashes and a comma: the backslash is doubled, then the comma escaped.
    const Case cases[] = {
        // The long-standing set; backslashes first, so the added ones are not doubled.
        {"\\,", "\\\\\\,"},
        {"a\"b(c)d'e|f", "a\\\"b\\(c\\)d\\'e\\|f"},
        // What would run, chain or redirect a command, or close "${NAME:=...}" early.
        {"$HOME `id` a;b&c<d>e}", "\\$HOME \\`id\\` a\\;b\\&c\\<d\\>e\\}"},
        {"a\nb\rc", "a\\\nb\\\rc"},
        // Blanks, tabs and everything else pass.
        {"dw.dim customer\t{x}*?", "dw.dim customer\t{x\\}*?"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZmxMetaCom::EscapeShellCharacters(c.text, true), c.escaped) << c.text;
    // With false the text comes back unchanged.
    EXPECT_EQ(CZmxMetaCom::EscapeShellCharacters("a;$b", false), "a;$b");
}

namespace
{
// Runs one script with /bin/sh in a folder of its own and returns its standard output.
class ShellRun : public ::testing::Test
{
protected:
    // A random folder name under the test temp folder keeps runs from sharing files.
    void SetUp() override
    {
        std::random_device random;
        folder = std::filesystem::path(::testing::TempDir()) / ("yvd-escape-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
    }
    // Removes the folder together with anything a run created in it.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Run(const std::string& script)
    {
        {
            // Binary mode writes line ends as given, and the inner block closes the file before
            // the shell reads it.
            std::ofstream file(folder / "script.sh", std::ios::binary);
            file << script;
        }
        const std::string command = "cd '" + folder.string() + "' && /bin/sh ./script.sh > output.txt 2> errors.txt";
        // The exit status is ignored; only the output file and any MARK file are checked.
        std::system(command.c_str());
        std::ifstream output(folder / "output.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
    }

    bool Marked() const
    {
        // MARK} covers a command that took the assignment's closing brace into its file name.
        return std::filesystem::exists(folder / "MARK") || std::filesystem::exists(folder / "MARK}");
    }

    std::filesystem::path folder;
};
} // namespace

TEST_F(ShellRun, EscapedValueKeepsItsTextInADefaultAssignment)
{
    // As a Unix load script sets a value that the remote shell may already hold.
    const char* values[] = {
        "dw.dim_customer", "a b\tc",    "it's \"quoted\"", "back\\slash,comma", "(x)|y",
        "$HOME and `id`",  "a;b&c<d>e", "x} ; touch MARK", "x}\ntouch MARK",    "caf\xC3\xA9 {braces}",
        "a~b #hash *.txt",
    };
    for (const char* value : values)
    {
        const CString escaped = CZmxMetaCom::EscapeShellCharacters(value, true);
        // unset makes := assign the escaped value, and printf with %s prints it with no trailing
        // line end and no format expansion.
        const std::string output = Run("unset V\nV=${V:=" + escaped.str() + "}\nprintf '%s' \"$V\"\n");
        std::string expected = value;
        // A line end becomes a line continuation: it goes, and nothing after it runs on its own.
        if (const size_t lineEnd = expected.find('\n'); lineEnd != std::string::npos)
            expected.erase(lineEnd, 1);
        EXPECT_EQ(output, expected) << value;
        EXPECT_FALSE(Marked()) << value;
    }
}

TEST_F(ShellRun, EscapedValueRunsNothingInsideDoubleQuotes)
{
    // As option lines of a load control file are echoed.
    struct Case
    {
        const char* value;
        const char* printed;
    };
    // Inside double quotes the backslash stops backtick and $ expansion, but before ( and ) it
    // stays, as the second case prints.
    const Case cases[] = {{"`touch MARK`", "    - `touch MARK` \n"},
                          {"$(touch MARK)", "    - $\\(touch MARK\\) \n"},
                          {"$HOME", "    - $HOME \n"}};
    for (const Case& c : cases)
    {
        const CString escaped = CZmxMetaCom::EscapeShellCharacters(c.value, true);
        // echo adds the line end that each expected text ends with.
        EXPECT_EQ(Run("echo \"    - " + escaped.str() + " \"\n"), c.printed) << c.value;
        EXPECT_FALSE(Marked()) << c.value;
    }
}
