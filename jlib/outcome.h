// What a step that can fail for a reason the user must read returns: nothing (id 0), or the
// message: its text id, its detail and the number of the line it concerns (a case file's
// line, from 1; 0 for none). The step never shows it. The calling mode does, as it shows
// messages (a message box in the window, standard error in the batch and the tools), and ends
// with its exit code where the mode ends.
//
// The program's other two error roads: a FlawTag (jlib/flawtag.h), thrown by library code
// and turned into an outcome where a mode catches it, and internalError (jlib/interr.h) for
// states that must not occur.
#pragma once

#include <cstdint>
#include <string>

struct Outcome {
    uint16_t id = 0;
    std::string detail;
    int line = 0;
    // The exit code where it is not the id (the case reader's line refusals end with 2, 3 or 9).
    int code = 0;

    explicit operator bool() const { return id != 0; }
    int exitCode() const { return code != 0 ? code : id; }
};

// The message as a box shows it, on one line: "TEXT: detail", or the text alone.
std::string outcomeText(const Outcome& outcome);

// Shows the message under the error caption with the given box style; returns the answer.
// Nothing for an empty outcome.
int showOutcome(const Outcome& outcome, unsigned style);
