// The program's visible waits: the start-up picture's hold (2000 ms) and the pause after each
// line of the house picture (30 ms). Both sleep; neither keeps a core busy.
//
// Tests and measurements shorten them through the environment:
//   VRNW_SPLASH_MS  hold of the start-up picture in milliseconds
//   VRNW_PAUSE_MS   pause per house line in milliseconds
// Unset (or not a number), the program's own values apply.
#pragma once

unsigned splashHoldMs();
unsigned linePauseMs();
