// Reads a .shapes file: a list of contour sets with their known areas.
//
//     shape NAME CONTOURS AREA
//     COUNT x y x y ...          (one line for each contour)
#pragma once

#include <zorel/geometry/contour_set.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

struct Shape {
    std::string name;
    double area = 0; // under the Parity rule
    std::vector<int> counts;
    std::vector<ZO_Point> points;

    // A set of float or double points that owns its arrays.
    template <class Real = float> ZO_Contour_Set contour_set() const
    {
        std::vector<ZO_Point_Of<Real>> const converted(points.begin(), points.end());
        return {int(counts.size()), counts.data(), converted.data(), true};
    }
};

// Throws std::runtime_error when the file is missing or malformed.
inline std::vector<Shape> read_shapes(std::filesystem::path const& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());

    std::vector<Shape> shapes;
    for (std::string keyword; file >> keyword;) {
        Shape& shape = shapes.emplace_back();
        int contours = 0;
        file >> shape.name >> contours >> shape.area;
        for (int count = 0; contours > 0 && file >> count; --contours) {
            shape.counts.push_back(count);
            for (float x = 0, y = 0; count > 0 && file >> x >> y; --count)
                shape.points.emplace_back(x, y, 0.0f);
        }
        if (!file || keyword != "shape")
            throw std::runtime_error("shape " + std::to_string(shapes.size()) + " of " + path.string() +
                                     " is malformed");
    }
    return shapes;
}
