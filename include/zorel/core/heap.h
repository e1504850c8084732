// A fast allocator for blocks of 1 to 128 bytes.
//
// A heap is not locked. It serves one thread at a time, and that thread releases its blocks; this goes for the
// default heap too. Different threads may use different heaps at once.
#pragma once

#include <zorel/core/export.h>

class ZorelHeap;

// Null when memory has run out.
ZOREL_API ZorelHeap* ZR_Create_ZorelHeap();
// Frees the heap and every small block that is still in it. Accepts null.
ZOREL_API void ZR_Destroy_ZorelHeap(ZorelHeap* heap);

// A block from `heap`, or from the default heap if that is null; null when memory has run out. All heaps together
// hold at most 1 GB. The block is aligned to 4 bytes, and to 8 or 16 when the size is a multiple of that.
// Size 0 and sizes above 128 come from malloc, and belong to no heap.
ZOREL_API void* ZR_AllocateMemory(unsigned size, ZorelHeap* heap);
// Releases a block from any heap, or from malloc. Accepts null.
ZOREL_API void ZR_ReleaseMemory(void* block);

// While freeing is disabled, releases of the heap's small blocks are ignored, which saves time when the heap is
// about to be destroyed. Null means the default heap.
ZOREL_API void ZR_Disable_ZorelHeap_Freeing(ZorelHeap* heap);
ZOREL_API void ZR_Enable_ZorelHeap_Freeing(ZorelHeap* heap);
