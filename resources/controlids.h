// Named control ids of the dialog templates. The numbers are the data: the templates in
// resources/dialogs.cpp key on them.
#pragma once

namespace CtlId {

// Labels, group boxes and icons that no code addresses.
inline constexpr int Static = -1;

// Buttons every dialog shares.
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;

// The mortgage form.
inline constexpr int Interest = 901;
inline constexpr int Compounding = 902;
inline constexpr int Years = 903;
inline constexpr int FurtherPayments = 904;
inline constexpr int PeriodUnit = 905;
inline constexpr int Payment = 906;
inline constexpr int Principal = 907;
inline constexpr int Frequency = 908;
inline constexpr int Calculate = 910;
inline constexpr int Report = 911;
inline constexpr int Help = 912;
inline constexpr int Terms = 915;
inline constexpr int Done = Cancel;

// The client dialog.
inline constexpr int ClientLastName = 801;
inline constexpr int ClientFirstName = 802;
inline constexpr int ClientHelp = 803;
inline constexpr int ClientTitle = 804;
inline constexpr int ClientLanguage = 805;  // the language of the client's report

// The margins dialog.
inline constexpr int MarginTop = 601;
inline constexpr int MarginBottom = 602;
inline constexpr int MarginRight = 603;
inline constexpr int MarginLeft = 604;
inline constexpr int MarginDefault = 605;
inline constexpr int MarginSave = 607;
inline constexpr int MarginHelp = 608;

// The report texts dialog.
inline constexpr int TextSave = 501;
inline constexpr int TextLastLine = 502;
inline constexpr int TextEndNote = 503;
inline constexpr int TextSubHeadline = 504;
inline constexpr int TextHeadline = 505;
inline constexpr int TextHelp = 506;

// The agent dialog.
inline constexpr int AgentFirstName = 401;
inline constexpr int AgentLastName = 402;
inline constexpr int AgentSave = 403;
inline constexpr int AgentHelp = 404;

// The agent company dialog.
inline constexpr int CompanySave = 202;
inline constexpr int CompanyName = 203;
inline constexpr int CompanyHelp = 204;
// The report option dialog.
inline constexpr int ReportTypeList = 1001;
inline constexpr int ReportOptionHelp = 1002;
inline constexpr int AnniversaryDetail = 909;
inline constexpr int ReportTerms = 1003;
inline constexpr int ReportLanguage = 1004;  // the language of the client's report

// The anniversary payments dialog: the edit of year k (1 to 24) is AnniversaryYear1 + k - 1;
// the hidden edit carries entry 0.
inline constexpr int AnniversaryYear1 = 701;
inline constexpr int AnniversaryYear24 = 724;
constexpr int anniversaryYear(int k) { return AnniversaryYear1 + k - 1; }
inline constexpr int AnniversaryHidden = 726;
inline constexpr int AnniversaryHelp = 730;

// The dialog of changing terms: a rate change's fields, its Add and Remove, the list of rate
// changes, the interest-only payments, the extra payment and its first payment, the date of
// the first payment.
inline constexpr int TermsChangePayment = 1101;
inline constexpr int TermsChangeRate = 1102;
inline constexpr int TermsChangeKind = 1103;
inline constexpr int TermsAdd = 1104;
inline constexpr int TermsRemove = 1105;
inline constexpr int TermsChangeList = 1106;
inline constexpr int TermsInterestOnly = 1107;
inline constexpr int TermsExtraAmount = 1108;
inline constexpr int TermsExtraFrom = 1109;
inline constexpr int TermsFirstDate = 1110;
inline constexpr int TermsHelp = 1111;

// The dialog of the costs of borrowing: a fee's fields, its Add and Remove, the list of fees,
// the advance date, the term in years or in payments, the APR's method; the form's button
// that opens it.
inline constexpr int CostsFeeAmount = 1201;
inline constexpr int CostsFeeKind = 1202;
inline constexpr int CostsFeeName = 1203;
inline constexpr int CostsAdd = 1204;
inline constexpr int CostsRemove = 1205;
inline constexpr int CostsFeeList = 1206;
inline constexpr int CostsAdvanceDate = 1207;
inline constexpr int CostsTermYears = 1208;
inline constexpr int CostsTermPayments = 1209;
inline constexpr int CostsMethod = 1210;
inline constexpr int CostsHelp = 1211;
inline constexpr int Costs = 1212;

// The About box.
inline constexpr int AboutVersion = 2015;
inline constexpr int AboutNotice = 2016;
inline constexpr int AboutSerial = 2017;
inline constexpr int AboutFrame = 2018;

}  // namespace CtlId
