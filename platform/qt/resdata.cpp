#include "platform/qt/resdata.h"

namespace {

using K = ControlKind;

MenuEntry item(const char* text, uint16_t id, bool grayed = false) { return MenuEntry{text, id, grayed, {}}; }
MenuEntry separator() { return MenuEntry{}; }
MenuEntry popup(const char* text, std::vector<MenuEntry> items) { return MenuEntry{text, 0, false, std::move(items)}; }

std::vector<MenuEntry> mortgagePopupItems()
{
    return {item("&New", 24366), item("&Cascade", 24361), item("&Tile", 24362), item("Arrange &Icons", 24364),
            item("C&lose All", 24365)};
}

std::vector<MenuEntry> helpPopupItems()
{
    return {item("&Contents", 20260), item("&Using help", 20261), separator(), item("&About...", 20262)};
}

const std::vector<MenuResource>& menus()
{
    static const std::vector<MenuResource> table = {
        {1,
         {popup("&File", {item("&New", 24331), item("&Print Setup...", 24338, true), separator(),
                          item("E&xit\tAlt+F4", 24310)}),
          item("&Client", 101), popup("&Mortgage", mortgagePopupItems()),
          popup("&Parameter", {item("&Margin", 108), item("&Text", 109), item("&Agent", 110),
                               item("&AgentCompany", 111)}),
          popup("&Help", helpPopupItems())}},
        {5,
         {popup("&File", {separator(), item("E&xit\tAlt+F4", 24310)}), popup("&Mortgage", mortgagePopupItems()),
          popup("&Help", helpPopupItems())}},
    };
    return table;
}

struct Hint {
    uint16_t id;
    const char* text;
};

// The texts stand as the program has always shown them.
const Hint hints[] = {
    {101, "Client dailog"},
    {24310, "Quits this program"},
    {24331, "Creates a new client"},
    {24338, "Setup printer characteristics"},
    {24361, "Cascades open windows"},
    {24362, "Tiles open windows"},
    {24364, "Arranges iconic windows along bottom"},
    {24365, "Closes all open windows"},
    {24366, "New mortgage"},
    {20260, "Help table of contents"},
    {20261, "Help on using online Help"},
    {20262, "About the vrnw application"},
    {61440, "Changes the size of the window"},
    {61456, "Moves the window to another position"},
    {61472, "Reduces the window to an icon"},
    {61488, "Enlarges the window to it maximum size"},
    {61504, "Switches to next window"},
    {61536, "Closes the window"},
    {61728, "Restores the window to its previous size"},
    {61744, "Opens task list"},
};

const std::vector<DialogTemplate>& dialogs()
{
    static const std::vector<DialogTemplate> table = {
        {900,
         "Mortgage Information",
         "MS Sans Serif",
         8,
         0,
         0,
         212,
         108,
         {
             {-1, K::RightText, "Compound times / year:", 4, 9, 80, 12},
             {902, K::Edit, "", 88, 8, 12, 12},
             {-1, K::RightText, "Annual Interest:", 28, 26, 56, 12},
             {901, K::Edit, "", 88, 25, 30, 12},
             {-1, K::RightText, "%", 119, 27, 8, 8},
             {-1, K::RightText, "Payment Frequency:", 12, 41, 72, 12},
             {908, K::DropDownList, "", 88, 40, 53, 44},
             {-1, K::RightText, "Period:", 44, 59, 40, 12},
             {903, K::Edit, "", 88, 57, 17, 12},
             {-1, K::RightText, "years", 108, 59, 20, 12},
             {904, K::Edit, "", 132, 57, 12, 12},
             {905, K::LeftText, " ", 149, 60, 43, 12},
             {-1, K::RightText, "Payment Amount:", 20, 76, 64, 12},
             {906, K::Edit, "", 88, 74, 71, 12},
             {-1, K::RightText, "Principal:", 44, 92, 40, 12},
             {907, K::Edit, "", 88, 90, 71, 12},
             {910, K::PushButton, "&Calculate", 167, 4, 40, 14},
             {911, K::DefaultPushButton, "&Report", 167, 21, 40, 14},
             {2, K::PushButton, "&Done", 167, 38, 40, 14},
             {912, K::PushButton, "&Help", 167, 86, 40, 14},
         }},
        {2014,
         "About Varnholt",
         "MS Sans Serif",
         8,
         12,
         17,
         204,
         112,
         {
             {-1, K::Icon, "11", 2, 2, 0, 0},
             {-1, K::CenterText, "Varnholt", 2, 4, 200, 8},
             {2015, K::CenterText, "Version", 2, 14, 200, 8},
             {2016, K::CenterText, "", 2, 27, 200, 17},
             {2018, K::GroupBox, "", 3, 50, 199, 42},
             {2017, K::RightText, "", 136, 55, 66, 8},
             {-1, K::LeftText, "Varnholt Software", 7, 56, 128, 8},
             {-1, K::LeftText, "Tel.: not published", 54, 68, 120, 8},
             {-1, K::LeftText, "E-mail: not published", 37, 80, 140, 8},
             {1, K::DefaultPushButton, "OK", 84, 95, 28, 12},
         }},
    };
    return table;
}

const std::vector<PixelArt>& pixelArt()
{
    static const std::vector<PixelArt> table = {
    {24331, 20, 20, 0, 0,
     {
         "....................",
         "...kkkkkkkkkk.......",
         "...kwwwwwwwwkk......",
         "...kwwwwwwwwkwk.....",
         "...kwwwwwwwwkwwk....",
         "...kwwwwwwwwkkkkk...",
         "...kwwwwwwwwwwwwk...",
         "...kwGGGGGGGGGwwk...",
         "...kwwwwwwwwwwwwk...",
         "...kwGGGGGGGGGwwk...",
         "...kwwwwwwwwwwwwk...",
         "...kwGGGGGGGwwwwk.y.",
         "...kwwwwwwwwwwwwky.y",
         "...kwGGGGGGwwwwwkyyy",
         "...kwwwwwwwwwwwyyyyy",
         "...kwwwwwwwwwwwwkyyy",
         "...kwwwwwwwwwwwwky.y",
         "...kkkkkkkkkkkkkk.y.",
         "....................",
         "....................",
}},
    {101, 20, 20, 0, 0,
     {
         "....................",
         ".......kkkkkk.......",
         "......kyyyyyyk......",
         ".....kyyyyyyyyk.....",
         ".....kyykyykyyk.....",
         ".....kyyyyyyyyk.....",
         ".....kyykkkkyyk.....",
         "......kyyyyyyk......",
         ".......kkkkkk.......",
         ".....kkBBBBBBkk.....",
         "....kBBBBBBBBBBk....",
         "...kBBBBBBBBBBBBk...",
         "...kBBBkBBBBkBBBk...",
         "...kBBBkBBBBkBBBk...",
         "...kBBBkBBBBkBBBk...",
         "...kBBBkBBBBkBBBk...",
         "...kkkkkkkkkkkkkk...",
         "....................",
         "....................",
         "....................",
}},
    {24366, 20, 20, 0, 0,
     {
         "....................",
         ".........rr.........",
         "........rrrr........",
         ".......rrrrrr.......",
         "......rrrrrrrr......",
         ".....rrrrrrrrrr.....",
         "....rrrrrrrrrrrr....",
         "...rrrrrrrrrrrrrr...",
         "....kkkkkkkkkkkk....",
         "....kwwwwwwwwwwk....",
         "....kwbbwwwwbbwk....",
         "....kwbbwwwwbbwk....",
         "....kwwwwwwwwwwk....",
         "....kwwwwkkkwwwk....",
         "....kwwwwkokwwwk....",
         "....kwwwwkokwwwk....",
         "....kwwwwkokwwwk....",
         "....kkkkkkkkkkkk....",
         "..DDDDDDDDDDDDDDDD..",
         "....................",
}},
    {24338, 20, 20, 0, 0,
     {
         "....................",
         "......kkkkkkkk......",
         "......kwwwwwwk......",
         "......kwkkkkwk......",
         "......kwwwwwwk......",
         "......kwkkkwwk......",
         "....kkkkkkkkkkkk....",
         "...kGGGGGGGGGGGGk...",
         "..kGGGGGGGGGGGGGGk..",
         "..kwwwwwwwwwwwwggk..",
         "..kGGGGGGGGGGGGGGk..",
         "..kddddddddddddddk..",
         "..kkkkkkkkkkkkkkkk..",
         "....kwwwwwwwwwwk....",
         "....kwkkkkkkkkwk....",
         "....kwwwwwwwwwwk....",
         "....kkkkkkkkkkkk....",
         "....................",
         "....................",
         "....................",
}},
    {20260, 20, 20, 0, 0,
     {
         "....................",
         "..kkkkkkkkkkkkkk....",
         "..kBBBBBBBBBBBBkk...",
         "..kBBBBwwwwBBBBkwk..",
         "..kBBBwwBBwwBBBkwk..",
         "..kBBBBBBBwwBBBkwk..",
         "..kBBBBBBwwBBBBkwk..",
         "..kBBBBBwwBBBBBkwk..",
         "..kBBBBBwwBBBBBkwk..",
         "..kBBBBBBBBBBBBkwk..",
         "..kBBBBBwwBBBBBkwk..",
         "..kBBBBBwwBBBBBkwk..",
         "..kBBBBBBBBBBBBkwk..",
         "..kBBBBBBBBBBBBkwk..",
         "..kkkkkkkkkkkkkkwk..",
         "...kwwwwwwwwwwwwwk..",
         "....kkkkkkkkkkkkkk..",
         "....................",
         "....................",
         "....................",
}},
    {11, 32, 32, 0, 0,
     {
         "................................",
         "................................",
         "...............rr...............",
         ".............rrrrrr.............",
         "...........rrr....rrr...........",
         ".........rrr........rrr.........",
         ".......rrr............rrr.......",
         ".....rrr................rrr.....",
         "...rrrrrrrrrrrrrrrrrrrrrrrrrr...",
         ".....r....................r.....",
         ".....r..rrrrr......rrrrr..r.....",
         ".....r..r.r.r......r.r.r..r.....",
         ".....r..rrrrr......rrrrr..r.....",
         ".....r..r.r.r......r.r.r..r.....",
         ".....r..rrrrr......rrrrr..r.....",
         ".....r....................r.....",
         ".....r.......rrrrrr.......r.....",
         ".....r.......r....r.......r.....",
         ".....r.......r....r.......r.....",
         ".....r.......r....r.......r.....",
         ".....r.......r....r.......r.....",
         ".....rrrrrrrrrrrrrrrrrrrrrr.....",
         "................................",
         "..bbbbbbbbbb....................",
         "..bwwbwbwbbb..........kk........",
         "..bbbbbbbbbb.........kkkk.......",
         ".....................kk.........",
         "......................kk........",
         ".......................kk.......",
         ".....................kkkk.......",
         "......................kk........",
         "................................",
}},
    {2013, 32, 32, 0, 0,
     {
         "k...............................",
         "kk..............................",
         "kwk.............................",
         "kwwk............................",
         "kwwwk...........................",
         "kwwwwk..........................",
         "kwwwwwk.........................",
         "kwwwwwwk........................",
         "kwwwwwwwk.......................",
         "kwwwwwwwwk.......kkkkk..........",
         "kwwwwwkkkkk.....kwwwwwk.........",
         "kwwkwwk........kwwkkkwwk........",
         "kwk.kwwk.......kwwk.kwwk........",
         "kk..kwwk........kk..kwwk........",
         "k....kwwk..........kwwk.........",
         ".....kwwk.........kwwk..........",
         "......kwwk........kwwk..........",
         "......kwwk........kkkk..........",
         ".......kk.........kwwk..........",
         "..................kwwk..........",
         "..................kkkk..........",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
         "................................",
}},
    };
    return table;
}

}  // namespace

