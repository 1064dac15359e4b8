// Case files of the batch test: one mortgage given by keyword lines ("Rate 8.5",
// "Anniversary[5] 2000" ...), the keywords being texts of the text table, and the normalised
// form the program writes back.
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/mortdata.h"

// Reads the first case of a case file into record (values not given keep theirs).
// highestAnniversary becomes the highest anniversary year read (0 at the case keyword).
// A file that cannot be opened throws the file's FlawTag; a wrong keyword, a keyword before
// the case keyword, an anniversary index outside 1 to 99 or an over-long line shows its
// message and ends the program (exit codes 2, 3, 9, 3).
void readCaseFile(const char* fileName, MORTGAGE_DATA& record, uint16_t& highestAnniversary);

// Writes the normalised case: every value, one per line, and the anniversary payments of
// years 1 to highestAnniversary (at most 99).
void writeNormalisedCase(std::FILE* out, const MORTGAGE_DATA& record, uint16_t highestAnniversary);
