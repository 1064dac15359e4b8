// The program's resources as data, keyed by their numbers: the menus, the string table of
// command hints, the dialog templates (positions in dialog units), and the pixel art of the
// tool bar bitmaps, the program icon and the context-help cursor.
#pragma once

#include <cstdint>
#include <vector>

// One entry of a menu: a command item (text and id), a separator (no text), or a popup
// (text and items). A command item directly on the menu bar is an entry with an id and no
// items.
struct MenuEntry {
    const char* text = nullptr;
    uint16_t id = 0;
    bool grayed = false;
    std::vector<MenuEntry> items;

    bool isSeparator() const { return text == nullptr; }
    bool isPopup() const { return text != nullptr && id == 0; }
};

struct MenuResource {
    uint16_t id;
    std::vector<MenuEntry> bar;
};

// Menus 1 (no mortgage window open) and 5 (mortgage windows open); null for other numbers.
const MenuResource* findMenu(uint16_t id);

// The status-bar hint of a command id, or null when the string table has none.
const char* hintText(uint16_t id);

enum class ControlKind {
    LeftText,
    CenterText,
    RightText,
    Edit,
    DropDownList,
    ListBox,
    PushButton,
    DefaultPushButton,
    GroupBox,
    Icon,
};

struct ControlTemplate {
    int id;  // -1 for controls the program never addresses
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
    uint16_t id;
    const char* caption;
    const char* fontFace;
    int fontPoints;
    int x, y, cx, cy;  // dialog units
    std::vector<ControlTemplate> controls;
};

// Dialog templates by number (900 the mortgage form, 2014 the About box); null for others.
const DialogTemplate* findDialog(uint16_t id);

// Pixel art: rows of characters, each character one pixel of a 16-colour palette
// (see pixelColour); '.' is transparent.
struct PixelArt {
    uint16_t id;
    int width;
    int height;
    int hotX, hotY;  // the hot spot of a cursor; 0 otherwise
    std::vector<const char*> rows;
};

// Tool bar bitmaps (numbered like their commands), icon 11 and cursor 2013.
const PixelArt* findPixelArt(uint16_t id);

// The RGB value of a palette character, or -1 for transparent or unknown characters.
long pixelColour(char c);
