// The batch test's comparison of a result with its expected file, line by line.
#pragma once

#include <cstdint>
#include <cstdio>

// The longest piece of a line compared at a time, with its line end: a longer line is cut
// after so many characters, and a piece without its line end counts as differing.
inline constexpr int kComparedLineSize = 254;

// 0 when both streams hold the same lines, else the 1-based number of the first line that
// differs. Lines are read in pieces of at most kComparedLineSize characters ending at the
// first "\n"; a piece ending in "\r\n" counts as ending in "\n", so a Windows copy of an
// expected file still matches. A piece differs when its bytes differ, when it has no "\n"
// (a line too long, or a last line not ended), or when it holds a NUL byte. When one stream
// ends first, the line after its last is the first that differs.
int32_t firstDifferingLine(std::FILE* result, std::FILE* expected);
