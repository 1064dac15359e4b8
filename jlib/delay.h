// Waits the given number of milliseconds without keeping a core busy.
#pragma once

void delay(unsigned milliseconds);
