// A mortgage form over the default mortgage 100,000 at 7.25 %, compounded twice a year, paid
// monthly over 25 years, with keystroke and click helpers. Tests set perYear, principal or
// anniversary amounts of the default data before SetUp writes "mortgage.v".
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "engine/defwrite.h"
#include "tests/gui/guitest.h"
#include "windows/mortdlg.h"
#include "windows/varnwmdi.h"

// Replaces the text of an edit by typing keys into it.
inline void retypeIn(QLineEdit* edit, const QString& keys)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
}

class FormTest : public GuiTest {
protected:
    void prepareFiles() override
    {
        MortgageBuilder terms;
        terms.rate(0.0725).compoundingPerYear(2).paymentsPerYear(perYear).years(25).principal(principal);
        for (const auto& [year, amount] : stored)
            terms.anniversary(year, amount);
        const MORTGAGE_DATA record = terms.build();
        DataFileHeader header;
        const DefaultsEncoding file = encodeDefaultsFile(header, record);
        ASSERT_TRUE(file.ok) << file.problem;
        writeFile(path("mortgage.v"), file.bytes);
    }
    void SetUp() override
    {
        GuiTest::SetUp();
        window = newMortgage();
        form = window->clientDialog();
        QApplication::setActiveWindow(&frame());
    }
    QLineEdit* edit(int id) const { return form->controlAs<QLineEdit>(id); }
    QString text(int id) const { return edit(id)->text(); }
    void retype(int id, const QString& keys) { retypeIn(edit(id), keys); }
    void click(int id) { QTest::mouseClick(form->controlAs<QPushButton>(id), Qt::LeftButton); }

    int16_t perYear = 12;
    double principal = 100000;
    std::vector<std::pair<int, int32_t>> stored;  // anniversary amounts (entry, amount)
    VarnWMDIChild* window = nullptr;
    MortgageDlg* form = nullptr;
};
