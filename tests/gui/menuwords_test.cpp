// The menus', hints' and dialogs' words follow the texts in use: each menu level and each
// dialog keeps its Alt letters apart in either language, and a French table gives French
// menus and hints.
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/resdata.h"
#include "resources/commandids.h"
#include "resources/restables.h"
#include "resources/resourceids.h"
#include "startup/language.h"
#include "tests/gui/bothlanguages.h"
#include "tests/gui/guitest.h"

namespace {

class MenuWordsTest : public BothLanguagesTest {};

// The letter after the single '&' of a menu text, lower case; empty when it has none.
QString altLetter(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

// Checks one level of a menu (the bar or a popup) and the popups under it.
void expectDistinctLetters(const std::vector<MenuEntry>& level, const std::string& where)
{
    std::map<QString, QString> taken;
    for (const MenuEntry& e : level) {
        if (e.isSeparator())
            continue;
        const QString text = QString::fromUtf8(e.text.shown());
        const QString letter = altLetter(text);
        EXPECT_FALSE(letter.isEmpty()) << where << ": " << text.toStdString();
        // The English Parameter menu has always had "&Agent" beside "&AgentCompany" (the key
        // goes from one to the other); every other level keeps its letters apart.
        const bool agentPair = text == QLatin1String("&AgentCompany") && taken[letter] == QLatin1String("&Agent");
        if (!letter.isEmpty() && taken.count(letter) && !agentPair)
            ADD_FAILURE() << where << ": '" << letter.toStdString() << "' of " << text.toStdString() << " and "
                          << taken[letter].toStdString();
        taken.emplace(letter, text);
        if (e.isPopup())
            expectDistinctLetters(e.items, where + " > " + text.toStdString());
    }
}

TEST_P(MenuWordsTest, EveryMenuLevelKeepsItsAltLettersApart)
{
    loadOtherLanguage();
    ASSERT_TRUE(useLanguage(GetParam()));
    for (uint16_t id : {ResId::MenuStart, ResId::MenuMortgage, ResId::MenuReport}) {
        const MenuResource* menu = findMenu(id);
        ASSERT_NE(nullptr, menu) << id;
        expectDistinctLetters(menu->bar, "menu " + std::to_string(id));
    }
}

// A dialog's Alt letters, too, each press one control.
TEST_P(MenuWordsTest, EveryDialogKeepsItsAltLettersApart)
{
    loadOtherLanguage();
    ASSERT_TRUE(useLanguage(GetParam()));
    for (const DialogTemplate& t : programDialogs()) {
        std::map<QString, QString> taken;
        for (const ControlTemplate& c : t.controls) {
            const QString text = QString::fromUtf8(c.text.shown());
            const QString letter = altLetter(text);
            if (letter.isEmpty())
                continue;
            if (taken.count(letter))
                ADD_FAILURE() << "dialog " << t.id << ": '" << letter.toStdString() << "' of " << text.toStdString()
                              << " and " << taken[letter].toStdString();
            taken.emplace(letter, text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuWordsTest, ::testing::Values(Language::English, Language::French),
                         [](const auto& info) { return info.param == Language::French ? "French" : "English"; });

// The same tables give the words of the texts in use, each time they are asked for.
TEST_F(MenuWordsTest, MenusAndHintsFollowTheTextsInUse)
{
    const MenuResource* start = findMenu(ResId::MenuStart);
    ASSERT_NE(nullptr, start);
    const MenuEntry& file = start->bar.front();
    EXPECT_STREQ("&File", file.text.shown());
    EXPECT_STREQ("E&xit\tAlt+F4", file.items.back().text.shown());
    EXPECT_STREQ("Client dailog", hintText(CmdId::Client));

    loadOtherLanguage();
    ASSERT_TRUE(useLanguage(Language::French));
    EXPECT_STREQ("&Fichier", file.text.shown());
    EXPECT_STREQ("&Quitter\tAlt+F4", file.items.back().text.shown());
    EXPECT_STREQ("Ouvre la fiche du client", hintText(CmdId::Client));
    EXPECT_STREQ("&Imprimer", findMenu(ResId::MenuReport)->bar.front().text.shown());
    // A separator stays a separator in every language.
    EXPECT_TRUE(file.items[3].isSeparator());

    ASSERT_TRUE(useLanguage(Language::English));
    EXPECT_STREQ("&File", file.text.shown());
}

}  // namespace
