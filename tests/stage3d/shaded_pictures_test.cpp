// Whole pictures, against rays cast from the default camera.
#include "shading/image_texture.h"
#include "shading/lights.h"
#include "support/canvas.h"

#include <numbers>
#include <optional>

namespace {

constexpr int size = 401;
constexpr ZO_Point_D eye{0, 0, -5};

// The field reaches from -1 to 1 in the plane z = 0.
ZO_Vector_D ray_through(double x, double y)
{
    // half is 200, so x = 0 gives -1, x = 200 gives 0 and x = 400 gives 1. The vector is not a
    // unit one: it ends in the plane z = 0, so eye + ray is the point there.
    constexpr double half = (size - 1) / 2.0;
    return {x / half - 1, y / half - 1, -eye.z};
}

ZO_Tristrip strip_of(std::vector<ZO_Point_D> const& points, bool in_double)
{
    // The strip is used after this vector is gone, so it must hold points of its own.
    std::vector<ZO_Point> const narrow(points.begin(), points.end());
    return in_double ? ZO_Tristrip(int(points.size()), points.data(), true)
                     : ZO_Tristrip(int(points.size()), narrow.data(), true);
}

constexpr double radius = 0.9;

// It is modelled as an ellipsoid that the matrix stretches back, so its normals have to be transformed as normals.
void draw_sphere(Canvas& canvas, bool in_double)
{
    // Steps of pi / 64 keep the facets within about 0.0005 of the true sphere, a tenth of a pixel,
    // so what is compared is the shading and not the shape.
    constexpr int rows = 64;
    constexpr double step = std::numbers::pi / rows;
    ZO_Matrix stretch;
    stretch.scale(2, 1, 1);
    canvas.rendition.set_modelling_matrix(stretch);
    for (int row = 0; row < rows; ++row) {
        std::vector<ZO_Point_D> points;
        std::vector<ZO_Vector> normals;
        for (int column = 0; column <= 2 * rows; ++column)
            for (double const down : {row * step, (row + 1) * step}) {
                ZO_Vector_D const out(std::sin(down) * std::cos(column * step), std::cos(down),
                                      std::sin(down) * std::sin(column * step));
                // A direction of (0.6, 0.8, 0) gives x = 0.27 here, which the matrix doubles to
                // the wanted 0.54. Its normal is stored as (1.2, 0.8, 0): the inverse transpose
                // halves x and restores the direction, while the matrix itself would give 2.4.
                points.emplace_back(radius * out.x / 2, radius * out.y, radius * out.z);
                normals.emplace_back(ZO_Vector_D(2 * out.x, out.y, out.z));
            }
        ZO_Tristrip band = strip_of(points, in_double);
        band.set_vertex_normals(normals.data(), true);
        canvas.draw(ZO_Slot::draw_3d_tristrip, &band);
    }
}

// Nothing for a ray that misses the sphere, or meets it near the rim.
std::optional<ZO_Vector_D> sphere_normal(ZO_Vector_D ray)
{
    ray.normalize();
    ZO_Vector_D const from_centre = eye - ZO_Point_D(0, 0, 0);
    double const nearest = -ZR_Dot_Product(from_centre, ray);
    // This is negative for a miss. The bracket is the squared distance of the ray from the centre,
    // which needs the unit ray from above. The limit of a quarter lets the ray pass at most
    // sqrt(3/4) * 0.9, about 0.78, from the centre, and keeps the square root below real.
    double const half_chord_squared = radius * radius - (eye.z * eye.z - nearest * nearest);
    if (half_chord_squared < radius * radius / 4)
        return std::nullopt;
    // The lesser root is the side that the eye sees. For the middle ray nearest is 5, so it hits
    // at 4.1 and the normal is (0, 0, -1).
    return (from_centre + ray * (nearest - std::sqrt(half_chord_squared))) * (1 / radius);
}

TEST(Lit_Sphere, MatchesTheLightingFormulaOnTheTrueSphere)
{
    ZO_Vector_D const to_light(-0.48, 0.6, -0.64);
    ZO_Light_Set lights(ambient_light({0.2f, 0.2f, 0.2f}));
    lights.add(distant_light({0.4f, 0.4f, 0.4f}, ZO_Vector(to_light)));
    auto const level = [&](int surface, ZO_Vector_D const& normal) {
        double const incidence = std::max(ZR_Dot_Product(normal, to_light), 0.0);
        double const towards_eye = -(normal * (2 * incidence) - to_light).z;
        // The highlight does not depend on the surface, so even the blue channel, at 0, has
        // something to compare. Red reaches at most 255 * 0.6 + 102 = 255, so no clamp is needed.
        return surface * (0.2 + 0.4 * incidence) + 255 * 0.4 * std::pow(std::max(towards_eye, 0.0), 5);
    };

    for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Phong, ZO_Shading_Mode::Gouraud})
        for (bool const in_double : {false, true}) {
            Canvas canvas(size, size, 24);
            canvas.rendition.set_light_set(lights);
            canvas.rendition.set_shading_mode(mode);
            canvas.rendition.set_color({255, 100, 0});
            draw_sphere(canvas, in_double);

            double worst = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (auto const normal = sphere_normal(ray_through(x, y))) {
                        ZO_RGB32 const color = canvas.at(x, y).color;
                        worst = std::max({worst, std::abs(color.red - level(255, *normal)),
                                          std::abs(color.green - level(100, *normal)),
                                          std::abs(color.blue - level(0, *normal))});
                    }
            // A Gouraud triangle whose corners differ by up to three levels is drawn flat.
            EXPECT_LE(worst, mode == ZO_Shading_Mode::Phong ? 3 : 6) << "mode " << mode << ", double " << in_double;
        }
}

