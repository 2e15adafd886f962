/*
 * Tests WriteScriptFile, which turns a ScriptEnvironment and a source of body lines into script
 * files in a work folder. It returns a WrittenScript holding the paths and the launcher command.
 * FakeLanguages answers language lookups from a map. FakeRepository answers host-script lookups
 * from a map, replaces two fixed tokens, and records the names and object names it was asked for.
 * The fixture makes a per-process temporary folder that is removed after each test, and Write
 * always uses the script name zmx_e1. The cases cover prologue lines, secrets passed through the
 * process environment, launcher paths, token expansion, embedded host scripts, user-defined
 * languages and the refusal of names and files that are unsafe to write.
 */
#include "scripts/WriteScriptFile.h"
#include "tests/support/PlantedNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Quorvelant;

namespace
{
class FakeLanguages : public IScriptLanguages
{
public:
    // An absent key returns nullopt; the secrets test expects the write to end in a runtime_error
    // that names the language and its key.
    std::optional<ScriptLanguage> GetByKey(int32_t key) override
    {
        const auto found = languages.find(key);
        if (found == languages.end())
            return std::nullopt;
        return found->second;
    }
    std::map<int32_t, ScriptLanguage> languages;
};

class FakeRepository : public IHostScriptRepository
{
public:
    // Every name asked for is recorded, found or not, so tests can check lookup order and that a
    // repeated name is asked for once.
    bool LookUpHostScriptByName(const CString& name, CString& text, CString& extension) override
    {
        lookedUp.push_back(name.str());
        const auto found = scripts.find(name.str());
        if (found == scripts.end())
            return false;
        text = found->second.first;
        extension = found->second.second;
        return true;
    }
    // Records the object name of each call; the object-name test reads only the last one recorded.
    CString ExpandExtendedPropertyTokens(const CString& text, const CString& objectName, ScriptValueCheck&) override
    {
        objectNames.push_back(objectName.str());
        CString out = text;
        out.Replace("$ZMX_EXP_COLOUR$", "blue");
        return out;
    }
    CString ExpandParameters(const CString& text, ScriptValueCheck&) override
    {
        CString out = text;
        out.Replace("$Pday$", "Monday");
        return out;
    }
    std::map<std::string, std::pair<CString, CString>> scripts;
    std::vector<std::string> lookedUp;
    std::vector<std::string> objectNames;
};

// The defaults give a plain entry that is assigned outright; the two flags ask for the secret and
// the guarded forms.
EnvironmentVariable Entry(const char* name, const char* value, bool secret = false, bool unconditional = true)
{
    EnvironmentVariable variable;
    variable.name = name;
    variable.value = value;
    variable.secret = secret;
    variable.unconditional = unconditional;
    return variable;
}

// Entries are added in the given order, since both the prologue lines and the chosen object name
// depend on it.
ScriptEnvironment Environment(const std::vector<EnvironmentVariable>& entries)
{
    ScriptEnvironment environment;
    for (const EnvironmentVariable& entry : entries)
        environment.Add(entry);
    return environment;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps each CRLF exactly as written, which the expected texts spell out.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WriteScriptFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps concurrent test processes apart.
        folder = std::filesystem::temp_directory_path() / ("write_script_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Work always ends in a slash; one test also passes the folder padded with blanks and without
    // the slash.
    std::string Work() const { return folder.string() + "/"; }

    std::unique_ptr<WrittenScript> Write(const ScriptType& type, const ScriptEnvironment& environment,
                                         std::vector<CString> body, bool combined = true)
    {
        return WriteScriptFile(Work(), "zmx_e1", combined, "", type, environment, MakeScriptLineSource(std::move(body)),
                               languages, repository);
    }

    std::filesystem::path folder;
    FakeLanguages languages;
    FakeRepository repository;
};

struct PrologueCase
{
    const char* title;
    std::vector<EnvironmentVariable> entries;
    bool powerShell;
    std::string expected;
};

TEST_F(WriteScriptFileTest, PrologueLinesByFormKindAndGuard)
{
    // Batch values are trimmed, &, |, <, > and ^ get a caret, and % is doubled. A secret's value
    // is never written: SET NAME=!NAME! reads it back from the process environment under delayed
    // expansion, which is switched on before a run of secrets and off after it. A blank secret
    // becomes a plain empty SET. Guarded entries are prefixed with "if not defined". PowerShell
    // single-quotes values, doubles an embedded quote, and guards with Test-Path.
    const std::vector<PrologueCase> cases = {
        {"empty batch", {}, false, "@echo off\r\nbody\r\n"},
        {"empty PowerShell", {}, true, "body\r\n"},
        {"plain values escaped for a bare SET, blanks trimmed",
         {Entry("ZMX_A", "  a&b|c<d>e^f%g% (x)  ")},
         false,
         "@echo off\r\nSET ZMX_A=a^&b^|c^<d^>e^^f%%g%% (x)\r\nbody\r\n"},
        {"two secrets switch delayed expansion on once, a plain entry switches it off",
         {Entry("ZMX_USER", "u", true), Entry("ZMX_PWD", "p", true), Entry("ZMX_B", "b")},
         false,
         "@echo off\r\nsetlocal EnableDelayedExpansion\r\nSET ZMX_USER=!ZMX_USER!\r\nSET ZMX_PWD=!ZMX_PWD!\r\n"
         "setlocal DisableDelayedExpansion\r\nSET ZMX_B=b\r\nbody\r\n"},
        {"a prologue ending on a secret switches delayed expansion off",
         {Entry("ZMX_B", "b"), Entry("ZMX_PWD", "p", true)},
         false,
         "@echo off\r\nSET ZMX_B=b\r\nsetlocal EnableDelayedExpansion\r\nSET ZMX_PWD=!ZMX_PWD!\r\n"
         "setlocal DisableDelayedExpansion\r\nbody\r\n"},
        {"a blank secret is an empty plain assignment",
         {Entry("ZMX_PWD", "   ", true)},
         false,
         "@echo off\r\nSET ZMX_PWD=\r\nbody\r\n"},
        {"guarded batch lines",
         {Entry("A", "1", false, false), Entry("U", "u", true, false)},
         false,
         "@echo off\r\nif not defined A SET A=1\r\nsetlocal EnableDelayedExpansion\r\nif not defined U SET U=!U!\r\n"
         "setlocal DisableDelayedExpansion\r\nbody\r\n"},
        {"PowerShell plain, secret and guarded lines",
         {Entry("ZMX_A", "O'Neil %x%"), Entry("ZMX_PWD", "p", true), Entry("B", "b", false, false)},
         true,
         "${env:ZMX_A} = 'O''Neil %x%'\r\n${env:ZMX_PWD} = ${env:ZMX_PWD}\r\n"
         "if (-not (Test-Path \"env:B\")) { ${env:B} = 'b' }\r\nbody\r\n"},
    };
    for (const PrologueCase& test : cases)
    {
        SCOPED_TRACE(test.title);
        // The other kind here is the Windows batch type W, whose file opens with @echo off.
        const ScriptType type = test.powerShell ? MakePowerShell32ScriptType() : MakeScriptTypeFromChar('W');
        const auto script = Write(type, Environment(test.entries), {"body"});
        EXPECT_EQ(ReadFile(script->scriptPath.str()), test.expected);
        EXPECT_EQ(script->isPowerShell, test.powerShell);
    }
}

TEST_F(WriteScriptFileTest, SecretsLiveInTheProcessEnvironmentOnlyWhileTheScriptIsHeld)
{
    ::unsetenv("ZMX_PWD");
    // The secrets are trimmed, so " loader " is set as loader, and they live in the process
    // environment while the returned script exists. environmentNames is a std::set, so it lists
    // them sorted.
    const ScriptEnvironment environment =
        Environment({Entry("ZMX_USER", " loader ", true), Entry("ZMX_PWD", "s3cr&t%", true), Entry("ZMX_X", "x")});
    {
        const auto script = Write(MakeScriptTypeFromChar('W'), environment, {"echo %ZMX_PWD%"});
        EXPECT_STREQ(std::getenv("ZMX_PWD"), "s3cr&t%");
        EXPECT_STREQ(std::getenv("ZMX_USER"), "loader");
        EXPECT_EQ(script->environmentNames, (std::set<CString>{"ZMX_PWD", "ZMX_USER"}));
        const std::string text = ReadFile(script->scriptPath.str());
        // The file must hold neither secret, since it reads them as !NAME! when it runs.
        EXPECT_EQ(text.find("s3cr"), std::string::npos);
        EXPECT_EQ(text.find("loader"), std::string::npos);
    }
    // Leaving the block destroys the WrittenScript, which removes both variables again.
    EXPECT_EQ(std::getenv("ZMX_PWD"), nullptr);
    EXPECT_EQ(std::getenv("ZMX_USER"), nullptr);

    // A failure after the prologue removes them on its way out.
    ScriptType missing = MakeScriptTypeFromMetadata("X", 77, false, "Perl");
    try
    {
        Write(missing, environment, {"x"});
        ADD_FAILURE() << "a missing language must fail";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Script language \"Perl\" (77) not found!");
    }
    EXPECT_EQ(std::getenv("ZMX_PWD"), nullptr);
    EXPECT_EQ(std::getenv("ZMX_USER"), nullptr);
}

TEST_F(WriteScriptFileTest, LauncherAndFilePathsByFormAndOutput)
{
    // The folder given with surrounding blanks and no trailing slash still yields paths under
    // Work(). The script file is the name plus "a.bat", and a batch file is its own program. With
    // combined false, output and errors go to separate .aud and .err files, and CommandLine quotes
    // the program before the arguments.
    const auto batch = WriteScriptFile("  " + Work().substr(0, Work().size() - 1) + " ", "zmx_e1", false, "",
                                       MakeScriptTypeFromChar('W'), ScriptEnvironment(), MakeScriptLineSource({}),
                                       languages, repository);
    EXPECT_EQ(batch->scriptPath, Work() + "zmx_e1a.bat");
    EXPECT_EQ(batch->program, batch->scriptPath);
    EXPECT_EQ(batch->arguments, " >\"" + Work() + "zmx_e1a.aud\" 2>\"" + Work() + "zmx_e1a.err\"");
    EXPECT_EQ(batch->CommandLine(),
              "\"" + Work() + "zmx_e1a.bat\"  >\"" + Work() + "zmx_e1a.aud\" 2>\"" + Work() + "zmx_e1a.err\"");

    // PowerShell runs through the 32-bit host, named with %SYSTEMROOT% left unexpanded. Both
    // streams go to the .err file, while auditPath still names the .aud file.
    const auto powerShell = Write(MakePowerShell32ScriptType(), ScriptEnvironment(), {}, true);
    EXPECT_EQ(powerShell->scriptPath, Work() + "zmx_e1a.ps1");
    EXPECT_EQ(powerShell->program, "%SYSTEMROOT%\\SysWOW64\\WindowsPowerShell\\v1.0\\PowerShell.exe");
    EXPECT_EQ(powerShell->arguments,
              "-ExecutionPolicy Bypass -File \"" + Work() + "zmx_e1a.ps1\" >\"" + Work() + "zmx_e1a.err\" 2>&1");
    EXPECT_EQ(powerShell->auditPath, Work() + "zmx_e1a.aud");
}

TEST_F(WriteScriptFileTest, BodyLinesLoseTheirLineEndsAndExpandTokensForTheNamedObject)
{
    struct NameCase
    {
        std::vector<EnvironmentVariable> entries;
        const char* objectName;
    };
    // Each case pairs an environment with the object name the repository must receive.
    // ZMX_LOAD_TABLE's value is used in the first case, and ZMX_TASK_NAME's once ZMX_EXP_NAME is
    // also present. With two ZMX_TASK_NAME entries the last one wins, and no entries give an empty
    // name.
    const std::vector<NameCase> cases = {
        {{Entry("ZMX_LOAD_TABLE", "lt_a"), Entry("ZMX_TASK_NAME", "task")}, "lt_a"},
        {{Entry("ZMX_LOAD_TABLE", "lt_a"), Entry("ZMX_EXP_NAME", "ex"), Entry("ZMX_TASK_NAME", "task")}, "task"},
        {{Entry("ZMX_TASK_NAME", "first"), Entry("ZMX_TASK_NAME", "last")}, "last"},
        {{}, ""},
    };
    for (const NameCase& test : cases)
    {
        Write(MakeScriptTypeFromChar('W'), Environment(test.entries), {"x"});
        EXPECT_EQ(repository.objectNames.back(), test.objectName);
    }
    // Line ends are stripped from each line, so the blank line inside the first string vanishes,
    // and every line is written with a single CRLF after both tokens are replaced.
    const auto script =
        Write(MakeScriptTypeFromChar('W'), Environment({}), {"a $ZMX_EXP_COLOUR$ $Pday$\r\n\r\n", "b\n"});
    EXPECT_EQ(ReadFile(script->scriptPath.str()), "@echo off\r\na blue Monday\r\nb\r\n");
    // A default-made ScriptLineSource holds nothing to call, and the resulting
    // std::bad_function_call passes out of WriteScriptFile unchanged.
    EXPECT_THROW(WriteScriptFile(Work(), "n", true, "", MakeScriptTypeFromChar('W'), ScriptEnvironment(),
                                 ScriptLineSource(), languages, repository),
                 std::bad_function_call);
}

TEST_F(WriteScriptFileTest, EmbeddedHostScriptsAreWrittenBesideTheScriptAndNamedLiterally)
{
    // Each $ZMX_SCRIPT_<name>_CODE$ token is looked up once, in order of first appearance. load
    // and post are found; none is not and stays as text. {QV_EOL} becomes CRLF in the host script.
    // The file name is the first seven characters of the script name, an underscore and the
    // host-script name, plus the extension when there is one.
    repository.scripts["load"] = {"echo one{QV_EOL}echo two{QV_EOL}", "bat"};
    repository.scripts["post"] = {"x", ""};
    // The folder name holds $, & and $1; the expected text shows the paths inserted character for
    // character.
    const std::string work = Work() + "w$&$1/";
    std::filesystem::create_directories(work);
    const auto script =
        WriteScriptFile(work, "zmx12j3t45h6run", true, "", MakeScriptTypeFromChar('W'), ScriptEnvironment(),
                        MakeScriptLineSource({"call $ZMX_SCRIPT_load_CODE$ && $ZMX_SCRIPT_post_CODE$",
                                              "rem $ZMX_SCRIPT_none_CODE$ $ZMX_SCRIPT_load_CODE$"}),
                        languages, repository);
    const std::string load = work + "zmx12j3_load.bat";
    const std::string post = work + "zmx12j3_post";
    EXPECT_EQ(ReadFile(script->scriptPath.str()),
              "@echo off\r\ncall " + load + " && " + post + "\r\nrem $ZMX_SCRIPT_none_CODE$ " + load + "\r\n");
    EXPECT_EQ(ReadFile(load), "echo one\r\necho two\r\n");
    EXPECT_EQ(ReadFile(post), "x");
    EXPECT_EQ(repository.lookedUp, (std::vector<std::string>{"load", "post", "none"}));
}

TEST_F(WriteScriptFileTest, EmbeddedNamesThatWouldLeaveTheWorkFolderAreRefused)
{
    // Each name or extension holds a path separator or a parent step. The write must fail, the
    // secret set by the prologue must be removed again, and nothing may appear outside the work
    // folder.
    for (const auto& [name, extension] : std::vector<std::pair<std::string, CString>>{
             {"../evil", "bat"}, {"sub/x", "bat"}, {"a\\b", "bat"}, {"ok", "../bat"}, {"ok", "b/at"}})
    {
        SCOPED_TRACE(name + " " + extension.str());
        repository.scripts[name] = {"x", extension};
        EXPECT_THROW(Write(MakeScriptTypeFromChar('W'), Environment({Entry("ZMX_PWD", "p", true)}),
                           {CString("$ZMX_SCRIPT_") + name.c_str() + "_CODE$"}),
                     std::runtime_error);
        EXPECT_EQ(std::getenv("ZMX_PWD"), nullptr);
        repository.scripts.erase(name);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "evil.bat"));
}

