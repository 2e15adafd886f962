/*
 * Checks the exact SQL text each dialect's script-language table sends for each operation, using a
 * RecordingStatement that keeps every text it is given. Each Case pairs a dialect and an operation
 * with the statement texts it must produce. Further tests check the file-extension rule, which
 * refuses bad input before any text is sent, and that no table is built without a statement.
 */
#include "DaoLib/scripts/ScriptLanguageTableDb2.h"
#include "DaoLib/scripts/ScriptLanguageTableOracle.h"
#include "DaoLib/scripts/ScriptLanguageTableSqlServer.h"
#include "DaoLib/scripts/ScriptLanguageTableTeradata.h"
#include "RecordingStatement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// The select list that every expected SELECT text starts with.
const std::wstring Select = L"SELECT sl_key, sl_name, sl_description, sl_file_extension, sl_command\n";

// Builds each dialect with its prefix and terminator; Oracle gets an empty terminator, so its
// expected texts have no trailing ";". Any name not matched here gets the Oracle table.
std::shared_ptr<IScriptLanguageTable> MakeVariant(const std::string& variant,
                                                  const std::shared_ptr<RecordingStatement>& statement)
{
    if (variant == "SqlServer")
        return std::make_shared<ScriptLanguageTableSqlServer>(std::pair{std::wstring(L"dbo."), std::wstring(L";")},
                                                              statement);
    if (variant == "Db2")
        return std::make_shared<ScriptLanguageTableDb2>(std::pair{std::wstring(L"DWH."), std::wstring(L";")},
                                                        statement);
    if (variant == "Teradata")
        return std::make_shared<ScriptLanguageTableTeradata>(std::pair{std::wstring(L"dwh."), std::wstring(L";")},
                                                             statement);
    return std::make_shared<ScriptLanguageTableOracle>(std::pair{std::wstring(L"dw."), std::wstring()}, statement);
}

std::wstring InsertValues()
{
    // The insert values as written, with each single quote doubled ("O'Brien" becomes 'O''Brien'),
    // closed by ")"; each case appends its own terminator.
    return L"'O''Brien',\n'It''s a shell',\n'sh',\n'sh ''$SCRIPT_NAME$'''\n)";
}

// One operation in one dialect, and the texts it must send in order.
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IScriptLanguageTable&)> run;
    std::vector<std::wstring> expected;
};

