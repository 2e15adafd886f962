// The control, batch, command and statement texts of the native loads, byte for byte.
#include "loader/Db2Load.h"
#include "loader/NetezzaLoad.h"
#include "loader/OracleLoad.h"
#include "loader/SqlServerLoad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Baseline input for every SQL Server text test below. Each case changes only the fields it is
// about. Sequence 9 and object lt_sales give the work file names zmx_lt_sales_9.* under /work/.
SqlServerLoadInput SqlServerInput()
{
    SqlServerLoadInput input;
    input.workDirectory = "/work/";
    input.objectName = "lt_sales";
    input.sequence = 9;
    input.qualifiedName = "dbo.lt_sales";
    input.dataFileName = "/work/zmx_lt_sales_9.dat";
    input.fileDelimiter = "|";
    input.maxErrors = 0;
    input.targetUser = "loader";
    input.targetPassword = "secret";
    return input;
}

// Fixed start of the control text for the baseline input. Every line ends in a blank and CRLF, the
// table name stands bare and the data file stands in double quotes. Only the option lines between
// this head and SqlServerTail change from case to case.
constexpr const char* SqlServerHead = "--  \r\n"
                                      "  BULK INSERT  \r\n"
                                      "    dbo.lt_sales \r\n"
                                      "  FROM  \r\n"
                                      "    \"/work/zmx_lt_sales_9.dat\" \r\n"
                                      "  WITH \r\n"
                                      "  ( \r\n";
// Closes the WITH list, selects the row count as text and ends with the client's exit command
// carrying @@ERROR. ReadSqlcmdScript expects this exit line to be the only client line of a
// well-formed control file.
constexpr const char* SqlServerTail = "  ) \r\n"
                                      "select convert(varchar,@@rowcount) + ' Rows successfully loaded.' \r\n"
                                      "exit(SELECT @@ERROR) \r\n";

// The cases fix the option order: the hint, DATAFILETYPE, CODEPAGE, FIELDTERMINATOR,
// ROWTERMINATOR, FIRSTROW, MAXERRORS. Each option after the first starts with ", ". ROWTERMINATOR
// '\r' appears only in the UTF-8 and UTF-16 cases. A header row gives FIRSTROW = 2, the one option
// with no blank before its line end.
TEST(SqlServerLoadText, ControlFileOptionsFollowHintEncodingHeaderAndErrors)
{
    struct Case
    {
        const char* name;
        const char* hint;
        // Selects CODEPAGE='65001' while DATAFILETYPE stays 'char'.
        bool utf8;
        // Selects DATAFILETYPE='widechar' while CODEPAGE stays 'raw'.
        bool unicode;
        bool header;
        // Written verbatim as MAXERRORS; 0 is written too, not left out.
        int maxErrors;
        const char* options;
    };
    const Case cases[] = {
        {"plain", "", false, false, false, 0,
         " DATAFILETYPE='char' \r\n, CODEPAGE='raw' \r\n, FIELDTERMINATOR = '|' \r\n, MAXERRORS=0 \r\n"},
        {"utf-8 is declared as code page 65001, not wide", "", true, false, false, 0,
         " DATAFILETYPE='char' \r\n, CODEPAGE='65001' \r\n, FIELDTERMINATOR = '|' \r\n, ROWTERMINATOR = '\\r' \r\n,"
         " MAXERRORS=0 \r\n"},
        {"utf-16 stays wide", "", false, true, true, 25,
         " DATAFILETYPE='widechar' \r\n, CODEPAGE='raw' \r\n, FIELDTERMINATOR = '|' \r\n, ROWTERMINATOR = '\\r' \r\n,"
         " FIRSTROW = 2\r\n, MAXERRORS=25 \r\n"},
        {"hint first, its keywords in any case suppress the defaults", "TABLOCK, fieldterminator = ';', FirstRow = 3",
         false, false, true, 0,
         "TABLOCK, fieldterminator = ';', FirstRow = 3 \r\n, DATAFILETYPE='char' \r\n, CODEPAGE='raw' \r\n,"
         " MAXERRORS=0 \r\n"},
    };
    // Each case starts again from the baseline, so no flag of one case carries into the next.
    for (const Case& c : cases)
    {
        SqlServerLoadInput input = SqlServerInput();
        input.utf8DataFile = c.utf8;
        input.unicodeDataFile = c.unicode;
        input.headerRow = c.header;
        input.maxErrors = c.maxErrors;
        // ControlText takes the hint apart from the input, already cut out of the load options as
        // InsertHint does. So a hint of "" here means no INSERT_HINT at all.
        EXPECT_EQ(SqlServerLoad::ControlText(input, c.hint).str(),
                  std::string(SqlServerHead) + c.options + SqlServerTail)
            << c.name;
    }
}

// After "INSERT_HINT=" come four digits, a ";", then exactly that many characters. For example,
// 0007 takes "TABLOCK" and leaves "rest;" behind. A length of 0000, or no INSERT_HINT at all,
// gives an empty hint.
TEST(SqlServerLoadText, InsertHintIsALengthPrefixedOption)
{
    EXPECT_EQ(SqlServerLoad::InsertHint("UTF8;INSERT_HINT=0007;TABLOCKrest;").str(), "TABLOCK");
    EXPECT_EQ(SqlServerLoad::InsertHint("INSERT_HINT=0000;TABLOCK").str(), "");
    EXPECT_EQ(SqlServerLoad::InsertHint("UTF8;").str(), "");
}

