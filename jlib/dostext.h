// The text mode of the old DOS run time, for files written that way: on reading, the byte
// pair 13,10 yields one 10 and a byte 26 ends the data; on writing, each 10 becomes 13,10.
// A byte 26 cannot be written at all: it would end the data for every reader.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Reads the rest of the stream (at most limit bytes after translation).
std::vector<unsigned char> readDosText(std::FILE* stream, size_t limit = 1 << 20);

// Translates bytes for writing; returns false (and writes nothing to out) when a byte 26
// occurs, whose position is then stored in badOffset.
bool encodeDosText(const unsigned char* data, size_t n, std::string& out, size_t* badOffset = nullptr);
