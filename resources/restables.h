// The program's own resource tables: menus, status-bar hints, dialog templates and pixel art.
// The window toolkit (platform/qt/resdata.h) defines their types and finds entries by number
// once the program has installed them with installProgramResources.
#pragma once

#include <vector>

#include "platform/qt/resdata.h"

const std::vector<MenuResource>& programMenus();
const std::vector<HintEntry>& programHints();
const std::vector<DialogTemplate>& programDialogs();
const std::vector<PixelArt>& programPixelArt();

// Hands every table above to the toolkit (the application and the tests call it at start).
void installProgramResources();
