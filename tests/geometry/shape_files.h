#pragma once

#include "../../examples/shapes_file.h"

#include <cstdlib>

// The repository's own file of real shapes, and those in the folder that ZOREL_SHAPES names.
inline std::vector<std::filesystem::path> shape_files()
{
    std::vector<std::filesystem::path> files{ZOREL_SOURCE_DIR "/examples/data/countries-coarse.shapes"};
    if (char const* const folder = std::getenv("ZOREL_SHAPES"))
        for (std::filesystem::path const& path : std::filesystem::directory_iterator(folder))
            if (path.extension() == ".shapes")
                files.push_back(path);
    return files;
}
