// Files a killed run left beside an output: removed when the same name is written again,
// also after the folder was looked at once for another name; a file some process holds
// locked stays until it is let go, and names not of the program's making are never touched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "jlib/tempfile.h"
#include "tests/testutil.h"

namespace {

class StaleTemporaryTest : public TempDirTest {};

TEST_F(StaleTemporaryTest, RemovedPerNameAfterOneLookAtTheFolder)
{
    const std::string folder = dir + "/";
    const std::string staleA = path(".a.out.AbC123");
    const std::string staleB = path(".b.out.XyZ789");
    const std::string busyB = path(".b.out.Busy42");
    const std::vector<std::string> foreign = {path(".b.out.Short"), path(".b.out.AbC12-"), path("b.out"),
                                              path(".b.out.AbC1234"), path("x.b.out.QwE456")};
    for (const std::string& name : {staleA, staleB, busyB})
        writeFile(name, "cut short");
    for (const std::string& name : foreign)
        writeFile(name, "not ours");
    const int held = ::open(busyB.c_str(), O_RDONLY);
    ASSERT_EQ(0, ::flock(held, LOCK_EX));

    EXPECT_EQ(1, removeStaleTemporaries(folder, ".a.out."));
    EXPECT_FALSE(fileExists(staleA));
    EXPECT_TRUE(fileExists(staleB));

    // A file of a name looked up after that look: the second name finds its stale file, and
    // not the one whose lock is held.
    EXPECT_EQ(1, removeStaleTemporaries(folder, ".b.out."));
    EXPECT_FALSE(fileExists(staleB));
    EXPECT_TRUE(fileExists(busyB));
    EXPECT_EQ(0, removeStaleTemporaries(folder, ".b.out."));

    // Let go, it is stale as well.
    ::close(held);
    EXPECT_EQ(1, removeStaleTemporaries(folder, ".b.out."));
    EXPECT_FALSE(fileExists(busyB));
    for (const std::string& name : foreign)
        EXPECT_TRUE(fileExists(name)) << name;
}

}  // namespace
