// A fixed array of pointers whose every access is bounds-tested: an index outside 0 to
// N - 1 is an internal error (41), so a wrong index ends the program with a log entry
// instead of reaching past the array. The array does not own what its pointers point to.
#pragma once

#include <array>
#include <cstddef>

#include "jlib/interr.h"
#include "jlib/loggedline.h"

template <class T, int N>
class XArray {
public:
    static_assert(N > 0);

    T*& operator[](int k)
    {
        check(k);
        return items_[static_cast<size_t>(k)];
    }
    T* operator[](int k) const
    {
        check(k);
        return items_[static_cast<size_t>(k)];
    }
    static constexpr int size() { return N; }

private:
    static void check(int k)
    {
        if (k < 0 || k >= N)
            internalError(41, "xarray", LoggedLine::kXarrayIndex, __DATE__);
    }
    std::array<T*, N> items_{};
};
