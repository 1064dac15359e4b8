// Every dialog's labels and buttons show their whole text: each template dialog is built and
// the text of each visible label, button, check box and group box is measured in the dialog's
// font against the room its control gives it, with the English and then the French table in
// use. The templates hold their words themselves, so both runs measure them as a session in
// either language shows them; words the table gives a dialog later are measured the same way.
// A picture of each dialog is kept for looking at (build/shots/dialog-LANG-ID.png).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <set>
#include <string>
#include <vector>

#include "jlib/textstr.h"
#include "platform/qt/resdata.h"
#include "platform/qt/templdlg.h"
#include "resources/restables.h"
#include "startup/language.h"
#include "resources/controlids.h"
#include "tests/gui/bothlanguages.h"
#include "tests/gui/guitest.h"
#include "engine/mortdata.h"
#include "engine/termplan.h"
#include "resources/resourceids.h"
#include "windows/anniversarydlg.h"
#include "windows/costsdlg.h"
#include "windows/mortdlg.h"
#include "windows/reportoptdlg.h"
#include "windows/termsdlg.h"
#include "windows/varnwmdi.h"

namespace {

// The text as shown: an Alt letter's '&' takes no room ("&&" shows one '&').
QString shownText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), QChar('&'));
}

// The width a control leaves its text: a button its frame's margins, a check box or radio
// button its indicator and the gap after it, a group box the title's indent on both sides.
int roomFor(const QWidget& w)
{
    const QStyle* style = w.style();
    if (qobject_cast<const QCheckBox*>(&w))
        return w.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &w) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &w);
    if (qobject_cast<const QRadioButton*>(&w))
        return w.width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &w) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &w);
    if (qobject_cast<const QAbstractButton*>(&w))
        return w.width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &w);
    if (qobject_cast<const QGroupBox*>(&w))
        return w.width() - 2 * w.fontMetrics().horizontalAdvance(QLatin1Char(' ')) - 4;
    return w.contentsRect().width();
}

// Measures every visible label, button, check box and group box of the dialog (and every item
// of its drop-down lists) against its room; returns how many texts it measured.
int measureTexts(const QWidget& dialog, const std::string& where)
{
    int measured = 0;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        bool wraps = false;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            wraps = label->wordWrap();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            text = box->title();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int k = 0; k < combo->count(); ++k, ++measured)
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(k)), room)
                    << where << ": item \"" << combo->itemText(k).toStdString() << "\"";
            continue;
        } else {
            continue;
        }
        text = shownText(text);
        if (text.isEmpty())
            continue;
        ++measured;
        const QFontMetrics metrics = w->fontMetrics();
        if (wraps) {
            // A label of several lines: its words laid out in its width fit its height.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, w->contentsRect().width(), 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), w->contentsRect().height()) << where << ": \"" << text.toStdString() << "\"";
            continue;
        }
        EXPECT_LE(metrics.horizontalAdvance(text), roomFor(*w))
            << where << ": \"" << text.toStdString() << "\" needs " << metrics.horizontalAdvance(text)
            << " pixels, has " << roomFor(*w);
        // A label's text where it is drawn lies under no other control (a control placed
        // later in its room hides the end of the text).
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect drawn =
                QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                    QSize(metrics.horizontalAdvance(text), metrics.height()), label->geometry()) &
                label->geometry();
            for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == label || !other->isVisible() || qobject_cast<QGroupBox*>(other))
                    continue;
                EXPECT_FALSE(drawn.intersects(other->geometry()))
                    << where << ": \"" << text.toStdString() << "\" lies under " << other->metaObject()->className()
                    << " \"" << other->objectName().toStdString() << "\"";
            }
        }
    }
    return measured;
}

class DialogWidthsTest : public BothLanguagesTest {};

