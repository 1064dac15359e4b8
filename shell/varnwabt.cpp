#include "shell/varnwabt.h"

#include <QLabel>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "resources/controlids.h"
#include "resources/textids.h"
#include "resources/version.h"

namespace {
struct VersionValue {
    const char* block;
    const char* name;
    const char* value;
};

// The program's own version values.
const VersionValue programValues[] = {
    {"040904E4", "CompanyName", programMakerCompany},
    {"040904E4", "FileDescription", "Varnholt mortgage calculator"},
    {"040904E4", "FileVersion", "1.0"},
    {"040904E4", "InternalName", "vrnw"},
    {"040904E4", "OriginalFilename", "vrnw.EXE"},
    {"040904E4", "ProductName", "vrnw"},
    {"040904E4", "ProductVersion", "1.0"},
};
// The translation value as stored: bytes E4 04 09 04, read as one little-endian number.
const unsigned char translationBytes[4] = {0xE4, 0x04, 0x09, 0x04};
}  // namespace

ProjectRCVersion::ProjectRCVersion(const char* module)
{
    if (module != nullptr)
        return;
    haveBlock_ = true;
    translation_ = uint32_t(translationBytes[0]) | (uint32_t(translationBytes[1]) << 8) |
                   (uint32_t(translationBytes[2]) << 16) | (uint32_t(translationBytes[3]) << 24);
}

bool ProjectRCVersion::lookUp(const char* name, const char*& value) const
{
    value = nullptr;
    if (!haveBlock_)
        return false;
    char key[128];
    std::snprintf(key, sizeof key, "\\StringFileInfo\\%08lx\\%s", static_cast<unsigned long>(translation_), name);
    for (const VersionValue& v : programValues) {
        char stored[128];
        std::snprintf(stored, sizeof stored, "\\StringFileInfo\\%s\\%s", v.block, v.name);
        if (strcasecmp(stored, key) == 0) {
            value = v.value;
            return true;
        }
    }
    return false;
}

VarnWAboutDlg::VarnWAboutDlg(QWidget* parent, uint16_t resourceId)
    : TemplateDialog(parent, resourceId, Use::Modal)
{
    // The box opens centred on the main window (the template's position would put it at the
    // top left of the screen).
    setAttribute(Qt::WA_Moved, false);
    setupWindow();
}

std::string VarnWAboutDlg::makersNotice()
{
    const TextString& texts = theTexts();
    return std::string(texts.text(TextId::Copyright)) + " " + programMakerCompany + "\n" +
           texts.text(TextId::AllRightsReserved);
}

void VarnWAboutDlg::setupWindow()
{
    ProjectRCVersion version(nullptr);
    char line[256];
    std::snprintf(line, sizeof line, "%s %2.2f", theTexts().text(TextId::Version), programVersion / 100.0);
    if (auto* c = controlAs<QLabel>(CtlId::AboutVersion))
        c->setText(QString::fromLocal8Bit(line));
    const std::string notice = makersNotice();
    if (notice.size() >= 256)
        internalError(41, HERE("varnwabt"));
    if (auto* c = controlAs<QLabel>(CtlId::AboutNotice))
        c->setText(QString::fromLocal8Bit(notice.c_str()));
    const char* special = nullptr;
    if (version.specialBuild(special))
        if (auto* c = controlAs<QLabel>(CtlId::AboutSerial))
            c->setText(QString::fromLocal8Bit(special).left(255));
}
