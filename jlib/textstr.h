// The numbered text table: every text the user reads or a data file uses as a keyword.
//
// The table is loaded once at start-up from "morttxte.t": a DataFileHeader, a block of
// NUL-terminated texts stored byte-complemented, and an array of 16-bit offsets into it.
// A small built-in table of general error texts (ids 0 to 79) works without any file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
    int16_t status_ = 31;
    std::unique_ptr<char[]> block_;
    std::unique_ptr<uint16_t[]> offsets_;
    uint16_t count_ = 0;
};

// The program-wide text table.
TextString& theTexts();

// While 1, the built-in message routine appends its source location to every message.
extern int16_t locationSuffixFlag;
