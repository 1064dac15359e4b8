// The library's counted vector of numbers with a status and index-tested element access.
// The count is 16-bit: a vector holds at most 65,535 elements.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "jlib/flawtag.h"
#include "jlib/here.h"
#include "jlib/interr.h"

template <typename T>
class Jvect {
public:
    Jvect() = default;
    virtual ~Jvect() = default;
    Jvect(const Jvect&) = delete;
    Jvect(Jvect&&) noexcept = default;
    Jvect& operator=(const Jvect& other)
    {
        if (this == &other)
            return *this;
        resize(other.count_);
        status_ = other.status_;
        if (status_ == 0)
            for (uint16_t k = 0; k < count_; ++k)
                elements_[k] = other.elements_[k];
        return *this;
    }

    // Drops the old contents; n elements of 0. Returns 0, or 31 when n is 0.
    int16_t resize(uint16_t n)
    {
        elements_.reset();
        count_ = n;
        if (n == 0) {
            status_ = 31;
            return 31;
        }
        elements_.reset(new (std::nothrow) T[n]());
        if (!elements_) {
            count_ = 0;
            status_ = 31;
            throw FlawTag::outOfMemory(HERE("jvect"), static_cast<long>(n));
        }
        status_ = 0;
        return 0;
    }

    T& at(uint16_t i)
    {
        if (i >= count_)
            internalError(35, HERE("jvect"));
        return elements_[i];
    }
    const T& at(uint16_t i) const { return const_cast<Jvect*>(this)->at(i); }

    // Sum of elements a to b inclusive; b of 0 or beyond the end means the last element.
    T sum(uint16_t a, uint16_t b) const
    {
        T total = 0;
        if (count_ == 0)
            return total;
        if (b == 0 || b >= count_)
            b = static_cast<uint16_t>(count_ - 1);
        for (uint32_t k = a; k <= b; ++k)
            total = static_cast<T>(total + elements_[k]);
        return total;
    }

    // The last value before the first zero at or after a (a at least 1), within a to b.
    T lastBeforeZero(uint16_t a, uint16_t b) const
    {
        if (count_ == 0 || a == 0 || a > count_)
            return T{};
        if (b == 0 || b >= count_)
            b = static_cast<uint16_t>(count_ - 1);
        uint32_t k = a;
        while (k <= b && elements_[k] != 0)
            ++k;
        return elements_[k - 1];
    }

    // The elements in one piece, for loops whose indexes are already known to be in range.
    T* data() { return elements_.get(); }
    const T* data() const { return elements_.get(); }

    uint16_t count() const { return count_; }
    int16_t status() const { return status_; }

private:
    int16_t status_ = 31;
    std::unique_ptr<T[]> elements_;
    uint16_t count_ = 0;
};
