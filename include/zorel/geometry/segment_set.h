#pragma once

#include <zorel/geometry/vertex_set.h>

// A vertex set whose segments, or faces, have attributes too. The numbers in the paired list select them.
class ZOREL_API ZO_Segment_Set_Data : public ZO_Vertex_Set_Data {
public:
    ~ZO_Segment_Set_Data() override;
    ZO_Counted* copy() const override;

    // Null where the attribute is absent.
    ZO_RGB* segment_rgb = nullptr;
    ZO_RGB32* segment_rgb32 = nullptr;
    ZO_Vector* segment_normals = nullptr;
    // A single colour serves every segment.
    int segment_color_count = 0;
    int segment_normal_count = 0;
    int segment_rgb_owned_count = 0;
    int segment_rgb32_owned_count = 0;
    int segment_normals_owned_count = 0;

protected:
    friend class ZO_Segment_Set;

    using ZO_Vertex_Set_Data::ZO_Vertex_Set_Data;

    void set_segment_colors(int count, ZO_RGB const* colors, bool copy);
    void set_segment_colors(int count, ZO_RGB32 const* colors, bool copy);
    void set_segment_normals(int count, ZO_Vector const* normals, bool copy);
    void validate_segment_rgb();
    void validate_segment_rgb32();

    bool copy_arrays(ZO_Segment_Set_Data const& source);
};

class ZOREL_API ZO_Segment_Set : public ZO_Vertex_Set_Of<ZO_Segment_Set_Data> {
public:
    using ZO_Vertex_Set_Of::ZO_Vertex_Set_Of;

    // Each replaces an array, with copy on write, and deletes the cached data. A null array gives an owned one of
    // `count` entries for the caller to fill, or with a count of 0 removes the attribute. Setting one form of the
    // colours drops the other, unless that is borrowed and has at least `count` entries.
    void set_segment_colors(int count, ZO_RGB const* colors, bool copy);
    void set_segment_colors(int count, ZO_RGB32 const* colors, bool copy);
    void set_segment_normals(int count, ZO_Vector const* normals, bool copy);

    // As validate_vertex_rgb and validate_vertex_rgb32, for the segments' colours.
    void validate_segment_rgb();
    void validate_segment_rgb32();
};

using ZO_Linestrip = ZO_Segment_Set;
using ZO_Tristrip = ZO_Segment_Set;
