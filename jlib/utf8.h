// Names from outside the program (file names) are UTF-8, while the program's own texts are
// single-byte (Latin-1). These turn one into the other and count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text as UTF-8: its well-formed UTF-8 sequences as they are, every other byte taken as
// a Latin-1 character (a name from a system that does not write UTF-8).
std::string utf8FromBytes(std::string_view text);

// The characters of UTF-8 text (every byte that does not continue a sequence).
size_t utf8Length(std::string_view text);

// UTF-8 text in Latin-1, for the program's single-byte drawing; a character beyond Latin-1
// becomes '?'.
std::string latin1FromUtf8(std::string_view text);
