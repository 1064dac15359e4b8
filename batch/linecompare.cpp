#include "batch/linecompare.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Hands out a stream's lines as pieces (see kComparedLineSize) straight from a large
// buffer, so that comparing costs a search for "\n" and one memcmp a line.
class LinePieces {
public:
    explicit LinePieces(std::FILE* stream) : stream_(stream), buffer_(std::make_unique_for_overwrite<char[]>(kSize)) {}

    // The next piece, or false at the end of the stream (or at a read error).
    bool next(const char*& piece, size_t& length)
    {
        if (end_ - begin_ < static_cast<size_t>(kComparedLineSize) && !ended_)
            refill();
        if (begin_ == end_)
            return false;
        piece = buffer_.get() + begin_;
        const size_t room = std::min(end_ - begin_, static_cast<size_t>(kComparedLineSize));
        const void* lineEnd = std::memchr(piece, '\n', room);
        length = lineEnd ? static_cast<size_t>(static_cast<const char*>(lineEnd) - piece) + 1 : room;
        begin_ += length;
        return true;
    }

private:
    static constexpr size_t kSize = 16 * 1024;

    void refill()
    {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        while (end_ < kSize && !ended_) {
            const size_t got = std::fread(buffer_.get() + end_, 1, kSize - end_, stream_);
            end_ += got;
            if (got == 0)
                ended_ = true;
        }
    }

    std::FILE* stream_;
    std::unique_ptr<char[]> buffer_;
    size_t begin_ = 0, end_ = 0;
    bool ended_ = false;
};

// The piece's length without its line end, or -1 when it has none. "\r\n" counts as "\n".
long textLength(const char* piece, size_t length)
{
    if (length == 0 || piece[length - 1] != '\n')
        return -1;
    size_t text = length - 1;
    if (length >= 2 && piece[length - 2] == '\r')
        --text;
    return static_cast<long>(text);
}

}  // namespace

int32_t firstDifferingLine(std::FILE* result, std::FILE* expected)
{
    LinePieces a(result), b(expected);
    const char* pa = nullptr;
    const char* pb = nullptr;
    size_t la = 0, lb = 0;
    for (int32_t line = 1;; ++line) {
        if (!a.next(pa, la))
            return b.next(pb, lb) ? line : 0;
        if (!b.next(pb, lb))
            return line;
        const long ta = textLength(pa, la), tb = textLength(pb, lb);
        if (ta < 0 || tb < 0 || ta != tb || std::memcmp(pa, pb, static_cast<size_t>(ta)) != 0)
            return line;
        // Equal pieces: a NUL byte in one is in both, and ends its text before the line end
        // as C strings read it.
        if (std::memchr(pa, '\0', static_cast<size_t>(ta)))
            return line;
    }
}
