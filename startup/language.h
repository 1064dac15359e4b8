// The language of what a client reads: the texts in use and the way numbers are shown. The
// English table is always loaded first; the French one ("morttxte-fr.t", beside it) is
// loaded as the other table at start-up when it is there, so case files written with its
// keywords are read in every language.
#pragma once

#include <cstdint>
#include <string_view>

enum class Language { English, French };

// "en" or "fr"; false for anything else.
bool languageFromName(std::string_view name, Language& language);

// The language of the locale the program runs in: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty decides, French when it starts with "fr", else English.
Language localeLanguage();

// The name of the language in its own words (texts of the table in use).
const char* languageName(Language language);

// Loads the French table as the other table, quietly: a missing or damaged one leaves only
// the English keywords, and useLanguage tells why when French is asked for.
void loadOtherLanguage();

// Whether the texts of the language can be used: English always, French when its table
// was loaded whole.
bool languageUsable(Language language);

// For a language that cannot be used: one message (on standard error or in a box) saying
// that the report stays English, with the reason and the file. Nothing for a usable one.
void warnLanguageUnusable(Language language);

// Makes the language the one of the texts in use and of the numbers shown. French with no
// usable French table (missing, damaged, or holding fewer texts than the English one) keeps
// English, with one message on standard error (or in a box) naming the reason and the file;
// the result says whether the language asked for is in use.
bool useLanguage(Language language);

// From now on messages are worded in the language given, whatever language useLanguage makes
// the one of the texts in use: a tool's messages are the agent's while its pages are the
// client's. French with no usable French table keeps English, with one message saying that
// the messages and the report are in English (a later useLanguage says nothing more); the
// result says whether the language asked for is the one of the messages.
bool keepMessagesIn(Language language);

// The language of the texts in use.
Language languageInUse();

// Around drawing a client's pages: with enter, makes the language the one in use (a French
// table that cannot be used leaves the texts as they are, quietly: the start said why);
// without, goes back to the language in use before the matching enter. Entries nest. Messages
// raised in between stay in the language in use before (the agent's).
void enterPageLanguage(Language language, bool enter);
