// The start-up every road of the program shares (the window application, the batch test,
// the model file, the command-line report): the text table, the default mortgage data and
// the report parameters.
#pragma once

#include "engine/mortdata.h"

// Loads the text table "morttxte.t" (from the working folder, or the installed data folder); a missing or bad table ends
// the program (its message and exit code; 5 for a table that cannot be read).
void loadTextTable();

// Loads the text table, creates the program's default mortgage data (which reads
// "mortgage.v" when it is there) and installs it as theDefaultData(), and fills the current
// report parameters with their built-in values. Lack of memory ends the program (27).
MortgageDefaultData* startProgram();
// startProgram after the text table is loaded: the default data and report parameters.
MortgageDefaultData* startDefaults();

// Loads "mortgage.p" when it is there and applies the parameters to the program-wide
// settings and the default data. A file that is there but cannot be read whole ends the
// program with message 36 (only a missing file means the built-in values).
void loadParameterFile();

// Drops the default data that startProgram created.
void endDefaultData();
