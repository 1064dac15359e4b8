// vrnw-report --compare: one row per case (terms, payoff, totals and the interest saved
// against the first case) on standard output, as a one-page PDF and as CSV.
#pragma once

#include <string>

// vrnw-report --compare A.cas B.cas ... [-o FILE.pdf] [--csv FILE] [--dpi N], after the
// start-up. Returns 0, or the exit code after a message.
// refuseInputAsOutput(output, caseFile) ends the program when an output is an input.
int runCompare(int argc, char** argv, void (*refuseInputAsOutput)(const std::string&, const std::string&));
