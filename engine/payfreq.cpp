#include "engine/payfreq.h"

#include "jlib/here.h"
#include "jlib/interr.h"
#include "resources/textids.h"

namespace {
using namespace TextId;
constexpr PaymentFrequencies::Entry kTable[] = {
    {12, Month, Months, TermMonths},
    {24, HalfMonth, HalfMonths, TermHalfMonths},
    {26, TwoWeeks, TwoWeekPeriods, TermTwoWeekPeriods},
    {52, Week, Weeks, TermWeeks},
};
}  // namespace

std::span<const PaymentFrequencies::Entry> PaymentFrequencies::all() { return kTable; }

const PaymentFrequencies::Entry* PaymentFrequencies::find(int perYear)
{
    for (const Entry& e : kTable)
        if (e.perYear == perYear)
            return &e;
    return nullptr;
}

uint16_t PaymentFrequencies::nameId(int perYear, long count)
{
    const Entry* e = find(perYear);
    if (!e)
        internalError(41, HERE("payfreq"));
    return count == 1 ? e->textId : e->pluralTextId;
}
