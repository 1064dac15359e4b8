// The payment frequencies a mortgage may have: payments per year with the text ids of their
// names (singular, which is also the frequency list entry, and plural) and of the period word
// of the text schedule's terms. The one table of these facts; everything that names or checks
// a frequency reads it from here.
#pragma once

#include <cstdint>
#include <span>

struct PaymentFrequencies {
    struct Entry {
        int16_t perYear;        // payments per year
        uint16_t textId;        // singular name, also the frequency list entry ("Month")
        uint16_t pluralTextId;  // plural name ("Months")
        uint16_t termsTextId;   // period word of the text schedule's terms ("months")
    };

    // In list order (monthly, semi-monthly, bi-weekly, weekly).
    static std::span<const Entry> all();
    // The entry of perYear payments a year, or null when it is not one of the table.
    static const Entry* find(int perYear);
    static bool valid(int perYear) { return find(perYear) != nullptr; }
    // The name of count periods: singular for 1, plural otherwise. perYear must be valid.
    static uint16_t nameId(int perYear, long count);
};
