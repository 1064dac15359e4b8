#include "jlib/guard.h"

#include <exception>
#include <new>

#include "jlib/aborting.h"
#include "jlib/flawtag.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "platform/progexit.h"
#include "resources/textids.h"

Outcome guardCommand(const std::function<void()>& command, const char* module, int line, const char* buildDate,
                          unsigned style)
{
    try {
        command();
        return {};
    } catch (const FlawTag& tag) {
        tag.show(theTexts(), style);
        return Outcome{static_cast<uint16_t>(tag.code), tag.detail, 0, kFlawExitCode};
    } catch (const ProgramExit&) {
        throw;
    } catch (const std::bad_alloc& e) {
        showError(theTexts(), TextId::NotEnoughMemory, TextId::ErrorCaption, style, "%s %d", e.what(), 0);
        return Outcome{TextId::NotEnoughMemory, e.what()};
    } catch (const std::exception& e) {
        showError(theTexts(), TextId::SystemException, TextId::ErrorCaption, style, "%s", e.what());
        return Outcome{TextId::SystemException, e.what()};
    } catch (...) {
        internalError(TextId::SystemException, module, line, buildDate);
    }
}
