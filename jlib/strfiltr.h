// Scanning helpers: character removal, blanks, words.
#pragma once

#include <cstddef>

// Removes every occurrence of c from text in place; c must not be 0.
void removeChar(char* text, char c);

// First character that is not white space; null for a null text.
const char* skipBlanks(const char* text);

// Last non-blank character in start[0 .. n-1]; null when it is start itself or all blank.
const char* lastNonBlank(const char* start, size_t n);

// True when text holds a character other than white space.
bool hasNonBlank(const char* text);

// Reads the first word (a letter or '_' followed by letters, digits and '_') into dest.
// No word: dest is empty, returns text. A word of n characters or more: message 10 and
// returns the word's start, dest untouched. Otherwise returns the position after the word.
const char* firstWord(const char* text, char* dest, size_t n);