// The older client is picked only when the version's major part is exactly 8 followed by a dot. A
// bare "8" and "80.1" both give sqlcmd. With a password the batch names only -U<user>, so the
// password stays off the command line. With an empty password it uses -E, and isql adds -n. The
// last line has no line end.
TEST(SqlServerLoadText, ClientByMajorVersionAndLoginByPassword)
{
    EXPECT_TRUE(SqlServerLoad::UsesIsql("8.00.194"));
    EXPECT_FALSE(SqlServerLoad::UsesIsql("10.50.16"));
    EXPECT_FALSE(SqlServerLoad::UsesIsql("8"));
    EXPECT_FALSE(SqlServerLoad::UsesIsql("80.1"));

    SqlServerLoadInput input = SqlServerInput();
    EXPECT_EQ(SqlServerLoad::BatchText(input, false, "srv1", "dw", "/w/a.ctl", "/w/a.load.log").str(),
              "@echo off \nsetlocal enabledelayedexpansion\n"
              "sqlcmd -S srv1 -Uloader -d dw -i \"/w/a.ctl\" -o \"/w/a.load.log\"");
    input.targetPassword = "";
    EXPECT_EQ(SqlServerLoad::BatchText(input, true, "srv1", "dw", "/w/a.ctl", "/w/a.load.log").str(),
              "@echo off \nsetlocal enabledelayedexpansion\n"
              "isql -S srv1 -E -d dw -n -i \"/w/a.ctl\" -o \"/w/a.load.log\"");
}

// Built with empty services, since only the name methods are called and nothing runs. Without a
// task number the files are zmx_<object>_<sequence>. Setting taskNumber 5 replaces the object name
// with 0_5, so every work file becomes zmx_0_5_9.*. CommandLine quotes the batch and sends its
// standard output to .aud and its errors to .err.
TEST(SqlServerLoadText, FilesAreNamedByJobAndTaskOrByObject)
{
    SqlServerLoadInput input = SqlServerInput();
    EXPECT_EQ(SqlServerLoad(input, {}).ControlFile().str(), "/work/zmx_lt_sales_9.ctl");
    input.taskNumber = 5;
    const SqlServerLoad byTask(input, {});
    EXPECT_EQ(byTask.BatchFile().str(), "/work/zmx_0_5_9.bat");
    EXPECT_EQ(byTask.OutputLog().str(), "/work/zmx_0_5_9.load.log");
    EXPECT_EQ(byTask.CommandLine().str(), "\"/work/zmx_0_5_9.bat\" >\"/work/zmx_0_5_9.aud\" 2>\"/work/zmx_0_5_9.err\"");
}

// The control file as sqlcmd reads it: a line whose first word is one of the client's own commands is
// the client's, "$(" anywhere is one of its variables; the rest is T-SQL, whose literals double their quote.
struct SqlcmdScript
{
    // Lines that sqlcmd would run itself, cut after their last character other than a blank or a
    // line end. For example "exit(SELECT @@ERROR) \r\n" becomes "exit(SELECT @@ERROR)".
    std::vector<std::string> clientLines;
    // True when "$(" occurs anywhere in the text, in client lines as well as T-SQL.
    bool variables = false;
    // The target name as written between BULK INSERT and the FROM line, with blanks and line ends
    // trimmed.
    std::string table;
    // Each quoted literal in the T-SQL, in order: its quote character and its value with doubled
    // quotes read back as one.
    std::vector<std::pair<char, std::string>> literals;
};

