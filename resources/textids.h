// Named ids of the text table (resources/morttxte.txt). The numbers are the data: the text
// source, the compiled table and the built-in messages all key on them, so they never change.
#pragma once

#include <cstdint>

namespace TextId {

// General messages, shared with the built-in error-text table (0 to 78).
inline constexpr uint16_t TextTooLong = 10;
inline constexpr uint16_t FileCloseError = 11;
inline constexpr uint16_t MemoryCorrupted = 12;
inline constexpr uint16_t WrongDataFileVersion = 13;
inline constexpr uint16_t WrongDate = 14;
inline constexpr uint16_t Damaged = 15;
inline constexpr uint16_t EndOfFile = 16;
inline constexpr uint16_t CannotExecute = 17;
inline constexpr uint16_t FileFormatNotValid = 18;
inline constexpr uint16_t FileNameNotValid = 19;
inline constexpr uint16_t FileTooBig = 20;
inline constexpr uint16_t FontNotCreated = 21;
inline constexpr uint16_t WrongInformationHeader = 22;
inline constexpr uint16_t LineTooLong = 23;
inline constexpr uint16_t InstallationError = 24;
inline constexpr uint16_t WrongKeyword = 25;
inline constexpr uint16_t KeywordMissing = 26;
inline constexpr uint16_t NotEnoughMemory = 27;
inline constexpr uint16_t MissingData = 28;
inline constexpr uint16_t WrongNumber = 29;
inline constexpr uint16_t NotFound = 30;
inline constexpr uint16_t NotReady = 31;
inline constexpr uint16_t FileOpenError = 32;
inline constexpr uint16_t WrongOption = 33;
inline constexpr uint16_t PointerInstead = 34;
inline constexpr uint16_t OutOfRange = 35;
inline constexpr uint16_t FileReadError = 36;
inline constexpr uint16_t SystemError = 37;
inline constexpr uint16_t SystemException = 38;
inline constexpr uint16_t TimerError = 39;
inline constexpr uint16_t UncaughtException = 40;
inline constexpr uint16_t UnexpectedError = 41;
inline constexpr uint16_t UsageError = 42;
inline constexpr uint16_t InputNotValid = 43;
inline constexpr uint16_t WrongVersion = 44;
inline constexpr uint16_t FileWriteError = 45;
inline constexpr uint16_t DataNotValid = 46;
inline constexpr uint16_t AllRightsReserved = 47;
inline constexpr uint16_t AreYouSure = 48;
inline constexpr uint16_t Attention = 49;
inline constexpr uint16_t Beta = 50;
inline constexpr uint16_t CancelPrintJob = 51;
inline constexpr uint16_t Copyright = 52;
inline constexpr uint16_t PreparedWith = 53;
inline constexpr uint16_t Corporation = 55;
inline constexpr uint16_t DataFile = 56;
inline constexpr uint16_t DifferentAtLine = 57;
inline constexpr uint16_t DoYouWantToSave = 58;
inline constexpr uint16_t ErrorCaption = 59;
inline constexpr uint16_t Expected = 60;
inline constexpr uint16_t Line = 61;
inline constexpr uint16_t Maximum = 62;
inline constexpr uint16_t Minimum = 63;
inline constexpr uint16_t DataModified = 64;
inline constexpr uint16_t Ok = 65;
inline constexpr uint16_t Page = 66;
inline constexpr uint16_t PrinterBusy = 67;
inline constexpr uint16_t PleaseReinstall = 70;
inline constexpr uint16_t Report = 71;
inline constexpr uint16_t Quit = 72;
inline constexpr uint16_t Blank = 74;
inline constexpr uint16_t Version = 75;
inline constexpr uint16_t PleaseWait = 76;
inline constexpr uint16_t WarningCaption = 77;
inline constexpr uint16_t MakerCompany = 78;

// Messages of the mortgage engine and the batch test.
inline constexpr uint16_t AnniversaryYearRange = 80;
inline constexpr uint16_t CompoundingZero = 81;
inline constexpr uint16_t PaymentsPerYearZero = 82;
inline constexpr uint16_t RateZero = 83;
inline constexpr uint16_t PaymentBelowFirstInterest = 84;
inline constexpr uint16_t PeriodExceedsMaximum = 86;
inline constexpr uint16_t PaymentBelowInterest = 87;
inline constexpr uint16_t PeriodOverMaximum = 88;
inline constexpr uint16_t MoreThanOneCase = 89;

// Report types, detail button, anniversary list.
inline constexpr uint16_t RowPerYear = 91;
inline constexpr uint16_t RowPerPayment = 148;
inline constexpr uint16_t DetailButtonCaption = 92;
inline constexpr uint16_t AnniversaryPayments = 93;
inline constexpr uint16_t KeyAnniversary = 94;
inline constexpr uint16_t AnnualRate = 95;

// Column headings of the report table, three lines per column.
inline constexpr uint16_t ColYear1 = 163;
inline constexpr uint16_t ColYear2 = 164;
inline constexpr uint16_t ColYear3 = 165;
inline constexpr uint16_t ColBalance1 = 96;
inline constexpr uint16_t ColBalance2 = 97;
inline constexpr uint16_t ColBalance3 = 98;
inline constexpr uint16_t ColInterest1 = 119;
inline constexpr uint16_t ColInterest2 = 120;
inline constexpr uint16_t ColInterest3 = 121;
inline constexpr uint16_t ColPrincipal1 = 105;
inline constexpr uint16_t ColPrincipal2 = 106;
inline constexpr uint16_t ColPrincipal3 = 107;
inline constexpr uint16_t ColAccumulated1 = 153;
inline constexpr uint16_t ColAccumulated2 = 154;
inline constexpr uint16_t ColAccumulated3 = 155;

// Payment periods: singular (also the frequency list entry) and plural.
inline constexpr uint16_t Month = 126;
inline constexpr uint16_t Months = 127;
inline constexpr uint16_t HalfMonth = 99;
inline constexpr uint16_t HalfMonths = 100;
inline constexpr uint16_t TwoWeeks = 102;
inline constexpr uint16_t TwoWeekPeriods = 103;
inline constexpr uint16_t Week = 156;
inline constexpr uint16_t Weeks = 157;
// Period names in the text schedule's terms.
inline constexpr uint16_t TermMonths = 128;
inline constexpr uint16_t TermHalfMonths = 101;
inline constexpr uint16_t TermTwoWeekPeriods = 104;
inline constexpr uint16_t TermWeeks = 158;

// Captions and words.
inline constexpr uint16_t CompoundingPerYear = 114;
inline constexpr uint16_t KeyCompoundingPerYear = 115;
inline constexpr uint16_t RuleLine = 118;
inline constexpr uint16_t KeyRate = 122;
inline constexpr uint16_t SplashSecondLine = 123;
inline constexpr uint16_t SplashFirstLine = 129;
inline constexpr uint16_t Mortgage = 130;
inline constexpr uint16_t ScheduleHeadline = 131;
inline constexpr uint16_t ApplicationTitle = 132;
inline constexpr uint16_t KeyMortgage = 133;
inline constexpr uint16_t AmortizationReport = 134;
inline constexpr uint16_t PaymentsPerYear = 138;
inline constexpr uint16_t KeyPaymentsPerYear = 139;
inline constexpr uint16_t PaymentWord = 140;
inline constexpr uint16_t KeyPayment = 141;
inline constexpr uint16_t KeyFurtherPayments = 142;
inline constexpr uint16_t ClientLabel = 143;
inline constexpr uint16_t AgentLabel = 144;
inline constexpr uint16_t PrincipalWord = 145;
inline constexpr uint16_t KeyPrincipal = 146;
inline constexpr uint16_t BatchSummaryTitle = 147;
inline constexpr uint16_t Period = 150;
inline constexpr uint16_t ReportNote = 152;
inline constexpr uint16_t YearWord = 159;
inline constexpr uint16_t YearsWord = 160;
inline constexpr uint16_t YearsComma = 161;
inline constexpr uint16_t KeyYears = 162;

// Client titles for the title values 0 to 5 (Blank above is the empty title).
inline constexpr uint16_t TitleMr = 135;
inline constexpr uint16_t TitleMrs = 137;
inline constexpr uint16_t TitleMs = 136;
inline constexpr uint16_t TitleDr = 125;
inline constexpr uint16_t TitleProf = 117;

// Messages added for safe limits.
inline constexpr uint16_t PageLengthTooSmall = 170;
inline constexpr uint16_t CaseLineTooLong = 171;

// Messages of the report pages.
inline constexpr uint16_t NoRoomForRow = 180;
inline constexpr uint16_t TooManyPages = 181;
inline constexpr uint16_t NoRoomForTable = 182;
inline constexpr uint16_t MarginsAtMost = 183;

// Messages of checked case values, outputs and the batch run.
inline constexpr uint16_t BatchRunning = 190;
inline constexpr uint16_t OutputIsInput = 191;
inline constexpr uint16_t PaymentsPerYearNotValid = 192;
inline constexpr uint16_t CompoundingNotValid = 193;
inline constexpr uint16_t FurtherPaymentsNotValid = 194;
inline constexpr uint16_t YearsNotValid = 195;
inline constexpr uint16_t AmountNotValid = 196;
inline constexpr uint16_t RateNotValid = 197;
inline constexpr uint16_t ValueMissing = 198;
inline constexpr uint16_t FolderNotFile = 199;
inline constexpr uint16_t NotCompared = 200;
inline constexpr uint16_t NoExpectedFile = 201;
inline constexpr uint16_t ScheduleAmountTooLarge = 202;
inline constexpr uint16_t AmountNotPositive = 203;
inline constexpr uint16_t AnniversaryNotWhole = 204;

// Messages of the parameter dialogs.
inline constexpr uint16_t ParameterFileCreated = 350;
inline constexpr uint16_t ParameterFileCaption = 351;
// Values the mortgage form and the anniversary dialog cannot hold.
inline constexpr uint16_t AmountTooLarge = 300;
inline constexpr uint16_t LargestAmountAccepted = 301;
inline constexpr uint16_t NumberTooLarge = 302;
inline constexpr uint16_t LargestNumberAccepted = 303;
inline constexpr uint16_t FurtherPaymentsWord = 305;
inline constexpr uint16_t TooManyDecimals = 306;
inline constexpr uint16_t MostDecimalsAccepted = 307;
inline constexpr uint16_t DefaultValueDoesNotFit = 309;
// Texts of the window application's look.
inline constexpr uint16_t ScheduleCutToTwoYears = 400;
inline constexpr uint16_t DefaultFrequencyReplaced = 401;
inline constexpr uint16_t BeginHint = 402;
inline constexpr uint16_t YearsUnit = 403;
// Texts of the report pages.
inline constexpr uint16_t Continued = 420;   // after a heading that goes on from the page before
inline constexpr uint16_t NotPaidOff = 421;  // closes a schedule that leaves a balance
// Exports, totals, rate solving, scenario comparison and the balance chart of vrnw-report.
inline constexpr uint16_t ScenarioComparison = 450;
inline constexpr uint16_t BalanceChartTitle = 451;
inline constexpr uint16_t RatePaymentTooSmall = 452;
inline constexpr uint16_t RatePaymentTooLarge = 453;
inline constexpr uint16_t RateNeedsTerms = 454;
// Mortgage files of the window application: the client keywords of a case file, the questions
// and messages of opening and saving, and the file dialogs.
inline constexpr uint16_t KeyClientTitle = 520;
inline constexpr uint16_t KeyClientFirstName = 521;
inline constexpr uint16_t KeyClientLastName = 522;
inline constexpr uint16_t MortgageFileNotRead = 523;
inline constexpr uint16_t SaveChangesQuestion = 525;  // %1 the file's name
inline constexpr uint16_t MortgageFilesFilter = 526;
inline constexpr uint16_t OpenMortgageCaption = 527;
inline constexpr uint16_t SaveMortgageCaption = 528;
inline constexpr uint16_t MortgageValueNotKept = 529;
// A plan of changing terms: its case-file keywords, the words of a rate change, the message
// of a plan that cannot work and the reasons it names after the entry.
inline constexpr uint16_t PlanCannotWork = 230;
inline constexpr uint16_t KeyRateChange = 560;
inline constexpr uint16_t KeyInterestOnly = 561;
inline constexpr uint16_t KeyExtraPayment = 562;
inline constexpr uint16_t KeyFirstPaymentDate = 563;
inline constexpr uint16_t WordKeepPayment = 564;
inline constexpr uint16_t WordNewPayment = 565;
inline constexpr uint16_t RateFromPayment = 566;
inline constexpr uint16_t FirstPaymentDateCaption = 567;
inline constexpr uint16_t PayoffDateCaption = 568;
inline constexpr uint16_t PlanPastEnd = 570;
inline constexpr uint16_t PlanInterestNotCovered = 571;
inline constexpr uint16_t PlanNoPaymentsRemain = 572;
inline constexpr uint16_t PlanInterestOnlyWholePeriod = 573;
inline constexpr uint16_t PlanNotPaidOff = 574;
inline constexpr uint16_t PlanTooManyChanges = 575;
inline constexpr uint16_t PlanSameIndex = 576;
inline constexpr uint16_t PlanIndexFromOne = 577;
inline constexpr uint16_t PlanBadDate = 578;
inline constexpr uint16_t PlanBadWord = 579;
inline constexpr uint16_t PlanRateNotValid = 580;
inline constexpr uint16_t PlanAmountNotValid = 581;
// The two ways of a rate change in the dialog of changing terms.
inline constexpr uint16_t KeepPaymentChoice = 584;
inline constexpr uint16_t NewPaymentChoice = 585;

// Printing from the report window: the error box of a job that was not printed and its
// reasons, the preview's window and buttons, the export dialogs.
inline constexpr uint16_t PrintErrorCaption = 600;
inline constexpr uint16_t NotPrinted = 601;           // %1 the report's title, %2 the reason
inline constexpr uint16_t PrintingCanceled = 602;
inline constexpr uint16_t CannotWrite = 603;          // %1 the file
inline constexpr uint16_t PrintPreviewCaption = 604;  // %1 the report's title
inline constexpr uint16_t PreviewPrint = 605;
inline constexpr uint16_t PreviewPrevious = 606;
inline constexpr uint16_t PreviewNext = 607;
inline constexpr uint16_t PreviewFitWidth = 608;
inline constexpr uint16_t PreviewFitPage = 609;
inline constexpr uint16_t PreviewZoomIn = 610;
inline constexpr uint16_t PreviewZoomOut = 611;
inline constexpr uint16_t PreviewClose = 612;
inline constexpr uint16_t ExportPdfCaption = 613;
inline constexpr uint16_t PdfFilesFilter = 614;
inline constexpr uint16_t ExportCsvCaption = 615;
inline constexpr uint16_t CsvFilesFilter = 616;
inline constexpr uint16_t NoOutputFileChosen = 617;
inline constexpr uint16_t PrinterNotAvailable = 618;
inline constexpr uint16_t CannotWriteBeside = 619;    // %1 the destination
// Messages of vrnw-params and vrnw-defaults (after the program's name), the labels of
// vrnw-params --show, and vrnw's batch road in a build without the window application.
inline constexpr uint16_t NothingWritten = 620;       // %1 the problem
inline constexpr uint16_t OptionNeedsValue = 621;     // %1 the option
inline constexpr uint16_t OptionMostCharacters = 622; // %1 the option, %2 the number
inline constexpr uint16_t OptionDigitsOnly = 623;     // %1 the option
inline constexpr uint16_t OptionMostDigits = 624;     // %1 the option, %2 the number
inline constexpr uint16_t UnknownOption = 625;        // %1 the option
inline constexpr uint16_t MarginTakenAs = 626;        // %1 the option, %2 the value given, %3 the value kept
inline constexpr uint16_t CreatedWithModelHeader = 627;  // %1 the file
inline constexpr uint16_t WroteFile = 628;               // %1 the file
inline constexpr uint16_t ShowLeftMargin = 629;
inline constexpr uint16_t ShowRightMargin = 630;
inline constexpr uint16_t ShowTopMargin = 631;
inline constexpr uint16_t ShowBottomMargin = 632;
inline constexpr uint16_t ShowHeadline = 633;
inline constexpr uint16_t ShowEndNote = 634;
inline constexpr uint16_t ShowLastLine = 635;
inline constexpr uint16_t ShowAgentFirst = 636;
inline constexpr uint16_t ShowAgentLast = 637;
inline constexpr uint16_t ShowCompany = 638;
inline constexpr uint16_t OptionCutTo = 639;             // %1 the option, %2 the number
inline constexpr uint16_t ExactBytesEndFile = 640;       // %1 the adjustment
inline constexpr uint16_t ByteEndsFile = 641;            // %1 the value, %2 the file
inline constexpr uint16_t WindowApplicationNotBuilt = 642;

// From 650: the plan's payments on the report, refusals of plan lines
inline constexpr uint16_t PlanLineTwice = 650;    // %1 the first line of the keyword
inline constexpr uint16_t PlanWordTooMany = 651;  // %1 the word after a complete line
inline constexpr uint16_t PlanInterestOnlyCount = 652;

// From 675: the report's plan lines and rows
inline constexpr uint16_t InterestOnlyCaption = 675;  // the summary's line of interest-only payments
inline constexpr uint16_t ExtraPaymentCaption = 676;  // the summary's line of the extra payment
inline constexpr uint16_t FromPayment = 677;          // "1,525.21 from payment 13"
inline constexpr uint16_t PaymentOf = 678;            // "1 payment of 1,250.00"
inline constexpr uint16_t PaymentsOf = 679;           // "12 payments of 1,250.00"
inline constexpr uint16_t PaymentsFrom = 680;         // interest-only payments that differ: the first
inline constexpr uint16_t ChangePaymentWord = 681;    // a change line's ", payment 378.15"
inline constexpr uint16_t ExtraWord = 682;            // a change line's "+ extra 100.00"
inline constexpr uint16_t InterestOnlyWords = 683;    // a change line within interest-only payments
inline constexpr uint16_t MenuBarName = 684;          // what a screen reader calls a window's menu bar
inline constexpr uint16_t ToolBarName = 685;          // ... the main window's tool bar
inline constexpr uint16_t MortgageWindowsName = 686;  // ... the area that holds the mortgage windows

// From 700: writing files: refusals, locks, signals

// From 740: reading settings and texts: damaged files, encodings, input checks
inline constexpr uint16_t TextNotUtf8 = 740;
inline constexpr uint16_t TextWithControl = 741;
inline constexpr uint16_t OptionMostBytes = 742;        // %1 the option, %2 the number
inline constexpr uint16_t OptionTextFlaw = 743;         // %1 the option, %2 the flaw (740 or 741)
inline constexpr uint16_t ParameterValueDamaged = 744;  // the parameter file holds a value no save writes
inline constexpr uint16_t ParamMaxYears = 745;
inline constexpr uint16_t ParamReportType = 746;
inline constexpr uint16_t ParamPageLength = 747;
inline constexpr uint16_t ParamHeadlineSize = 748;
inline constexpr uint16_t ParamSubHeadlineSize = 749;
inline constexpr uint16_t ParamRegularSize = 750;
inline constexpr uint16_t ParamHeavySize = 751;
inline constexpr uint16_t ParamSmallSize = 752;
inline constexpr uint16_t ParamFontFace = 753;
inline constexpr uint16_t ParamSubHeadline = 754;
inline constexpr uint16_t NoSuchFile = 755;
inline constexpr uint16_t NoPermission = 756;
inline constexpr uint16_t DefaultsTakeNoPlan = 757;
inline constexpr uint16_t OptionEmpty = 758;  // %1 the option
inline constexpr uint16_t DefaultTextBlanked = 759;

// From 780: waiting and zooming in the report window, the printer choice

// From 800: the Terms dialog, the save question, window places, help, accessible names
inline constexpr uint16_t RateChangeNeedsPayment = 800;
inline constexpr uint16_t RateChangeNeedsRate = 801;
inline constexpr uint16_t AddTypedRateChange = 802;  // %1 the payment number, %2 the rate
inline constexpr uint16_t SaveButton = 803;
inline constexpr uint16_t DiscardButton = 804;
inline constexpr uint16_t CancelButton = 805;

// From 830: the cost of borrowing: fees, advance date, term, APR
inline constexpr uint16_t KeyFee = 830;
inline constexpr uint16_t KeyAdvanceDate = 831;
inline constexpr uint16_t KeyTerm = 832;
inline constexpr uint16_t KeyTermPayments = 833;
inline constexpr uint16_t WordPrepaid = 834;
inline constexpr uint16_t WordFinanced = 835;
inline constexpr uint16_t CostsCannotBe = 836;
inline constexpr uint16_t CostFeeAmount = 837;
inline constexpr uint16_t CostFeeDecimals = 838;
inline constexpr uint16_t CostFeeWord = 839;
inline constexpr uint16_t CostTooManyFees = 840;
inline constexpr uint16_t CostFeeName = 841;
inline constexpr uint16_t CostAdvanceAfterFirst = 842;
inline constexpr uint16_t CostAdvanceTooEarly = 843;
inline constexpr uint16_t CostTermNumber = 844;
inline constexpr uint16_t CostTermTooLong = 845;
inline constexpr uint16_t CostGivenTwice = 846;
inline constexpr uint16_t NoAprExists = 847;
inline constexpr uint16_t CostBoxHeading = 848;
inline constexpr uint16_t CostAmountAdvanced = 849;
inline constexpr uint16_t CostPrepaid = 850;
inline constexpr uint16_t CostFinanced = 851;
inline constexpr uint16_t CostUnnamedFee = 852;
inline constexpr uint16_t CostInterestAdjustment = 853;
inline constexpr uint16_t CostInterestOverTerm = 854;
inline constexpr uint16_t CostTotal = 855;
inline constexpr uint16_t CostApr = 856;
inline constexpr uint16_t AprMethodUs = 857;
inline constexpr uint16_t AprMethodCanada = 858;
inline constexpr uint16_t AprMethodEu = 859;
inline constexpr uint16_t CostTermOf = 860;
inline constexpr uint16_t CostBalanceAtTermEnd = 861;
inline constexpr uint16_t CostPaymentsInTerm = 862;
inline constexpr uint16_t CostFeeLine = 871;
inline constexpr uint16_t CostPrepaidTotal = 872;
inline constexpr uint16_t CostFinancedTotal = 873;
inline constexpr uint16_t AddTypedFee = 874;  // %1 the amount typed

// From 900: the client's language: the words of vrnw-report's summary, the French table.
inline constexpr uint16_t SummaryPaymentsMade = 900;
inline constexpr uint16_t SummaryPayoff = 901;
inline constexpr uint16_t SummaryFinalPayment = 902;
inline constexpr uint16_t SummaryAnniversaryWithIt = 903;
inline constexpr uint16_t SummaryNotPaidOff = 904;
inline constexpr uint16_t SummaryTotalPaid = 905;
inline constexpr uint16_t SummaryTotalInterest = 906;
inline constexpr uint16_t SummaryTotalAnniversary = 907;
inline constexpr uint16_t SummaryInterestWithoutAnniversary = 908;
inline constexpr uint16_t SummarySavedByAnniversary = 909;
inline constexpr uint16_t SummaryInterestWithoutExtra = 910;
inline constexpr uint16_t SummarySavedByExtra = 911;
inline constexpr uint16_t SummaryNotCompared = 912;
inline constexpr uint16_t SummaryNoteLabel = 913;
inline constexpr uint16_t SummaryFinalPaymentNote = 914;
inline constexpr uint16_t SummaryPayoffWhen = 915;    // %1 the year, %2 the payment in it
inline constexpr uint16_t SummaryPayoffOnDate = 916;  // %1 the year and payment, %2 the date
inline constexpr uint16_t SummaryFullPayment = 917;   // %1 the final payment, %2 the full one
inline constexpr uint16_t FrenchTableUnusable = 920;  // detail: the reason and the file
inline constexpr uint16_t AcceleratedMonthlyPayment = 921;
inline constexpr uint16_t AcceleratedBiWeeklyPayment = 922;
inline constexpr uint16_t AcceleratedWeeklyPayment = 923;
inline constexpr uint16_t AcceleratedHalf = 924;     // %1 the payment
inline constexpr uint16_t AcceleratedQuarter = 925;  // %1 the payment
inline constexpr uint16_t AcceleratedMonthlyPayoff = 926;
inline constexpr uint16_t AcceleratedBiWeeklyPayoff = 927;
inline constexpr uint16_t AcceleratedWeeklyPayoff = 928;
inline constexpr uint16_t AcceleratedPayoffWhen = 929;  // %1 the year and payment, %2 payments, %3 years
inline constexpr uint16_t AcceleratedSooner = 930;
inline constexpr uint16_t AcceleratedYears = 931;  // %1 the years
inline constexpr uint16_t AcceleratedMonthlyInterest = 932;
inline constexpr uint16_t AcceleratedBiWeeklyInterest = 933;
inline constexpr uint16_t AcceleratedWeeklyInterest = 934;
inline constexpr uint16_t AcceleratedInterestSaved = 935;
inline constexpr uint16_t SolvedRateLine = 936;  // %1 the rate in percent, %2 compoundings, %3 payments a year

// From 940: the window's language
inline constexpr uint16_t LanguageEnglish = 940;
inline constexpr uint16_t LanguageFrench = 941;
inline constexpr uint16_t LanguageCaption = 942;
inline constexpr uint16_t LanguageAfterRestart = 943;  // detail: the language chosen
inline constexpr uint16_t KeyClientLanguage = 944;     // its value: "en" or "fr"
inline constexpr uint16_t ClientLanguageNotValid = 945;

// From 960: the client's language: the cost of borrowing of vrnw-report's summary, the
// scenario comparison's columns and words, dates in sentences
inline constexpr uint16_t CostInterestAdjustmentDays = 960;  // %1 the days
inline constexpr uint16_t CostPaidInTerm = 961;
inline constexpr uint16_t CompareCaseColumn = 962;
inline constexpr uint16_t CompareRateColumn = 963;
inline constexpr uint16_t CompareFrequencyColumn = 964;
inline constexpr uint16_t CompareCompoundingColumn = 965;
inline constexpr uint16_t CompareAprColumn = 966;
inline constexpr uint16_t CompareMonthly = 967;
inline constexpr uint16_t CompareSemiMonthly = 968;
inline constexpr uint16_t CompareBiWeekly = 969;
inline constexpr uint16_t CompareWeekly = 970;
inline constexpr uint16_t ComparePerYear = 971;  // %1 the times a year
inline constexpr uint16_t CompareNotPaidOff = 972;
inline constexpr uint16_t ComparePayoffCell = 973;   // %1 the year, %2 the payment in it
inline constexpr uint16_t CompareWithoutPlan = 974;  // %1 the case's name
inline constexpr uint16_t CompareWithPlan = 975;     // %1 the case's name
inline constexpr uint16_t MonthNames = 976;          // the twelve names, one blank between them
inline constexpr uint16_t FirstDayOfMonth = 977;     // how a date in a sentence writes day 1

// From 980: numbers typed in the French style
inline constexpr uint16_t FrenchNumberNotReadable = 980;

// From 1000: menus (resources/menus.cpp), hints (resources/hints.cpp) and dialog labels
inline constexpr uint16_t MenuFile = 1000;
inline constexpr uint16_t MenuNew = 1001;
inline constexpr uint16_t MenuOpen = 1002;
inline constexpr uint16_t MenuPrintSetup = 1003;
inline constexpr uint16_t MenuSave = 1004;
inline constexpr uint16_t MenuSaveAs = 1005;
inline constexpr uint16_t MenuExit = 1006;
inline constexpr uint16_t MenuClient = 1007;
inline constexpr uint16_t MenuMortgage = 1008;
inline constexpr uint16_t MenuMortgageNew = 1009;
inline constexpr uint16_t MenuCascade = 1010;
inline constexpr uint16_t MenuTile = 1011;
inline constexpr uint16_t MenuArrangeIcons = 1012;
inline constexpr uint16_t MenuCloseAll = 1013;
inline constexpr uint16_t MenuParameter = 1014;
inline constexpr uint16_t MenuMargin = 1015;
inline constexpr uint16_t MenuText = 1016;
inline constexpr uint16_t MenuAgent = 1017;
inline constexpr uint16_t MenuAgentCompany = 1018;
inline constexpr uint16_t MenuLanguageEnglish = 1019;
inline constexpr uint16_t MenuLanguageFrench = 1020;
inline constexpr uint16_t MenuHelp = 1021;
inline constexpr uint16_t MenuHelpContents = 1022;
inline constexpr uint16_t MenuHelpUsing = 1023;
inline constexpr uint16_t MenuAbout = 1024;
inline constexpr uint16_t MenuReportPrint = 1025;
inline constexpr uint16_t MenuReportPreview = 1026;
inline constexpr uint16_t MenuReportExport = 1027;
inline constexpr uint16_t MenuExportPdf = 1028;
inline constexpr uint16_t MenuExportCsv = 1029;
inline constexpr uint16_t MenuReportTop = 1030;
inline constexpr uint16_t MenuReportPrevious = 1031;
inline constexpr uint16_t MenuReportNext = 1032;
inline constexpr uint16_t MenuReportBottom = 1033;
inline constexpr uint16_t MenuReportZoom = 1034;
inline constexpr uint16_t MenuZoomActual = 1035;
inline constexpr uint16_t MenuZoomFitWidth = 1036;
inline constexpr uint16_t MenuZoomFitPage = 1037;
inline constexpr uint16_t MenuReportDone = 1038;
inline constexpr uint16_t HintClient = 1050;
inline constexpr uint16_t HintLanguageEnglish = 1051;
inline constexpr uint16_t HintLanguageFrench = 1052;
inline constexpr uint16_t HintExit = 1053;
inline constexpr uint16_t HintFileNew = 1054;
inline constexpr uint16_t HintFileOpen = 1055;
inline constexpr uint16_t HintFileSave = 1056;
inline constexpr uint16_t HintFileSaveAs = 1057;
inline constexpr uint16_t HintPrintSetup = 1058;
inline constexpr uint16_t HintCascade = 1059;
inline constexpr uint16_t HintTile = 1060;
inline constexpr uint16_t HintArrangeIcons = 1061;
inline constexpr uint16_t HintCloseAll = 1062;
inline constexpr uint16_t HintMortgageNew = 1063;
inline constexpr uint16_t HintHelpContents = 1064;
inline constexpr uint16_t HintHelpUsing = 1065;
inline constexpr uint16_t HintAbout = 1066;
inline constexpr uint16_t HintReportPreview = 1067;
inline constexpr uint16_t HintReportExportPdf = 1068;
inline constexpr uint16_t HintReportExportCsv = 1069;
inline constexpr uint16_t HintReportZoomActual = 1070;
inline constexpr uint16_t HintReportZoomFitWidth = 1071;
inline constexpr uint16_t HintReportZoomFitPage = 1072;
inline constexpr uint16_t HintSysSize = 1073;
inline constexpr uint16_t HintSysMove = 1074;
inline constexpr uint16_t HintSysMinimize = 1075;
inline constexpr uint16_t HintSysMaximize = 1076;
inline constexpr uint16_t HintSysNextWindow = 1077;
inline constexpr uint16_t HintSysClose = 1078;
inline constexpr uint16_t HintSysRestore = 1079;
inline constexpr uint16_t HintSysTaskList = 1080;
inline constexpr uint16_t DlgCompanyName = 1100;
inline constexpr uint16_t DlgOk = 1101;
inline constexpr uint16_t DlgCancel = 1102;
inline constexpr uint16_t DlgSaveKey = 1103;
inline constexpr uint16_t DlgHelp = 1104;
inline constexpr uint16_t DlgAgentFirstName = 1105;
inline constexpr uint16_t DlgAgentLastName = 1106;
inline constexpr uint16_t DlgHeadline = 1107;
inline constexpr uint16_t DlgSubHeadline = 1108;
inline constexpr uint16_t DlgEndNote = 1109;
inline constexpr uint16_t DlgLastLine = 1110;
inline constexpr uint16_t DlgLeftMargin = 1111;
inline constexpr uint16_t DlgRegularCharacters = 1112;
inline constexpr uint16_t DlgRightMargin = 1113;
inline constexpr uint16_t DlgTopMargin = 1114;
inline constexpr uint16_t DlgRegularLines = 1115;
inline constexpr uint16_t DlgBottomMargin = 1116;
inline constexpr uint16_t DlgDefaultKey = 1117;
inline constexpr uint16_t DlgFirstName = 1118;
inline constexpr uint16_t DlgLastName = 1119;
inline constexpr uint16_t DlgTitle = 1120;
inline constexpr uint16_t DlgLanguage = 1121;
inline constexpr uint16_t DlgOkKey = 1122;
inline constexpr uint16_t DlgCancelKey = 1123;
inline constexpr uint16_t DlgHelpKey = 1124;
inline constexpr uint16_t DlgCompounding = 1125;
inline constexpr uint16_t DlgAnnualInterest = 1126;
inline constexpr uint16_t DlgFrequency = 1127;
inline constexpr uint16_t DlgPeriod = 1128;
inline constexpr uint16_t DlgYears = 1129;
inline constexpr uint16_t DlgPaymentAmount = 1130;
inline constexpr uint16_t DlgPrincipal = 1131;
inline constexpr uint16_t DlgCalculateKey = 1132;
inline constexpr uint16_t DlgReportKey = 1133;
inline constexpr uint16_t DlgDoneKey = 1134;
inline constexpr uint16_t DlgCostsKey = 1135;
inline constexpr uint16_t DlgTermsKey = 1136;
inline constexpr uint16_t DlgReportType = 1137;
inline constexpr uint16_t DlgAnniversaryDetailKey = 1138;
inline constexpr uint16_t DlgYear = 1139;
inline constexpr uint16_t DlgAmount = 1140;
inline constexpr uint16_t DlgRateChanges = 1141;
inline constexpr uint16_t DlgFromPaymentLabel = 1142;
inline constexpr uint16_t DlgAnnualRate = 1143;
inline constexpr uint16_t DlgThen = 1144;
inline constexpr uint16_t DlgAddKey = 1145;
inline constexpr uint16_t DlgRemoveKey = 1146;
inline constexpr uint16_t DlgInterestOnly = 1147;
inline constexpr uint16_t DlgExtraPayment = 1148;
inline constexpr uint16_t DlgFromPayment = 1149;
inline constexpr uint16_t DlgFirstPaymentDate = 1150;
inline constexpr uint16_t DlgDateForm = 1151;
inline constexpr uint16_t DlgFees = 1152;
inline constexpr uint16_t DlgPaid = 1153;
inline constexpr uint16_t DlgName = 1154;
inline constexpr uint16_t DlgAdvanceDate = 1155;
inline constexpr uint16_t DlgTermYears = 1156;
inline constexpr uint16_t DlgOrPayments = 1157;
inline constexpr uint16_t DlgAprMethod = 1158;
inline constexpr uint16_t DlgVersion = 1159;
inline constexpr uint16_t DlgTelephone = 1160;
inline constexpr uint16_t DlgEmail = 1161;
inline constexpr uint16_t DlgCaptionAgentCompany = 1162;
inline constexpr uint16_t DlgCaptionAgent = 1163;
inline constexpr uint16_t DlgCaptionText = 1164;
inline constexpr uint16_t DlgCaptionMargins = 1165;
inline constexpr uint16_t DlgCaptionClient = 1166;
inline constexpr uint16_t DlgCaptionMortgage = 1167;
inline constexpr uint16_t DlgCaptionReportOption = 1168;
inline constexpr uint16_t DlgCaptionAnniversary = 1169;
inline constexpr uint16_t DlgCaptionTerms = 1170;
inline constexpr uint16_t DlgCaptionCosts = 1171;
inline constexpr uint16_t DlgCaptionAbout = 1172;
inline constexpr uint16_t DlgCancelChoiceKey = 1173;  // the report option's Cancel: short in French
inline constexpr uint16_t DlgReportLanguageKey = 1174;  // the report option's language of the client
// What a screen reader calls edits that no label names whole.
inline constexpr uint16_t DlgFurtherPaymentsName = 1175;
inline constexpr uint16_t DlgExtraFromName = 1176;
inline constexpr uint16_t DlgYearAmountName = 1177;  // %1: the year
inline constexpr uint16_t FrenchMessagesUnusable = 1178;  // detail: the reason and the file
inline constexpr uint16_t ProgressPage = 1179;  // %1: the page done, %2: of how many

}  // namespace TextId
