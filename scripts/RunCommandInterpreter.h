#pragma once

#include "scripts/CommandInterpreterProcess.h"
#include "scripts/CommandResult.h"

#include <memory>
#include <string>

// Runs the command through the command interpreter and waits for it without a time limit. Never throws for
// a command that cannot be started: the result says so. keptDescriptor: see ChildProcessOptions.
CommandResult RunCommandInterpreter(const std::string& command, int keptDescriptor = -1);
// Waits for a started child without a time limit and turns its end into a result.
CommandResult CollectCommandResult(std::shared_ptr<Quorvelant::CommandInterpreterProcess> process);