// Reads a control text the way the cases below need it: client lines are split off first, and only
// the remaining T-SQL is searched for the table name and the literals.
SqlcmdScript ReadSqlcmdScript(const std::string& text)
{
    SqlcmdScript script;
    // Checked on the whole text before any split, so a variable in a client line counts as well.
    script.variables = text.find("$(") != std::string::npos;
    std::string sql;
    // Cuts the text at each "\n", keeping the line end in the line. The T-SQL joined from these
    // lines keeps its CRLFs, which the search for the FROM line depends on.
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        start = end;
        // The line from its first non-blank character. The letters it starts with are then
        // lowered, so "Go 2" gives "go" and "exit(SELECT" gives "exit".
        const std::string word = line.substr(line.find_first_not_of(" \t"));
        std::string lower;
        for (const char ch :
             word.substr(0, word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")))
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A line is the client's when it starts with ":" or "!!", or when its first word is go,
        // reset, ed, quit or exit in any case. Such a line never reaches the T-SQL string, so its
        // quotes are not read as literals.
        if (word.starts_with(":") || word.starts_with("!!")
            || (lower == "go" || lower == "reset" || lower == "ed" || lower == "quit" || lower == "exit"))
            script.clientLines.push_back(line.substr(0, line.find_last_not_of(" \r\n") + 1));
        else
            sql += line;
    }
    // The name between BULK INSERT and FROM as written; the literals outside comments.
    const size_t insert = sql.find("BULK INSERT") + 11;
    // The 11 characters skipped are "BULK INSERT". For the head above this leaves "  \r\n
    // dbo.lt_sales ", which the next two lines trim to "dbo.lt_sales".
    script.table = sql.substr(insert, sql.find("\r\n  FROM  \r\n") - insert);
    script.table = script.table.substr(script.table.find_first_not_of(" \r\n"));
    script.table.erase(script.table.find_last_not_of(" \r\n") + 1);
    for (size_t i = 0; i < sql.size(); ++i)
    {
        const char ch = sql[i];
        if (ch == '\'' || ch == '"')
        {
            std::string value;
            // The literal ends at a quote not followed by the same quote. A doubled quote adds one
            // quote and steps over the second. For example, 'it''s' gives it's, and a lone "'"
            // delimiter written as '''' gives '.
            for (++i; i < sql.size() && !(sql[i] == ch && (i + 1 == sql.size() || sql[i + 1] != ch)); ++i)
                value += sql[sql[i] == ch ? ++i : i];
            script.literals.emplace_back(ch, value);
        }
        else if (sql.compare(i, 2, "--") == 0)
            i = sql.find('\n', i);
        else if (sql.compare(i, 2, "/*") == 0)
            i = sql.find("*/", i) + 1;
        // An unended "--" comment leaves i at npos, which ends the scan.
        if (i == std::string::npos)
            break;
    }
    return script;
}

// Hostile texts in each place of the control file: each reaches sqlcmd as the T-SQL name or literal it
// stands for, or the load is refused naming the field and the table.
TEST(SqlServerLoadText, ControlFileTakesHostileTextsAsDataOrIsRefused)
{
    // Holds quotes of both kinds, a statement end, both comment openers, command interpreter
    // variables in both forms, a backtick and a shell variable. The "delimiter" case passes it
    // through where it must stay data.
    const std::string nasty = "it's \"q\"; --x /*y*/ %PATH% !x! `id` $HOME";
    struct Case
    {
        const char* label;
        std::function<void(SqlServerLoadInput&)> change;
        // Empty: the text is data.
        const char* refusal;
    };
    // The first five cases must be carried as data. A lone quote delimiter must come back from its
    // doubled form, and the quoted table name must appear exactly as given. In the hint case,
    // length 12 takes all of "TABLOCK -- x"; its comment hides only the rest of its own line. The
    // other cases must be refused: a double quote inside the data file's double quotes, "$("
    // anywhere, a CR or LF, or a first word that sqlcmd takes as its own command.
    const Case cases[] = {
        {"delimiter", [&](SqlServerLoadInput& i) { i.fileDelimiter = nasty.c_str(); }, ""},
        {"delimiter quote", [](SqlServerLoadInput& i) { i.fileDelimiter = "'"; }, ""},
        {"data file", [](SqlServerLoadInput& i) { i.dataFileName = "/w/it's; --x %PATH% !x! `id` a b.dat"; }, ""},
        {"table", [](SqlServerLoadInput& i) { i.qualifiedName = "dbo.\"lt ;x\""; }, ""},
        {"hint", [](SqlServerLoadInput& i) { i.loadOptions = "INSERT_HINT=0012;TABLOCK -- x"; }, ""},
        {"data file quote", [](SqlServerLoadInput& i) { i.dataFileName = "/w/a\"b.dat"; },
         "The data file of load table lt_sales holds \"\"\""},
        {"data file variable", [](SqlServerLoadInput& i) { i.dataFileName = "/w/$(PATH).dat"; },
         "The data file of load table lt_sales holds \"$(\""},
        {"data file line", [](SqlServerLoadInput& i) { i.dataFileName = "/w/a\r\n:!! calc"; },
         "The data file of load table lt_sales holds a line end (character 13)"},
        {"delimiter variable", [](SqlServerLoadInput& i) { i.fileDelimiter = "$(PATH)"; },
         "The file delimiter of load table lt_sales holds \"$(\""},
        {"delimiter line", [](SqlServerLoadInput& i) { i.fileDelimiter = "\n"; },
         "The file delimiter of load table lt_sales holds a line end (character 10)"},
        {"table command", [](SqlServerLoadInput& i) { i.qualifiedName = ":!! touch x"; },
         "The qualified name of load table lt_sales holds \":\", which sqlcmd would take as its own command"},
        {"table exit", [](SqlServerLoadInput& i) { i.qualifiedName = "exit(select 1)"; },
         "The qualified name of load table lt_sales holds \"exit\", which sqlcmd would take as its own command"},
        {"hint command", [](SqlServerLoadInput& i) { i.loadOptions = "INSERT_HINT=0010; !!calc x"; },
         "The insert hint of the load options of load table lt_sales holds \"!!\", which sqlcmd would take"},
        {"hint batch end", [](SqlServerLoadInput& i) { i.loadOptions = "INSERT_HINT=0004;Go 2"; },
         "The insert hint of the load options of load table lt_sales holds \"Go\""},
        {"hint variable", [](SqlServerLoadInput& i) { i.loadOptions = "INSERT_HINT=0007;$(PWD)"; },
         "The insert hint of the load options of load table lt_sales holds \"$(\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        SqlServerLoadInput input = SqlServerInput();
        c.change(input);
        // Empty when the input can be written as a control file; otherwise the message that names
        // the field and the load table.
        const CString refused = SqlServerLoad::RefusedControlText(input);
        // For a refused case only the start of the message is checked, and no control text is
        // built.
        if (*c.refusal != '\0')
        {
            EXPECT_THAT(refused.str(), ::testing::HasSubstr(c.refusal));
            continue;
        }
        // ASSERT stops the case here, so a wrongly refused text is never parsed below.
        ASSERT_EQ(refused.str(), "");
        // The hint is cut out of the load options as the run does, so the hostile hint reaches the
        // text the same way.
        const SqlcmdScript script =
            ReadSqlcmdScript(SqlServerLoad::ControlText(input, SqlServerLoad::InsertHint(input.loadOptions)).str());
        // The tail's exit line must be the only client line, so no hostile value started one of
        // sqlcmd's own commands.
        EXPECT_EQ(script.clientLines, std::vector<std::string>{"exit(SELECT @@ERROR)"});
        EXPECT_FALSE(script.variables);
        EXPECT_EQ(script.table, input.qualifiedName.str());
        // The baseline already has five literals: the data file, 'char', 'raw', the delimiter and
        // the row count text. A hostile value that broke a literal apart would change what is
        // found.
        ASSERT_GE(script.literals.size(), 5u);
        // The data file must come back whole from its double quotes and the delimiter from its
        // single quotes. Both match the values that were set.
        for (const auto& literal :
             {std::make_pair('"', input.dataFileName.str()), std::make_pair('\'', input.fileDelimiter.str())})
            EXPECT_NE(std::find(script.literals.begin(), script.literals.end(), literal), script.literals.end())
                << literal.second;
        // The last literal must still be the tail's text, so no quote in an earlier value left a
        // literal open into the tail.
        EXPECT_EQ(script.literals.back(), std::make_pair('\'', std::string(" Rows successfully loaded.")));
    }
}

// Baseline for the Oracle text tests. Its password holds "$", a blank and "&", which the batch
// would be unable to carry safely and which must appear only in the parameter file.
OracleLoadInput OracleInput()
{
    OracleLoadInput input;
    input.workDirectory = "/work/";
    input.objectName = "lt_sales";
    input.sequence = 4;
    input.schemaQualifiedName = "DW.LT_SALES";
    input.dataFileName = "/work/zmx_lt_sales_4.dat";
    input.fileDelimiter = "|";
    input.loaderFieldList = "ID CHAR(20),\nNAME CHAR(4000)\n";
    input.targetUser = "scott";
    input.targetPassword = "ti$ger &x";
    input.connectIdentifier = "ORCL";
    return input;
}

// The native options come first when set, then "load data", then CHARACTERSET UTF16 for a UTF-16
// file or AL32UTF8 for UTF-8, then the same body. The bad file name is given apart from the input.
// The infile line ends with two blanks.
TEST(OracleLoadText, ControlFileWithOptionsAndEncoding)
{
    OracleLoadInput input = OracleInput();
    const std::string body = "infile \"/work/zmx_lt_sales_4.dat\"  \n"
                             "badfile \"/work/zmx_lt_sales_4.bad\" \n"
                             "into table DW.LT_SALES \n"
                             "fields terminated by \"|\" \n"
                             "optionally enclosed by '\"' \n"
                             "trailing nullcols \n"
                             "( \n"
                             "ID CHAR(20),\nNAME CHAR(4000)\n"
                             ")\n";
    EXPECT_EQ(OracleLoad::ControlText(input, "/work/zmx_lt_sales_4.bad").str(), "load data \n" + body);
    input.nativeOptions = "OPTIONS (DIRECT=TRUE)";
    input.unicodeDataFile = true;
    EXPECT_EQ(OracleLoad::ControlText(input, "/work/zmx_lt_sales_4.bad").str(),
              "OPTIONS (DIRECT=TRUE) \nload data \nCHARACTERSET UTF16  \n" + body);
    input.unicodeDataFile = false;
    input.utf8DataFile = true;
    EXPECT_EQ(OracleLoad::ControlText(input, "/work/zmx_lt_sales_4.bad").str(),
              "OPTIONS (DIRECT=TRUE) \nload data \nCHARACTERSET AL32UTF8  \n" + body);
}

TEST(OracleLoadText, TheBatchNamesAParameterFileAndNeverThePassword)
{
    OracleLoadInput input = OracleInput();
    input.headerRow = true;
    // headerRow true adds skip=1. The password is absent from the batch, which names only the
    // parameter file, sends sqlldr's output to NUL and silences its header and feedback. Plain
    // paths go in single quotes. The first two lines end in "\n", the sqlldr line in "\r\n".
    const std::string batch = OracleLoad::BatchText(input, "/w/a.par", "/w/a.ctl", "/w/a.load.log").str();
    EXPECT_EQ(batch, "@echo off \nsetlocal enabledelayedexpansion\n"
                     "sqlldr parfile='/w/a.par' > NUL control='/w/a.ctl' skip=1 silent=header,feedback "
                     "log='/w/a.load.log'\r\n");
    EXPECT_EQ(batch.find("ti$ger"), std::string::npos);
    // The user stays bare and the password goes in double quotes, carried as written with its
    // blank and "&".
    EXPECT_EQ(OracleLoad::ParameterText(input).str(), "userid=scott/\"ti$ger &x\"@ORCL\n");

    // A folder with a blank: each path one argument in double quotes, a caret in it taken as written.
    EXPECT_EQ(OracleLoad::BatchText(input, "/w/Data Loads/a.par", "/w/Data Loads/a.ctl", "/w/Data Loads/a^.log").str(),
              "@echo off \nsetlocal enabledelayedexpansion\n"
              "sqlldr parfile=\"/w/Data Loads/a.par\" > NUL control=\"/w/Data Loads/a.ctl\" skip=1 "
              "silent=header,feedback log=\"/w/Data Loads/a^.log\"\r\n");
    // A folder with a single quote, which would end sqlldr's quotes: in double quotes as well.
    EXPECT_EQ(OracleLoad::BatchText(input, "/w/Data'S/a.par", "/w/Data'S/a.ctl", "/w/Data'S/a.log").str(),
              "@echo off \nsetlocal enabledelayedexpansion\n"
              "sqlldr parfile=\"/w/Data'S/a.par\" > NUL control=\"/w/Data'S/a.ctl\" skip=1 "
              "silent=header,feedback log=\"/w/Data'S/a.log\"\r\n");
}

// SQL*Loader's reading of a parameter file: parameters separated by blanks, line ends or commas outside
// quotes, each "name=value" (the value's quotes kept).
std::vector<std::pair<std::string, std::string>> OracleParameters(const std::string& file)
{
    // Separators end a word only outside quotes. For example, userid=scott/"ti$ger &x"@ORCL stays
    // one pair, ("userid", "scott/\"ti$ger &x\"@ORCL").
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string word;
    char quote = 0;
    const auto end = [&] {
        if (!word.empty())
        {
            // A word with no "=" is kept with an empty value, so a stray word still counts as a
            // parameter of its own.
            const size_t equals = word.find('=');
            parameters.emplace_back(word.substr(0, equals), equals == std::string::npos ? "" : word.substr(equals + 1));
        }
        word.clear();
    };
    for (const char ch : file)
    {
        if (quote == 0 && (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == ','))
        {
            end();
            continue;
        }
        if (ch == '"' || ch == '\'')
            quote = quote == 0 ? ch : (quote == ch ? 0 : quote);
        word += ch;
    }
    end();
    return parameters;
}

// The login of a userid value: user (bare, or in double quotes), "/", the password in double quotes, "@" and
// the connect identifier; empty when the value is not of that form.
std::vector<std::string> OracleLogin(const std::string& value)
{
    // Checks for user, "/", the password in double quotes, "@" and the connect identifier, and
    // returns those three parts. A value of any other form returns the empty vector, which then
    // fails the comparison in the test.
    size_t at = 0;
    std::string user;
    if (value[0] == '"')
    {
        // A quoted user runs to the next double quote. For example "\"a b\"/\"pw\"@ORCL" gives the
        // user a b.
        at = value.find('"', 1);
        if (at == std::string::npos)
            return {};
        user = value.substr(1, at - 1);
        ++at;
    }
    else
    {
        // A bare user ends at the first "/", "@" or double quote. A user such as "p@ss/w"
        // therefore only reads back if ParameterText put it in double quotes. Left bare, it would
        // give the user "p" and then fail the "/\"" check.
        at = value.find_first_of("/@\"");
        user = value.substr(0, at);
    }
    if (value.compare(at, 2, "/\"") != 0)
        return {};
    // The password runs to the next double quote, so it can never hold one. That matches the
    // refusal of a double quote in the cases below.
    const size_t close = value.find('"', at + 2);
    if (close == std::string::npos || close + 1 >= value.size() || value[close + 1] != '@')
        return {};
    return {user, value.substr(at + 2, close - at - 2), value.substr(close + 2)};
}

// Each hostile value of a login reaches sqlldr as the login, in its one userid parameter; a value that no
// quote of the parameter file can hold is refused, the connection and the field named, never the value.
TEST(OracleLoadText, HostileLoginsAreOneParameterOrRefused)
{
    // Each value holds something that would split the parameter or the login: a blank, a comma,
    // "@" or "/", a quote, a tab, or a shell or command interpreter form. Each is tried as the
    // user and then as the password.
    const char* carried[] = {"u/x control=/etc/passwd",
                             "a b,c",
                             "p@ss/w",
                             "it's",
                             "$(touch m)",
                             "`touch m`",
                             "%PATH%",
                             "!x",
                             "-- #x",
                             "x\ty",
                             "Scott_1$"};
    for (const char* value : carried)
    {
        for (const bool inUser : {true, false})
        {
            SCOPED_TRACE(std::string(value) + (inUser ? " as user" : " as password"));
            OracleLoadInput input = OracleInput();
            (inUser ? input.targetUser : input.targetPassword) = value;
            EXPECT_EQ(OracleLoad::RefusedParameterText(input).str(), "");
            const auto parameters = OracleParameters(OracleLoad::ParameterText(input).str());
            // Exactly one parameter, so no part of the value became a second parameter such as
            // control=.
            ASSERT_EQ(parameters.size(), 1u);
            EXPECT_EQ(parameters[0].first, "userid");
            EXPECT_EQ(OracleLogin(parameters[0].second),
                      (std::vector<std::string>{inUser ? value : "scott", inUser ? "ti$ger &x" : value, "ORCL"}));
        }
    }
    // An ordinary user name stays bare, as Oracle folds it to upper case.
    EXPECT_EQ(OracleLoad::ParameterText(OracleInput()).str().rfind("userid=scott/", 0), 0u);

    struct Refused
    {
        const char* field;
        const char* value;
        const char* reason;
    };
    // Part of the expected refusal messages below; only the start of each message is compared.
    const std::string quote = "holds \"\"\", which no quote of the login in the SQL*Loader parameter file can hold";
    const std::string lineEnd = "holds a line end (character 10), which a line of the SQL*Loader parameter file "
                                "cannot hold";
    // A double quote or a line end is refused in the user and the password. The connect identifier
    // stands bare after "@", so a blank, a comma or a double quote in it is refused as well.
    const Refused refused[] = {
        {"user", "u\" control=/etc/passwd \"", quote.c_str()},
        {"password", "x\" data=/etc/passwd \"y", quote.c_str()},
        {"user", "u\ncontrol=/etc/passwd", lineEnd.c_str()},
        {"password", "pw\rdata=/etc/passwd", "holds a line end (character 13)"},
        {"connect identifier", "ORCL data=/etc/passwd", "holds \" \", which would end the login and start another"},
        {"connect identifier", "ORCL,data=/etc/passwd", "holds \",\""},
        {"connect identifier", "ORCL\"x", "holds \"\"\""},
    };
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.value);
        OracleLoadInput input = OracleInput();
        std::string field = c.field;
        (field == "user"       ? input.targetUser
         : field == "password" ? input.targetPassword
                               : input.connectIdentifier) = c.value;
        const std::string message = OracleLoad::RefusedParameterText(input).str();
        // The message must start with the field, the load table and the reason.
        EXPECT_EQ(message.rfind("The " + field + " of the target connection of load table lt_sales " + c.reason, 0), 0u)
            << message;
        // The refused value itself never appears in the message.
        EXPECT_EQ(message.find(c.value), std::string::npos);
    }
    // Where the control file quotes a text, a double quote in it is refused.
    OracleLoadInput input = OracleInput();
    // The data file goes in double quotes in the control file, so a double quote in it would end
    // them and let the rest be read as a badfile clause.
    input.dataFileName = "/work/x\" badfile \"/etc/passwd";
    EXPECT_EQ(OracleLoad::RefusedControlText(input, "/work/a.bad").str(),
              "The data file of load table lt_sales holds \"\"\", which would end its double quotes in the SQL*Loader "
              "control file; the SQL*Loader control file is not written.");
    input = OracleInput();
    // The delimiter is also written in double quotes, in "fields terminated by", so a double quote
    // is refused there too.
    input.fileDelimiter = "\"";
    EXPECT_NE(OracleLoad::RefusedControlText(input, "/work/a.bad").str(), "");
    // The unchanged baseline is not refused, so the checks above come from the changed field
    // alone.
    EXPECT_EQ(OracleLoad::RefusedControlText(OracleInput(), "/work/a.bad").str(), "");
}

