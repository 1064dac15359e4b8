#include "cases/termlines.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "cases/casefile.h"
#include "engine/mortcalc.h"
#include "engine/valuelimits.h"
#include "jlib/detail.h"
#include "jlib/textfill.h"
#include "jlib/textstr.h"
#include "resources/textids.h"

namespace {

using namespace TextId;

// The exit code rides along only where it is not the text id.
Outcome refusal(int code, uint16_t id, const std::string& detail) { return Outcome{id, detail, 0, code == id ? 0 : code}; }

// "TEXT: LINE; REASON", the line cut so that the whole stays within a message.
Outcome planRefusal(const std::string& shown, const std::string& reason)
{
    const TextString& texts = messageTexts();
    const std::string tail = "; " + reason;
    const size_t taken = std::strlen(texts.text(PlanCannotWork)) + 2 + tail.size();
    const size_t room = taken < TextString::kLongestMessage ? TextString::kLongestMessage - taken : 0;
    return refusal(PlanCannotWork, PlanCannotWork, cutDetail(shown, room) + tail);
}

Outcome planRefusal(const std::string& shown, uint16_t reason) { return planRefusal(shown, messageTexts().text(reason)); }

// The most characters of another line or a word that a refusal quotes besides its own line.
constexpr size_t kQuotedRoom = 80;

// A word after the end of a complete line: "a word too many: WORD".
Outcome strayWord(const std::string& shown, const std::string& word)
{
    return planRefusal(shown, fillText(messageTexts().text(PlanWordTooMany), {cutDetail(lineDetail(word), kQuotedRoom)}));
}

// A second line of a keyword the plan takes once: refused naming the first, else remembered.
Outcome onceOnly(std::string* first, const std::string& shown)
{
    if (!first)
        return {};
    if (!first->empty())
        return planRefusal(shown, fillText(messageTexts().text(PlanLineTwice), {cutDetail(*first, kQuotedRoom)}));
    *first = shown;
    return {};
}

// The blank-separated words of text.
std::vector<std::string> wordsOf(const char* text)
{
    std::vector<std::string> words;
    for (const char* p = text; *p;) {
        while (std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        const char* start = p;
        while (*p && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        // After trailing blanks p equals start, so no empty word is added; blank text gives an
        // empty list.
        if (p > start)
            words.emplace_back(start, p);
    }
    return words;
}

// A payment number: a whole number of 1 or more (a number too large for any schedule is kept
// as the largest, which every schedule finds past its end).
bool readIndex(const std::string& text, CaseNumberReader readNumber, int32_t& index)
{
    double value = 0;
    // The spelling counts, not just the value: "5.0" and "1e3" are refused although both are
    // whole.
    if (!readNumber(text, value) || text.find_first_of(".eE") != std::string::npos)
        return false;
    // Clamping comes before the cast, because casting a double outside int32_t's range is
    // undefined: 3000000000 becomes 2147483647. Zero and negative numbers pass, and the callers
    // judge them.
    index = value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
    return true;
}

}  // namespace

bool isPlanKeyword(const std::string& word)
{
    for (uint16_t id : {KeyRateChange, KeyInterestOnly, KeyExtraPayment, KeyFirstPaymentDate, KeyClientLanguage})
        if (isTextOfEither(word, id))
            return true;
    return false;
}

Outcome readPlanLine(const std::string& word, const std::string& restText, const std::string& shown, TermPlan& plan,
                     CaseNumberReader readNumber, PlanLinesSeen* seen)
{
    if (restText.find('\0') != std::string::npos)
        return refusal(29, WrongNumber, shown);
    const char* rest = restText.c_str();
    if (isTextOfEither(word, KeyRateChange)) {
        // "[N]" right after the keyword, then the rate and the optional word.
        while (std::isspace(static_cast<unsigned char>(*rest)))
            ++rest;
        const char* close = *rest == '[' ? std::strchr(rest, ']') : nullptr;
        if (!close)
            return refusal(29, WrongNumber, shown);
        RateChange change;
        if (!readIndex(std::string(rest + 1, close), readNumber, change.payment))
            return refusal(29, WrongNumber, shown);
        const std::vector<std::string> words = wordsOf(close + 1);
        double percent = 0;
        if (words.empty() || !readNumber(words[0], percent))
            return refusal(29, WrongNumber, shown);
        const bool wordKnown = words.size() >= 2 &&
                               (isTextOfEither(words[1], WordNewPayment) || isTextOfEither(words[1], WordKeepPayment));
        // After the rate and the word the line is complete: what follows is the fault. Two
        // numbers or more after the rate stay a wrong number.
        if (words.size() > 2)
            return wordKnown ? strayWord(shown, words[2]) : refusal(29, WrongNumber, shown);
        if (!Limits::kRatePercent.holds(percent))
            return refusal(RateNotValid, RateNotValid, shown);
        if (Outcome r = decimalsRefusal(words[0], true, shown))
            return r;
        change.rate = percent / 100;
        if (words.size() == 2) {
            if (!wordKnown)
                return planRefusal(shown, PlanBadWord);
            change.newPayment = isTextOfEither(words[1], WordNewPayment);
        }
        if (change.payment < 1)
            return planRefusal(shown, PlanIndexFromOne);
        if (static_cast<int>(plan.rateChanges.size()) >= kMostRateChanges)
            return planRefusal(shown, PlanTooManyChanges);
        for (const RateChange& c : plan.rateChanges)
            if (c.payment == change.payment)
                return planRefusal(shown, PlanSameIndex);
        plan.rateChanges.push_back(change);
        return {};
    }
    const std::vector<std::string> words = wordsOf(rest);
    if (isTextOfEither(word, KeyInterestOnly)) {
        int32_t n = 0;
        if (words.empty() || !readIndex(words[0], readNumber, n))
            return refusal(29, WrongNumber, shown);
        if (words.size() > 1)
            return strayWord(shown, words[1]);
        if (n < 0)
            return planRefusal(shown, PlanInterestOnlyCount);
        if (Outcome r = onceOnly(seen ? &seen->interestOnly : nullptr, shown))
            return r;
        plan.interestOnly = n;
        return {};
    }
    if (isTextOfEither(word, KeyExtraPayment)) {
        double amount = 0;
        int32_t from = 1;
        if (words.empty() || !readNumber(words[0], amount) ||
            (words.size() >= 2 && !readIndex(words[1], readNumber, from)))
            return refusal(29, WrongNumber, shown);
        if (words.size() > 2)
            return strayWord(shown, words[2]);
        if (!Limits::kAmount.holds(amount))
            return refusal(AmountNotValid, AmountNotValid, shown);
        if (Outcome r = decimalsRefusal(words[0], false, shown))
            return r;
        if (from < 1)
            return planRefusal(shown, PlanIndexFromOne);
        if (Outcome r = onceOnly(seen ? &seen->extraPayment : nullptr, shown))
            return r;
        plan.extraPayment = amount;
        plan.extraFrom = from;
        return {};
    }
    if (isTextOfEither(word, KeyClientLanguage)) {
        // The language's code as vrnw-report --language takes it, whichever table the keyword is of.
        if (words.empty() || (words[0] != "en" && words[0] != "fr"))
            return planRefusal(shown, ClientLanguageNotValid);
        if (words.size() > 1)
            return strayWord(shown, words[1]);
        if (Outcome r = onceOnly(seen ? &seen->clientLanguage : nullptr, shown))
            return r;
        plan.clientFrench = words[0] == "fr";
        return {};
    }
    // FirstPaymentDate
    PlanDate date;
    if (!parsePlanDate(rest, date)) {
        if (words.size() > 1 && parsePlanDate(words[0].c_str(), date))
            return strayWord(shown, words[1]);
        return planRefusal(shown, PlanBadDate);
    }
    if (Outcome r = onceOnly(seen ? &seen->firstPaymentDate : nullptr, shown))
        return r;
    plan.firstPaymentDate = date;
    return {};
}
