// Times Zorel through its public interface, drawing on the example memory driver.
#include "drawing.h"
#include "geometry.h"

#include <zorel/zorel.h>

namespace {

Measurement heap()
{
    // The malloc peer lists its measurement under the same name, heap, so the two results can be
    // set side by side.
    return measure_heap([](unsigned size) { return ZR_AllocateMemory(size, nullptr); },
                        [](void* block) { ZR_ReleaseMemory(block); });
}

} // namespace

int main(int argc, char** argv)
{
    using namespace scenes;
    using Operation = ZO_Contour_Operation;
    // The lambdas build their polygons and rings when a workload is called, not when this table is
    // made, and a shape is complete before triangulate or combine is entered. Some entries differ
    // in one thing only: mesh_lit_4_threads keeps the camera of mesh_lit, and the two combs differ
    // in their axis. In mesh_clipped the camera is 1.2 away from a torus of outer radius 1.4, so
    // the near plane cuts it.
    std::vector<Workload> const workloads = {
        {"mesh_lit", [] { return draw_mesh(whole_mesh_camera); }},
        {"mesh_lit_4_threads", [] { return draw_mesh_on_threads(whole_mesh_camera, 4); }},
        {"mesh_clipped", [] { return draw_mesh(clipping_camera); }},
        {"fill_flat", fill_flat},
        {"fill_gouraud", fill_gouraud},
        {"fill_textured", fill_textured},
        {"wire", draw_wire},
        {"small_calls", draw_small_strips},
        {"wide_lines", draw_wide_lines},
        {"polygons", draw_stars},
        {"triangulate_10k", [] { return triangulate(holed_polygon(10'000)); }},
        {"triangulate_100k", [] { return triangulate(holed_polygon(100'000)); }},
        {"triangulate_1M", [] { return triangulate(holed_polygon(1'000'000)); }},
        {"triangulate_comb_x", [] { return triangulate(comb(Axis::X)); }},
        {"triangulate_comb_y", [] { return triangulate(comb(Axis::Y)); }},
        {"union_1k", [] { return combine(Operation::Unite, crossing_rings(1000, Waves::Needles)); }},
        {"union_10k", [] { return combine(Operation::Unite, crossing_rings(10'000, Waves::Needles)); }},
        {"intersection_10k", [] { return combine(Operation::Intersect, crossing_rings(10'000, Waves::Needles)); }},
        {"union_100k_gentle", [] { return combine(Operation::Unite, crossing_rings(100'000, Waves::Gentle)); }},
        {"heap", heap},
    };
    return run_workloads("zorel", workloads, argc, argv);
}
