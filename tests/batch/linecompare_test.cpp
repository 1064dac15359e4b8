#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "batch/linecompare.h"
#include "jlib/file.h"

namespace {

// A stream over the bytes (NULs included); closed by the caller.
std::FILE* streamOf(const std::string& bytes)
{
    std::FILE* f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

int32_t compared(const std::string& result, const std::string& expected)
{
    std::FILE* a = streamOf(result);
    std::FILE* b = streamOf(expected);
    const int32_t line = firstDifferingLine(a, b);
    std::fclose(a);
    std::fclose(b);
    return line;
}

// The comparison as readTextLine (fgets, "\r\n" as "\n") reads lines, C string by C string:
// the rule the batch has always compared by, kept here to check the faster reading against.
int32_t comparedByFgets(const std::string& result, const std::string& expected)
{
    std::FILE* fa = streamOf(result);
    std::FILE* fb = streamOf(expected);
    auto read = [](std::FILE* f, char* buffer) { return readTextLine(f, buffer, kComparedLineSize + 1); };
    char a[kComparedLineSize + 1], b[kComparedLineSize + 1];
    int32_t differs = 0;
    for (int32_t line = 1; differs == 0; ++line) {
        if (!read(fa, a)) {
            differs = read(fb, b) ? line : -1;
            break;
        }
        if (!read(fb, b) || !std::strchr(a, '\n') || !std::strchr(b, '\n') || std::strcmp(a, b) != 0)
            differs = line;
    }
    std::fclose(fa);
    std::fclose(fb);
    return differs < 0 ? 0 : differs;
}

TEST(LineCompare, FindsTheFirstDifferingLine)
{
    const std::string longLine(253, 'x');  // with its "\n", the longest line compared whole
    const struct {
        const char* what;
        std::string result, expected;
        int32_t line;
    } cases[] = {
        {"equal", "a\nb\n", "a\nb\n", 0},
        {"both empty", "", "", 0},
        {"second line", "a\nb\n", "a\nc\n", 2},
        {"expected has a line more", "a\n", "a\nb\n", 2},
        {"result has a line more", "a\nb\n", "a\n", 2},
        {"Windows line ends match", "a\nb\n", "a\r\nb\r\n", 0},
        {"a lone carriage return differs", "a\n", "a\r", 1},
        {"a last line without its end", "a\nb", "a\nb", 2},
        {"the longest line", longLine + "\n", longLine + "\n", 0},
        {"one character longer", longLine + "y\n", longLine + "y\n", 1},
        {"its carriage return on the next piece", longLine + "\r\n", longLine + "\n", 1},
        {"a NUL byte", std::string("a\0b\n", 4), std::string("a\0b\n", 4), 1},
        {"a NUL byte on a later line", std::string("a\nb\0\n", 5), std::string("a\nb\0\n", 5), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, compared(c.result, c.expected)) << c.what;
        EXPECT_EQ(c.line, comparedByFgets(c.result, c.expected)) << c.what;
    }
}

// Long files cross the reading buffer's edges at every place a line can: the same answers as
// reading line by line, for files of many lengths with a difference anywhere.
TEST(LineCompare, AgreesWithLineByLineReadingAcrossBufferEdges)
{
    uint32_t state = 2463534242u;
    auto next = [&] {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return state;
    };
    for (int trial = 0; trial < 60; ++trial) {
        std::string text;
        // Lines up to the longest compared whole; in some trials one longer line (which
        // differs wherever it is) after the first buffer's edge.
        while (text.size() < 20000 + static_cast<size_t>(trial) * 500) {
            const uint32_t kind = next() % 10;
            const bool tooLong = trial % 4 == 0 && kind == 0 && text.size() > 17000 && text.size() < 19000;
            const size_t length = tooLong ? 254 + next() % 300 : next() % 254;
            text += std::string(length, static_cast<char>('a' + next() % 26));
            text += kind == 1 && length < 253 ? "\r\n" : "\n";
        }
        std::string other = text;
        if (trial % 3 != 0)
            other[next() % other.size()] = trial % 2 ? '\n' : '#';
        if (trial % 5 == 0)
            other.resize(next() % other.size());
        const int32_t line = comparedByFgets(text, other);
        if (trial % 3 == 0 && trial % 4 != 0 && trial % 5 != 0) {
            EXPECT_EQ(0, line);  // the whole file was compared
        }
        EXPECT_EQ(line, compared(text, other)) << "trial " << trial;
    }
}

}  // namespace
