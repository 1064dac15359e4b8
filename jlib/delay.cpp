/*
 * Blocks only the calling thread, for at least the given time.
 */
#include "jlib/delay.h"

#include <chrono>
#include <thread>

void delay(unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
