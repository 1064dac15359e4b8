// Every writer of the program on a full file system and in a read-only folder: each ends with
// "File write error: NAME" and a non-zero code, and the file it would have replaced is
// byte-identical afterwards, with no temporary file left beside it.
//
// The faults are real: the test mounts a small tmpfs of its own (it runs as root) and fills
// it, or mounts it read-only (root ignores permission bits, so a read-only mount is the one
// way a folder refuses root's writes). Where no mount is possible the full disk is a link to
// /dev/full and the read-only case is skipped.
#include <sys/mount.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "tests/testutil.h"

namespace {

namespace fs = std::filesystem;

const char* const kCase =
    "Mortgage\nRate 12\nYears 1\nPaymentsPerYear 12\nCompoundingPerYear 12\nPrincipal 1000\nPayment 100\n";

class WriteFaultTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        disk = path("disk");
        fs::create_directory(disk);
        mounted = ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=2m") == 0;
        // The files every writer needs, and the old outputs that must survive.
        const std::string table = readFile(std::string(VRNW_RUNDIR) + "/morttxte.t");
        writeFile(disk + "/morttxte.t", table);
        writeFile(disk + "/a.cas", kCase);
        writeFile(disk + "/a.std", "");
        writeFile(disk + "/datalist", "a.cas\n");
        fs::create_directory(disk + "/pages");
        for (const char* name : {"mortgage.rep", "a.out", "a.dat", "mmodel.p", "office.v", "old.pdf",
                                 "pages/old-001.png"})
            writeFile(disk + "/" + name, std::string("old ") + name + "\n");
        std::string parameters(DataFileHeader::kSize + ReportParameters::kSize, '\0');
        parameters[DataFileHeader::kSize] = 50;
        parameters[DataFileHeader::kSize + 4] = 62;
        writeFile(disk + "/mortgage.p", parameters);
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(disk.c_str(), MNT_DETACH);
        TempDirTest::TearDown();
    }

    // Fills the file system to the last byte.
    void fill()
    {
        std::FILE* f = std::fopen((disk + "/filler").c_str(), "wb");
        ASSERT_NE(nullptr, f);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
        }
        std::fclose(f);
        std::FILE* g = std::fopen((disk + "/filler2").c_str(), "wb");  // the last partial block
        if (g) {
            while (std::fputc('f', g) != EOF && std::fflush(g) == 0) {
            }
            std::fclose(g);
        }
    }

    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(disk))
            if (e.is_regular_file())
                files[fs::relative(e.path(), disk).string()] = readFile(e.path().string());
        return files;
    }

    // Runs every writer and checks its message, its code and the files afterwards.
    void everyWriterFails()
    {
        struct Writer {
            std::string exe;
            std::vector<std::string> args;
            std::string message;  // the start of standard error's last line
        };
        std::vector<Writer> writers = {
            {VRNW_EXE, {"-a"}, "Error: File write error: mortgage.rep"},
            {VRNW_EXE, {"-P"}, "Error: File write error: mmodel.p"},
            {std::string(VRNW_RUNDIR) + "/vrnw-defaults", {"a.cas", "-o", "office.v"},
             "Error: File write error: office.v"},
        };
#ifdef VRNW_REPORT_EXE
        writers.push_back({VRNW_REPORT_EXE, {"a.cas", "-o", "old.pdf"}, "Error: File write error: old.pdf"});
        // The PDF to a device, so that the page images are the files that fail.
        writers.push_back({VRNW_REPORT_EXE, {"a.cas", "-o", "/dev/null", "--png", "pages"},
                           "Error: File write error: pages/null-001.png"});
#endif
        const std::map<std::string, std::string> before = snapshot();
        for (const Writer& w : writers) {
            SCOPED_TRACE(w.exe + " " + w.args[0]);
            const RunResult r = runProgram(w.exe, w.args, disk);
            EXPECT_EQ(45, r.exitCode) << r.err;
            const std::vector<std::string> lines = splitLines(r.err);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(0u, lines.back().find(w.message)) << r.err;
            EXPECT_EQ(before, snapshot());  // every old file as it was, nothing new beside it
        }
        // The parameter file of the window application's Save button, written in process.
        ASSERT_EQ(0, chdir(disk.c_str()));
        theTexts().load("morttxte.t");
        ASSERT_EQ(0, theTexts().status());
        loadReportParameters();
        EXPECT_EQ(45, saveReportParameters(0));
        ASSERT_EQ(0, chdir(dir.c_str()));
        ASSERT_EQ(1u, recorder.boxes.size());
        EXPECT_EQ("File write error: mortgage.p", recorder.boxes[0].text);
        EXPECT_EQ(before, snapshot());
    }

    std::string disk;
    bool mounted = false;
};

TEST_F(WriteFaultTest, FullFileSystem)
{
    if (!mounted) {
        // Without a mount of its own: the summary is a link to the full device.
        fs::remove(disk + "/mortgage.rep");
        fs::create_symlink("/dev/full", disk + "/mortgage.rep");
        const RunResult r = runProgram(VRNW_EXE, {"-a"}, disk);
        EXPECT_EQ(45, r.exitCode);
        EXPECT_NE(std::string::npos, r.err.find("Error: File write error: mortgage.rep")) << r.err;
        EXPECT_TRUE(fs::is_symlink(disk + "/mortgage.rep"));
        return;
    }
    fill();
    everyWriterFails();
}

TEST_F(WriteFaultTest, ReadOnlyFolder)
{
    if (!mounted)
        GTEST_SKIP() << "no tmpfs could be mounted here, and root writes into any folder that is not a read-only mount";
    ASSERT_EQ(0, ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr));
    everyWriterFails();
}

}  // namespace
