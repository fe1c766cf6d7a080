#pragma once
// The command line of a scenario runner: `[--qt | --win32] SCENARIO-FILE`,
// or `-` for standard input; the option picks the window backend the runner
// is built with (toolkit/WindowBackend.h), none runs headless. Shared by
// twindir-scenario and the runner's own tests, which start other windows.

#include "scenario/ProgramStarter.h"

namespace twindir::scenario {

// Returns the exit code: 0 when every line ran, 2 otherwise.
int ScenarioMain(int argc, char** argv, const ProgramStarter& starter);

}  // namespace twindir::scenario
