// The dialog templates: positions and sizes in dialog units, controls in creation order.
#include "resources/restables.h"
#include "resources/version.h"

namespace {
using K = ControlKind;
}  // namespace

// An entry runs number, caption, font, font size, x, y, width, height, then its controls; a
// control runs id, kind, text, x, y, width, height. The numbers are literals that must be kept
// equal to ResId and CtlId by hand: 900 is ResId::DialogMortgage and 910 is CtlId::Calculate, and
// the compiler does not check the match.
const std::vector<DialogTemplate>& programDialogs()
{
    // Id -1 may repeat because no code addresses those labels; a control that code must reach
    // needs an id of its own within its dialog. In the mortgage form the captions of the six
    // fields at x 88 all end at x 84, as 28 + 56 for the interest, which leaves a gap of 4 units.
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
             {-1, K::LeftText, programMakerCompany, 7, 56, 128, 8},
             {-1, K::LeftText, "Tel.: not published", 54, 68, 120, 8},
             {-1, K::LeftText, "E-mail: not published", 37, 80, 140, 8},
             {1, K::DefaultPushButton, "OK", 84, 95, 28, 12},
         }},
    };
    // A reference, since installProgramResources keeps the address of this one vector.
    return table;
}
