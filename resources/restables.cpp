#include "resources/restables.h"

#include <string>

#include "jlib/textstr.h"
#include "resources/textids.h"

void installProgramResources()
{
    static const ResourceSet set{&programMenus(), &programHints(), &programDialogs(), &programPixelArt(),
                                 [] { return std::string(theTexts().text(TextId::ErrorCaption)); }};
    installResources(&set);
}
