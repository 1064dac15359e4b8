/*
 * Keeps a text and its status in step: each assignment sets status 0, and text() yields null for
 * other statuses. The path helpers build a new text and assign it back.
 */
#include "jlib/chars.h"

#include <cstring>

#include "jlib/here.h"
#include "jlib/interr.h"

Chars::Chars(int zero)
{
    if (zero != 0)
        internalError(41, HERE("chars"));
    assign("");
}

void Chars::assign(const char* text)
{
    // Null becomes a valid empty text, so copying a Chars without text gives an empty one with
    // status 0.
    text_ = text ? text : "";
    status_ = 0;
}

Chars& Chars::operator=(const Chars& other)
{
    if (this != &other)
        assign(other.text());
    return *this;
}

Chars& Chars::append(const char* text)
{
    if (status_ == 0 || status_ == 31) {
        if (status_ == 31)
            text_.clear();
        text_ += text ? text : "";
        status_ = 0;
    }
    return *this;
}

Chars& Chars::keepPart(size_t start, size_t n)
{
    // A start past the end gives an empty text, where substr would throw.
    if (status_ == 0)
        text_ = start < text_.size() ? text_.substr(start, n) : std::string();
    return *this;
}

void stripDirectory(Chars& path)
{
    const char* text = path.text();
    if (!text)
        return;
    const char* cut = nullptr;
    for (const char* p = text; *p; ++p)
        if (*p == '\\' || *p == '/')
            cut = p;
    // cut points into path's own text, so the temporary copies it before path changes.
    if (cut)
        path = Chars(cut + 1);
}

void changeExtension(Chars& path, const char* ext)
{
    const char* text = path.text();
    if (!text)
        return;
    std::string result = text;
    // Only a '.' in the last path component starts an extension ("../cases/a" has none).
    const size_t lastSeparator = result.find_last_of("/\\");
    // Only the last '.' counts: "x.tar.gz" with "dat" becomes "x.tar.dat".
    const size_t dot = result.rfind('.');
    if (dot != std::string::npos && (lastSeparator == std::string::npos || dot > lastSeparator))
        result.erase(dot);
    result += '.';
    result += ext;
    path = Chars(result.c_str());
}
