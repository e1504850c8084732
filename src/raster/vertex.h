#pragma once

#include "core/memory.h"
#include "core/points.h"
#include "core/rounding.h"
#include "raster/families.h"

#include <array>
#include <span>

// Primitives travel as parallel arrays, but they are cut vertex by vertex. These types take them there and back.
namespace zorel {

// A point with all that may travel with it. What its primitive does not carry is zero.
template <class Real> struct Vertex {
    ZO_Point_Of<Real> point;
    ZO_RGB32 color;
    ZO_Parameter parameter;
    float w;
    ZO_Vector normal;
};

// Which members of its vertices a primitive carries.
struct Carried {
    bool colors = false;
    bool one_color = false; // the same at every vertex
    bool parameters = false;
    bool normals = false;
};

// A vertex as it lies in its primitive's arrays.
template <class Real> struct Corner {
    Vertex<Real> vertex() const
    {
        return {point, color ? *color : ZO_RGB32{}, parameter ? *parameter : ZO_Parameter{}, w,
                normal ? *normal : ZO_Vector{}};
    }

    ZO_Point_Of<Real> point;
    ZO_RGB32 const* color = nullptr;
    ZO_Parameter const* parameter = nullptr;
    float w = 0;
    ZO_Vector const* normal = nullptr;
};

template <class Real> struct Triangle {
    // The first corner decides what is carried. Unless the other two have colours as well, its colour serves all.
    Triangle(Corner<Real> const& a, Corner<Real> const& b, Corner<Real> const& c)
        : vertices{a.vertex(), b.vertex(), c.vertex()}, carried{a.color != nullptr, a.color && !(b.color && c.color),
                                                                a.parameter != nullptr, a.normal != nullptr}
    {
        if (carried.one_color)
            vertices[1].color = vertices[2].color = vertices[0].color;
    }
    Triangle(std::array<Vertex<Real>, 3> const& vertices, Carried carried) : vertices(vertices), carried(carried) {}

    // The first triangle of a strip.
    template <class Point> static Triangle first_of(Point const* points, Attributes const& attributes)
    {
        auto const corner = [&](int i) {
            Attributes const own = attributes.from(i);
            return Corner<Real>{point_as<Real>(points[i]), i == 0 || own.has_vertex_colors() ? own.colors : nullptr,
                                own.parameters, own.w ? *own.w : 0, own.normals};
        };
        return {corner(0), corner(1), corner(2)};
    }

    bool is_finite() const
    {
        return zorel::is_finite(vertices[0].point) && zorel::is_finite(vertices[1].point) &&
               zorel::is_finite(vertices[2].point);
    }

    std::array<Vertex<Real>, 3> vertices;
    Carried carried;
};

// A colour made channel by channel from those of other colours.
template <class Rule, class... Colors> ZO_RGB32 per_channel(Rule rule, Colors... colors)
{
    return {std::uint8_t(rule(colors.red...)), std::uint8_t(rule(colors.green...)), std::uint8_t(rule(colors.blue...)),
            std::uint8_t(rule(colors.alpha...))};
}

// The colour at the fraction t of the way from a to b, each channel truncated.
template <class Real> ZO_RGB32 blend(ZO_RGB32 a, ZO_RGB32 b, Real t)
{
    return per_channel([t](int from, int to) { return truncate(Real(from) + t * Real(to - from)); }, a, b);
}

// Likewise, but it is the change that is truncated, so a channel stays nearer to a.
template <class Real> ZO_RGB32 step_towards(ZO_RGB32 a, ZO_RGB32 b, Real t)
{
    return per_channel([t](int from, int to) { return unsigned(from) + unsigned(truncate(t * Real(to - from))); }, a,
                       b);
}

inline ZO_Parameter blend(ZO_Parameter const& a, ZO_Parameter const& b, float t)
{
    return a + ZO_Parameter(b.u - a.u, b.v - a.v, b.w - a.w) * t;
}

// The result has length 1.
inline ZO_Vector blend_normals(ZO_Vector const& a, ZO_Vector const& b, float t)
{
    ZO_Vector normal = a + (b - a) * t;
    normal.normalize();
    return normal;
}

inline bool has_perspective_parameters(ZO_Rendition const& rendition)
{
    return rendition.interpolation_flags() & Perspective_Parameters;
}

// How far along a segment in the scene lies the point that is the fraction t along it on the screen.
inline float scene_fraction(float t, float w_start, float w_end)
{
    float const ratio = w_end / w_start;
    return t / (ratio + t * (1 - ratio));
}

// The vertex at the fraction t of the way from a to b on the screen.
template <class Real>
Vertex<Real> blend(Vertex<Real> const& a, Vertex<Real> const& b, Real t, Carried carried, bool perspective)
{
    Vertex<Real> between = a;
    between.point = a.point + (b.point - a.point) * t;
    if (carried.colors)
        between.color = blend(a.color, b.color, t);
    if (carried.parameters) {
        float const along = perspective ? scene_fraction(float(t), a.w, b.w) : float(t);
        between.parameter = blend(a.parameter, b.parameter, along);
        between.w = a.w + along * (b.w - a.w);
    }
    if (carried.normals)
        between.normal = blend_normals(a.normal, b.normal, float(t));
    return between;
}

// The corner of a convex polygon that is point k of its strip: 0, 1, n - 1, 2, n - 2 and so on.
constexpr int strip_order(int k, int corners)
{
    return k % 2 ? (k + 1) / 2 : k == 0 ? 0 : corners - k / 2;
}

// A convex polygon as the arrays of one triangle strip. False when memory has run out.
template <class Point> class Convex_Strip {
public:
    template <class Real>
    Convex_Strip(std::span<Vertex<Real> const> polygon, Carried carried)
        : count_(int(polygon.size())), carried_(carried)
    {
        for (int k = 0; *this && k < count_; ++k) {
            Vertex<Real> const& vertex = polygon[std::size_t(strip_order(k, count_))];
            if constexpr (std::same_as<Point, ZO_DCI_Point>)
                points_[k] = rounded(vertex.point);
            else
                points_[k] = vertex.point;
            colors_[k] = vertex.color;
            parameters_[k] = vertex.parameter;
            w_[k] = vertex.w;
            normals_[k] = vertex.normal;
        }
    }

    explicit operator bool() const { return points_ && colors_ && parameters_ && w_ && normals_; }
    int count() const { return count_; }
    Point const* points() const { return points_.data(); }

    // The w go with texture parameters, and only when asked for.
    Attributes attributes(bool with_w) const
    {
        return {.colors = carried_.colors ? colors_.data() : nullptr,
                .coloring = carried_.one_color ? ZO_Shape_Color::Single : ZO_Shape_Color::Per_Vertex,
                .parameters = carried_.parameters ? parameters_.data() : nullptr,
                .w = carried_.parameters && with_w ? w_.data() : nullptr,
                .normals = carried_.normals ? normals_.data() : nullptr};
    }

private:
    int count_;
    Carried carried_;
    Scratch<Point> points_{count_};
    Scratch<ZO_RGB32> colors_{count_};
    Scratch<ZO_Parameter> parameters_{count_};
    Scratch<float> w_{count_};
    Scratch<ZO_Vector> normals_{count_};
};

} // namespace zorel
