/*
 * Tests HostScriptRepository, which finds host scripts by exact name through the reader, both on
 * its own and as the script source that WriteScriptFile uses to embed a named host script. The
 * fixture adds an object of type 8 named not_a_script, so that a name exists which is not a host
 * script. The write tests use per-process temporary directories and remove them afterwards.
 */
#include "metadata/HostScriptRepository.h"
#include "RepositorySuite.h"
#include "scripts/WriteScriptFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace
{
constexpr char SuiteName[] = "host_scripts";

// Answers every language key with nothing, so WriteScriptFile gets no language data from this
// source.
class NoLanguages : public Quorvelant::IScriptLanguages
{
public:
    std::optional<Quorvelant::ScriptLanguage> GetByKey(int32_t) override { return std::nullopt; }
};

// Host scripts named in a script body, found on the fixture repository: the demo host script 400 (Unix)
// and the demo script 401 in the user-defined language Python.
class HostScriptRepositoryTest : public RepositorySuite<SuiteName>
{
protected:
    static void SetUpTestSuite()
    {
        SetUpRepository(R"(
            INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES
                (1101, 'not_a_script', 8, NULL);
        )");
    }
};
} // namespace

TEST_F(HostScriptRepositoryTest, FindsHostScriptsByTheirExactName)
{
    // Holds the reader by reference, so the reader has to outlive it.
    Quorvelant::HostScriptRepository scripts(*reader);
    CString text, extension;
    ASSERT_TRUE(scripts.LookUpHostScriptByName("demo_host_script", text, extension)) << reader->errorText;
    // The stored text keeps its {QV_EOL} markers. The extension comes from the script's language:
    // sh for the Unix script 400, py for the Python script 401.
    EXPECT_EQ(text, "#!/bin/sh{QV_EOL}cd \"$WORK_DIR\" || exit 1{QV_EOL}ls -l{QV_EOL}");
    EXPECT_EQ(extension, "sh");
    ASSERT_TRUE(scripts.LookUpHostScriptByName("demo_python_script", text, extension));
    EXPECT_EQ(extension, "py");

    // Other object types, other letter case and unknown names are not host scripts.
    for (const char* name : {"not_a_script", "DEMO_HOST_SCRIPT", "demo_host", "", "x' OR '1'='1"})
    {
        // Set before each failing look-up to show that a miss leaves the output untouched, also
        // for the empty name and the quote-bearing one.
        text = "kept";
        EXPECT_FALSE(scripts.LookUpHostScriptByName(name, text, extension)) << name;
        EXPECT_EQ(text, "kept");
    }
}

TEST_F(HostScriptRepositoryTest, AWrittenScriptCarriesTheNamedHostScriptAndExpandsParameters)
{
    // The process id in the directory name keeps concurrent runs apart.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("host_script_repository_" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    Quorvelant::HostScriptRepository scripts(*reader);
    NoLanguages languages;
    // The $ZMX_SCRIPT_demo_host_script_CODE$ token becomes the path of a separate file, named from
    // the prefix, the script name and its extension. $PDemoParameter$ expands to the parameter
    // value "demo value".
    const auto written = Quorvelant::WriteScriptFile(
        work.string(), "zmx_run", true, "", Quorvelant::MakeScriptTypeFromChar('W'), Quorvelant::ScriptEnvironment(),
        Quorvelant::MakeScriptLineSource({"sh $ZMX_SCRIPT_demo_host_script_CODE$ $PDemoParameter$"}), languages,
        scripts);
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string embedded = work.string() + "/zmx_run_demo_host_script.sh";
    // Type 'W' output starts with "@echo off" and ends each line with CRLF.
    EXPECT_EQ(read(written->scriptPath.str()), "@echo off\r\nsh " + embedded + " demo value\r\n");
    // In the embedded file each {QV_EOL} has become "\r\n".
    EXPECT_EQ(read(embedded), "#!/bin/sh\r\ncd \"$WORK_DIR\" || exit 1\r\nls -l\r\n");
    std::filesystem::remove_all(work);
}

TEST_F(HostScriptRepositoryTest, AParameterValueThatWouldAddALineIsRefusedNamingItsToken)
{
    // The E'' literal stores a real line feed inside the value of parameter mode.
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES "
                        "('mode', E'tok\\ntouch m');");
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("host_script_tokens_" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    Quorvelant::HostScriptRepository scripts(*reader);
    NoLanguages languages;
    try
    {
        Quorvelant::WriteScriptFile(work.string(), "zmx_run", true, "", Quorvelant::MakeScriptTypeFromChar('W'),
                                    Quorvelant::ScriptEnvironment(),
                                    Quorvelant::MakeScriptLineSource({"echo 1", "MODE=$Pmode$"}), languages, scripts);
        ADD_FAILURE() << "written";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "The value of the token $Pmode$ of line 2 of the script " + work.string()
                                                 + "/zmx_runa.bat holds a line end (character 10), which a line of "
                                                   "the script cannot hold; the script is not written.");
    }
    std::filesystem::remove_all(work);
}
