// The program's version number: 102, shown as 1.02 in the About box and the start-up picture.
#pragma once

#include <cstdint>

inline constexpr int16_t programVersion = 102;