// A chequered rectangle in the plane y = height, with its squares askew.
struct Floor {
    static constexpr double height = -0.8, far = 14;
    static constexpr ZO_RGB32 squares[2][2] = {{red, green}, {blue, white}};

    static ZO_Parameter parameter_at(ZO_Point_D const& point)
    {
        // Adding 20 keeps both values positive for x from -3 to 3 and z from -20 to 14, so that
        // seen_at can cut them to whole squares with int. Below zero that would round the other
        // way.
        return {float(20 + point.x + point.z / 16), float(20 + (point.z - point.x) / 4), 0};
    }

    void draw(Canvas& canvas, bool in_double) const
    {
        std::vector<ZO_Point_D> corners;
        std::vector<ZO_Parameter> parameters;
        for (double const z : {near, far})
            for (double const x : {-half_width, half_width})
                parameters.push_back(parameter_at(corners.emplace_back(x, height, z)));
        ZO_Tristrip strip = strip_of(corners, in_double);
        strip.set_vertex_parameters(parameters.data(), true);

        ZO_Cutting_Plane_Set set;
        for (ZO_Plane_D const& plane : planes)
            set.add(ZO_Cutting_Plane(plane));
        canvas.rendition.set_cutting_planes(set);
        canvas.rendition.set_hard_clip(clip);
        canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
    }

    // The square's colour, or that of an unpainted pixel.
    ZO_RGB32 seen_at(double x, double y) const
    {
        ZO_Vector_D const ray = ray_through(x, y);
        // The eye is at y = 0, so height / ray.y is how many rays it takes to reach the floor. In
        // row 100 ray.y is -0.5, which gives 1.6 and z = 3. Row 200 divides by zero, and the first
        // test below rejects it.
        ZO_Point_D const hit = eye + ray * (height / ray.y);
        auto const cuts = [&](ZO_Plane_D const& p) { return p.a * hit.x + p.b * hit.y + p.c * hit.z + p.d > 0; };
        if (ray.y >= 0 || std::abs(hit.x) > half_width || hit.z < near || hit.z > far ||
            std::ranges::any_of(planes, cuts) || x < clip.x0 || x > clip.x1 || y < clip.y0 || y > clip.y1)
            return Pixel().color;
        ZO_Parameter const parameter = parameter_at(hit);
        // One unit of a parameter spans two squares: u = 20.6 and v = 20.3 give 41 % 2 = 1 and 40
        // % 2 = 0, which is green.
        return squares[int(2 * parameter.v) % 2][int(2 * parameter.u) % 2];
    }

    // Corners and edges are each rounded to whole pixels, so a ray must be that far from any boundary to be trusted.
    std::optional<ZO_RGB32> clearly_seen_at(int x, int y) const
    {
        for (double const dx : {-1.5, 1.5})
            for (double const dy : {-1.0, 1.0})
                if (seen_at(x + dx, y + dy) != seen_at(x, y))
                    return std::nullopt;
        return seen_at(x, y);
    }

    char const* name;
    double half_width, near;
    std::vector<ZO_Plane_D> planes{};
    ZO_Int_Rectangle clip{0, size - 1, 0, size - 1};
};

void expect_as_rays_see_it(Canvas const& canvas, Floor const& floor)
{
    // on_squares rules out an empty success, when the pixels compared are all background or too
    // near a boundary. Rows from 200 up are left out, as their rays do not go down to the floor.
    int on_squares = 0, wrong = 0;
    for (int y = 0; y < size / 2; ++y)
        for (int x = 0; x < size; ++x)
            if (auto const expected = floor.clearly_seen_at(x, y)) {
                on_squares += *expected != Pixel().color;
                wrong += canvas.at(x, y).color != *expected;
            }
    EXPECT_GT(on_squares, 5000);
    EXPECT_EQ(wrong, 0);
}

TEST(Chequered_Floor, ShowsTheSquareThatEachRayHitsHoweverItIsClipped)
{
    // With near = -20 the floor starts behind the eye at z = -5, while -3 lies in front of it but
    // outside the picture.
    Floor const floors[] = {{"whole", 0.9, 0},
                            {"hard clip", 3, -3, {}, {40, 330, 25, 130}},
                            {"w limit", 3, -20},
                            {"cutting planes", 3, -3, {{1, 0, 0.1, -0.9}, {-0.5, 0, -1, 0.2}}}};
    for (Floor const& floor : floors)
        for (int const texels : {2, 6}) // read directly, and through the material
            for (auto const& [in_double, depth_bits] : {std::pair(false, 24), {true, 24}, {false, 0}}) {
                SCOPED_TRACE(testing::Message() << floor.name << ", " << texels << " texels, double " << in_double
                                                << ", depth " << depth_bits);
                Canvas canvas(size, size, depth_bits);
                canvas.rendition.set_interpolation_flags(Perspective_Parameters);
                canvas.rendition.set_materials(textured_material(image_of(texels, texels, [&](int column, int row) {
                    return Floor::squares[2 * row / texels][2 * column / texels];
                })));
                floor.draw(canvas, in_double);
                expect_as_rays_see_it(canvas, floor);
            }
}

} // namespace