TEST_F(WriteScriptFileTest, UserDefinedLanguageGetsTheBodyInItsOwnFile)
{
    // $SCRIPT_NAME$ in the command template is replaced by the body file path at each place it
    // appears, quoted only where the template quotes it; language 6 has no extension.
    languages.languages[5] = {L"py", L"python \"$SCRIPT_NAME$\" $SCRIPT_NAME$"};
    languages.languages[6] = {L"", L"run $SCRIPT_NAME$"};
    const auto script =
        Write(MakeScriptTypeFromMetadata("X", 5, false, "Python"), Environment({Entry("ZMX_A", "1")}), {"print(1)"});
    // The body file is the script name plus "x" and the language extension. The batch file holds
    // the prologue and the expanded command, and the body keeps CRLF line ends.
    const std::string body = Work() + "zmx_e1x.py";
    EXPECT_EQ(script->languageScriptPath, body);
    EXPECT_EQ(ReadFile(script->scriptPath.str()),
              "@echo off\r\nSET ZMX_A=1\r\npython \"" + body + "\" " + body + "\r\n");
    EXPECT_EQ(ReadFile(body), "print(1)\r\n");

    const auto bare = Write(MakeScriptTypeFromMetadata("X", 6, false, "Bare"), ScriptEnvironment(), {"y"});
    // With an empty extension, the body path still ends in a dot.
    EXPECT_EQ(bare->languageScriptPath, Work() + "zmx_e1x.");
}