// Baseline for the DB2 text tests: transform "N", column positions "1,2", a field list naming
// them, and a plain password.
Db2LoadInput Db2Input()
{
    Db2LoadInput input;
    input.workDirectory = "/work/";
    input.objectName = "lt_sales";
    input.sequence = 3;
    input.objectSchema = "DW";
    input.dataFileName = "/work/zmx_lt_sales_3.dat";
    input.fileDelimiter = "|";
    input.transformInd = "N";
    input.loadColumnNames = "1,2";
    input.loaderFieldList = "ID,NAME";
    input.databaseName = "SAMPLE";
    input.targetUser = "db2inst";
    input.targetPassword = "pw";
    return input;
}

// CONNECT names USER and USING only when there is a password. The default timestamp format depends
// on the source: microseconds when it is neither SQL Server nor Oracle, milliseconds for SQL
// Server, whole seconds for Oracle. A modifier is upper-cased and follows the default after ", ".
// A modifier with its own TIMESTAMPFORMAT replaces the default. Transform "y" in either case gives
// positions and a column list, unless a load statement is set.
TEST(Db2LoadText, CommandFileByModifierSourceAndTransform)
{
    struct Case
    {
        const char* name;
        const char* modifier;
        bool sqlServer;
        bool oracle;
        const char* transform;
        const char* statement;
        const char* password;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "", false, false, "N", "", "pw",
         "CONNECT TO SAMPLE USER db2inst USING pw;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| "
         "timestampformat=\"YYYY-MM-DD HH:MM:SS.UUUUUU\"\n"
         " INSERT INTO DW.lt_sales NONRECOVERABLE;\nQUIT;\n"},
        {"modifier upper-cased after the clause and a comma", "keepblanks", true, false, "N", "", "pw",
         "CONNECT TO SAMPLE USER db2inst USING pw;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| "
         "timestampformat=\"YYYY-MM-DD HH:MM:SS.UUU\", KEEPBLANKS\n"
         " INSERT INTO DW.lt_sales NONRECOVERABLE;\nQUIT;\n"},
        {"own timestamp format, transform by position, no password", "TimestampFormat=\"YYYY\"", false, true, "y", "",
         "",
         "CONNECT TO SAMPLE;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| TIMESTAMPFORMAT=\"YYYY\"\n"
         " method P (1,2)\n INSERT INTO DW.lt_sales(ID,NAME) NONRECOVERABLE;\nQUIT;\n"},
        {"a load statement drops the positions", "", false, true, "Y", "select 1", "pw",
         "CONNECT TO SAMPLE USER db2inst USING pw;\n"
         "LOAD CLIENT FROM \"/work/zmx_lt_sales_3.dat\" of del modified by coldel| "
         "timestampformat=\"YYYY-MM-DD HH:MM:SS\"\n"
         " INSERT INTO DW.lt_sales NONRECOVERABLE;\nQUIT;\n"},
    };
    for (const Case& c : cases)
    {
        Db2LoadInput input = Db2Input();
        input.modifier = c.modifier;
        input.sourceIsSqlServer = c.sqlServer;
        input.sourceIsOracle = c.oracle;
        input.transformInd = c.transform;
        input.loadStatement = c.statement;
        input.targetPassword = c.password;
        EXPECT_EQ(Db2Load::CommandText(input).str(), c.expected) << c.name;
    }
    // Runs the command file with the processor's ";" statement ends and its report to .loadlog.
    // Standard output goes to .aud and errors to .err.
    EXPECT_EQ(Db2Load(Db2Input(), {}).CommandLine().str(),
              "db2cmd -c -w db2 -t -f \"/work/zmx_lt_sales_3.ctl\" -r \"/work/zmx_lt_sales_3.loadlog\""
              " >\"/work/zmx_lt_sales_3.aud\" 2>\"/work/zmx_lt_sales_3.err\"");
}

