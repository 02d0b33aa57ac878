// rotix-cli scan: a real cube's colours, from 54 colour samples or six photos, read as a
// cube (see ScanCommand.cpp for the forms and exit codes).
#pragma once

#include "cli/CommandLine.h"

// The command's row of the option table.
CommandSpec ScanCommand();
