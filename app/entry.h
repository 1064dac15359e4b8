// The program's entry: prepares the text table, the default mortgage data and the report
// parameters, then takes one of three roads by the command line: the window application
// (no arguments, or "--open FILE..." as the first argument), the model parameter file (-P)
// or the batch test (-a, -p, -f; also a first argument that is no option).
#pragma once

// Runs the window application and returns its exit code. Supplied by the executable so the
// core never depends on the window toolkit.
using WindowRoad = int (*)(int argc, char** argv);

int programEntry(int argc, char** argv, WindowRoad windowRoad);

// Whether this command line takes the window road: no arguments, or "--open" first.
bool takesWindowRoad(int argc, char** argv);
