// The shell script of a file load on a Unix host: wait for the file and its trigger, load every matching
// file (with the Greenplum loader for a Greenplum target), rename what was loaded, report the result.
#include "loader/CLoader.h"

#include "metadata/CZmxMetaCom.h"
#include "rdbms/DatabaseType.h"
#include "scripts/FormatUnixVariableValue.h"
#include "scripts/HostNewFile.h"
#include "scripts/ScriptValueCheck.h"

#include <cstring>
#include <utility>
#include <vector>

namespace
{
const char* const Banner = "#***********************************************************************";
// What the shell acts on in a value that the script uses unquoted; a pattern of files keeps its wildcards.
const char* const UnquotedWord = " \t*?[";
const char* const FilePattern = " \t";

// A repository text inside a double-quoted shell word: nothing in it expands or ends the word.
CString ForDoubleQuotes(const CString& text)
{
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char ch = text[i];
        if (ch == '\\' || ch == '"' || ch == '$' || ch == '`')
        {
            escaped += '\\';
        }
        escaped += ch;
    }
    return escaped;
}

// A value of the loader's control file: safe in the double-quoted echo, its single quotes doubled for the
// single-quoted value of the control file.
CString ControlFileValue(const CString& text)
{
    CString value = ForDoubleQuotes(text);
    value.Replace("'", "''");
    return value;
}

// A line of the loader's control file that holds the shell variable as a single-quoted YAML text, its single
// quotes doubled: the loader reads back what the variable holds, whatever it holds but a line end.
CString QuotedControlLine(const char* indent, const char* key, const char* variable, const char* after = "")
{
    return CString(indent) + "printf '%s\\n' \"$" + variable + "\" | LC_ALL=C sed -e \"s/'/''/g\" -e \"s/.*/" + key
           + "'&'" + after + "/\" >> $LOADCTL";
}

CString Quote(const CString& text)
{
    return Quorvelant::QuoteForShell(text);
}

// A destination of a rename as one shell word: the date variable stays a variable, the rest is quoted.
CString Destination(const CString& path, const CString& name, const char* dateVariable)
{
    const CString whole = path + name;
    const int at = whole.Find(dateVariable);
    if (at < 0)
    {
        return Quote(whole);
    }
    const int length = static_cast<int>(std::strlen(dateVariable));
    return Quote(whole.Left(at)) + "\"" + dateVariable + "\"" + Quote(whole.Mid(at + length));
}

// The date-token rule: a "$TOKEN$" of date parts in the name becomes the date variable, and the format of
// the date command is returned; empty when the name has no such token.
CString ApplyDateToken(CString& name, const char* dateVariable)
{
    const int first = name.Find('$');
    const int second = first < 0 ? -1 : name.Find('$', first + 1);
    if (second < 0)
    {
        return CString();
    }
    CString token = name.Mid(first + 1, second - first - 1);
    token.MakeUpper();
    if (token == "SEQUENCE")
    {
        return CString();
    }
    CString format;
    const std::pair<const char*, const char*> parts[] = {{"YYYY", "%Y"}, {"MM", "%m"}, {"DD", "%d"},
                                                         {"HH", "%H"},   {"MI", "%M"}, {"SS", "%S"}};
    for (const auto& [part, code] : parts)
    {
        if (token.Find(part) >= 0)
        {
            format += code;
        }
    }
    if (!format.IsEmpty())
    {
        name = name.Left(first) + dateVariable + name.Mid(second + 1);
    }
    return format;
}

