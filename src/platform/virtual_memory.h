// Address space, and the memory behind it. Addresses and sizes are multiples of 4 KB.
#pragma once

#include <cstddef>

namespace zorel::platform {

// Takes exactly this range, without memory behind it. False when any of it is in use already.
bool reserve(void* address, std::size_t bytes);
// Makes reserved addresses readable and writable. False when the system refuses.
bool commit(void* address, std::size_t bytes);
// Gives the memory back and keeps the addresses.
void decommit(void* address, std::size_t bytes);
// Gives a reserved range back, with whatever is committed in it.
void release(void* address, std::size_t bytes);

// A hint that memory from anywhere, of any alignment, is about to be used all over. Fresh memory then comes in huge
// pages if the system has them.
void prefer_huge_pages(void* address, std::size_t bytes);

} // namespace zorel::platform
