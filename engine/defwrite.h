// Writing "mortgage.v": the header and one record, translated the way the reader expects
// (each 10 stored as 13,10). A byte 26 would end the data for every reader, so doubles whose
// bytes hold one are moved to the nearest double without it (a change far below a cent), and
// a whole-number field that holds one is refused.
#pragma once

#include <string>
#include <vector>

#include "engine/mortdata.h"

struct DefaultsEncoding {
    std::string bytes;                     // the file's contents, when ok
    std::vector<std::string> adjustments;  // "principal 100000.1 stored as 100000.10000000002"
    std::string problem;                   // the field that cannot be stored, when not ok
    bool ok = false;
};

DefaultsEncoding encodeDefaultsFile(const DataFileHeader& header, MORTGAGE_DATA record);
