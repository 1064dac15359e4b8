#include "jlib/dostext.h"

std::vector<unsigned char> readDosText(std::FILE* stream, size_t limit)
{
    std::vector<unsigned char> out;
    int pending13 = 0;
    for (int c; out.size() < limit && (c = std::fgetc(stream)) != EOF;) {
        if (c == 26)
            break;
        if (pending13) {
            pending13 = 0;
            if (c == 10) {
                out.push_back(10);
                continue;
            }
            out.push_back(13);
            if (out.size() >= limit)
                break;
        }
        if (c == 13) {
            pending13 = 1;
            continue;
        }
        out.push_back(static_cast<unsigned char>(c));
    }
    if (pending13 && out.size() < limit)
        out.push_back(13);
    return out;
}

bool encodeDosText(const unsigned char* data, size_t n, std::string& out, size_t* badOffset)
{
    std::string result;
    for (size_t k = 0; k < n; ++k) {
        if (data[k] == 26) {
            if (badOffset)
                *badOffset = k;
            return false;
        }
        if (data[k] == 10)
            result += '\r';
        result += static_cast<char>(data[k]);
    }
    out += result;
    return true;
}
