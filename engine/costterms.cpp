#include "engine/costterms.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jlib/detail.h"
#include "jlib/textstr.h"
#include "resources/textids.h"

double CostTerms::prepaid() const
{
    double sum = 0;
    for (const Fee& f : fees)
        sum += f.financed ? 0 : f.amount;
    return sum;
}

double CostTerms::financed() const
{
    double sum = 0;
    for (const Fee& f : fees)
        sum += f.financed ? f.amount : 0;
    return sum;
}

int32_t CostTerms::termIn(int paymentsPerYear) const
{
    if (termPayments > 0)
        return termPayments;
    return termYears > 0 ? termYears * paymentsPerYear : 0;
}

std::string costAmountText(double amount)
{
    char text[64];
    for (int decimals = 0; decimals <= 2; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, amount);
        if (std::strtod(text, nullptr) == amount)
            return text;
    }
    return text;
}

std::string costLinesText(const CostTerms& costs)
{
    using namespace TextId;
    const TextString& texts = theTexts();
    std::string out;
    for (const Fee& f : costs.fees) {
        out += std::string(texts.text(KeyFee)) + " " + costAmountText(f.amount) + " " +
               texts.text(f.financed ? WordFinanced : WordPrepaid);
        if (!f.name.empty())
            out += " " + f.name;
        out += "\n";
    }
    if (costs.advanceDate.given())
        out += std::string(texts.text(KeyAdvanceDate)) + " " + planDateText(costs.advanceDate) + "\n";
    if (costs.termYears > 0)
        out += std::string(texts.text(KeyTerm)) + " " + std::to_string(costs.termYears) + "\n";
    if (costs.termPayments > 0)
        out += std::string(texts.text(KeyTermPayments)) + " " + std::to_string(costs.termPayments) + "\n";
    return out;
}

Outcome costRefusal(const std::string& shown, uint16_t reason)
{
    const TextString& texts = messageTexts();
    const std::string tail = std::string("; ") + texts.text(reason);
    const size_t taken = std::strlen(texts.text(TextId::CostsCannotBe)) + 2 + tail.size();
    const size_t room = taken < TextString::kLongestMessage ? TextString::kLongestMessage - taken : 0;
    return Outcome{TextId::CostsCannotBe, cutDetail(shown, room) + tail, 0, kCostRefusedCode};
}
