/*
 * Gives the tests file helpers, a child-process runner, a builder of mortgage records and a
 * fixture with its own working folder. startProgram prepares arguments, environment and two
 * capture files, forks, and hands the pid and descriptors to a StartedProgram, which reaps the
 * child and reads the files back. The builder stores its changes as functions and runs them when a
 * record is made or handed in. The fixture alters process-wide state (working directory, message
 * backend, text table), so TearDown has to undo what SetUp did.
 */
#include "tests/testutil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "jlib/textstr.h"

extern char** environ;

// A file that cannot be opened gives "", the same as an empty one; use fileExists to tell them
// apart.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// access follows links, so a link whose target is gone counts as not there.
bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A final newline adds no empty line, but empty lines inside are kept: "a\n\nb\n" gives "a", "",
// "b".
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

std::string temporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as not set.
    return folder && *folder ? folder : "/tmp";
}

namespace {

// A file for captured output that is gone from its folder as soon as it is made.
int unnamedFile()
{
    // The captured output lives outside the working folder, which may be full or read-only.
    std::string name = temporaryFolder() + "/vrnw-run-XXXXXX";
    // mkostemp writes the chosen name over the X's, so the unlink below gets the real one.
    // O_CLOEXEC closes this descriptor at the exec; the copies dup2 makes do not inherit the flag
    // and stay open.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        unlink(name.c_str());
    return fd;
}

std::string contents(int fd)
{
    std::string text;
    char buffer[65536];
    off_t at = 0;
    // The child writes through the same open file, offset included, so pread with its own position
    // is used: a seek here would move the place of the child's next write.
    for (ssize_t n; (n = pread(fd, buffer, sizeof buffer, at)) > 0; at += n)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

// The environment the program gets: this process's with the changes applied.
std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // The "=" is part of the comparison, so changing "HOME" leaves "HOMEDIR=x" alone. Old
        // entries go before the new one is added, so the last of several changes to one name wins.
        std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
        // "A=1" and "A=" are longer than their name and are added; a bare "A" is its own name and
        // stays removed.
        if (change.size() > name.size())
            env.push_back(change);
    }
    return env;
}

// The pointers lead into the strings themselves, which must outlive the result and not be changed
// meanwhile. execve needs the null at the end.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

StartedProgram startProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                            const RunOptions& options)
{
    // Everything the child needs is made before the fork: a process with threads may only
    // make async-signal-safe calls between fork and exec.
    std::vector<std::string> argStrings{exe};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = changedEnvironment(options.environment);
    const std::vector<char*> argv = pointers(argStrings), envp = pointers(envStrings);
    const int outFd = unnamedFile(), errFd = unnamedFile();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only the child changes folder. This comes before the open and the exec, so relative
        // paths for either are taken from cwd. _exit leaves the parent's copied stdio buffers and
        // exit handlers alone.
        if (chdir(cwd.c_str()) != 0)
            _exit(127);
        // There is no O_CREAT, so the named file must exist. Nothing then reaches outFd, and
        // RunResult::out is empty.
        const int out = options.standardOutput.empty() ? outFd : ::open(options.standardOutput.c_str(), O_WRONLY);
        if (out < 0 || dup2(out, 1) < 0 || dup2(errFd, 2) < 0)
            _exit(127);
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // After a failed fork pid is -1: ended() is then true and wait() returns at once with the exit
    // code still -1.
    return StartedProgram(pid, outFd, errFd);
}

RunResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                     const RunOptions& options)
{
    return startProgram(exe, args, cwd, options).wait();
}

StartedProgram::StartedProgram(StartedProgram&& other) noexcept
    : pid_(other.pid_), outFd_(other.outFd_), errFd_(other.errFd_), status_(other.status_), reaped_(other.reaped_)
{
    // The emptied source must neither kill the child nor close the descriptors in its destructor.
    other.pid_ = -1;
    other.outFd_ = other.errFd_ = -1;
}

StartedProgram::~StartedProgram()
{
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
    for (const int fd : {outFd_, errFd_})
        if (fd >= 0)
            close(fd);
}

