// Helpers shared by the tests: a fresh working folder per test, the program's text table,
// and running a built program as a separate process.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
std::vector<std::string> splitLines(const std::string& text);

struct RunResult {
    int exitCode = -1;  // the exit code, or -signal when ended by a signal
    std::string out;
    std::string err;
};

struct RunOptions {
    std::string standardOutput;  // a file to open for standard output instead of capturing it (/dev/full)
};

// Runs exe with args in folder cwd and waits for it.
RunResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd);
RunResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                     const RunOptions& options);

// $TMPDIR, or /tmp when it is not set: where the tests make their folders.
std::string temporaryFolder();

// A test that works in its own empty temporary folder (the working directory during the
// test), with messages going to a recorder.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Copies the compiled text table into the folder and loads it into the program's table.
    void loadProgramTexts();
    std::string path(const std::string& name) const { return dir + "/" + name; }

    std::string dir;
    std::string previousDir;
    RecordingMessageBackend recorder;
    MessageBackend* previousBackend = nullptr;
};
