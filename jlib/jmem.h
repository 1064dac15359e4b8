// A zero-filled character buffer; a failed allocation throws FlawTag 27 with the size.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "jlib/flawtag.h"

class Mem {
public:
    Mem(size_t n, const char* module, int line, const char* buildDate)
        : data_(new (std::nothrow) char[n == 0 ? 1 : n]())
    {
        if (!data_)
            throw FlawTag::outOfMemory(module, line, buildDate, static_cast<long>(n));
    }
    char* get() const { return data_.get(); }

private:
    std::unique_ptr<char[]> data_;
};
