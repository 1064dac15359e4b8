// Sends the requests the program has made of the window system (a new window icon, say) at
// once, instead of leaving them in the connection's buffer until the next event arrives.
#pragma once

void flushWindowSystem();
