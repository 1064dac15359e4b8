// The mortgage calculator with the text form of its schedule: title, parties, terms, column
// headings, one row per year or per payment, and page footers, laid out in 80-column text
// pages and written as pages of the parameters' page length.
#pragma once

#include <cstdint>

#include "engine/mortcalc.h"
#include "jlib/draft.h"

struct OutputPlace;

class MortFunc : public MortCalc {
public:
    explicit MortFunc(CoreData& data) : MortCalc(data) {}
    virtual ~MortFunc() = default;

    void clear()
    {
        status = 0;
        textSize = 0;
    }

    // Prepares every block and fills it; mode 0 one row per year, 1 one row per payment.
    void Render(int mode);
    // Writes the rendered schedule as pages to a file.
    // looked: a look at fileName just taken (lookAtOutput), or none to look now.
    void WritePages(const char* fileName, const OutputPlace* looked = nullptr);

    virtual int16_t BuildRows(int mode);
    virtual void BuildGap();
    virtual void BuildTitle();
    virtual void BuildFooter(int page);
    virtual void BuildParties();
    virtual void BuildTerms();
    virtual void BuildHeadings();

    Draft rows;
    Draft title;
    Draft parties;
    Draft terms;
    Draft headings;
    Draft gap;
    Draft footer;
    int32_t textSize = 0;
    int32_t lastIndex = 0;
    int32_t rowCount = 0;

    // Rows of a payment-by-payment schedule beyond which only the first two years are shown.
    static constexpr int kMaxPaymentRows = 650;
};

// The smallest page length that holds the fixed blocks and one row, for a rendered schedule.
int smallestPageLength(const MortFunc& f);
