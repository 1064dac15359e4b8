// Named control ids of the dialog templates. The numbers are the data: the templates in
// resources/dialogs.cpp key on them.
#pragma once

namespace CtlId {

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
inline constexpr int Done = Cancel;

// The About box.
inline constexpr int AboutVersion = 2015;
inline constexpr int AboutNotice = 2016;
inline constexpr int AboutSerial = 2017;
inline constexpr int AboutFrame = 2018;

}  // namespace CtlId