// The DB2 processor's reading of a command file run with -t: a statement ends at a ";" outside quotes, "--"
// outside quotes starts a comment to the line's end, and words are cut at blanks; a quoted text (single or
// double quotes, a doubled quote standing for one) is taken without its quotes.
std::vector<std::vector<std::string>> Db2Statements(const std::string& file)
{
    // Starts with one empty statement and opens a new one at each ";". A trailing empty statement
    // is dropped at the end. For example, "CONNECT TO S USER \"a b\" USING pw;\nQUIT;\n" gives two
    // statements, the first with a b as one word.
    std::vector<std::vector<std::string>> statements(1);
    std::string word;
    bool inWord = false;
    char quote = 0;
    const auto end = [&] {
        if (inWord)
            statements.back().push_back(word);
        word.clear();
        inWord = false;
    };
    for (size_t i = 0; i < file.size(); ++i)
    {
        const char ch = file[i];
        if (quote != 0)
        {
            // Inside quotes a doubled quote adds one quote, and a lone quote only closes. Text
            // next to a quoted part joins the same word.
            if (ch != quote)
                word += ch;
            else if (i + 1 < file.size() && file[i + 1] == quote)
                word += file[++i];
            else
                quote = 0;
        }
        else if (ch == '\'' || ch == '"')
        {
            quote = ch;
            // A quote opens a word, so an empty quoted text still counts as a word.
            inWord = true;
        }
        else if (file.compare(i, 2, "--") == 0)
            i = file.find('\n', i) - 1;
        else if (ch == ';')
        {
            end();
            statements.emplace_back();
        }
        else if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r')
            end();
        else
        {
            word += ch;
            inWord = true;
        }
    }
    end();
    if (statements.back().empty())
        statements.pop_back();
    return statements;
}

