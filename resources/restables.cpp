#include "resources/restables.h"

void installProgramResources()
{
    static const ResourceSet set{&programMenus(), &programHints(), &programDialogs(), &programPixelArt()};
    installResources(&set);
}
