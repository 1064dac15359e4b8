// The payment rows of a computed schedule as a borrower reads them: for every payment its
// place in the year, the balance after it, how it splits into interest and principal, the
// anniversary payment applied with it and the amount actually paid.
//
// The schedule vectors keep the full payment in the final row (its principal part is the
// payment minus the interest even when less was owed). These rows show what is really paid:
// the final row pays the remaining balance plus its interest, and an anniversary payment at
// that row is applied only as far as it is still needed (the regular payment goes first).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mortdata.h"
#include "engine/schedrow.h"

struct PaymentRow {
    int32_t number = 0;        // payment number, from 1
    int32_t year = 0;          // year of the payment, from 1
    int32_t inYear = 0;        // payment within its year, 1 to payments per year
    double balance = 0;        // balance after the payment
    double interest = 0;       // interest of the period
    double principal = 0;      // part of the regular payment that repays principal
    double accumulated = 0;    // interest of periods 1 to this one
    double anniversary = 0;    // anniversary payment applied at this row (0 elsewhere)
    double paid = 0;           // regular payment plus anniversary payment actually paid
};

// The rows of record's computed schedule (its vectors filled by ComputeSchedule), from
// payment 1 up to the final payment (the first balance below kResidueNotOwed, shown as 0), or
// over every slot when the balance never falls below it.
std::vector<PaymentRow> scheduleRows(const CoreData& record);
