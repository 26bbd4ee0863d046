#pragma once

#include "platform/win32.h"

// 1 when more than interval ms have passed since stored (unsigned 32-bit
// difference, so it survives the tick count's wrap); stored then takes a fresh
// reading, so a late step does not make the next one early.
int CheckInterval(DWORD& stored, DWORD interval);
