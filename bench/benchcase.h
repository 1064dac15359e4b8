// The case the report benchmarks measure: the longest payment-by-payment report, 400,000 at
// 6.5 % compounded twice a year, paid weekly over 50 years (2,600 payments), solved and
// scheduled once. Messages go to a recorder; the texts come from the build's runtime folder.
#pragma once

#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"

inline CoreData& weeklyFiftyYears()
{
    static CoreData d;
    static bool done = false;
    if (!done) {
        static RecordingMessageBackend quiet;
        setMessageBackend(&quiet);
        theTexts().load(VRNW_RUNDIR "/morttxte.t");
        setDefaultReportParameters(currentReportParameters());
        applyReportParameters();
        d.principal = 400000;
        d.rate = 0.065;
        d.compoundingPerYear = 2;
        d.paymentsPerYear = 52;
        d.years = 50;
        MortCalc calc(d);
        calc.solve();
        calc.ComputeSchedule();
        done = true;
    }
    return d;
}
