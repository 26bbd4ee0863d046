/*
 * Tells callers when a repeating step is due, restarting the wait each time it is.
 */
#include "app/interval.h"

int CheckInterval(DWORD& stored, DWORD interval) {
    const DWORD now = GetTickCount();
    // The comparison is strict: for interval 16, a difference of 16 gives 0 and 17 gives 1.
    if (static_cast<DWORD>(now - stored) > interval) {
        stored = GetTickCount();
        return 1;
    }
    return 0;
}
