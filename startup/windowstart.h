// What the window application takes from the program's start: the help file's path and the
// mortgage files named on the command line ("--open"). The entry sets them before it takes
// the window road; the application reads them.
#pragma once

#include <string>
#include <vector>

// The help file's name (at most 79 characters): a plain name in a program folder, a full
// path when installed.
const char* helpFileName();
void setHelpFileName(std::string path);

// The mortgage files the window application opens at its start.
const std::vector<std::string>& filesToOpen();
void setFilesToOpen(std::vector<std::string> files);
