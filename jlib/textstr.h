// The numbered text table: every text the user reads or a data file uses as a keyword.
//
// The table is loaded once at start-up from "morttxte.t": a DataFileHeader, a block of
// NUL-terminated texts stored byte-complemented, and an array of 16-bit offsets into it.
// A small built-in table of general error texts (ids 0 to 79) works without any file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "jlib/datahdr.h"

class TextString {
public:
    TextString() = default;
    explicit TextString(const char* fileName);
    virtual ~TextString();
    TextString(const TextString&) = delete;
    TextString& operator=(const TextString&) = delete;

    // Loads the file. At the first load a file that cannot be opened, a rejected header or a
    // lack of memory ends the program; a later failed load keeps the texts in place.
    void load(const char* fileName);

    // Loads the file without a message and without ending the program: true when the texts
    // were taken; otherwise failure is the id of what went wrong (32 cannot be opened, 36
    // cut short, 18 not a text table, 44 another version, 27 no memory) and the texts in
    // place stay.
    bool tryLoad(const char* fileName, uint16_t& failure);

    // Exchanges the texts of two tables (the language in use and the other one).
    void swap(TextString& other) noexcept;

    int16_t status() const { return status_; }
    uint16_t count() const { return count_; }

    // The text of an id; an id at or above the count gives an empty text. Never null.
    const char* text(uint16_t id) const;

    // The longest message a message box shows; a longer one is an internal error 41.
    static constexpr size_t kLongestMessage = 254;

    // Shows "text: detail" (or "text  " without a detail) with the caption text, after a beep.
    int messageBox(uint16_t id, uint16_t captionId, const char* detail, unsigned style) const;

    // The same under the error caption (text 59): the program's error message. An empty
    // detail is none.
    int errorBox(uint16_t id, const char* detail, unsigned style) const;
    int errorBox(uint16_t id, const std::string& detail, unsigned style) const;

    // The same from the built-in table, with the location of this routine appended.
    static int builtinMessageBox(uint16_t id, uint16_t captionId, const char* detail);
    static const char* builtinText(int id);

    // Accepts (0) or rejects (non-zero) the header just read: only version word 0 is accepted.
    virtual int16_t checkHeader(const DataFileHeader& header);

    // Drops the loaded texts (status 31 again); for tests that start from scratch.
    void unload();

private:
    // load and tryLoad: 0 when loaded, or the id of the failure; announce shows it and ends
    // the program where a first load must.
    uint16_t read(const char* fileName, bool announce);

    int16_t status_ = 31;
    std::unique_ptr<char[]> block_;
    std::unique_ptr<uint16_t[]> offsets_;
    uint16_t count_ = 0;
};

// The program-wide text table: the texts of the language in use.
TextString& theTexts();

// The table of the other language when one is loaded (status 0), else empty: case files
// written with its keywords are read as well.
TextString& theOtherTexts();

// The table messages are worded from: the texts in use, unless a program keeps its messages
// in another language than the one of the texts in use (vrnw-report: the agent's messages
// beside the client's pages). A message of the program-wide table (theTexts().errorBox ...)
// takes its text and caption from here.
const TextString& messageTexts();
// table: where messages are worded from from now on; nullptr: the texts in use.
void setMessageTexts(const TextString* table);

// True when word is the text of id in the table in use or in the other loaded one: how a
// reader of case files recognises a keyword of either language.
bool isTextOfEither(std::string_view word, uint16_t id);

// While 1, the built-in message routine appends its source location to every message.
extern int16_t locationSuffixFlag;
