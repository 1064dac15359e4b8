#include "jlib/guard.h"

#include <exception>
#include <new>

#include "jlib/aborting.h"
#include "jlib/flawtag.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "platform/progexit.h"
#include "resources/textids.h"

GuardOutcome guardCommand(const std::function<void()>& command, const char* module, int line, const char* buildDate,
                          unsigned style)
{
    try {
        command();
        return GuardOutcome::Done;
    } catch (const FlawTag& tag) {
        tag.show(theTexts(), style);
        return GuardOutcome::Flaw;
    } catch (const ProgramExit&) {
        throw;
    } catch (const std::bad_alloc& e) {
        showError(theTexts(), TextId::NotEnoughMemory, TextId::ErrorCaption, style, "%s %d", e.what(), 0);
        return GuardOutcome::OutOfMemory;
    } catch (const std::exception& e) {
        showError(theTexts(), TextId::SystemException, TextId::ErrorCaption, style, "%s", e.what());
        return GuardOutcome::Exception;
    } catch (...) {
        internalError(TextId::SystemException, module, line, buildDate);
    }
}
