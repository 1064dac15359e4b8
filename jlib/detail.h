// A text from outside (a file line, a file name) shown as a message detail: without its
// line end, and cut so that the whole message stays within what a message box takes.
#pragma once

#include <string>

// Keeps the first characters of a line.
std::string lineDetail(const char* line);
// Keeps the last characters of a path, where its file name is.
std::string pathDetail(const char* path);
