// Builds the bytes of a text table file: header, complemented text block, offset array.
#pragma once

#include <string>
#include <vector>

#include "jlib/datahdr.h"

// The header's count and block size are set from the texts; the other fields are kept.
std::string packTextTable(const std::vector<std::string>& texts, DataFileHeader header);
