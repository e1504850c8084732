#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorel::platform {

// The contents of the first note of this owner and type in the image of a 64-bit ELF shared library. Empty when there
// is none, and when the image is anything else, is damaged or has been cut short.
//
// The image may be any bytes at any alignment. Nothing outside it is read, and the time is linear in its size.
std::span<std::byte const> find_elf_note(std::span<std::byte const> image, std::string_view owner, std::uint32_t type);

} // namespace zorel::platform
