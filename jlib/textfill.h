// Fills the numbered placeholders of a text of the table ("%1" to "%9") with values the code
// gives. The table's texts are data that a second language replaces, so a text is never used
// as a printf format: a text can only name the values the code hands over, never read more.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The text with every "%N" (N from 1 to the number of values) replaced by the N-th value, in
// one pass (a value that holds "%1" stays as it is). A placeholder numbered beyond the values
// stays as written, and a '%' before anything else is an ordinary character ("100 %").
std::string fillText(std::string_view text, std::initializer_list<std::string_view> values);

// Whether every placeholder of the text is one of the count values the code gives and each
// of them appears: the check of a text against the code that fills it.
bool placeholdersFit(std::string_view text, size_t count);
