#include "tests/testutil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "jlib/textstr.h"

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

bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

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
    return folder && *folder ? folder : "/tmp";
}

RunResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd)
{
    return runProgram(exe, args, cwd, RunOptions{});
}

RunResult runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                     const RunOptions& options)
{
    // The captured output lives outside the working folder, which may be full or read-only.
    std::string outPath = temporaryFolder() + "/vrnw-run-out-XXXXXX";
    std::string errPath = temporaryFolder() + "/vrnw-run-err-XXXXXX";
    const int outFd = mkstemp(outPath.data()), errFd = mkstemp(errPath.data());
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0)
            _exit(127);
        const int out = options.standardOutput.empty() ? outFd : ::open(options.standardOutput.c_str(), O_WRONLY);
        const int err = errFd;
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    close(outFd);
    close(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return r;
}

void TempDirTest::SetUp()
{
    char buffer[PATH_MAX];
    previousDir = getcwd(buffer, sizeof buffer) ? buffer : "/";
    std::string tmpl = temporaryFolder() + "/vrnw-test-XXXXXX";
    dir = mkdtemp(tmpl.data());
    ASSERT_EQ(0, chdir(dir.c_str()));
    previousBackend = setMessageBackend(&recorder);
}

void TempDirTest::TearDown()
{
    setMessageBackend(previousBackend);
    theTexts().unload();
    if (chdir(previousDir.c_str()) != 0) {
    }
    std::filesystem::remove_all(dir);
}

void TempDirTest::loadProgramTexts()
{
    std::filesystem::copy_file(std::string(VRNW_RUNDIR) + "/morttxte.t", path("morttxte.t"),
                               std::filesystem::copy_options::overwrite_existing);
    theTexts().load("morttxte.t");
    ASSERT_EQ(0, theTexts().status());
}
