// The help of the data subcommands: each subcommand's own options with their ranges and an
// example (its --help), and the part of the program's --help that lists the three.
#pragma once

#include <string>

#include "app/data_options.h"

std::string DataCommandHelp(DataCommand command);
std::string DataCommandsHelp();
