// The line numbers that internal errors write into "mortgage.err" for the checks the program
// has made since its first version. Such an entry names the check by its module and by the
// line where that first version made it; support notes and older logs go by these numbers, so
// they stay whatever line of today's file holds the check. They are not lines of today's
// files. A check added later logs its real source line (HERE in jlib/here.h).
#pragma once

namespace LoggedLine {
// jlib/draft: a column past the end of the page's line (Draft::Column).
inline constexpr int kDraftColumn = 124;
// jlib/xarray: an index outside the pointer array.
inline constexpr int kXarrayIndex = 128;
// pages/mortpage: further payments with a payment frequency that has no name.
inline constexpr int kMortpageFrequency = 576;
// reportwin/repwin: a report window set up without its printer plan, or without its screen plan.
inline constexpr int kRepwinPrinterPlan = 178;
inline constexpr int kRepwinScreenPlan = 194;
// reportwin/jprinter: a print job whose parent is not a printed report.
inline constexpr int kJprinterReport = 48;
// reportwin/jprintou: a printout without its report window, asked for its page range or a page.
inline constexpr int kJprintouDialogInfo = 42;
inline constexpr int kJprintouPrintPage = 70;
// windows/mortdlg: the first mortgage form opened without the application that hosts it, a
// record whose payment frequency the form's list lacks, the anniversary dialog without its
// form.
inline constexpr int kMortdlgHost = 88;
inline constexpr int kMortdlgFrequency = 344;
inline constexpr int kMortdlgAnniversaryForm = 399;
// windows/varnwmdi: a child window that is not a mortgage window, or has no mortgage form.
inline constexpr int kVarnwmdiChild = 162;
inline constexpr int kVarnwmdiForm = 165;
// shell/varnwdlg (module "varnw"): a parameter dialog used without the running application,
// by the dialog and its step that checks it.
inline constexpr int kVarnwMarginTransfer = 566;
inline constexpr int kVarnwTextCreate = 603;
inline constexpr int kVarnwTextTransfer = 632;
inline constexpr int kVarnwAgentCreate = 717;
inline constexpr int kVarnwAgentTransfer = 742;
inline constexpr int kVarnwAgentCompanyCreate = 772;
inline constexpr int kVarnwAgentCompanyTransfer = 795;
}  // namespace LoggedLine