// The caller starts the script on the interpreter's command line, which expands a percent sign whatever
// quotes stand around it: such a name is refused before anything is written.
TEST_F(WriteScriptFileTest, AScriptNameThatTheCommandLineWouldExpandIsRefused)
{
    try
    {
        WriteScriptFile(Work(), "zmx_e%ZMX_PWD%", true, "", MakeScriptTypeFromChar('W'), ScriptEnvironment(),
                        MakeScriptLineSource({"echo"}), languages, repository);
        ADD_FAILURE() << "written";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(
            std::string(error.what()),
            "The work file " + Work()
                + "zmx_e%ZMX_PWD%a.bat of the script zmx_e%ZMX_PWD% cannot be named on "
                  "the command line of the command interpreter: it holds \"%\", which the command interpreter would "
                  "expand; the script is not written.");
    }
    // The folder must still be empty, so the name is checked before any file is made.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The files that the caller's redirections name are made here first: private, never a link planted there.
TEST_F(WriteScriptFileTest, TheOutputFilesArePrivateAndNeverALink)
{
    // With combined false, the .aud and .err files both exist after the write, empty and open to
    // their owner only.
    const auto separate = Write(MakeScriptTypeFromChar('W'), ScriptEnvironment(), {"echo"}, false);
    for (const CString* path : {&separate->auditPath, &separate->errorPath})
    {
        EXPECT_EQ(std::filesystem::status(path->str()).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << path->str();
        EXPECT_EQ(ReadFile(path->str()), "");
    }
    const std::string victim = Work() + "victim";
    std::ofstream(victim) << "keep me";
    // The .err file from the first write is removed, since create_symlink fails when the name
    // exists.
    std::filesystem::remove(Work() + "zmx_e1a.err");
    std::filesystem::create_symlink(victim, Work() + "zmx_e1a.err");
    try
    {
        Write(MakeScriptTypeFromChar('W'), ScriptEnvironment(), {"echo"}, true);
        ADD_FAILURE() << "written";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "An attempt to create the file " + Work()
                                                 + "zmx_e1a.err has failed: the name is a symbolic link, which is not "
                                                   "followed");
    }
    EXPECT_EQ(ReadFile(victim), "keep me");
}

// Every file that the writer makes is new: what stands at one of their names (a link, a FIFO, a folder,
// another user's file) fails the writing, naming the file, and stays as it was.
TEST_F(WriteScriptFileTest, EveryFileIsCreatedNewAndWhatStandsAtItsNameIsLeftAlone)
{
    languages.languages[5] = {L"py", L"python $SCRIPT_NAME$"};
    repository.scripts["load"] = {"echo one", "bat"};
    // Language 5 is used only when the planted name is the language body, so each listed name is
    // one the writer really creates in that run.
    const auto write = [&](const std::string& file) {
        const bool language = file == "zmx_e1x.py";
        return Write(language ? MakeScriptTypeFromMetadata("X", 5, false, "Python") : MakeScriptTypeFromChar('W'),
                     ScriptEnvironment(), {"call $ZMX_SCRIPT_load_CODE$"}, false);
    };
    const std::string victim = Work() + "victim";
    std::ofstream(victim) << "keep me";
    // Every name the writer makes, including the host script zmx_e1_load.bat, is tried against
    // every kind of thing EveryThingToPlant offers; the expected message takes its reason from the
    // planted thing.
    for (const std::string file : {"zmx_e1a.bat", "zmx_e1a.aud", "zmx_e1a.err", "zmx_e1_load.bat", "zmx_e1x.py"})
        for (const PlantedThing& thing : EveryThingToPlant(victim))
        {
            SCOPED_TRACE(file + ", " + thing.what);
            const std::filesystem::path path = Work() + file;
            // Clears whatever the earlier writes or iterations left, so the thing can be planted
            // at the name.
            std::filesystem::remove(path);
            thing.plant(path);
            // The watch records the planted thing's state; an empty Changes after the failed write
            // means it was left untouched.
            const PlantedWatch watch(path);
            try
            {
                write(file);
                ADD_FAILURE() << "written";
            }
            catch (const std::runtime_error& error)
            {
                // A language's body file keeps its older text, which names the file only.
                EXPECT_EQ(std::string(error.what()),
                          file == "zmx_e1x.py"
                              ? "An attempt to create the file\n" + path.string() + "\nHas Failed!"
                              : "An attempt to create the file " + path.string() + " has failed: " + thing.reason);
            }
            EXPECT_EQ(watch.Changes(), "");
            // remove_all, since a planted folder may hold entries.
            std::filesystem::remove_all(path);
        }
    EXPECT_EQ(ReadFile(victim), "keep me");
}

TEST_F(WriteScriptFileTest, FileErrorsNameTheFile)
{
    const std::string missing = Work() + "no/such/";
    try
    {
        WriteScriptFile(missing, "n", true, "", MakeScriptTypeFromChar('W'), ScriptEnvironment(),
                        MakeScriptLineSource({}), languages, repository);
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        // The error names the file, then the folder without its trailing slash, then "no", the
        // first part of that path that is missing.
        EXPECT_EQ(std::string(error.what()),
                  "An attempt to create the file " + missing + "na.bat has failed: the folder " + Work()
                      + "no/such is not safe for the run's files: " + Work() + "no does not exist");
    }
}
} // namespace