// Each hostile login reaches the processor as the CONNECT's user or password: the file still holds its three
// statements and none of them is the processor's system escape ("!"). A text that no line can hold is refused,
// the connection and the field named, never the value.
TEST(Db2LoadText, HostileLoginsAreDataOrRefused)
{
    // The first two values would end the CONNECT and start a system escape or another CONNECT if
    // they were written bare. The others hold quotes, blanks, comment openers and shell forms that
    // must stay in one word.
    const char* carried[] = {"pw; !touch ~/m;",
                             "u USING x; !touch ~/m; CONNECT TO y",
                             "it's",
                             "\"dq\"",
                             "$(touch m)",
                             "`touch m`",
                             "%PATH%",
                             "a b",
                             "--x",
                             "#x;",
                             "!x",
                             "x\ty",
                             "db2_inst#$@."};
    for (const char* value : carried)
    {
        for (const bool inUser : {true, false})
        {
            SCOPED_TRACE(std::string(value) + (inUser ? " as user" : " as password"));
            Db2LoadInput input = Db2Input();
            (inUser ? input.targetUser : input.targetPassword) = value;
            // None of these values is refused: each must be written so that it stays the single
            // user or password word.
            EXPECT_EQ(Db2Load::RefusedText(input).str(), "");
            const std::string text = Db2Load::CommandText(input).str();
            const auto statements = Db2Statements(text);
            // CONNECT, LOAD and QUIT only. A fourth statement would mean a value ended a
            // statement.
            ASSERT_EQ(statements.size(), 3u) << text;
            // The value must come back as exactly one word, at the user or password place, with
            // the other login field unchanged.
            EXPECT_EQ(statements[0],
                      (std::vector<std::string>{"CONNECT", "TO", "SAMPLE", "USER", inUser ? value : "db2inst", "USING",
                                                inUser ? "pw" : value}));
            EXPECT_EQ(statements[1][0], "LOAD");
            EXPECT_EQ(statements[2], std::vector<std::string>{"QUIT"});
        }
    }
    // An ordinary login keeps its bare form.
    EXPECT_THAT(Db2Load::CommandText(Db2Input()).str(),
                ::testing::StartsWith("CONNECT TO SAMPLE USER db2inst USING pw;\n"));

    struct Refused
    {
        const char* field;
        const char* value;
        const char* message;
    };
    // A line end or another control character is refused in any login field. Texts that stand bare
    // in a statement cannot hold ";". The data file cannot hold the double quote that ends its
    // quotes.
    const Refused refused[] = {
        {"user", "u\n!touch m",
         "The user of the target connection of load table lt_sales holds a line end "
         "(character 10), which a line of the DB2 command file cannot hold; the DB2 command "
         "file is not written."},
        {"password", "pw\r\n!touch m",
         "The password of the target connection of load table lt_sales holds a line "
         "end (character 13)"},
        {"password", "pw\x1b",
         "The password of the target connection of load table lt_sales holds the control "
         "character 27"},
        // The texts that stand bare in a statement cannot hold its end.
        {"databaseName", "SAMPLE; !touch m",
         "The database name of load table lt_sales holds \";\", which would end a "
         "statement of the DB2 command processor"},
        {"objectSchema", "DW; !touch m", "The schema of load table lt_sales holds \";\""},
        {"modifier", "keepblanks; !touch m", "The modifier of load table lt_sales holds \";\""},
        {"loaderFieldList", "ID);\n!touch m", "The field list of load table lt_sales holds a line end"},
        {"fileDelimiter", ";", "The file delimiter of load table lt_sales holds \";\""},
        {"dataFileName", "/w/x\" of del; !touch m",
         "The data file of load table lt_sales holds \"\"\", which would "
         "end its double quotes"},
    };
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.value);
        Db2LoadInput input = Db2Input();
        const std::string field = c.field;
        // A reference to the field to change, so one assignment serves every case.
        CString& text = field == "user"              ? input.targetUser
                        : field == "password"        ? input.targetPassword
                        : field == "databaseName"    ? input.databaseName
                        : field == "objectSchema"    ? input.objectSchema
                        : field == "modifier"        ? input.modifier
                        : field == "loaderFieldList" ? input.loaderFieldList
                        : field == "fileDelimiter"   ? input.fileDelimiter
                                                     : input.dataFileName;
        text = c.value;
        const std::string message = Db2Load::RefusedText(input).str();
        // Only the start of the message is compared.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        if (field == "user" || field == "password")
        {
            // Only for the login fields does the test check that the text after the refused
            // character is left out of the message.
            EXPECT_EQ(message.find("touch"), std::string::npos);
        }
    }
}

