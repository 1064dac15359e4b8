#include "jlib/textstr.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jlib/bytes.h"
#include "jlib/file.h"
#include "jlib/flawtag.h"
#include "jlib/here.h"
#include "jlib/interr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"
#include "resources/textids.h"
#include "resources/version.h"

int16_t locationSuffixFlag = 1;

namespace {

constexpr const char* kModule = "textstr";

// Largest block and count whose buffers (size + 1 bytes, count + 1 offsets) fit 64 KB.
constexpr uint32_t kMaxBlockSize = 65534;
constexpr uint32_t kMaxCount = 32766;

// Text 78: the maker's company name framed by blanks.
constexpr auto framedMakerCompany = [] {
    std::array<char, sizeof programMakerCompany + 2> framed{};
    framed[0] = ' ';
    for (size_t k = 0; k + 1 < sizeof programMakerCompany; ++k)
        framed[k + 1] = programMakerCompany[k];
    framed[sizeof programMakerCompany] = ' ';
    return framed;
}();

const char* const builtinTexts[80] = {
    "", "", "", "", "", "", "", "", "", "",
    "Exceed boundary",
    "File close error",
    "Memory corruped",
    "Wrong data file version, you need a new version of this program",
    "Wrong date",
    "Damaged by forerign source. Please re-install",
    "End of File",
    "Cannot execute",
    "File format is not valid",
    "File name is not valid",
    "File is too big",
    "Fonts",
    "Wrong info header",
    "Input line too long",
    "Error in installation",
    "Wrong key word: ",
    "Key word missing: ",
    "Not enough memory",
    "Missing data",
    "Wrong number",
    "Not found",
    "Not ready",
    "File open error",
    "Wrong option",
    "Possible use of pointer instead",
    "Out of range",
    "File read error",
    "System error",
    "System exception",
    "Timer error",
    "Uncatched exception",
    "Unexpected error",
    "Usage error",
    "Not valide input",
    "Wrong version",
    "File write error",
    "data in not valid",
    "All rights reserved",
    "Are you sure?",
    "Attention",
    "Beta",
    "Cancel print job?",
    "Copyright (c)",
    "Prepared with Varnholt, the mortgage calculator",
    "",
    " Corporation ",
    "data file",
    "Different",
    "Do you want save?",
    "Error",
    "expected",
    "line",
    "Maximun ",
    "Minimum ",
    "Data modified",
    "Ok",
    "Page",
    "Printer is busy, try later",
    "",
    "",
    "Please re-install",
    "Report",
    "Quit",
    "",
    " ",
    "Version",
    "Please wait",
    "Warnig",
    framedMakerCompany.data(),
    "This MUST be the last line!!",
};

const char* emptyText = "";

// Composes "text<sep> detail" the way every message routine does.
std::string composeMessage(const char* text, const char* detail)
{
    const bool hasDetail = detail && *detail;
    std::string out = text;
    out += hasDetail ? ':' : ' ';
    out += ' ';
    if (hasDetail)
        out += detail;
    return out;
}

// Reads exactly n bytes; false on a read error or a short file.
bool readExactly(std::FILE* f, void* dest, size_t n)
{
    return n == 0 || std::fread(dest, 1, n, f) == n;
}

}  // namespace

TextString& theTexts()
{
    static TextString table;
    return table;
}

TextString::TextString(const char* fileName) { load(fileName); }

TextString::~TextString() { unload(); }

void TextString::unload()
{
    block_.reset();
    offsets_.reset();
    count_ = 0;
    status_ = 31;
}

const char* TextString::builtinText(int id)
{
    if (id < 0 || id > 79)
        return emptyText;
    return builtinTexts[id];
}

int16_t TextString::checkHeader(const DataFileHeader& header)
{
    if (header.version != 0) {
        if (status_ == 0)
            errorBox(TextId::WrongVersion, nullptr, kBoxTaskModal | kBoxIconExclamation);
        else
            builtinMessageBox(TextId::WrongVersion, TextId::ErrorCaption, nullptr);
        return 44;
    }
    return 0;
}

void TextString::load(const char* fileName) { read(fileName, true); }

bool TextString::tryLoad(const char* fileName, uint16_t& failure)
{
    failure = read(fileName, false);
    return failure == 0;
}

