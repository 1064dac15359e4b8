#include "engine/repparam.h"

#include <unistd.h>

#include <cstring>

#include "engine/mortdata.h"
#include "jlib/fileplace.h"
#include "jlib/bytes.h"
#include "jlib/file.h"
#include "jlib/flawtag.h"
#include "jlib/replfile.h"
#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "jlib/thisyr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"

namespace {
ReportParameters current;
ReportSettings settings;
DataFileHeader header;
const char* fileName = kParameterFileName;
// Where the parameter file lies: its plain name in a program folder, the user's data folder
// when installed.
std::string parameterPath;
}  // namespace

ReportParameters& currentReportParameters() { return current; }
ReportSettings& reportSettings() { return settings; }
DataFileHeader& parameterFileHeader() { return header; }
const char* currentParameterFileName() { return fileName; }

void ReportParameters::encode(unsigned char* out) const
{
    std::memset(out, 0, kSize);
    for (int k = 0; k < kCount; ++k)
        putI16(out + 2 * k, this->*kFields[k]);
    std::memcpy(out + 24, fontFace, 32);
    std::memcpy(out + 56, headline, 60);
    std::memcpy(out + 116, subHeadline, 60);
    std::memcpy(out + 176, endNote, 60);
    std::memcpy(out + 236, lastLine, 60);
    std::memcpy(out + 296, agentFirstName, 30);
    std::memcpy(out + 326, agentLastName, 30);
    std::memcpy(out + 356, agentCompany, 30);
}

ReportParameters ReportParameters::decode(const unsigned char* in)
{
    ReportParameters p;
    for (int k = 0; k < kCount; ++k)
        p.*kFields[k] = getI16(in + 2 * k);
    // Texts from a file are terminated inside their fields whatever the file holds.
    getText(p.fontFace, in + 24, 32);
    getText(p.headline, in + 56, 60);
    getText(p.subHeadline, in + 116, 60);
    getText(p.endNote, in + 176, 60);
    getText(p.lastLine, in + 236, 60);
    getText(p.agentFirstName, in + 296, 30);
    getText(p.agentLastName, in + 326, 30);
    getText(p.agentCompany, in + 356, 30);
    return p;
}

void setDefaultReportParameters(ReportParameters& block)
{
    const TextString& texts = theTexts();
    block = ReportParameters{};
    boundedCopy(block.fontFace, "Arial", sizeof block.fontFace);
    boundedCopy(block.headline, texts.text(131), sizeof block.headline);
    boundedCopy(block.agentCompany, texts.text(78), sizeof block.agentCompany);
    boundedCopy(block.subHeadline, block.agentCompany, sizeof block.subHeadline);
    boundedCopy(block.endNote, texts.text(152), sizeof block.endNote);
    char year[8];
    yearText(year, sizeof year);
    char line[512];
    std::snprintf(line, sizeof line, "%s %s %s", texts.text(52), texts.text(78), year);
    if (std::strlen(line) >= 59)
        internalError(10, HERE("repparam"));
    boundedCopy(block.lastLine, line, sizeof block.lastLine);
}

void setModelHeader()
{
    header = DataFileHeader{};
    boundedCopy(header.title, "MORTGAGE parameter file from Orvek Corporation.", 32);
    boundedCopy(header.fileName, kParameterFileName, sizeof header.fileName);
    boundedCopy(header.created, dateTimeText(), sizeof header.created);
    header.word96 = 10;
    header.version = 0;
    header.word100 = 1;
    header.count = 2;
    header.blockSize = 0;
    header.long108 = 0;
}

void applyReportParameters()
{
    ReportParameters& p = current;
    static_cast<ReportNumbers&>(settings) = p;
    settings.fontFace = p.fontFace;
    if (MortgageDefaultData* defaults = theDefaultData()) {
        boundedCopy(defaults->agentFirstName, p.agentFirstName, 31);
        boundedCopy(defaults->agentLastName, p.agentLastName, 31);
        boundedCopy(defaults->agentCompany, p.agentCompany, 31);
    }
    boundedCopy(p.subHeadline, p.agentCompany, 60);
}

void loadReportParameters()
{
    parameterPath = userFilePath(kParameterFileName);
    fileName = parameterPath.c_str();
    if (access(fileName, R_OK) != 0)
        return;
    File file(fileName, "rb");
    unsigned char raw[DataFileHeader::kSize + ReportParameters::kSize];
    const size_t got = std::fread(raw, 1, sizeof raw, file.stream());
    if (got >= DataFileHeader::kSize)
        header = DataFileHeader::decode(raw);
    if (std::ferror(file.stream()) || got < sizeof raw) {
        theTexts().messageBox(36, 77, fileName, kBoxOk);
        file.close();
        endProgram(36);
    }
    current = ReportParameters::decode(raw + DataFileHeader::kSize);
    boundedCopy(current.subHeadline, current.agentCompany, 60);
    applyReportParameters();
}

int16_t marginFromText(const char* text)
{
    long value = 0;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + (*c - '0');
        if (value > INT16_MAX)
            return INT16_MAX;
    }
    return static_cast<int16_t>(value);
}

int16_t saveReportParameters(int flag, bool* created)
{
    parameterPath = userFilePath(kParameterFileName);
    fileName = flag == 1 ? kModelFileName : parameterPath.c_str();
    // A new installation has no parameter file: it is made with the header -P writes.
    const bool create = flag != 1 && access(fileName, F_OK) != 0;
    if (create)
        setModelHeader();
    // The model file never replaces one of the files the program reads.
    if (flag == 1)
        for (const std::string& input :
             {parameterPath, userFilePath("mortgage.v"), programFilePath("morttxte.t")})
            if (sameFile(fileName, input.c_str())) {
                theTexts().messageBox(191, 59, fileName, kBoxOk);
                return 191;
            }
    unsigned char raw[DataFileHeader::kSize + ReportParameters::kSize];
    header.encode(raw);
    current.encode(raw + DataFileHeader::kSize);
    // Written beside the old file and renamed over it when complete.
    if (!replaceFileContents(fileName, raw, sizeof raw)) {
        showWriteError(fileName);
        return 45;
    }
    if (created)
        *created = create;
    return 0;
}
