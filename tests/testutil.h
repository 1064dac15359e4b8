// Helpers shared by the tests: a fresh working folder per test, the program's text table,
// a test mortgage made by naming its fields, and running a program as a separate process.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/mortdata.h"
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
    // Changes to the environment the program inherits: "NAME=value" sets, a bare "NAME" removes.
    std::vector<std::string> environment;
};
inline RunOptions withStandardOutput(std::string file)
{
    RunOptions options;
    options.standardOutput = std::move(file);
    return options;
}
inline RunOptions withEnvironment(std::vector<std::string> changes)
{
    RunOptions options;
    options.environment = std::move(changes);
    return options;
}

// A program started by startProgram and not yet waited for. Its output is captured in files
// that have no name (nothing shows in a folder while it runs); one still running when this
// object goes is killed and waited for.
class StartedProgram {
public:
    StartedProgram(pid_t pid, int outFd, int errFd) : pid_(pid), outFd_(outFd), errFd_(errFd) {}
    StartedProgram(StartedProgram&& other) noexcept;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram();

    pid_t pid() const { return pid_; }
    void signal(int sig) const;
    // True once the program has ended; it does not wait.
    bool ended();
    // Waits for the end: the exit code and the captured output.
    RunResult wait();

private:
    pid_t pid_;
    int outFd_, errFd_;
    int status_ = 0;
    bool reaped_ = false;
};

// Starts exe with args in folder cwd (a program is found by its path, not on $PATH).
StartedProgram startProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                            const RunOptions& options = {});
// Runs exe with args in folder cwd and waits for it.
RunResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                     const RunOptions& options = {});

// A test mortgage made by naming the fields a test cares about, e.g.
//   MortgageBuilder().rate(0.0725).years(25).principal(250000).anniversary(5, 10000).build()
// build() gives a record with the built-in values in every field not named; applyTo() changes
// the named fields of a record that already holds values (a form's record, a CoreData) and
// leaves the others as they are.
class MortgageBuilder {
public:
    MortgageBuilder& rate(double fraction);
    MortgageBuilder& years(int years);
    MortgageBuilder& furtherPayments(int payments);
    MortgageBuilder& paymentsPerYear(int payments);
    MortgageBuilder& compoundingPerYear(int times);
    MortgageBuilder& principal(double amount);
    MortgageBuilder& payment(double amount);
    MortgageBuilder& anniversary(int year, int32_t amount);

    MORTGAGE_DATA build() const;
    void applyTo(MORTGAGE_DATA& record) const;

private:
    MortgageBuilder& with(std::function<void(MORTGAGE_DATA&)> change);
    std::vector<std::function<void(MORTGAGE_DATA&)>> changes;
};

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
