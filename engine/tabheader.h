// Multi-line column captions laid out in a text page: each caption is a text of lines ended
// by '\n'; the captions are drawn side by side, each line cut to its column and centred in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Draft;

struct TabColumn {
    int16_t start;
    int16_t width;
    const char* caption;
};

class TabHeader {
public:
    TabHeader(Draft& target, const TabColumn* columns, int count);
    virtual ~TabHeader() = default;

    // Draws the captions line by line until one of them has no further line; returns the
    // line limit (the target page's line count).
    int draw();

    int16_t status = 0;

private:
    struct Entry {
        int16_t start;
        int16_t width;
        std::string caption;
        size_t next = 0;
    };
    std::vector<Entry> entries_;
    int lineLimit_;
    Draft& target_;
};
