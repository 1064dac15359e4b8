// The file readers driven by arbitrary bytes, shared by the fuzz targets and by the
// regression tests that replay the inputs the fuzzers once failed on. Every documented way
// of ending the program is caught here (the exit hook throws ProgramExit), so one process
// can run input after input.
#pragma once

#include <cstddef>
#include <cstdint>

// Readers by name: "texttable", "defaults", "parameters", "casefile", "report", "numbers".
using FuzzHarness = void (*)(const uint8_t* data, size_t size);
FuzzHarness fuzzHarness(const char* name);

void fuzzTextTable(const uint8_t* data, size_t size);
void fuzzDefaultsFile(const uint8_t* data, size_t size);
void fuzzParameterFile(const uint8_t* data, size_t size);
void fuzzCaseFile(const uint8_t* data, size_t size);
// A case taken the command-line report's way: read, solved, scheduled, paged and drawn.
void fuzzReport(const uint8_t* data, size_t size);
void fuzzNumbers(const uint8_t* data, size_t size);

// Prepares the process once: a private working folder, the exit hook, a silent message
// backend and the program's text table (from textTablePath).
void fuzzSetUp(const char* textTablePath);
