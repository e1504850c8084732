// The library's static objects. Standing in one file, they are built at load in the order written here and destroyed
// at unload in the reverse order.

#include <zorel/core/global.h>

#include "core/error_log.h"
#include "core/heap/heap.h"

Zorel_Global ZOREL;
ZO_Error_Log zorel::error_log;
std::mutex zorel::heap::region_lock;
ZorelHeap zorel::heap::default_heap;
