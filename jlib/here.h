// Source position of a caller, as the error routines want it: module, line, build date.
#pragma once

#define HERE(module) module, __LINE__, __DATE__
