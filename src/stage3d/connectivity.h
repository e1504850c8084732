#pragma once

#include "core/memory.h"

#include <zorel/geometry/segment_set.h>
#include <zorel/state/shape_engine.h>

#include <algorithm>
#include <array>
#include <optional>

// Reading the strips of a segment set. Its list and its arrays come from a host unchecked, so they are checked here.
namespace zorel {

// One segment or one face of a strip.
template <std::size_t corners> struct Link {
    std::array<int, corners> vertices; // all within the set's points
    int index;                         // into the arrays of the segments or faces, which may be too short for it
    bool continues;                    // it is joined to the link that was read before it
};

using Segment = Link<2>;
using Face = Link<3>;

// A natural list is never read: it may have been built for the other kind of strip, and a clone drops it.
inline bool is_natural(ZO_Vertex_Set_Data const& set)
{
    return set.natural || !set.connectivity;
}

// No strip of the set has more points than this.
inline int strip_capacity(ZO_Vertex_Set_Data const& set)
{
    return is_natural(set) ? set.point_count : set.connectivity_length / 2 + 1;
}

// An entry of a list is an index, or its complement where it also marks an end.
inline int index_in(int entry)
{
    return entry < 0 ? ~entry : entry;
}

// Gives the links in their order, leaving out any that names a vertex which the set does not have.
template <std::size_t corners> class Link_Reader {
public:
    explicit Link_Reader(ZO_Vertex_Set_Data const& set)
        : list_(is_natural(set) ? nullptr : set.connectivity), length_(set.connectivity_length),
          point_count_(set.point_count)
    {}

    // One strip through all of these points.
    explicit Link_Reader(int point_count) : list_(nullptr), length_(0), point_count_(point_count) {}

    // Null after the last.
    Link<corners> const* next() { return list_ ? next_listed() : next_natural(); }

private:
    static constexpr int leading = corners - 1;

    Link<corners> const* next_natural()
    {
        if (position_ + leading >= point_count_)
            return nullptr;
        for (std::size_t k = 0; k < corners; ++k)
            link_.vertices[k] = position_ + int(k);
        link_.index = position_;
        link_.continues = position_++ > 0;
        return &link_;
    }

    Link<corners> const* next_listed()
    {
        for (link_.continues = in_strip_; length_ - position_ >= (in_strip_ ? 2 : leading + 2);
             link_.continues = false) {
            for (std::size_t k = 0; k < leading; ++k)
                link_.vertices[k] = in_strip_ ? link_.vertices[k + 1] : index_in(list_[position_++]);
            int const vertex = list_[position_++];
            int const index = list_[position_++];
            link_.vertices.back() = index_in(vertex);
            link_.index = index_in(index);
            in_strip_ = vertex >= 0;
            if (vertex < 0 && index < 0)
                position_ = length_;
            if (std::ranges::max(link_.vertices) < point_count_)
                return &link_;
        }
        return nullptr;
    }

    int const* list_;
    int length_;
    int point_count_;
    int position_ = 0;
    bool in_strip_ = false;
    Link<corners> link_{};
};

// Calls visit(face) for each face, in a loop of its own for the natural list: there the compiler can see which vertices
// are meant.
template <class Visit> void for_each_face(ZO_Vertex_Set_Data const& set, Visit visit)
{
    if (is_natural(set))
        for (int i = 0, count = set.point_count - 2; i < count; ++i)
            visit(Face{{i, i + 1, i + 2}, i, i > 0});
    else
        for (Link_Reader<3> faces(set); Face const* const face = faces.next();)
            visit(*face);
}

// An array of a strip, with what it is indexed by. It is false when the strip has none.
template <class T> class Strip_Array {
public:
    Strip_Array() = default;
    static Strip_Array per_vertex(T const* values) { return {values, Vertex, 0}; }
    static Strip_Array per_link(T const* values, int count) { return {values, Link_Index, count}; }
    // As per_link, but a single value serves every link.
    static Strip_Array per_link_or_single(T const* values, int count)
    {
        return {values, count == 1 ? Whole : Link_Index, count};
    }

    explicit operator bool() const { return values_ != nullptr; }
    T const* data() const { return values_; }
    bool is_per_link() const { return values_ && scope_ != Vertex; }
    bool is_single() const { return values_ && scope_ == Whole; }

    // False only for an array that is too short for the link of this index.
    bool reaches(int index) const { return !values_ || scope_ != Link_Index || index < count_; }

    // The value at a corner of a link that the array reaches; null when there is no array.
    template <std::size_t corners> T const* at(Link<corners> const& link, std::size_t corner) const
    {
        return values_ ? values_ + (scope_ == Vertex  ? link.vertices[corner]
                                    : scope_ == Whole ? 0
                                                      : link.index)
                       : nullptr;
    }

private:
    enum Scope { Vertex, Link_Index, Whole };
    Strip_Array(T const* values, Scope scope, int count) : values_(values), scope_(scope), count_(count) {}

    T const* values_ = nullptr;
    Scope scope_ = Vertex;
    int count_ = 0;
};

inline ZO_Shape_Color coloring_of(Strip_Array<ZO_RGB32> const& colors)
{
    if (!colors)
        return ZO_Shape_Color::None;
    if (colors.is_single())
        return ZO_Shape_Color::Single;
    return colors.is_per_link() ? ZO_Shape_Color::Per_Item : ZO_Shape_Color::Per_Vertex;
}

// The values of one array along a run of links, side by side as the next stage wants them. False without memory.
template <class T> class Run_Buffer {
public:
    Run_Buffer(Strip_Array<T> source, int capacity) : source_(source), values_(source ? capacity : 0) {}

    explicit operator bool() const { return bool(values_); }
    // Null when the strip has no such array.
    T* data() { return source_ ? values_.data() : nullptr; }

    template <std::size_t corners> void take(int position, Link<corners> const& link, std::size_t corner)
    {
        if (source_)
            values_[position] = *source_.at(link, corner);
    }

private:
    Strip_Array<T> source_;
    Scratch<T> values_;
};

// A strip's colours in one form: those of its vertices, or else those of its links. A form that is missing is built on
// the primitive, to be there the next time; that may give the handle a body of its own. Nothing comes back when
// memory has run out.
inline std::optional<Strip_Array<ZO_RGB32>> packed_colors(ZO_Segment_Set& strip)
{
    strip.validate_vertex_rgb32();
    if (strip->vertex_rgb32)
        return Strip_Array<ZO_RGB32>::per_vertex(strip->vertex_rgb32);
    strip.validate_segment_rgb32();
    if (strip->vertex_rgb || (strip->segment_rgb && !strip->segment_rgb32))
        return std::nullopt;
    return Strip_Array<ZO_RGB32>::per_link_or_single(strip->segment_rgb32, strip->segment_color_count);
}

inline std::optional<Strip_Array<ZO_RGB>> float_colors(ZO_Segment_Set& strip)
{
    strip.validate_vertex_rgb();
    if (strip->vertex_rgb)
        return Strip_Array<ZO_RGB>::per_vertex(strip->vertex_rgb);
    strip.validate_segment_rgb();
    if (strip->vertex_rgb32 || (strip->segment_rgb32 && !strip->segment_rgb))
        return std::nullopt;
    return Strip_Array<ZO_RGB>::per_link_or_single(strip->segment_rgb, strip->segment_color_count);
}

} // namespace zorel
