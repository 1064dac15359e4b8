#include "startup/windowstart.h"

#include <utility>

namespace {
std::string helpFile;
std::vector<std::string> startFiles;
}

const char* helpFileName() { return helpFile.c_str(); }
void setHelpFileName(std::string path) { helpFile = std::move(path); }

const std::vector<std::string>& filesToOpen() { return startFiles; }
void setFilesToOpen(std::vector<std::string> files) { startFiles = std::move(files); }
