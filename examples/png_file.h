#pragma once

#include <zorel/state/image.h>

#include <filesystem>

// Writes an RGB32 image of full bytes in the default packing, without its alpha. False for any other image, and when
// the file cannot be written.
[[nodiscard]] bool write_png(std::filesystem::path const& path, ZO_Shared_Image const& image);
