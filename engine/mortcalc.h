// The calculator of one mortgage: solves the missing one of payment, principal and period,
// and builds the payment-by-payment schedule into the record's four vectors.
#pragma once

#include <cstdint>

#include "engine/mortdata.h"
#include "engine/termplan.h"

class MortCalc {
public:
    explicit MortCalc(CoreData& data) : record(data) {}

    void clearStatus() { status = 0; }

    // What the three steps below find, returned without showing it (the batch and the tools
    // show it as their modes show messages; its exit code is 46 for a mortgage that cannot be
    // solved or scheduled): why the inputs allow no solution; the solving of the missing
    // quantity (the inputs checked first); the schedule in the four vectors.
    Outcome checkInputs() const;
    Outcome solveMissing();
    Outcome buildSchedule();

    // 1 when the inputs allow a solution; otherwise shows why and returns 0.
    int validate();

    // Whole years above the parameters' maximum (yearsLimit), naming it: the solver's
    // refusal, and the form's for years typed beyond it (the message shown).
    static Outcome yearsOverMaximum();
    static void showYearsOverMaximum();

    // Solves the quantity that is missing (with payment and principal both given, the
    // period). Returns 0, the existing status, or 46 after a message. Never changes status.
    int16_t solve();

    // Half away from zero to whole cents.
    static double roundCents(double x);

    // Periodic rate per payment: (1 + R/C)^(C/F) - 1.
    static double periodicRate(const MORTGAGE_DATA& data);

    // Fills the four vectors. Returns 0, the existing status, or the failure stored after its
    // message.
    int16_t ComputeSchedule();

    int16_t status = 0;
    CoreData& record;
    int32_t scheduleLength = 0;  // number of payment slots N = (years + 1) × payments per year

    // Changes of terms the schedule follows (none when null or when the plan changes no
    // figure); what they made of each payment is in terms after ComputeSchedule.
    const TermPlan* plan = nullptr;
    TermSchedule terms;
};

// Below this periodic rate (about 0.12 % a year paid monthly) the solver works in a form
// that keeps its digits for tiny rates; above it, in the plain form, which is exact there.
inline constexpr double kSmallestPlainRate = 1e-4;

// The longest schedule the 16-bit vector count can hold (N + 1 entries).
inline constexpr int32_t kMaxSchedulePayments = 65534;
