// The About box (template 2014) and the reader of the program's version values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/templdlg.h"

// The version values of a module. The program's own values are compiled into it: one string
// block "040904E4" (ProductName, ProductVersion, FileVersion, ...) and the translation value
// 0x040904E4. A module without values (any other name) makes every look-up fail.
class ProjectRCVersion {
public:
    // module: null for the program itself.
    explicit ProjectRCVersion(const char* module);
    virtual ~ProjectRCVersion() = default;

    bool productName(const char*& value) const { return lookUp("ProductName", value); }
    bool productVersion(const char*& value) const { return lookUp("ProductVersion", value); }
    bool specialBuild(const char*& value) const { return lookUp("SpecialBuild", value); }

    // Looks up a value by name under the first translation's block.
    bool lookUp(const char* name, const char*& value) const;

private:
    bool haveBlock_ = false;
    uint32_t translation_ = 0;
};

class VarnWAboutDlg : public TemplateDialog {
    Q_OBJECT
public:
    VarnWAboutDlg(QWidget* parent, uint16_t resourceId);

    // The maker's notice of control 2016.
    static std::string makersNotice();

private:
    void setupWindow();
};
