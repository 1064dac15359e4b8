/*
 * Holds the program-wide host pointer and form count.
 */
#include "windows/windowhost.h"

namespace {
WindowHost* installedHost = nullptr;
int16_t mortgageDialogCount = 0;
}  // namespace

WindowHost* windowHost() { return installedHost; }
// Only the pointer is replaced; the previous host is not deleted.
void setWindowHost(WindowHost* host) { installedHost = host; }
int16_t& openMortgageDialogs() { return mortgageDialogCount; }
