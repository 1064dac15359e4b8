// The expected files of the example suite are the program's own output; this test checks
// their key figures against an independent computation of each case: total interest and
// final balance from a plain payment-by-payment loop with its own periodic rate.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/testutil.h"

namespace {

struct Case {
    double principal = 0, ratePercent = 0, payment = 0;
    int years = 0, further = 0, perYear = 12, compounding = 2;
    std::map<int, double> anniversaries;
};

Case parseCase(const std::string& file)
{
    Case c;
    std::istringstream in(readFile(file));
    std::string key;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        if (!(words >> key) || key[0] == '#')
            continue;
        double value = 0;
        if (key.rfind("Anniversary[", 0) == 0) {
            const int year = std::atoi(key.c_str() + 12);
            words >> value;
            c.anniversaries[year] = value;
            continue;
        }
        words >> value;
        if (key == "Rate") c.ratePercent = value;
        else if (key == "Years") c.years = static_cast<int>(value);
        else if (key == "FurtherPayments") c.further = static_cast<int>(value);
        else if (key == "PaymentsPerYear") c.perYear = static_cast<int>(value);
        else if (key == "CompoundingPerYear") c.compounding = static_cast<int>(value);
        else if (key == "Principal") c.principal = value;
        else if (key == "Payment") c.payment = value;
    }
    return c;
}

struct Outcome {
    double totalInterest = 0;
    double finalBalance = 0;
    int lastPayment = 0;
};

// Payment by payment over at most (years + 1) years, the anniversary payment taken at the
// end of each year; the loan ends with the payment that brings the balance to 0 or below.
Outcome simulate(const Case& c)
{
    const long double i =
        std::expm1(static_cast<long double>(c.compounding) / c.perYear * std::log1p(c.ratePercent / 100.0L / c.compounding));
    long double balance = c.principal, interest = 0;
    const int slots = (c.years + 1) * c.perYear;
    Outcome o;
    for (int k = 1; k <= slots; ++k) {
        const long double due = balance * i;
        interest += due;
        balance += due - c.payment;
        if (k % c.perYear == 0 && c.anniversaries.count(k / c.perYear))
            balance -= c.anniversaries.at(k / c.perYear);
        o.lastPayment = k;
        if (balance <= 0) {
            balance = 0;
            break;
        }
    }
    o.totalInterest = static_cast<double>(interest);
    o.finalBalance = static_cast<double>(balance);
    return o;
}

double money(const std::string& field)
{
    std::string digits;
    for (char ch : field)
        if (ch != ',' && ch != ' ')
            digits += ch;
    return std::atof(digits.c_str());
}

// The last table row of an expected file: balance (columns 19-31) and accumulated interest
// (columns 61-73).
bool lastRow(const std::string& file, double& balance, double& accumulated)
{
    bool found = false;
    for (const std::string& line : splitLines(readFile(file))) {
        if (line.size() != 74 || line.substr(19, 13).find('.') == std::string::npos)
            continue;
        balance = money(line.substr(19, 13));
        accumulated = money(line.substr(61, 13));
        found = true;
    }
    return found;
}

TEST(ExampleSuite, ExpectedFilesAgreeWithAnIndependentComputation)
{
    const std::string root = std::string(VRNW_SOURCE_DIR) + "/examples/";
    int checked = 0;
    for (const char* folder : {"yearly", "payments"}) {
        std::ifstream list(root + folder + "/datalist");
        for (std::string entry; std::getline(list, entry);) {
            SCOPED_TRACE(std::string(folder) + " " + entry);
            const Case c = parseCase(root + folder + "/" + entry);
            const Outcome expected = simulate(c);
            const std::string name = std::filesystem::path(entry).stem().string();
            double balance = -1, accumulated = -1;
            ASSERT_TRUE(lastRow(root + folder + "/" + name + ".std", balance, accumulated));
            EXPECT_NEAR(expected.finalBalance, balance, 0.005);
            EXPECT_NEAR(expected.totalInterest, accumulated, 0.005);
            // Every example loan is paid off within its period.
            EXPECT_EQ(0.0, expected.finalBalance);
            EXPECT_LE(expected.lastPayment, c.years * c.perYear + c.further);
            ++checked;
        }
    }
    EXPECT_EQ(17, checked);
}

}  // namespace