void StartedProgram::signal(int sig) const
{
    // Once reaped, the pid may belong to another process, so no signal is sent to it.
    if (pid_ > 0 && !reaped_)
        ::kill(pid_, sig);
}

bool StartedProgram::ended()
{
    // While the child runs, waitpid gives 0 and reaped_ stays false. The call that reaps it also
    // fills status_, which a later wait() uses instead of waiting again.
    if (!reaped_ && pid_ > 0)
        reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
    return reaped_ || pid_ <= 0;
}

RunResult StartedProgram::wait()
{
    if (!reaped_ && pid_ > 0)
        reaped_ = waitpid(pid_, &status_, 0) == pid_;
    RunResult r;
    // exit(3) gives 3; an end by SIGKILL gives -9.
    if (reaped_)
        r.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
    r.out = contents(outFd_);
    r.err = contents(errFd_);
    return r;
}

MortgageBuilder& MortgageBuilder::with(std::function<void(MORTGAGE_DATA&)> change)
{
    // Changes run in the order they were named, so rate(0.05).rate(0.07) leaves 0.07.
    changes.push_back(std::move(change));
    return *this;
}

MortgageBuilder& MortgageBuilder::rate(double fraction)
{
    return with([=](MORTGAGE_DATA& d) { d.rate = fraction; });
}
MortgageBuilder& MortgageBuilder::years(int years)
{
    return with([=](MORTGAGE_DATA& d) { d.years = static_cast<int16_t>(years); });
}
MortgageBuilder& MortgageBuilder::furtherPayments(int payments)
{
    return with([=](MORTGAGE_DATA& d) { d.furtherPayments = static_cast<int16_t>(payments); });
}
MortgageBuilder& MortgageBuilder::paymentsPerYear(int payments)
{
    return with([=](MORTGAGE_DATA& d) { d.paymentsPerYear = static_cast<int16_t>(payments); });
}
MortgageBuilder& MortgageBuilder::compoundingPerYear(int times)
{
    return with([=](MORTGAGE_DATA& d) { d.compoundingPerYear = static_cast<int16_t>(times); });
}
MortgageBuilder& MortgageBuilder::principal(double amount)
{
    return with([=](MORTGAGE_DATA& d) { d.principal = amount; });
}
MortgageBuilder& MortgageBuilder::payment(double amount)
{
    return with([=](MORTGAGE_DATA& d) { d.payment = amount; });
}
MortgageBuilder& MortgageBuilder::anniversary(int year, int32_t amount)
{
    // The year is the index itself, with no check or offset here.
    return with([=](MORTGAGE_DATA& d) { d.anniversary[year] = amount; });
}

MORTGAGE_DATA MortgageBuilder::build() const
{
    MORTGAGE_DATA record;
    applyTo(record);
    return record;
}

void MortgageBuilder::applyTo(MORTGAGE_DATA& record) const
{
    for (const auto& change : changes)
        change(record);
}

void TempDirTest::SetUp()
{
    char buffer[PATH_MAX];
    // getcwd fails when, for example, the current folder has been removed; "/" then serves as the
    // place to return to.
    previousDir = getcwd(buffer, sizeof buffer) ? buffer : "/";
    std::string tmpl = temporaryFolder() + "/vrnw-test-XXXXXX";
    dir = mkdtemp(tmpl.data());
    ASSERT_EQ(0, chdir(dir.c_str()));
    previousBackend = setMessageBackend(&recorder);
}

void TempDirTest::TearDown()
{
    // The recorder is a member of this test, so the backend must stop pointing to it before the
    // object goes.
    setMessageBackend(previousBackend);
    theTexts().unload();
    // Leaves the folder before it is deleted; if that fails, the folder is deleted all the same.
    if (chdir(previousDir.c_str()) != 0) {
    }
    std::filesystem::remove_all(dir);
}

void TempDirTest::loadProgramTexts()
{
    std::filesystem::copy_file(std::string(VRNW_RUNDIR) + "/morttxte.t", path("morttxte.t"),
                               std::filesystem::copy_options::overwrite_existing);
    // The bare name works because SetUp made dir the working directory.
    theTexts().load("morttxte.t");
    ASSERT_EQ(0, theTexts().status());
}