TEST_P(DialogWidthsTest, EveryLabelAndButtonShowsItsWholeText)
{
    const Language language = GetParam();
    const char* name = language == Language::French ? "fr" : "en";
    loadOtherLanguage();
    ASSERT_TRUE(useLanguage(language));
    const QString shots = QStringLiteral(VRNW_SHOTS);
    QDir().mkpath(shots);
    int measured = 0;
    for (const DialogTemplate& t : programDialogs()) {
        TemplateDialog dialog(nullptr, t.id, TemplateDialog::Use::Modal);
        ASSERT_EQ(t.id, dialog.templateId());
        dialog.show();
        settle();
        measured += measureTexts(dialog, std::string(name) + " dialog " + std::to_string(t.id) + " (" +
                                             static_cast<const char*>(t.caption) + ")");
        dialog.grab().save(shots + QStringLiteral("/dialog-%1-%2.png").arg(QLatin1String(name)).arg(t.id));
        dialog.close();
    }
    EXPECT_GT(measured, 40) << "the dialogs' texts were not found";

    // The mortgage form as a window shows it: its lists filled and the period's unit set from
    // the table, for each payment frequency.
    newMortgage();
    auto* child = dynamic_cast<VarnWMDIChild*>(app->mdiClient()->subWindowList().front());
    ASSERT_NE(nullptr, child);
    TemplateDialog& form = *child->clientDialog();
    auto* frequency = form.controlAs<QComboBox>(CtlId::Frequency);
    ASSERT_NE(nullptr, frequency);
    ASSERT_GT(frequency->count(), 1);
    for (int k = 0; k < frequency->count(); ++k) {
        frequency->setCurrentIndex(k);
        settle();
        EXPECT_GT(measureTexts(form, std::string(name) + " form, frequency " + std::to_string(k)), 10);
    }
    form.grab().save(shots + QStringLiteral("/form-%1.png").arg(QLatin1String(name)));

    // The dialogs whose lists and buttons the window fills from the table.
    TermPlan plan;
    MORTGAGE_DATA record{};
    const auto measureShown = [&](TemplateDialog& dialog, const char* what) {
        dialog.show();
        settle();
        EXPECT_GT(measureTexts(dialog, std::string(name) + " " + what), 3);
        dialog.grab().save(shots + QStringLiteral("/window-%1-%2.png").arg(QLatin1String(name), QLatin1String(what)));
        dialog.close();
    };
    {
        TermsDlg terms(nullptr, ResId::DialogTerms, plan);
        measureShown(terms, "terms");
    }
    {
        CostsDlg costs(nullptr, ResId::DialogCosts, plan, record);
        measureShown(costs, "costs");
    }
    {
        ReportOptionDlg options(nullptr, ResId::DialogReportOption);
        measureShown(options, "reportoptions");
        // The detail button draws its own caption (from the table) on one line between its
        // tick box and its arrow box.
        const DetailButton& detail = options.detailButton();
        ASSERT_TRUE(detail.geometryComputed());
        ASSERT_NE(nullptr, detail.button());
        const QString caption = QString::fromUtf8(detail.caption());
        EXPECT_LE(detail.button()->fontMetrics().horizontalAdvance(caption),
                  detail.textRect().right - detail.textRect().left)
            << name << " detail button: \"" << caption.toStdString() << "\"";
    }
}

// The names a screen reader reads are in the language in use: a control named alike in both
// languages has a name that is a text of the French table too ("Client", "OK"), or holds no
// letter (a year's number).
// The same files, both languages in one test.
class DialogNamesTest : public DialogWidthsTest {};

TEST_F(DialogNamesTest, EveryControlIsNamedInTheLanguageInUse)
{
    loadOtherLanguage();
    // The anniversary dialog opens over the report options of a mortgage form.
    newMortgage();
    auto* child = dynamic_cast<VarnWMDIChild*>(app->mdiClient()->subWindowList().front());
    ASSERT_NE(nullptr, child);
    const auto namesOf = [&](Language language) {
        EXPECT_TRUE(useLanguage(language));
        std::vector<std::vector<QString>> dialogs;
        const auto collect = [&](TemplateDialog& dialog) {
            // What is shown is what a screen reader reads.
            dialog.show();
            settle();
            std::vector<QString> names;
            for (QWidget* w : dialog.findChildren<QWidget*>())
                if (w->property("controlId").isValid() && w->isVisible())
                    names.push_back(w->accessibleName());
            dialogs.push_back(names);
            dialog.close();
        };
        for (const DialogTemplate& t : programDialogs()) {
            TemplateDialog dialog(nullptr, t.id, TemplateDialog::Use::Modal);
            collect(dialog);
        }
        ReportOptionDlg options(child->clientDialog(), ResId::DialogReportOption);
        AnniversaryDlg anniversaries(&options, ResId::DialogAnniversary);
        collect(anniversaries);
        return dialogs;
    };
    const auto english = namesOf(Language::English);
    const auto french = namesOf(Language::French);
    std::set<QString> frenchTexts;
    for (uint16_t id = 0; id < theTexts().count(); ++id)
        frenchTexts.insert(TemplateDialog::accessibleText(QString::fromUtf8(theTexts().text(id))));
    ASSERT_EQ(english.size(), french.size());
    int compared = 0;
    for (size_t d = 0; d < english.size(); ++d) {
        ASSERT_EQ(english[d].size(), french[d].size()) << "dialog " << d;
        for (size_t c = 0; c < english[d].size(); ++c, ++compared) {
            const QString& name = french[d][c];
            if (name == english[d][c] && name.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) {
                EXPECT_TRUE(frenchTexts.count(name))
                    << "dialog " << d << ": \"" << name.toStdString() << "\" stays English";
            }
        }
    }
    EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogWidthsTest, ::testing::Values(Language::English, Language::French),
                         [](const auto& info) { return info.param == Language::French ? "French" : "English"; });

}  // namespace