const MenuResource* findMenu(uint16_t id)
{
    for (const MenuResource& m : menus())
        if (m.id == id)
            return &m;
    return nullptr;
}

const char* hintText(uint16_t id)
{
    for (const Hint& h : hints)
        if (h.id == id)
            return h.text;
    return nullptr;
}

const DialogTemplate* findDialog(uint16_t id)
{
    for (const DialogTemplate& d : dialogs())
        if (d.id == id)
            return &d;
    return nullptr;
}

const PixelArt* findPixelArt(uint16_t id)
{
    for (const PixelArt& p : pixelArt())
        if (p.id == id)
            return &p;
    return nullptr;
}

long pixelColour(char c)
{
    switch (c) {
    case 'k': return 0x000000;
    case 'R': return 0x800000;
    case 'D': return 0x008000;
    case 'o': return 0x808000;
    case 'B': return 0x000080;
    case 'p': return 0x800080;
    case 't': return 0x008080;
    case 'G': return 0xC0C0C0;
    case 'd': return 0x808080;
    case 'r': return 0xFF0000;
    case 'g': return 0x00FF00;
    case 'y': return 0xFFFF00;
    case 'b': return 0x0000FF;
    case 'm': return 0xFF00FF;
    case 'c': return 0x00FFFF;
    case 'w': return 0xFFFFFF;
    default: return -1;
    }
}