std::vector<Case> Cases()
{
    const auto getAll = [](IScriptLanguageTable& table) { table.GetAll(); };
    // A negative key goes into the WHERE clause as written.
    const auto getByKey = [](IScriptLanguageTable& table) { table.GetByKey(-5); };
    const auto getByName = [](IScriptLanguageTable& table) { table.GetByName(L"O'Brien"); };
    const auto insert = [](IScriptLanguageTable& table) {
        table.Insert(L"O'Brien", L"It's a shell", L"sh", L"sh '$SCRIPT_NAME$'");
    };
    const auto update = [](IScriptLanguageTable& table) {
        table.UpdateByKey(1000000, L"O'Brien", L"It's a shell", L"sh", L"sh '$SCRIPT_NAME$'");
    };
    const auto remove = [](IScriptLanguageTable& table) { table.DeleteByKey(7); };
    // The SET and WHERE part shared by SqlServer and Oracle, which differ only in prefix and
    // terminator.
    const std::wstring update1000000 = L"   SET sl_name = 'O''Brien',\n"
                                       L"       sl_description = 'It''s a shell',\n"
                                       L"       sl_file_extension = 'sh',\n"
                                       L"       sl_command = 'sh ''$SCRIPT_NAME$'''\n"
                                       L" WHERE sl_key = 1000000";
    // The header updates a delete of key 7 runs before removing the language row, clearing both
    // script and template references.
    const std::wstring clearScripts = L"qv_scr_header\n   SET sh_script_language_key = NULL\n"
                                      L" WHERE sh_script_language_key = 7";
    const std::wstring clearTemplates = L"qv_tem_header\n   SET th_script_language_key = NULL\n"
                                        L" WHERE th_script_language_key = 7";
    // SqlServer and Db2 leave sl_key out of the insert, Oracle takes it from the sequence, and
    // Teradata inserts NULL. SqlServer and Teradata delete in five separate statements, ending
    // with COMMIT TRANSACTION and END TRANSACTION respectively, while Db2 and Oracle send one
    // block.
    return {
        {"SqlServer", "GetAll", getAll, {Select + L"  FROM dbo.qv_script_language\nORDER BY sl_name\n;"}},
        {"Oracle", "GetAll", getAll, {Select + L"  FROM dw.qv_script_language\nORDER BY sl_name\n"}},
        {"Teradata", "GetByKey", getByKey, {Select + L"  FROM dwh.qv_script_language\n WHERE sl_key = -5\n;"}},
        {"Oracle", "GetByKey", getByKey, {Select + L"  FROM dw.qv_script_language\n WHERE sl_key = -5\n"}},
        {"Db2",
         "GetByName",
         getByName,
         {Select + L"  FROM DWH.qv_script_language\n WHERE UPPER(sl_name) = UPPER('O''Brien')\n;"}},
        {"SqlServer",
         "Insert",
         insert,
         {L"INSERT INTO dbo.qv_script_language\n(sl_name, sl_description, sl_file_extension, sl_command)\nVALUES (\n"
          + InsertValues() + L";"}},
        {"Db2",
         "Insert",
         insert,
         {L"INSERT INTO DWH.qv_script_language\n(sl_name, sl_description, sl_file_extension, sl_command)\nVALUES (\n"
          + InsertValues() + L";"}},
        {"Oracle",
         "Insert",
         insert,
         {L"INSERT INTO dw.qv_script_language\n(sl_key, sl_name, sl_description, sl_file_extension, sl_command)\n"
          L"VALUES (\ndw.qv_script_language_seq.nextval,\n"
          + InsertValues()}},
        {"Teradata",
         "Insert",
         insert,
         {L"INSERT INTO dwh.qv_script_language\n(sl_key, sl_name, sl_description, sl_file_extension, sl_command)\n"
          L"VALUES (\nNULL,\n"
          + InsertValues() + L";"}},
        {"SqlServer", "UpdateByKey", update, {L"UPDATE dbo.qv_script_language\n" + update1000000 + L";"}},
        {"Oracle", "UpdateByKey", update, {L"UPDATE dw.qv_script_language\n" + update1000000}},
        {"SqlServer",
         "DeleteByKey",
         remove,
         {L"BEGIN TRANSACTION;", L"UPDATE dbo." + clearScripts + L";", L"UPDATE dbo." + clearTemplates + L";",
          L"DELETE FROM dbo.qv_script_language\n WHERE sl_key = 7;", L"COMMIT TRANSACTION;"}},
        {"Teradata",
         "DeleteByKey",
         remove,
         {L"BEGIN TRANSACTION;", L"UPDATE dwh." + clearScripts + L";", L"UPDATE dwh." + clearTemplates + L";",
          L"DELETE FROM dwh.qv_script_language\n WHERE sl_key = 7;", L"END TRANSACTION;"}},
        {"Db2",
         "DeleteByKey",
         remove,
         {L"BEGIN ATOMIC\nUPDATE DWH." + clearScripts + L";\nUPDATE DWH." + clearTemplates
          + L";\nDELETE FROM DWH.qv_script_language\n WHERE sl_key = 7;\nEND;"}},
        {"Oracle",
         "DeleteByKey",
         remove,
         {L"BEGIN\nUPDATE dw." + clearScripts + L";\nUPDATE dw." + clearTemplates
          + L";\nDELETE FROM dw.qv_script_language\n WHERE sl_key = 7;\nEND;"}},
    };
}
} // namespace

TEST(ScriptLanguageTableTextTest, EachOperationWritesItsTextInEachDialect)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        // A fresh statement for each case, so `texts` holds that operation's statements alone.
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeVariant(c.variant, statement);
        c.run(*table);
        EXPECT_EQ(statement->texts, c.expected);
        // Each operation releases any columns it bound before returning.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

// The one rule of reading and writing: empty, or letters, digits and underscores.
TEST(ScriptLanguageTableTextTest, FileExtensionIsEmptyOrLettersDigitsOrUnderscores)
{
    auto statement = std::make_shared<RecordingStatement>();
    const auto table = MakeVariant("Teradata", statement);
    // Path parts, a ";", a space and a dot are each refused by Insert, UpdateByKey and the check
    // itself; the size printed only labels a failure.
    for (const wchar_t* bad : {L"../sh", L"sh;rm", L"s h", L"py.bak", L"."})
    {
        EXPECT_THROW(table->Insert(L"x", L"", bad, L"run"), std::invalid_argument) << std::wstring(bad).size();
        EXPECT_THROW(table->UpdateByKey(1, L"x", L"", bad, L"run"), std::invalid_argument);
        EXPECT_THROW(CheckScriptFileExtension(bad), std::invalid_argument);
    }
    // Refused extensions are rejected before the statement is used.
    EXPECT_TRUE(statement->texts.empty()) << "a refused extension sends no statement";
    // Mixed case, digits and an underscore are accepted.
    EXPECT_NO_THROW(table->Insert(L"x", L"", L"Py_3", L"run"));
    table->UpdateByKey(1, L"x", L"", L"", L"run");
    // An empty extension is written as '' and the update ends with Teradata's terminator.
    EXPECT_EQ(statement->texts.back(),
              L"UPDATE dwh.qv_script_language\n   SET sl_name = 'x',\n       sl_description = '',\n"
              L"       sl_file_extension = '',\n       sl_command = 'run'\n WHERE sl_key = 1;");
    EXPECT_NO_THROW(CheckScriptFileExtension(L""));
}

TEST(ScriptLanguageTableTextTest, NoTableWithoutAStatement)
{
    // The constructor refuses a null statement with std::invalid_argument.
    EXPECT_THROW(ScriptLanguageTableTeradata({L"dwh.", L";"}, nullptr), std::invalid_argument);
}