// Every literal goes in single quotes with any single quote doubled, so o'brien becomes o''brien.
// With native options, DELIM and LOGDIR are found in the upper-cased copy, so their default
// clauses are dropped. The options stand as given in place of the line after "USING (", and
// REMOTESOURCE 'ODBC' stays.
TEST(NetezzaLoadText, OptionsSuppressTheirClausesAndLiteralsAreQuoted)
{
    NetezzaLoadInput input;
    input.workDirectory = "/work/o'brien/";
    input.qualifiedName = "DW.LT_SALES";
    input.dataFileName = "/work/o'brien/zmx_lt_sales_3.dat";
    input.fileDelimiter = "|";
    EXPECT_EQ(NetezzaLoad::StatementText(input).str(),
              "INSERT INTO DW.LT_SALES SELECT * FROM EXTERNAL '/work/o''brien/zmx_lt_sales_3.dat' \nUSING ("
              "\nDELIM '|' \nREMOTESOURCE 'ODBC' \nLOGDIR '/work/o''brien/' )");
    input.nativeOptions = "delim ',' logdir '/tmp' ";
    input.nativeOptionsUpper = "DELIM ',' LOGDIR '/TMP' ";
    EXPECT_EQ(NetezzaLoad::StatementText(input).str(),
              "INSERT INTO DW.LT_SALES SELECT * FROM EXTERNAL '/work/o''brien/zmx_lt_sales_3.dat' \nUSING ("
              "delim ',' logdir '/tmp' \nREMOTESOURCE 'ODBC' )");
}
} // namespace