// The shell functions of the renames, for the script before its loop. "yvd_rename_to NAME FOUND" sets YVD_TO
// to where the found file goes: NAME, or FOUND's own name in it when NAME is a folder. A rename never replaces
// what another rename of this run put there (the same file, however its path is written; with compress also
// the compressed copy): such a name gets FOUND's own name after it, and a number after that while it is taken
// too. What an earlier run left at the name is replaced. Names hold no line end, which separates them in the
// list of the run's names. YVD_LAST is the last found file, YVD_UNLOADED says that a file did not load.
std::vector<const char*> RenameFunctions(bool compress)
{
    return {"YVD_TAKEN=",
            "YVD_UNLOADED=",
            "YVD_LAST=${FLIST##*\"$YVD_NL\"}",
            "yvd_taken() {",
            "  YVD_REST=$YVD_TAKEN",
            "  while [ -n \"$YVD_REST\" ]",
            "  do",
            "    YVD_ONE=${YVD_REST%%\"$YVD_NL\"*}",
            "    YVD_REST=${YVD_REST#*\"$YVD_NL\"}",
            compress ? "    if [ \"$1\" -ef \"$YVD_ONE\" ] || [ \"$1.Z\" -ef \"$YVD_ONE\" ]"
                     : "    if [ \"$1\" -ef \"$YVD_ONE\" ]",
            "    then",
            "      return 0",
            "    fi",
            "  done",
            "  return 1",
            "}",
            "yvd_rename_to() {",
            "  YVD_TO=$1",
            "  if [ -d \"$YVD_TO\" ]",
            "  then",
            "    YVD_TO=\"${YVD_TO%/}/${2##*/}\"",
            "  fi",
            "  YVD_ASKED=$YVD_TO",
            "  YVD_N=1",
            "  while yvd_taken \"$YVD_TO\"",
            "  do",
            "    YVD_TO=\"$YVD_ASKED.${2##*/}\"",
            "    if [ \"$YVD_N\" -gt 1 ]",
            "    then",
            "      YVD_TO=\"$YVD_TO.$YVD_N\"",
            "    fi",
            "    YVD_N=$((YVD_N + 1))",
            "  done",
            compress ? "  YVD_TAKEN=\"$YVD_TAKEN$YVD_TO$YVD_NL$YVD_TO.Z$YVD_NL\""
                     : "  YVD_TAKEN=\"$YVD_TAKEN$YVD_TO$YVD_NL\"",
            "}"};
}

// The loop's output is held until the run's result is known, which goes first: the worst of the results, the
// highest code (3 for -3, 2 for -2), the earliest of equal ones. "yvd_worse CODE TEXT" keeps it; its text is
// empty when the held output opens with it already.
const char* const WorstResultFunction[] = {"YVD_NL=`printf '\\n_'`",
                                           "YVD_NL=${YVD_NL%_}",
                                           "YVD_WORST=0",
                                           "YVD_RESULT=",
                                           "yvd_worse() {",
                                           "  if [ \"$1\" -gt \"$YVD_WORST\" ]",
                                           "  then",
                                           "    YVD_WORST=$1",
                                           "    YVD_RESULT=$2",
                                           "  fi",
                                           "}"};

// "yvd_not_done TEXT" logs a rename or compress that did not happen, the object named: a -2 of the run.
std::vector<CString> NotDoneFunction(const CString& name)
{
    return {"yvd_not_done() {", "  YVD_LINE=\"" + ForDoubleQuotes(name) + ": $1\"", "  printf '%s\\n' \"$YVD_LINE\"",
            "  yvd_worse 2 \"$YVD_LINE\"", "}"};
}

// "yvd_failed CODE TEXT" prints the result lines of a file whose load was no success. Those of the first found
// file open the held output.
const char* const FailedFunction[] = {"YVD_FIRST=${FLIST%%\"$YVD_NL\"*}",
                                      "yvd_failed() {",
                                      "  printf '%s\\n' \"-$1\" \"$2\"",
                                      "  if [ \"$ACTFILE\" = \"$YVD_FIRST\" ]",
                                      "  then",
                                      "    yvd_worse \"$1\" \"\"",
                                      "  else",
                                      "    yvd_worse \"$1\" \"$2\"",
                                      "  fi",
                                      "}"};

// "yvd_compress RENAMED": an earlier run's compressed copy, a regular file of the login, is replaced; anything
// else at its name is left as it is and the file stays uncompressed. Compress never asks on the session's
// terminal, and keeps a file that it cannot make smaller, which is no fault.
const char* const CompressFunction[] = {
    "yvd_compress() {",
    "  YVD_WHY=",
    "  if [ -h \"$1.Z\" ]",
    "  then",
    "    YVD_WHY='the name is a symbolic link, which is not followed'",
    "  elif [ -d \"$1.Z\" ]",
    "  then",
    "    YVD_WHY='the name is a folder, which is left as it is'",
    "  elif [ -e \"$1.Z\" ] && [ ! -f \"$1.Z\" ]",
    "  then",
    "    YVD_WHY='the name is not a regular file (a FIFO, a socket or a device), which is left as it is'",
    "  elif [ -e \"$1.Z\" ] && [ ! -O \"$1.Z\" ]",
    "  then",
    "    YVD_WHY='the name is a file of another user, which is left as it is'",
    "  fi",
    "  if [ -n \"$YVD_WHY\" ]",
    "  then",
    "    yvd_not_done \"$1 is not compressed to $1.Z: $YVD_WHY.\"",
    "  elif rm -f \"$1.Z\" && compress \"$1\" </dev/null && [ -f \"$1.Z\" ]",
    "  then",
    "    printf '%s\\n' \" $1 compressed\"",
    "  fi",
    "}"};

