// Every heap allocation of this test program is counted: operator new in
// all its forms, and malloc, calloc, realloc and the aligned allocations
// where no sanitizer owns them.
#pragma once

namespace allocations {

// Allocations so far, on every thread.
long Count();

}  // namespace allocations
