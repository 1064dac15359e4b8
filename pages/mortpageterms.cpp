// The lines a plan of changing terms adds to the mortgage report: the dates of the first
// payment and of the payoff under the summary, and before a table row a line for each rate
// change among its payments ("Rate from payment 61: 7.00 %").
#include <algorithm>

#include "jlib/commanum.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "pages/mortpage.h"
#include "resources/textids.h"

void MortPagePlan::PaymentDates(DeviceContext& dc)
{
    if (!changingTerms || !changingTerms->firstPaymentDate.given())
        return;
    // The summary's value column, one line each.
    DcRect label = frequencyLabelRect, value = frequencyRect;
    SummaryLine(dc, label, TextId::FirstPaymentDateCaption, value,
                planDateText(changingTerms->firstPaymentDate).c_str());
    int32_t last = terms ? terms->finalPayment : 0;
    if (last == 0) {
        // Without changing terms that change the figures: the first payment whose balance is paid.
        const int32_t n = record->balance.count();
        for (int32_t k = 1; k < n && last == 0; ++k)
            if (!(record->balance.at(static_cast<uint16_t>(k)) > 0))
                last = k;
    }
    if (last > 0) {
        const std::string payoff =
            planDateText(paymentDate(changingTerms->firstPaymentDate, record->paymentsPerYear, last));
        SummaryLine(dc, label, TextId::PayoffDateCaption, value, payoff.c_str());
    }
}

int32_t MortPagePlan::rateChangeLineCount(int32_t first, int32_t last) const
{
    if (!changingTerms || !terms || changingTerms->rateChanges.empty())
        return 0;
    // Changes after the final payment never come: the table ends with it.
    const int32_t end = std::min(last, terms->finalPayment);
    int32_t count = 0;
    for (const TermStretch& stretch : terms->stretches)
        if (stretch.from >= std::max(first, 2) && stretch.from <= end &&
            stretch.annualRate != terms->rateAt(stretch.from - 1))
            ++count;
    return count;
}

void MortPagePlan::RateChangeLines(DeviceContext& dc, int32_t first, int32_t last)
{
    if (rateChangeLineCount(first, last) == 0)
        return;
    const int32_t end = std::min(last, terms->finalPayment);
    for (const TermStretch& stretch : terms->stretches) {
        const int32_t k = stretch.from;
        if (k < std::max(first, 2) || k > end || stretch.annualRate == terms->rateAt(k - 1))
            continue;
        char amount[64];
        amountText(amount, stretch.annualRate * 100, sizeof amount, 2);
        boundedFormat(text, sizeof text - 1, "%s %ld: %s %%", theTexts().text(TextId::RateFromPayment),
                      static_cast<long>(k), amount);
        PlaceLine(dc, cellRect[0]);
        DcRect line = {cellRect[0].left, cellRect[0].top, right, cellRect[0].bottom};
        OutputText(dc, text, line, kLeft);
        y = cellRect[0].bottom;
    }
}
