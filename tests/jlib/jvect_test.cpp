/*
 * Checks a resizable numeric vector indexed from zero, whose status is 31 while it holds no
 * elements and 0 once it does. The helper make fills the vectors that the range and copy tests
 * start from. An index equal to the count must end the process.
 */
#include "jlib/jvect.h"
#include "tests/testutil.h"

namespace {

Jvect<double> make(std::initializer_list<double> values)
{
    Jvect<double> v;
    v.resize(static_cast<uint16_t>(values.size()));
    uint16_t k = 0;
    for (double x : values)
        v.at(k++) = x;
    return v;
}

TEST(Jvect, ResizeZeroesAndStatusFollowsStorage)
{
    Jvect<double> v;
    EXPECT_EQ(31, v.status());
    EXPECT_EQ(0, v.count());
    EXPECT_EQ(0, v.resize(5));
    for (uint16_t k = 0; k < 5; ++k)
        EXPECT_EQ(0.0, v.at(k));
    EXPECT_EQ(31, v.resize(0));
    EXPECT_EQ(31, v.status());
}

TEST(Jvect, IndexAtCountIsAnInternalError)
{
    Jvect<int32_t> v;
    v.resize(5);
    EXPECT_EXIT((setMessageBackend(nullptr), v.at(5)), ::testing::ExitedWithCode(35), "Out of range");
}

TEST(Jvect, SumsAndLastBeforeZero)
{
    const Jvect<double> v = make({0, 1, 2, 3});
    // An end of 0 means up to the last element, and an end of 9 stops at the count: 2 + 3 = 5. A
    // start past the end adds nothing.
    EXPECT_EQ(6.0, v.sum(1, 0));
    EXPECT_EQ(5.0, v.sum(2, 9));
    EXPECT_EQ(0.0, v.sum(3, 2));
    EXPECT_EQ(20.0, make({0, 10, 20, 0, 0}).lastBeforeZero(1, 0));
    EXPECT_EQ(0.0, make({0, 0, 5}).lastBeforeZero(1, 0));
    EXPECT_EQ(30.0, make({0, 10, 20, 30}).lastBeforeZero(1, 0));
    Jvect<int16_t> wraps;
    wraps.resize(3);
    wraps.at(0) = 30000;
    wraps.at(1) = 30000;
    // The sum 60000 leaves the int16_t range and wraps to 60000 - 65536 = -5536.
    EXPECT_EQ(static_cast<int16_t>(60000), wraps.sum(0, 0));
}

TEST(Jvect, AssignCopiesElementsAndStatus)
{
    const Jvect<double> three = make({1, 2, 3});
    Jvect<double> copy;
    copy = three;
    EXPECT_EQ(0, copy.status());
    ASSERT_EQ(3, copy.count());
    EXPECT_EQ(3.0, copy.at(2));
    const Jvect<double> empty;
    copy = empty;
    EXPECT_EQ(31, copy.status());
    EXPECT_EQ(0, copy.count());
}

}  // namespace