uint16_t TextString::read(const char* fileName, bool announce)
{
    const bool firstLoad = announce && !block_;
    // Shows the message of a failure when the load announces its failures.
    const auto fail = [&](uint16_t id, const char* detail) -> uint16_t {
        if (announce)
            builtinMessageBox(id, TextId::ErrorCaption, detail);
        return id;
    };
    // Only a regular file is read: a pipe or a device (which may block or never end) is
    // answered like a file that cannot be opened.
    std::FILE* f = nullptr;
    try {
        f = openRegularForReading(fileName);
    } catch (const FlawTag&) {
        f = nullptr;
    }
    if (!f) {
        fail(TextId::FileOpenError, fileName);
        if (firstLoad)
            endProgram(32);
        return TextId::FileOpenError;
    }
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{f};

    // A header, block or offset array cut short by the end of the file counts as a read
    // error: the loader never works on bytes it did not read.
    unsigned char raw[DataFileHeader::kSize];
    if (!readExactly(f, raw, sizeof raw))
        return fail(TextId::FileReadError, fileName);
    const DataFileHeader header = DataFileHeader::decode(raw);
    if (!announce) {
        if (header.version != 0)
            return TextId::WrongVersion;
    } else {
        // From the constructor the table's own check is the one meant; a later load() asks the
        // derived class's.
        // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
        if (const int16_t refused = checkHeader(header); refused != 0) {
            if (firstLoad)
                endProgram(status_);
            return static_cast<uint16_t>(refused);
        }
    }

    const uint32_t size = static_cast<uint32_t>(header.blockSize) & 0xFFFFu;
    const uint32_t count = header.count;
    if (size > kMaxBlockSize || count > kMaxCount)
        return fail(TextId::FileFormatNotValid, fileName);

    std::unique_ptr<char[]> block(new (std::nothrow) char[size + 1]);
    if (!block) {
        fail(TextId::NotEnoughMemory, nullptr);
        if (firstLoad)
            endProgram(27);
        return TextId::NotEnoughMemory;
    }
    const bool blockRead = readExactly(f, block.get(), size);
    for (uint32_t k = 0; k < size; ++k)
        block[k] = static_cast<char>(~static_cast<unsigned char>(block[k]));
    block[size] = 0;

    std::unique_ptr<uint16_t[]> offsets(new (std::nothrow) uint16_t[count + 1]);
    if (!offsets) {
        fail(TextId::NotEnoughMemory, nullptr);
        if (firstLoad)
            endProgram(27);
        return TextId::NotEnoughMemory;
    }
    std::vector<unsigned char> rawOffsets(2 * count);
    const bool offsetsRead = readExactly(f, rawOffsets.data(), rawOffsets.size());
    if (!blockRead || !offsetsRead || std::ferror(f))
        return fail(TextId::FileReadError, fileName);
    for (uint32_t k = 0; k < count; ++k)
        offsets[k] = getU16(&rawOffsets[2 * k]);
    offsets[count] = 0;

    // Every offset must point into the block at a text that ends inside the block.
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t at = offsets[k];
        if (at >= size || std::memchr(block.get() + at, 0, size - at) == nullptr)
            return fail(TextId::FileFormatNotValid, fileName);
    }

    block_ = std::move(block);
    offsets_ = std::move(offsets);
    count_ = static_cast<uint16_t>(count);
    status_ = 0;
    return 0;
}

void TextString::swap(TextString& other) noexcept
{
    std::swap(status_, other.status_);
    std::swap(block_, other.block_);
    std::swap(offsets_, other.offsets_);
    std::swap(count_, other.count_);
}

TextString& theOtherTexts()
{
    static TextString table;
    return table;
}

namespace {
const TextString* messageTable = nullptr;
}

const TextString& messageTexts()
{
    // A table that was dropped since words no message.
    return messageTable && messageTable->status() == 0 ? *messageTable : theTexts();
}

void setMessageTexts(const TextString* table) { messageTable = table; }

bool isTextOfEither(std::string_view word, uint16_t id)
{
    if (word == theTexts().text(id))
        return true;
    const TextString& other = theOtherTexts();
    return other.status() == 0 && word == other.text(id);
}

const char* TextString::text(uint16_t id) const
{
    if (status_ != 0)
        internalError(41, HERE(kModule));
    if (id < count_)
        return block_.get() + offsets_[id];
    return emptyText;
}

int TextString::messageBox(uint16_t id, uint16_t captionId, const char* detail, unsigned style) const
{
    // The program-wide table shows its messages in the words of the message table.
    const TextString& words = this == &theTexts() ? messageTexts() : *this;
    if (words.status_ != 0)
        internalError(41, HERE(kModule));
    const std::string message = composeMessage(words.text(id), detail);
    if (message.size() > kLongestMessage)
        internalError(41, HERE(kModule));
    messageBeep(0);
    return showMessageBox(message.c_str(), words.text(captionId), style);
}

int TextString::errorBox(uint16_t id, const char* detail, unsigned style) const
{
    return messageBox(id, TextId::ErrorCaption, detail, style);
}

int TextString::errorBox(uint16_t id, const std::string& detail, unsigned style) const
{
    return messageBox(id, TextId::ErrorCaption, detail.empty() ? nullptr : detail.c_str(), style);
}

int TextString::builtinMessageBox(uint16_t id, uint16_t captionId, const char* detail)
{
    messageBeep(0);
    if (id > 78 || captionId > 78)
        internalError(41, HERE(kModule));
    std::string message = composeMessage(builtinTexts[id], detail);
    if (locationSuffixFlag == 1) {
        char suffix[128];
        std::snprintf(suffix, sizeof suffix, "\n(%s %d %s)", kModule, __LINE__, __DATE__);
        message += suffix;
    }
    if (message.size() > kLongestMessage)
        internalError(41, HERE(kModule));
    return showMessageBox(message.c_str(), builtinTexts[captionId], kBoxTaskModal | kBoxIconExclamation);
}
