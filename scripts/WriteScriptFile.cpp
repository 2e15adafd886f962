#include "scripts/WriteScriptFile.h"

#include "platform/TextConversion.h"
#include "platform/WorkFile.h"
#include "scripts/EnsureTrailingPathSeparator.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/ScriptValueCheck.h"

#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvelant
{
namespace
{
// Files are text files of the batch world: every line ends in CR LF.
std::string ToTextMode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char ch : text)
    {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

// One file being written: created at once, written and closed at Close or dropped with its owner.
class ScriptFile
{
public:
    // The created file, or an error: "An attempt to create the file <path> has failed: <reason>", or the
    // older text of a language's body file.
    ScriptFile(const CString& path, bool languageBody) : path(path)
    {
        std::string error;
        file = Platform::CreateWorkFile(path.str(), error);
        if (file == nullptr && languageBody)
            throw std::runtime_error("An attempt to create the file\n" + path.str() + "\nHas Failed!");
        if (file == nullptr)
            throw std::runtime_error("An attempt to create the file " + path.str() + " has failed: " + error);
    }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    void Write(const CString& text) { content += text.str(); }

    void Close()
    {
        std::string error;
        if (!Platform::WriteAndCloseWorkFile(std::move(file), ToTextMode(content), error))
            throw std::runtime_error("An attempt to write the file " + path.str() + " has failed: " + error);
    }

private:
    CString path;
    Platform::UniqueFile file;
    std::string content;
};

CString Doubled(CString text, const char* quote, const char* twice)
{
    text.Replace(quote, twice);
    return text;
}

// The object whose tokens a body line expands: the load table, unless an export or task is named.
CString TokenObjectName(const ScriptEnvironment& environment)
{
    CString loadTable, exportName, taskName;
    for (const EnvironmentVariable& variable : environment.Variables())
    {
        if (variable.name == "ZMX_LOAD_TABLE")
            loadTable = variable.value;
        else if (variable.name == "ZMX_EXP_NAME")
            exportName = variable.value;
        else if (variable.name == "ZMX_TASK_NAME")
            taskName = variable.value;
    }
    return !loadTable.IsEmpty() && exportName.IsEmpty() ? loadTable : taskName;
}

// A variable's name stands bare in its line, where no escape reaches every position it takes (SET, "if not
// defined", "${env:...}"): a name that an interpreter would act on is refused, never written.
void CheckVariableName(const CString& name, const char* reader)
{
    const int control = FindControlCharacter(name, true);
    if (control >= 0 || name.FindOneOf(" =%!^&|<>()\"'{}$`") >= 0)
        throw std::runtime_error(
            "The name of the script variable \"" + name.Left(control < 0 ? name.GetLength() : control).str()
            + (control < 0 ? "\"" : "\" (cut at its control character)") + " holds a character that the " + reader
            + " would act on; the script is not written.");
}

void WritePrologue(WrittenScript& script, ScriptFile& file, const ScriptEnvironment& environment,
                   const CString& environmentSuffix)
{
    const char* form = script.isPowerShell ? "PowerShell script" : "batch script";
    const char* reader = script.isPowerShell ? "PowerShell" : "command interpreter";
    bool delayedExpansion = false;
    for (const EnvironmentVariable& variable : environment.Variables())
    {
        CString value = variable.value;
        value.Trim();
        const CString& name = variable.name;
        CheckVariableName(name, reader);
        const CString env = name + environmentSuffix;
        const bool secret = variable.secret && !value.IsEmpty();
        // A secret is written as a reference only; its value stays in the environment.
        if (!secret)
        {
            ScriptValueCheck check("script variable " + name, form);
            check.Text("value", value);
            if (!check.Passed())
                throw std::runtime_error(check.Refusal().str());
        }
        if (secret)
            script.PutSecret(env, value);
        CString line;
        if (script.isPowerShell)
        {
            if (!variable.unconditional)
                line += "if (-not (Test-Path \"env:" + name + "\")) { ";
            line += "${env:" + name + "} = ";
            line += secret ? "${env:" + env + "}" : "'" + Doubled(value, "'", "''") + "'";
            if (!variable.unconditional)
                line += " }";
        }
        else
        {
            if (secret != delayedExpansion)
            {
                file.Write(secret ? "setlocal EnableDelayedExpansion\n" : "setlocal DisableDelayedExpansion\n");
                delayedExpansion = secret;
            }
            if (!variable.unconditional)
                line += "if not defined " + name + " ";
            line += "SET " + name + "=";
            line += secret ? "!" + env + "!" : EscapeForBatch(value, 0, 1, 1, false);
        }
        file.Write(line + "\n");
    }
    if (!script.isPowerShell && delayedExpansion)
        file.Write("setlocal DisableDelayedExpansion\n");
}

CString NarrowLine(const std::wstring& line)
{
    CString narrow = Platform::WideToUtf8(line);
    narrow.TrimRight("\r\n");
    return narrow;
}

// Each "$ZMX_SCRIPT_<name>_CODE$" whose host script exists becomes the path of that script's file; the name
// ends at the first "_CODE$", and the path goes in as it is, never read as a replacement format.
CString ReplaceEmbeddedScripts(const CString& line, const CString& runName, const CString& workFolder,
                               IHostScriptRepository& repository, std::map<CString, std::optional<CString>>& written)
{
    static const std::regex Token(R"((\$ZMX_SCRIPT_)(.*?)(_CODE)(\$))");
    const std::string& text = line.str();
    std::string out;
    auto last = text.cbegin();
    for (auto it = std::sregex_iterator(text.cbegin(), text.cend(), Token); it != std::sregex_iterator(); ++it)
    {
        const std::smatch& match = *it;
        const CString scriptName = match[2].str();
        auto found = written.find(scriptName);
        if (found == written.end())
        {
            CString body, extension;
            std::optional<CString> path;
            if (repository.LookUpHostScriptByName(scriptName, body, extension))
                path = WriteEmbeddedScriptFile(runName, workFolder, scriptName, body, extension);
            found = written.emplace(scriptName, path).first;
        }
        out.append(last, match[0].first);
        out += found->second ? found->second->str() : match[0].str();
        last = match[0].second;
    }
    out.append(last, text.cend());
    return out;
}

void CheckFileNamePart(const CString& part, const char* what)
{
    if (part.Find('/') >= 0 || part.Find('\\') >= 0 || part.Find("..") >= 0)
        throw std::runtime_error(std::string("The ") + what + " \"" + part.str()
                                 + "\" is refused: a file of the work folder is named without \"/\", \"\\\" or "
                                   "\"..\".");
}
} // namespace

CString WriteEmbeddedScriptFile(const CString& runName, const CString& workFolder, const CString& scriptName,
                                const CString& text, const CString& extension)
{
    static const std::regex RunPattern(R"((zmx\d*j\d*)(t\d*h\d*)([^ ]*))");
    CString shortName = runName;
    if (std::regex_search(runName.str(), RunPattern))
        shortName = std::regex_replace(runName.str(), RunPattern, "$1");
    CheckFileNamePart(shortName, "script file name");
    CheckFileNamePart(scriptName, "host script name");
    CheckFileNamePart(extension, "host script extension");
    CString path = workFolder + shortName + "_" + scriptName;
    if (!extension.IsEmpty())
        path += "." + extension;
    ScriptFile file(path, false);
    CString body = text;
    body.Replace("{QV_EOL}", "\n");
    file.Write(body);
    file.Close();
    return path;
}

std::unique_ptr<WrittenScript> WriteScriptFile(CString workFolder, const CString& name, bool combinedOutput,
                                               const CString& environmentSuffix, const ScriptType& type,
                                               const ScriptEnvironment& environment, const ScriptLineSource& lineSource,
                                               IScriptLanguages& languages, IHostScriptRepository& repository)
{
    // Held from here: an error on the way out destroys it and so removes the secrets already set.
    auto script = std::make_unique<WrittenScript>();
    script->isPowerShell = type == MakePowerShell32ScriptType();
    // Local paths join with "/" here.
    AppendCharIfMissing(workFolder, '/', true);
    CString fileName;
    fileName.Format("%sa.%s", name.GetString(), script->isPowerShell ? "ps1" : "bat");
    script->scriptPath = workFolder + fileName;
    // The caller starts the script through the interpreter's command line, its output files named there too.
    for (const char* extension : {"", "a.aud", "a.err"})
    {
        const CString path = *extension == '\0' ? script->scriptPath : workFolder + name + extension;
        const CString refused = RefusedCommandLinePath(path, "the script " + name, "the script is not written");
        if (!refused.IsEmpty())
            throw std::runtime_error(refused.str());
    }

    std::optional<ScriptFile> mainFile;
    mainFile.emplace(script->scriptPath, false);
    if (!script->isPowerShell)
        mainFile->Write("@echo off\n");
    WritePrologue(*script, *mainFile, environment, environmentSuffix);

    ScriptFile* bodyFile = &*mainFile;
    std::optional<ScriptFile> languageFile;
    if (type.IsUserDefined())
    {
        const int32_t key = type.languageKey.value_or(0);
        const std::optional<ScriptLanguage> language = languages.GetByKey(key);
        if (!language)
            throw std::runtime_error("Script language \"" + type.GetDisplayName().str() + "\" (" + std::to_string(key)
                                     + ") not found!");
        script->languageScriptPath.Format("%s%sx.%s", workFolder.GetString(), name.GetString(),
                                          Platform::WideToUtf8(language->fileExtension).c_str());
        CString command = Platform::WideToUtf8(language->command);
        command.Replace("$SCRIPT_NAME$", script->languageScriptPath);
        mainFile->Write(command + "\n");
        mainFile->Close();
        languageFile.emplace(script->languageScriptPath, true);
        bodyFile = &*languageFile;
    }

    const CString objectName = TokenObjectName(environment);
    std::map<CString, std::optional<CString>> embedded;
    ScriptLineReader reader = lineSource();
    for (int number = 1; std::optional<std::wstring> wide = reader(); ++number)
    {
        CString line = NarrowLine(*wide);
        line = ReplaceEmbeddedScripts(line, name, workFolder, repository, embedded);
        // A token's value is one piece of its line: a line end in it would start a line of its own.
        ScriptValueCheck tokens("line " + CString(std::to_string(number)) + " of the script " + script->scriptPath,
                                "script");
        line = repository.ExpandExtendedPropertyTokens(line, objectName, tokens);
        line = repository.ExpandParameters(line, tokens);
        if (!tokens.Passed())
            throw std::runtime_error(tokens.Refusal().str());
        bodyFile->Write(line + "\n");
    }
    bodyFile->Close();
    script->auditPath.Format("%s%sa.aud", workFolder.GetString(), name.GetString());
    script->errorPath.Format("%s%sa.err", workFolder.GetString(), name.GetString());

    if (script->isPowerShell)
    {
        script->program = "%SYSTEMROOT%\\SysWOW64\\WindowsPowerShell\\v1.0\\PowerShell.exe";
        script->arguments = "-ExecutionPolicy Bypass -File \"" + script->scriptPath + "\"";
    }
    else
    {
        script->program = script->scriptPath;
    }
    if (combinedOutput)
        script->arguments += " >\"" + script->errorPath + "\" 2>&1";
    else
        script->arguments += " >\"" + script->auditPath + "\" 2>\"" + script->errorPath + "\"";
    // The interpreter's redirections find their files made new by the run already, never what stood at the names.
    for (const CString* path : {&script->auditPath, &script->errorPath})
    {
        if (path == &script->auditPath && combinedOutput)
            continue;
        ScriptFile(*path, false).Close();
    }
    return script;
}
} // namespace Quorvelant
