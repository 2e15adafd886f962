#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/positional_options.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The run's options as given on the command line, by name or in the positional order.
struct CommandLineArguments
{
    std::string metaDsn;
    std::string metaUserName;
    std::string metaPassword;
    std::string metaSchema;
    int32_t objType = 0;
    int32_t objKey = 0;
    std::string objName;
    std::string action;
    int32_t sequence = 0;
    int32_t eventLevel = 0;
    int32_t jobNo = 0;
    int32_t taskNo = 0;
    std::string metaDatabase;
    std::string metaDsnArch;
};

// Parses the whole command line, program path first. Throws the option library's errors (all derived
// from std::exception) when the line is too short, lacks a required option or does not parse.
CommandLineArguments ParseCommandLineArguments(const std::string& commandLine);

// The blanks that separate arguments: the bytes the C library's isspace accepts in the "C" locale.
bool IsCommandLineSpace(char ch);

// Splits at white space outside double quotes; quotes are dropped and there is no escape character.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// When any argument looks like a negative number ("-" followed by digits only), names every argument
// by its position so that the number is read as a value and not as an option; otherwise returns the
// arguments as they are.
std::vector<std::string>
ConvertToNamedArguments(std::vector<std::string> arguments,
                        const boost::program_options::positional_options_description& positional);

boost::program_options::options_description DescribeCommandLineOptions(CommandLineArguments& arguments);
boost::program_options::positional_options_description DescribePositionalArguments();
