// A small owned character string with a status, and the path helpers built on it.
// Both '/' and '\' separate directories.
#pragma once

#include <cstdint>
#include <string>

class Chars {
public:
    Chars() = default;  // status 31, no text
    Chars(const char* text) { assign(text); }
    Chars(const Chars& other) { assign(other.text()); }
    explicit Chars(int zero);  // only 0 is allowed: the empty text
    virtual ~Chars() = default;

    Chars& operator=(const char* text) { assign(text); return *this; }
    Chars& operator=(const Chars& other);
    Chars& append(const char* text);
    Chars& keepPart(size_t start, size_t n);

    const char* text() const { return status_ == 0 ? text_.c_str() : nullptr; }
    int16_t status() const { return status_; }
    uint16_t size() const { return status_ == 0 ? static_cast<uint16_t>(text_.size() + 1) : 0; }

private:
    void assign(const char* text);
    std::string text_;
    int16_t status_ = 31;
};

// Keeps only the part after the last directory separator.
void stripDirectory(Chars& path);
// Replaces the part from the last '.' by "." and ext; without a '.' appends them.
void changeExtension(Chars& path, const char* ext);
