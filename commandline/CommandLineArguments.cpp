/*
 * Turns the run's command line into a CommandLineArguments record. The line is split into tokens,
 * the program path is dropped, and the rest is rewritten into named pairs when a negative number
 * is present. The option library then parses the tokens against the named options and the
 * positional order, and its notify step writes each value into the record field that option was
 * bound to. The record passed to DescribeCommandLineOptions must therefore be the one returned,
 * and it must live until notify has run.
 */
#include "commandline/CommandLineArguments.h"

#include <boost/program_options/errors.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>
#include <boost/program_options/variables_map.hpp>

#include <algorithm>
#include <cstring>

namespace po = boost::program_options;

namespace
{
// "-" followed by nothing but decimal digits, as a negative number is written.
bool LooksLikeNegativeNumber(const std::string& argument)
{
    // A lone "-" also counts, since all_of is true on an empty range; "-12" counts, while "-x" and
    // "12" do not.
    return !argument.empty() && argument[0] == '-'
           && std::all_of(argument.begin() + 1, argument.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}
} // namespace

bool IsCommandLineSpace(char ch)
{
    // The '\0' test matters because strchr also finds the string's terminating zero.
    return ch != '\0' && std::strchr(" \t\n\v\f\r", ch) != nullptr;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> tokens;
    size_t position = 0;
    const size_t length = commandLine.size();
    while (position < length && IsCommandLineSpace(commandLine[position]))
    {
        ++position;
    }
    // A line of nothing but blanks gives no tokens at all.
    if (position == length)
    {
        return tokens;
    }

    std::string token;
    bool inQuotes = false;
    bool emptyQuoted = false;
    while (position < length)
    {
        const char ch = commandLine[position];
        if (ch == '"')
        {
            inQuotes = !inQuotes;
            // A pair of quotes closing on an empty token, as in a "" b, marks that an empty
            // argument was given.
            if (!inQuotes && token.empty())
            {
                emptyQuoted = true;
            }
            ++position;
        }
        else if (!inQuotes && IsCommandLineSpace(ch))
        {
            // Unquoted blanks end a token, and a run of them counts once. An empty token is pushed
            // only when quotes made it; for example, a "b c" d gives a, b c and d.
            tokens.push_back(token);
            while (position < length && IsCommandLineSpace(commandLine[position]))
            {
                ++position;
            }
            token.clear();
            emptyQuoted = false;
        }
        else
        {
            token += ch;
            ++position;
        }
    }
    // Trailing blanks push nothing more, but an unclosed quote or a final "" still yields the last
    // token.
    if (!token.empty() || inQuotes || emptyQuoted)
    {
        tokens.push_back(token);
    }
    return tokens;
}

std::vector<std::string> ConvertToNamedArguments(std::vector<std::string> arguments,
                                                 const po::positional_options_description& positional)
{
    if (std::none_of(arguments.begin(), arguments.end(), LooksLikeNegativeNumber))
    {
        return arguments;
    }

    std::vector<std::string> named;
    named.reserve(arguments.size() * 2);
    // Every argument gets the name of its position, so x -1 becomes --meta-dsn x --meta-user-name
    // -1, and the number reaches the parser as an option's value.
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        // Past the last position there is no name: the pair starts with a bare "--".
        std::string name;
        if (i < positional.max_total_count())
        {
            name = positional.name_for_position(static_cast<unsigned>(i));
        }
        named.push_back("--" + name);
        named.push_back(std::move(arguments[i]));
    }
    return named;
}

po::options_description DescribeCommandLineOptions(CommandLineArguments& arguments)
{
    // 80 is the help text's line length, and 40 is the least width left for descriptions.
    po::options_description options("YVD Arguments", 80, 40);
    // clang-format off
    options.add_options()
        ("help,h", "Display this message")
        ("meta-dsn", po::value<std::string>(&arguments.metaDsn)->required(),
            "ODBC DSN of the metadata repository")
        ("meta-dsn-arch", po::value<std::string>(&arguments.metaDsnArch)->default_value("32"),
            "The architecture of the ODBC DSN. Valid values are 32 and 64. Defaults to 32 if not specified.")
        ("meta-user-name", po::value<std::string>(&arguments.metaUserName)->required(),
            "Username for the ODBC DSN")
        ("meta-password", po::value<std::string>(&arguments.metaPassword)->required(),
            "Password for the ODBC DSN")
        ("meta-database", po::value<std::string>(&arguments.metaDatabase),
            "Database used by the ODBC DSN")
        ("meta-schema", po::value<std::string>(&arguments.metaSchema)->required(),
            "Schema used by the ODBC DSN")
        ("obj-type", po::value<int32_t>(&arguments.objType)->required(),
            "Type of the object to perform an action upon")
        ("obj-key", po::value<int32_t>(&arguments.objKey)->required(),
            "Unique key of the object to perform an action upon")
        ("obj-name", po::value<std::string>(&arguments.objName)->required(),
            "Name of the object to perform an action upon")
        ("action", po::value<std::string>(&arguments.action)->required(),
            "Which action to perform for the object. Valid values are Load, Extract, Process, ScriptExec and Export.")
        ("sequence", po::value<int32_t>(&arguments.sequence)->required(),
            "Unique sequence number to associate with the object")
        ("event-level", po::value<int32_t>(&arguments.eventLevel)->required(),
            "Event level to use when logging diagnostic messages")
        ("job-no", po::value<int32_t>(&arguments.jobNo),
            "Unique number of the scheduler job associated with the object")
        ("task-no", po::value<int32_t>(&arguments.taskNo),
            "Unique number of the scheduler task associated with the object");
    // clang-format on
    return options;
}

po::positional_options_description DescribePositionalArguments()
{
    po::positional_options_description positional;
    // The order decides which option a bare value fills. The required options come first, so the
    // optional job, task, database and architecture values can be left off the end.
    for (const char* name :
         {"meta-dsn", "meta-user-name", "meta-password", "meta-schema", "obj-type", "obj-key", "obj-name", "action",
          "sequence", "event-level", "job-no", "task-no", "meta-database", "meta-dsn-arch"})
    {
        positional.add(name, 1);
    }
    return positional;
}

CommandLineArguments ParseCommandLineArguments(const std::string& commandLine)
{
    std::vector<std::string> tokens = SplitCommandLine(commandLine);
    // Fewer than two tokens means nothing beyond the program path, which is reported as a missing
    // action before the library sees the line.
    if (tokens.size() < 2)
    {
        throw po::required_option("action");
    }

    const po::positional_options_description positional = DescribePositionalArguments();
    tokens.erase(tokens.begin());
    const std::vector<std::string> arguments = ConvertToNamedArguments(std::move(tokens), positional);

    CommandLineArguments record;
    const po::options_description options = DescribeCommandLineOptions(record);
    po::variables_map values;
    po::store(po::command_line_parser(arguments).options(options).positional(positional).run(), values);
    // notify checks the required options, throwing when one is missing, and writes the stored
    // values into record. meta-dsn-arch takes its default "32" when absent.
    po::notify(values);
    return record;
}
