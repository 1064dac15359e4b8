// One mortgage: its terms, parties and anniversary payments (MORTGAGE_DATA, 598 bytes in a
// file), the record with its four schedule vectors (CoreData), and the program's one set of
// values every new mortgage starts from (MortgageDefaultData, read from "mortgage.v").
#pragma once

#include <cstdint>

#include "jlib/datahdr.h"
#include "jlib/jvect.h"

// The record's 598 bytes in a file (encode() writes them, decode() reads them). Integers are
// two's complement and doubles IEEE 754 binary64, both little-endian. A text field holds up
// to its width less one byte of single-byte characters followed by zero bytes to its width, so
// its last byte is always zero (decode() makes it zero whatever the file holds).
//
//   offset  width  type          field
//        0      8  double        rate
//        8      2  int16         years
//       10      2  int16         furtherPayments
//       12      2  int16         paymentsPerYear
//       14      2  int16         compoundingPerYear
//       16      8  double        payment
//       24      8  double        principal
//       32    400  int32 x 100   anniversary[0] to [99], anniversary[k] at 32 + 4 k
//      432     11  text          clientTitle
//      443     31  text          clientLastName
//      474     31  text          clientFirstName
//      505     31  text          agentLastName
//      536     31  text          agentFirstName
//      567     31  text          agentCompany
struct MORTGAGE_DATA {
    static constexpr int kSize = 598;
    static constexpr int kAnniversaries = 100;  // index k = end of year k, 1 to 99

    double rate = 0;               // annual interest rate as a fraction (8.5 % is 0.085)
    int16_t years = 0;             // whole years of the period
    int16_t furtherPayments = 0;   // payments beyond the whole years
    int16_t paymentsPerYear = 12;  // 12, 24, 26 or 52
    int16_t compoundingPerYear = 2;
    double payment = 0;
    double principal = 0;
    int32_t anniversary[kAnniversaries] = {};
    char clientTitle[11] = {};
    char clientLastName[31] = {};
    char clientFirstName[31] = {};
    char agentLastName[31] = {};
    char agentFirstName[31] = {};
    char agentCompany[31] = {};

    void encode(unsigned char* out) const;
    static MORTGAGE_DATA decode(const unsigned char* in);

    // Highest year 1 to 99 with a non-zero anniversary payment, or 0.
    int16_t lastAnniversaryYear() const;
    void setDefaults();
};

class CoreData : public MORTGAGE_DATA {
public:
    CoreData() { reset(); }
    virtual ~CoreData() = default;
    CoreData(const CoreData&) = delete;
    CoreData& operator=(const CoreData& other);

    // Back to the built-in defaults, unless the status marks a failed read.
    void reset();

    Jvect<double> balance;
    Jvect<double> principalPart;
    Jvect<double> interestPart;
    Jvect<double> accumulatedInterest;
    int16_t status = 0;
};

class MortgageDefaultData : public CoreData {
public:
    MortgageDefaultData() { load(); }

    // Reads "mortgage.v" from the working directory if it is there.
    void load();

    const char* fileName = "mortgage.v";
    DataFileHeader header;
};

// The program-wide default data object (null until start-up created it).
MortgageDefaultData* theDefaultData();
void setTheDefaultData(MortgageDefaultData* data);