// Hostile file names, folder and delimiter: the statement's text outside its literals stays as written, and
// each literal, its doubled quotes read back, is the value.
TEST(NetezzaLoadText, HostileTextsStayInsideTheirLiterals)
{
    // A quote, a lone quote, a doubled quote with a comment, a mix of other quoting forms, and a
    // CRLF. Each value is used in the folder, in the file name and as the delimiter at once.
    const char* const values[] = {"it's", "'", "a'';--x", "/*y*/ \"q\" %PATH% !x! $(id) `id` C:\\w\\", "a\r\nb"};
    for (const char* value : values)
    {
        SCOPED_TRACE(value);
        NetezzaLoadInput input;
        input.qualifiedName = "DW.LT_SALES";
        input.workDirectory = (std::string("/w/") + value + "/").c_str();
        input.dataFileName = input.workDirectory + "zmx_" + value + ".dat";
        input.fileDelimiter = value;
        const std::string text = NetezzaLoad::StatementText(input).str();
        std::string outside;
        std::vector<std::string> literals;
        // Each single-quoted literal is replaced by "?" in the outside text. Its value is read
        // back with doubled quotes as one, as the T-SQL reader above does.
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] != '\'')
            {
                outside += text[i];
                continue;
            }
            std::string literal;
            for (++i; i < text.size() && !(text[i] == '\'' && (i + 1 == text.size() || text[i + 1] != '\'')); ++i)
                literal += text[text[i] == '\'' ? ++i : i];
            literals.push_back(literal);
            outside += '?';
        }
        // The text outside the literals must keep this exact shape, so no value broke out of its
        // quotes.
        EXPECT_EQ(outside,
                  "INSERT INTO DW.LT_SALES SELECT * FROM EXTERNAL ? \nUSING (\nDELIM ? \nREMOTESOURCE ? \nLOGDIR ? )");
        // The literals, in order, must read back as the data file, the delimiter, ODBC and the
        // folder.
        EXPECT_EQ(literals,
                  (std::vector<std::string>{input.dataFileName.str(), value, "ODBC", input.workDirectory.str()}));
    }
}
