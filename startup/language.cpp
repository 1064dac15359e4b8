#include "startup/language.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/repparam.h"
#include "jlib/detail.h"
#include "jlib/fileplace.h"
#include "jlib/numberstyle.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"
#include "startup/helpfile.h"
#include "startup/windowstart.h"

namespace {
constexpr const char* kFrenchTable = "morttxte-fr.t";
// Why the French table could not be loaded (0: it is loaded, or was not tried).
uint16_t frenchFailure = 0;
bool frenchInUse = false;
// Whether messages are kept in a language of their own (keepMessagesIn), and which.
bool messagesKept = false;
Language messageLanguage = Language::English;
// Whether keepMessagesIn already said that the French table cannot be used: then no later
// language change says it again, also after the tables are loaded again (until the French
// one loads).
bool frenchFailureTold = false;

// After the tables were swapped: messages kept in the language that is not in use any more
// are worded from the other table, where that language now is.
void followMessageLanguage()
{
    const Language inUse = frenchInUse ? Language::French : Language::English;
    setMessageTexts(messagesKept && messageLanguage != inUse ? &theOtherTexts() : nullptr);
}

// One message that the French table cannot be used (id: what stays English), with the
// reason and the file; worded in the messages' language.
void tellFrenchFailure(uint16_t id)
{
    const std::string path = programFilePath(kFrenchTable);
    const TextString& texts = messageTexts();
    const std::string reason = texts.text(frenchFailure ? frenchFailure : TextId::FileOpenError);
    const size_t room = TextString::kLongestMessage - std::string(texts.text(id)).size() - 2;
    theTexts().messageBox(id, TextId::WarningCaption, pathReasonDetail(path.c_str(), reason, room).c_str(),
                          kBoxTaskModal | kBoxIconExclamation);
}

// The built-in headline and end note of the report follow the language; an agent's own
// stay as they were written.
void followLanguage(char* field, size_t size, uint16_t id, const TextString& from, const TextString& to)
{
    if (std::strcmp(field, from.text(id)) == 0)
        boundedCopy(field, to.text(id), size);
}
}  // namespace

bool languageFromName(std::string_view name, Language& language)
{
    if (name == "en")
        language = Language::English;
    else if (name == "fr")
        language = Language::French;
    else
        return false;
    return true;
}

Language localeLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return std::strncmp(value, "fr", 2) == 0 ? Language::French : Language::English;
    return Language::English;
}

const char* languageName(Language language)
{
    return theTexts().text(language == Language::French ? TextId::LanguageFrench : TextId::LanguageEnglish);
}

void loadOtherLanguage()
{
    TextString& french = theOtherTexts();
    french.unload();
    frenchInUse = false;
    followMessageLanguage();
    setShownNumberStyle(NumberStyle::English);
    if (!french.tryLoad(programFilePath(kFrenchTable).c_str(), frenchFailure))
        return;
    frenchFailureTold = false;
    // A table that lacks texts of the English one would show empty captions: not used.
    if (french.count() < theTexts().count()) {
        french.unload();
        frenchFailure = TextId::DataNotValid;
    }
}

bool languageUsable(Language language)
{
    return language == Language::English || frenchInUse || theOtherTexts().status() == 0;
}

void warnLanguageUnusable(Language language)
{
    if (!languageUsable(language))
        tellFrenchFailure(TextId::FrenchTableUnusable);
}

bool useLanguage(Language language)
{
    const bool french = language == Language::French;
    if (french == frenchInUse)
        return true;
    if (!languageUsable(language)) {
        if (!frenchFailureTold)
            warnLanguageUnusable(language);
        return false;
    }
    ReportParameters& p = currentReportParameters();
    followLanguage(p.headline, sizeof p.headline, TextId::ScheduleHeadline, theTexts(), theOtherTexts());
    followLanguage(p.endNote, sizeof p.endNote, TextId::ReportNote, theTexts(), theOtherTexts());
    theTexts().swap(theOtherTexts());
    frenchInUse = french;
    followMessageLanguage();
    setShownNumberStyle(french ? NumberStyle::French : NumberStyle::English);
    // Help opens in the language of the texts in use.
    setHelpFileName(helpFileFor(language));
    return true;
}

bool keepMessagesIn(Language language)
{
    messagesKept = true;
    const bool usable = languageUsable(language);
    if (!usable && !frenchFailureTold) {
        frenchFailureTold = true;
        tellFrenchFailure(TextId::FrenchMessagesUnusable);
    }
    messageLanguage = usable ? language : Language::English;
    followMessageLanguage();
    return usable;
}

Language languageInUse() { return frenchInUse ? Language::French : Language::English; }

void enterPageLanguage(Language language, bool enter)
{
    static int depth = 0;
    static Language before = Language::English;
    // What keepMessagesIn had set before the pages: restored after them.
    static bool keptBefore = false;
    static Language keptLanguageBefore = Language::English;
    if (enter) {
        if (depth++ > 0)
            return;
        before = languageInUse();
        // A message raised while the pages are made is the agent's: in the language in use
        // before, unless messages are kept in one of their own already.
        keptBefore = messagesKept;
        keptLanguageBefore = messageLanguage;
        if (!messagesKept) {
            messagesKept = true;
            messageLanguage = before;
        }
        if (language != before && (language == Language::English || theOtherTexts().status() == 0))
            useLanguage(language);
        return;
    }
    if (depth == 0 || --depth > 0)
        return;
    if (languageInUse() != before)
        useLanguage(before);
    messagesKept = keptBefore;
    messageLanguage = keptLanguageBefore;
    followMessageLanguage();
}
