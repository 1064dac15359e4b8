#include "engine/schedrows.h"

#include "engine/mortcalc.h"

std::vector<PaymentRow> scheduleRows(const CoreData& record)
{
    std::vector<PaymentRow> rows;
    const int32_t perYear = record.paymentsPerYear;
    const int32_t slots = static_cast<int32_t>(record.balance.count()) - 1;
    if (perYear <= 0 || slots < 1)
        return rows;
    const double i = MortCalc::periodicRate(record);
    rows.reserve(static_cast<size_t>(slots));
    double previous = record.balance.at(0);
    for (int32_t k = 1; k <= slots; ++k) {
        PaymentRow row;
        row.number = k;
        row.year = (k - 1) / perYear + 1;
        row.inYear = (k - 1) % perYear + 1;
        row.balance = record.balance.at(static_cast<uint16_t>(k));
        row.interest = record.interestPart.at(static_cast<uint16_t>(k));
        row.accumulated = record.accumulatedInterest.at(static_cast<uint16_t>(k));
        double lumpSum = 0;
        if (row.inYear == perYear && row.year < MORTGAGE_DATA::kAnniversaries)
            lumpSum = static_cast<double>(record.anniversary[row.year]);
        // The loan ends where the schedules end it: at the first balance below half a cent.
        // A residue that small is not owed and rounds to nothing; it goes with the final
        // payment, so no row of zeros follows.
        const bool last = row.balance < kResidueNotOwed;
        if (last) {
            // What is owed before this payment: the balance plus its interest. The regular
            // payment goes first, the anniversary payment covers what remains, and a residue
            // below half a cent that the anniversary payment leaves is added to the regular one.
            const double owed = previous + previous * i;
            double regular = owed < record.payment ? owed : record.payment;
            double rest = owed - regular;
            if (rest < 0)
                rest = 0;
            row.anniversary = lumpSum < rest ? lumpSum : rest;
            regular += rest - row.anniversary;
            row.balance = 0;
            row.principal = regular - row.interest;
            row.paid = regular + row.anniversary;
        } else {
            row.anniversary = lumpSum;
            row.principal = record.payment - row.interest;
            row.paid = record.payment + lumpSum;
        }
        rows.push_back(row);
        previous = row.balance;
        if (last)
            break;
    }
    return rows;
}