void TrimBoth(CString& text)
{
    text.Trim();
}
} // namespace

bool CLoader::AppendScriptLine(const CString& line)
{
    if (line.IsEmpty())
    {
        return true;
    }
    CString text = line;
    if (text[text.GetLength() - 1] == '\n')
    {
        text = text.Left(text.GetLength() - 1);
    }
    scriptInfo.scriptText += text + "{QV_EOL}";
    return true;
}

bool CLoader::WriteUnixLoadScript()
{
    if (loadInfo.connectKey < 1)
    {
        LogMessage("No Source connection defined. ", 2);
        return false;
    }
    structZmxConnection source;
    source.connectKey = loadInfo.connectKey;
    if (!metaCom->GetConnectionInfo(source, false))
    {
        return false;
    }
    structZmxTarget target;
    target.targetKey = object.targetKey;
    if (!metaCom->GetTargetInfo(target))
    {
        return false;
    }
    const bool greenplum = object.effectiveDatabaseType == Quorvelant::DatabaseGreenplum;

    // Every repository text has its tokens replaced here, before it is quoted: a value that a token brings
    // in is data like the rest, and no line end reaches a line (the session also ends a line at its
    // marker text).
    Quorvelant::ScriptValueCheck values("load table " + object.name, "Unix load script");
    // Also for two texts that the script writes side by side, which may put the marker together that
    // neither holds.
    const auto withoutMarker = [&](const char* field, const CString& text) {
        values.Without(field, text, "{QV_EOL}", "the SSH session would send as a line end");
    };
    const auto value = [&](const char* field, const CString& written, bool delimiter = false) {
        CString expanded = written;
        metaCom->StringSubstitutions(object, expanded, false, &values);
        if (delimiter)
        {
            values.Delimiter(field, expanded);
        }
        else
        {
            values.Text(field, expanded);
        }
        withoutMarker(field, expanded);
        return expanded;
    };
    const CString filePath = value("file path", loadInfo.filePath);
    const CString fileName = value("file name", loadInfo.fileName);
    const CString triggerPath = value("trigger file path", loadInfo.triggerPath);
    const CString triggerName = value("trigger file name", loadInfo.triggerName);
    const CString objectName = value("name", object.name);
    const CString loadFile = filePath + fileName;
    const bool ownTrigger = !triggerPath.IsEmpty() && !triggerName.IsEmpty();
    withoutMarker("file path and name", loadFile);
    withoutMarker("trigger file path and name", triggerPath + triggerName);
    // $LOAD_FILE and $TRIG_FILE stand unquoted in the script, the load file as the pattern of the files to
    // load: the shell would split them at a blank, and expand a wildcard of the trigger.
    values.Unquoted("file path", filePath, FilePattern);
    values.Unquoted("file name", fileName, FilePattern);
    if (ownTrigger)
    {
        values.Unquoted("trigger file path", triggerPath, UnquotedWord);
        values.Unquoted("trigger file name", triggerName, UnquotedWord);
    }

    const auto line = [this](const CString& text) { AppendScriptLine(text); };
    const auto refused = [&] {
        if (values.Passed())
        {
            return false;
        }
        scriptInfo.scriptText.Empty();
        LogMessage(values.Refusal().GetString(), 2);
        return true;
    };
    if (refused())
    {
        return false;
    }

    line(hostStep.scriptShellLine);
    line(Banner);
    line("#****** Load of " + loadFile);
    line("#****** into table " + objectName);
    line(Banner);
    line("#");
    line("LOAD_FILE=" + Quote(loadFile));
    line("TRIG_FILE=" + Quote(ownTrigger ? triggerPath + triggerName : loadFile));

    if (greenplum)
    {
        const structZmxConnection& targetConnection = target.connection;
        const CString workDir = value("work folder of the source connection", source.workDir);
        const CString shortName = value("short name", object.shortName);
        const CString table = value("schema-qualified name", object.schemaQualifiedName);
        const CString database = value("database", object.database);
        const CString user = value("target user", targetConnection.logins.plainExtractUser);
        const CString server = value("target server", targetConnection.attributes.dbServer);
        const CString port = value("target port", targetConnection.attributes.dbPort);
        const CString loadHosts = value("load hosts of the source connection", source.attributes.loadHosts);
        // The work folder (the session's WORKDIR, else the default) and the short name make $LOADCTL and
        // $LOADLOG, which stand unquoted; the load hosts are listed by an unquoted printf.
        values.Unquoted("work folder of the source connection", workDir, UnquotedWord);
        values.Unquoted("work folder of the source connection", CString(workFiles.workDirectory.c_str()), UnquotedWord);
        values.Unquoted("short name", shortName, UnquotedWord);
        values.Unquoted("load hosts of the source connection", loadHosts, "*?[");
        // The control file holds the port unquoted, as the number the loader asks for: anything but digits
        // (and blanks, which the loader trims) would be read as some other text or as more of the file.
        const size_t portDigits = std::strspn(port.GetString(), "0123456789 ");
        if (portDigits < static_cast<size_t>(port.GetLength()))
        {
            values.Without("target port", port, CString(port[static_cast<int>(portDigits)]).GetString(),
                           "the loader's control file would not read as a port number");
        }
        if (refused())
        {
            return false;
        }
        CString text;
        line("#");
        line("WORKDIR=${WORKDIR:=" + Quote(workDir) + "}");
        text.Format("SEQUENCE=${SEQ:=%d}", sequence);
        line(text);
        line("#");
        const CString controlBase = "${WORKDIR}/zmx_" + Quote(shortName) + "_${SEQUENCE}";
        line("LOADCTL=" + controlBase + ".ctl");
        line("LOADLOG=" + controlBase + ".log");
        line("#");
        // Only the name is quoted: the default-value form around it must stay an expansion for the shell.
        line("LOADTABLE=${LOADTABLE:=" + Quote(table) + "}");
        line("TARGETDB=${TARGETDB:=" + Quote(database) + "}");
        line("TARGETUSER=${TARGETUSER:=" + Quote(user) + "}");
        // The password never goes into the script file: it comes with the session's environment.
        line("TARGETPASS=${TARGETPASS:=}");
        line("TARGETHOST=${TARGETHOST:=" + Quote(server) + "}");
        line("TARGETDBPORT=${TARGETDBPORT:=" + Quote(port) + "}");
        line("#");
        line("LOADHOSTNAME=${LOADHOSTNAME:=" + Quote(loadHosts) + "}");
        const bool defaultRange = source.attributes.loadPortStart < 0 || source.attributes.loadPortEnd < 0;
        text.Format("LOADHOSTPORTRANGE=${LOADHOSTPORTRANGE:=[%d,%d]}",
                    defaultRange ? 8001 : source.attributes.loadPortStart,
                    defaultRange ? 9001 : source.attributes.loadPortEnd);
        line(text);
    }

    if (loadInfo.fileWait > 0)
    {
        CString wait;
        wait.Format("WAITSECS=%d", loadInfo.fileWait);
        for (const char* text :
             {"#", Banner, "#************************* W A I T     T I M E R ***********************", Banner,
              "# If a wait time specified then loop looking for the file or trigger",
              "# to arrive until the wait period expires."})
        {
            line(text);
        }
        line(wait);
        // The time of day in seconds.
        const auto clock = [&line](const CString& indent) {
            for (const char* text :
                 {"NOW_HH=`date +%H`", "NOW_MM=`date +%M`", "NOW_SS=`date +%S`", "NOW_HH=${NOW_HH#0}",
                  "NOW_MM=${NOW_MM#0}", "NOW_SS=${NOW_SS#0}", "NOW_HH=$((NOW_HH * 3600))", "NOW_MM=$((NOW_MM * 60))",
                  "NOW_TIME=$((NOW_HH + NOW_MM + NOW_SS))"})
            {
                line(indent + text);
            }
        };
        // POSIX arithmetic, which dash has too (it lacks let); the leading zero that $((...)) would read as an
        // octal number is taken off by the shell itself: a host need not have bc.
        for (const char* text :
             {"if [ \"$WAITSECS\" -gt \"0\" ]", "then", "  # Get the current time and sLine out the end of the wait",
              "  # remove the lead 0, which $((...)) reads as octal", "  #"})
        {
            line(text);
        }
        clock("  ");
        for (const char* text :
             {"  TILL_TIME=$((NOW_TIME + WAITSECS))", "  START_TIME=$NOW_TIME", "  #",
              "  # Loop checking for the file until the wait is complete", "  #",
              "  while [ \"$NOW_TIME\" -lt \"$TILL_TIME\" ]", "  do",
              "    FCOUNT=`find $TRIG_FILE -print 2>/dev/null | wc -l`", "    if [ \"$FCOUNT\" -gt \"0\" ]", "    then",
              "      NOW_TIME=$TILL_TIME", "    else", "      #", "      # if the file is not present sleep 30 seconds",
              "      # and recalculate the time. If less than the start",
              "      # then we have gone past midnight so add 86400", "      sleep 30"})
        {
            line(text);
        }
        clock("      ");
        for (const char* text :
             {"      if [ \"$NOW_TIME\" -lt \"$START_TIME\" ] ", "      then", "        NOW_TIME=$((NOW_TIME + 86400))",
              "      fi", "    fi", "  done", "fi", "#", "# Finished our wait loop. See if we have the file", "#"})
        {
            line(text);
        }
    }

    loadInfo.waitAction.MakeUpper();
    const char firstAction = loadInfo.waitAction.IsEmpty() ? '\0' : loadInfo.waitAction[0];
    const char* missingCode = "  echo \"-1\"";
    switch (firstAction)
    {
    case 'S': missingCode = "  echo \"1\""; break;
    case 'E': missingCode = "  echo \"-2\""; break;
    case 'F': missingCode = "  echo \"-3\""; break;
    default: break;
    }
    const auto check = [&](const char* title, const char* variable, const char* what) {
        line(Banner);
        line(title);
        line(Banner);
        line(CString("FCOUNT=`find $") + variable + " -print 2>/dev/null | wc -l`");
        for (const char* text : {"if [ \"$FCOUNT\" -eq \"0\" ]", "then", "  #",
                                 "  # file not present so exit with the requested return code", "  #"})
        {
            line(text);
        }
        line(missingCode);
        line(CString("  echo \"") + what + " $" + variable + " was not found\"");
        line("  exit");
        line("fi");
    };
    if (!loadInfo.triggerName.IsEmpty())
    {
        check("#************************* T R I G   C H E C K  ************************", "TRIG_FILE", "Trigger file");
        line("#");
    }
    check("#************************* F I L E   C H E C K  ************************", "LOAD_FILE", "File");

    line(Banner);
    line("#************************* L O A D   T H E   D A T A *******************");
    line(Banner);
    line("#");
    line("# Loop through all files found loading them into the table");
    if (object.effectiveDatabaseType == Quorvelant::DatabaseOracle)
    {
        line("# Will need to use append in the SQL load in case there are multiple files");
    }
    line("#");
    if (!greenplum)
    {
        // The result lines come first; found files that nothing loads are not a success.
        line("printf '%s\\n' \"-1\" \"" + ForDoubleQuotes(objectName)
             + ": the files were found on the host; no load runs there for this target.\"");
    }
    else
    {
        // The loader's control file and log are the login's own, created new once: a link or another user's
        // file at either name is left as it is and nothing is loaded. The loop then rewrites them.
        line(Quorvelant::HostNewFileFunction);
        line("if YVD_NOT_NEW=`yvd_new_file \"$LOADCTL\"`");
        line("then");
        line("  YVD_NOT_NEW=`yvd_new_file \"$LOADLOG\"` || rm \"$LOADCTL\"");
        line("fi");
        line("if [ -n \"$YVD_NOT_NEW\" ]");
        line("then");
        line("  printf '%s\\n' \"-2\" \"" + ForDoubleQuotes(objectName) + ": $YVD_NOT_NEW\"");
        line("  exit");
        line("fi");
    }
    // A found name is one word from here to its rename, never split or expanded again. A name that holds a
    // line end cannot be read back as one line, and the loader's control file also ends a line at NEL, LS
    // and PS: such a file is not loaded, and result lines say so before those of any load. So is an entry
    // that the pattern names and that is not a regular file: a folder is not entered, a link not followed, a
    // FIFO or a device not opened.
    for (const char* text :
         {"EOL_ASCII=`printf '*[\\n\\r]*'`", "EOL_NEL=`printf '*\\302\\205*'`",
          "EOL_UNICODE=`printf '*\\342\\200[\\250\\251]*'`",
          "SKIPLIST=`LC_ALL=C find $LOAD_FILE -prune \\( ! -type f -o -path \"$EOL_ASCII\" -o -path \"$EOL_NEL\" -o "
          "-path \"$EOL_UNICODE\" \\) -exec printf '%s\\000' {} \\; | tr '\\n\\r\\000' '??\\n'`",
          "if [ -n \"$SKIPLIST\" ]", "then"})
    {
        line(text);
    }
    line("  printf '%s\\n' \"-2\" \"" + ForDoubleQuotes(objectName)
         + ": a found entry that is not a regular file, or whose name holds a line end, is not loaded.\" "
           "\"$SKIPLIST\"");
    for (const char* text :
         {"fi",
          "FLIST=`LC_ALL=C find $LOAD_FILE -prune -type f ! \\( -path \"$EOL_ASCII\" -o -path \"$EOL_NEL\" -o -path "
          "\"$EOL_UNICODE\" \\) -print`"})
    {
        line(text);
    }
    const bool fileRename = !loadInfo.fileNameRename.IsEmpty() || !loadInfo.filePathRename.IsEmpty();
    // Without a trigger of its own $TRIG_FILE is the load file: its rename would move the data file.
    const bool triggerRename =
        ownTrigger && (!loadInfo.triggerNameRename.IsEmpty() || !loadInfo.triggerPathRename.IsEmpty());
    const bool compress = fileRename && loadInfo.compressOnRename != 0;
    // A load that fails, or a rename or compress that does, decides the result after earlier loads have logged
    // theirs: the loop runs in a function whose output is held until the first line is known.
    const bool renames = fileRename || triggerRename;
    const bool held = renames || greenplum;
    if (held)
    {
        for (const char* text : WorstResultFunction)
        {
            line(text);
        }
    }
    if (renames)
    {
        for (const char* text : RenameFunctions(compress))
        {
            line(text);
        }
        for (const CString& text : NotDoneFunction(objectName))
        {
            line(text);
        }
        if (compress)
        {
            for (const char* text : CompressFunction)
            {
                line(text);
            }
        }
    }
    if (greenplum)
    {
        for (const char* text : FailedFunction)
        {
            line(text);
        }
    }
    if (held)
    {
        line("yvd_load_files() {");
    }
    line("while IFS= read -r ACTFILE <&3 && [ -n \"$ACTFILE\" ]");
    line("do");

    if (greenplum)
    {
        const CString fileFormat = value("file format", loadInfo.fileFormat);
        const CString fileDelimiter = value("file delimiter", loadInfo.fileDelimiter, true);
        const CString escape = value("escape character", loadInfo.escape, true);
        const CString nullAs = value("null text", loadInfo.nullAs, true);
        const CString enclosedBy = value("enclosing character", loadInfo.enclosedBy, true);
        CString options = value("utility options", loadInfo.utilityOptions);
        CString delimiter = value("options delimiter", loadInfo.optionsDelimiter);
        if (refused())
        {
            return false;
        }
        // The values go in with printf: an echo of some shells would turn a backslash sequence in them into
        // a line end or cut the line.
        line("  # Build the YAML loader control script");
        line("  echo \"VERSION: 1.0.0.1\" > $LOADCTL");
        line(QuotedControlLine("  ", "DATABASE: ", "TARGETDB"));
        line(QuotedControlLine("  ", "USER: ", "TARGETUSER"));
        line(QuotedControlLine("  ", "HOST: ", "TARGETHOST"));
        for (const char* text :
             {"  printf '%s\\n' \"PORT: $TARGETDBPORT\" >> $LOADCTL", "  echo \"GPLOAD:\" >> $LOADCTL",
              "  echo \"   INPUT:\" >> $LOADCTL", "  echo \"    - SOURCE:\" >> $LOADCTL",
              "  echo \"        LOCAL_HOSTNAME:\" >> $LOADCTL",
              "  hlist=`printf '%s\\n' $LOADHOSTNAME | sed 's/\\;/\\n/g'`", "  for lhost in $hlist", "  do "})
        {
            line(text);
        }
        line(QuotedControlLine("    ", "          - ", "lhost"));
        line("  done");
        line("  printf '%s\\n' \"        PORT_RANGE: $LOADHOSTPORTRANGE\" >> $LOADCTL");
        line(QuotedControlLine("  ", "        FILE: [", "ACTFILE", "]"));
        line("  printf '%s\\n' \"    - FORMAT: " + ForDoubleQuotes(fileFormat) + " \" >> $LOADCTL");
        line("  printf '%s\\n' \"    - DELIMITER: '" + ControlFileValue(fileDelimiter) + "' \" >> $LOADCTL");
        if (!escape.IsEmpty())
        {
            line("  printf '%s\\n' \"    - ESCAPE: '" + ControlFileValue(escape) + "' \" >> $LOADCTL");
        }
        if (!nullAs.IsEmpty())
        {
            line("  printf '%s\\n' \"    - NULL_AS: '" + ControlFileValue(nullAs) + "' \" >> $LOADCTL");
        }
        line("  printf '%s\\n' \"    - QUOTE: '" + ControlFileValue(enclosedBy) + "' \" >> $LOADCTL");
        line(CString("  echo \"    - HEADER: ")
             + (!loadInfo.headerLine.IsEmpty() && loadInfo.headerLine[0] == 'Y' ? "TRUE" : "FALSE")
             + " \" >> $LOADCTL");
        TrimBoth(options);
        TrimBoth(delimiter);
        while (!options.IsEmpty())
        {
            CString piece;
            const int at = delimiter.IsEmpty() ? -1 : options.Find(delimiter.GetString());
            if (at < 0)
            {
                piece = options;
                options.Empty();
            }
            else
            {
                piece = options.Left(at);
                options = options.Mid(at + 1);
            }
            TrimBoth(piece);
            TrimBoth(options);
            if (!piece.IsEmpty())
            {
                line("  printf '%s\\n' \"    - " + CZmxMetaCom::EscapeShellCharacters(piece, true) + " \" >> $LOADCTL");
            }
        }
        line("  echo \"   OUTPUT:\" >> $LOADCTL");
        line(QuotedControlLine("  ", "    - TABLE: ", "LOADTABLE"));
        for (const char* fixed :
             {"  echo \"    - MODE: INSERT\" >> $LOADCTL", "#",
              // The log of the last file only: the loader may append to it.
              "  : > $LOADLOG",
              // The loader takes the password from its environment, never the control file.
              "  PGPASSWORD=\"$TARGETPASS\" gpload -f $LOADCTL -q -l $LOADLOG > /dev/null", "  RETCODE=$?",
              "  ROWS_INSERTED=`cat $LOADLOG | grep rows | grep Inserted| awk '{ print $NF }'`",
              "  ROWS_UPDATED=`cat $LOADLOG | grep rows | grep Updated| awk '{ print $NF }'`",
              "  ROWS_ERROR=`cat $LOADLOG | grep format | grep errors| awk '{ print $NF }'`", "  case \"$RETCODE\" in",
              "  0) if [ \"$ROWS_ERROR\" -eq \"0\" ]", "     then", "        echo \"1\";"})
        {
            line(fixed);
        }
        const CString name = ForDoubleQuotes(objectName);
        line("        echo \"" + name + " completed.\";");
        line("     else");
        line("        yvd_failed 2 \"" + name + " completed with errors.\";");
        for (const char* fixed : {"        echo \"$ROWS_ERROR rows contained format errors\";",
                                  "     fi",
                                  "  ",
                                  "     printf '%s\\n' \"$ROWS_INSERTED rows inserted from $ACTFILE\";",
                                  "     if [ \"$ROWS_UPDATED\" -gt \"0\" ]",
                                  "     then",
                                  "       printf '%s\\n' \"$ROWS_UPDATED rows updated from $ACTFILE\";",
                                  "     fi",
                                  "     ;; ",
                                  "  2) yvd_failed 2 \"GPLOAD execution failed, see error trail\";",
                                  "     cat $LOADLOG >&2",
                                  "      ;; ",
                                  "  3) yvd_failed 3 \"GPLOAD execution encountered a fatal error\";",
                                  "     cat $LOADLOG >&2",
                                  "     ;; ",
                                  "  *) yvd_failed 3 \"GPLOAD unknown return code -$RETCODE\";",
                                  "     cat $LOADLOG >&2",
                                  "     ;; ",
                                  "  esac ",
                                  "  #"})
        {
            line(fixed);
        }
    }
    if (!greenplum)
    {
        // No load command runs here for this target; the rename below needs a result all the same.
        line("  RETCODE=0");
    }
    line("  #");

    if (fileRename || triggerRename)
    {
        const CString triggerPrefix = triggerRename ? "" : "### ";
        const CString filePrefix = fileRename ? "" : "### ";
        if (loadInfo.triggerPathRename.IsEmpty())
        {
            loadInfo.triggerPathRename = loadInfo.triggerPath.IsEmpty() ? loadInfo.filePath : loadInfo.triggerPath;
        }
        const CString triggerFormat = ApplyDateToken(loadInfo.triggerNameRename, "$RETRIG");
        const CString fileFormat = ApplyDateToken(loadInfo.fileNameRename, "$REFILE");
        const CString triggerPathRename = value("renamed trigger file path", loadInfo.triggerPathRename);
        const CString triggerNameRename = value("renamed trigger file name", loadInfo.triggerNameRename);
        const CString filePathRename = value("renamed file path", loadInfo.filePathRename);
        const CString fileNameRename = value("renamed file name", loadInfo.fileNameRename);
        withoutMarker("renamed trigger file path and name", triggerPathRename + triggerNameRename);
        withoutMarker("renamed file path and name",
                      filePathRename + (fileNameRename.IsEmpty() ? fileName : fileNameRename));
        if (refused())
        {
            return false;
        }
        const CString triggerDestination = Destination(triggerPathRename, triggerNameRename, "$RETRIG");
        const CString fileDestination = Destination(filePathRename, fileNameRename, "$REFILE");
        for (const char* text :
             {"  #***********************************************************************",
              "  #************************* R E N A M E *********************************",
              "  #***********************************************************************", "  #",
              "  # If the file loaded (rows in error or not) then do a rename", "  if [ \"$RETCODE\" -eq \"0\" ]",
              "  then", "    #", "    # Rename the trigger", "    #"})
        {
            line(text);
        }
        if (!triggerFormat.IsEmpty())
        {
            line("  " + triggerPrefix + "   RETRIG=`date +" + triggerFormat + "`");
        }
        // The trigger says that its files were loaded: not when one of them was left out or did not load. It is
        // renamed once, at the last found file.
        line("  " + triggerPrefix
             + "  if [ -z \"$SKIPLIST\" ] && [ -z \"$YVD_UNLOADED\" ] && [ \"$ACTFILE\" = \"$YVD_LAST\" ]");
        line("  " + triggerPrefix + "  then");
        line("  " + triggerPrefix + "  yvd_rename_to " + triggerDestination + " \"$TRIG_FILE\"");
        line("  " + triggerPrefix + "  if mv $TRIG_FILE  \"$YVD_TO\"");
        line("  " + triggerPrefix + "  then");
        line("  " + triggerPrefix + "  printf '%s\\n' \"$TRIG_FILE renamed to $YVD_TO\"");
        line("  " + triggerPrefix + "  else");
        line("  " + triggerPrefix + "  yvd_not_done \"$TRIG_FILE could not be renamed to $YVD_TO.\"");
        line("  " + triggerPrefix + "  fi");
        line("  " + triggerPrefix + "  fi");
        line("    #");
        line("    # Rename the file");
        line("    #");
        if (!fileFormat.IsEmpty())
        {
            line("  " + filePrefix + "   REFILE=`date +" + fileFormat + "`");
        }
        line("  " + filePrefix + "  yvd_rename_to " + fileDestination + " \"$ACTFILE\"");
        line("  " + filePrefix + "  if mv \"$ACTFILE\" \"$YVD_TO\"");
        line("  " + filePrefix + "  then");
        line("  " + filePrefix + "  printf '%s\\n' \"$ACTFILE renamed to $YVD_TO\"");
        if (loadInfo.compressOnRename != 0)
        {
            line("  " + filePrefix + "  yvd_compress \"$YVD_TO\"");
        }
        line("  " + filePrefix + "  else");
        line("  " + filePrefix + "  yvd_not_done \"$ACTFILE could not be renamed to $YVD_TO.\"");
        line("  " + filePrefix + "  fi");
        // A file that did not load stays where it was delivered, and so does the trigger.
        line("  else");
        line("    YVD_UNLOADED=1");
        line("  fi");
        line("  #");
    }

    for (const char* text : {Banner, "#************************* E N D    F I L E   L O A D   L O O P ********", Banner,
                             "#", "# Uncomment the break statement if you only wish to process one file at",
                             "# a time in a wildcard file load. The break will case the script to finish",
                             "# after the first file that matches the wildcard has been loaded", "#", "# break ",
                             // The names come in on their own descriptor: the loop's commands keep the script's input.
                             "done 3<<FLIST_END", "$FLIST", "FLIST_END"})
    {
        line(text);
    }
    if (held)
    {
        // A worst result that the held output does not open with comes out as the function's status and its
        // last line, and goes first.
        for (const char* text :
             {"if [ -n \"$YVD_RESULT\" ]", "then", "  printf '%s\\n' \"$YVD_RESULT\"", "  return \"$YVD_WORST\"", "fi",
              "}", "YVD_LOADS=`yvd_load_files`", "YVD_WORST=$?", "if [ \"$YVD_WORST\" -ne 0 ]", "then",
              "  YVD_RESULT=${YVD_LOADS##*\"$YVD_NL\"}", "  YVD_LOADS=${YVD_LOADS%\"$YVD_NL\"*}",
              "  printf '%s\\n' \"-$YVD_WORST\" \"$YVD_RESULT\"", "fi", "if [ -n \"$YVD_LOADS\" ]", "then",
              "  printf '%s\\n' \"$YVD_LOADS\"", "fi"})
        {
            line(text);
        }
    }
    if (greenplum)
    {
        line("rm $LOADCTL");
        line("rm $LOADLOG");
    }
    line("exit ");
    return true;
}
