#pragma once

#include <zorel/core/color.h>
#include <zorel/geometry/point_set.h>

// Points with attributes, and a connectivity list that says in which order they are drawn. Without a list, all are
// drawn in their own order. Below, ~v is the bitwise complement of v.
//
// The plain list of a marker strip is vertex indices with the last one complemented: {3, 7, ~2}.
//
// The paired list of line or triangle strips opens each strip with 1 or 2 vertices. Pairs follow, of the next vertex
// and the number of the segment or face that it completes. The last vertex of a strip is complemented, and so is the
// last number of the list. The lines 0-1-2 and 3-4-5 are {0, 1, 0, ~2, 1,   3, 4, 2, ~5, ~3}, and the triangles 0-1-2
// and 1-2-3 are {0, 1, 2, 0, ~3, ~1}.
class ZOREL_API ZO_Vertex_Set_Data : public ZO_Point_Set_Data {
public:
    ~ZO_Vertex_Set_Data() override;
    // A natural list is not cloned: it is built again when needed.
    ZO_Counted* copy() const override;

    // Each replaces an array of point_count entries and deletes the cached data. A null array removes the attribute,
    // or with `copy` gives an owned array for the caller to fill. Without memory the attribute is left absent.
    // Setting one form of the colours drops the other if that is owned; a borrowed one stays.
    void set_vertex_colors(ZO_RGB const* colors, bool copy);
    void set_vertex_colors(ZO_RGB32 const* colors, bool copy);
    void set_vertex_normals(ZO_Vector const* normals, bool copy);
    void set_vertex_parameters(ZO_Parameter const* parameters, bool copy);
    void set_vertex_homogeneous(float const* w, bool copy);

    // Replaces the list and deletes the cached data. A count of 0 has the list measured up to its end mark, which is
    // all that `paired` is for; a null list gives an owned one of `count` entries for the caller to fill. Without
    // memory there is no list, and the vertices are drawn in their own order.
    void set_connectivity(int count, int const* list, bool paired, bool copy);
    // Builds the list of one strip through all the vertices: paired, opening with `leading_count` of them, or plain
    // if that is 0 or less. With too few vertices for a strip, or without memory, there is no list.
    void set_natural_connectivity(int leading_count);

    // Each builds its form of the colours if only the other exists. Packing does not clamp, and gives alpha 255.
    void validate_vertex_rgb();
    void validate_vertex_rgb32();

    // Null where the attribute is absent. Normals are in object space, point outward and may have any length.
    ZO_RGB* vertex_rgb = nullptr;
    ZO_RGB32* vertex_rgb32 = nullptr;
    ZO_Vector* vertex_normals = nullptr;
    ZO_Parameter* vertex_parameters = nullptr;
    int vertex_rgb_owned_count = 0;
    int vertex_rgb32_owned_count = 0;
    int vertex_normals_owned_count = 0;
    int vertex_parameters_owned_count = 0;
    // The floats in a texture parameter. The library does not read it.
    int parameter_width = 3;

    // Its entries are stored unchecked.
    int* connectivity = nullptr;
    int connectivity_length = 0;
    int connectivity_owned_count = 0;
    // True until set_connectivity is called, and again after set_natural_connectivity.
    bool natural = true;

    // A w for each vertex, or null. It is kept for the client: drawing does not read it.
    float* homogeneous = nullptr;
    int homogeneous_owned_count = 0;

protected:
    using ZO_Point_Set_Data::ZO_Point_Set_Data;

    bool copy_arrays(ZO_Vertex_Set_Data const& source);
};

// The operations of ZO_Vertex_Set_Data, with copy on write. Without the memory to copy a shared record, those that are
// given an array make the handle null, and the others do nothing.
template <class Data> class ZO_Vertex_Set_Of : public ZO_Point_Set_Of<Data> {
public:
    using ZO_Point_Set_Of<Data>::ZO_Point_Set_Of;

    void set_vertex_colors(ZO_RGB const* colors, bool copy)
    {
        if (Data* const body = this->modify_or_release())
            body->set_vertex_colors(colors, copy);
    }
    void set_vertex_colors(ZO_RGB32 const* colors, bool copy)
    {
        if (Data* const body = this->modify_or_release())
            body->set_vertex_colors(colors, copy);
    }
    void set_vertex_normals(ZO_Vector const* normals, bool copy)
    {
        if (Data* const body = this->modify_or_release())
            body->set_vertex_normals(normals, copy);
    }
    void set_vertex_parameters(ZO_Parameter const* parameters, bool copy)
    {
        if (Data* const body = this->modify_or_release())
            body->set_vertex_parameters(parameters, copy);
    }
    void set_vertex_homogeneous(float const* w, bool copy)
    {
        if (Data* const body = this->modify_or_release())
            body->set_vertex_homogeneous(w, copy);
    }
    void set_connectivity(int count, int const* list, bool paired, bool copy)
    {
        if (Data* const body = this->modify_or_release())
            body->set_connectivity(count, list, paired, copy);
    }
    void set_natural_connectivity(int leading_count)
    {
        if (Data* const body = this->try_modify())
            body->set_natural_connectivity(leading_count);
    }

    // With nothing to build, these leave the data shared and its id as it is.
    void validate_vertex_rgb()
    {
        if (*this && !this->get()->vertex_rgb && this->get()->vertex_rgb32 && this->try_modify())
            this->get()->validate_vertex_rgb();
    }
    void validate_vertex_rgb32()
    {
        if (*this && !this->get()->vertex_rgb32 && this->get()->vertex_rgb && this->try_modify())
            this->get()->validate_vertex_rgb32();
    }
};

class ZO_Vertex_Set : public ZO_Vertex_Set_Of<ZO_Vertex_Set_Data> {
public:
    using ZO_Vertex_Set_Of::ZO_Vertex_Set_Of;
};

using ZO_Markerstrip = ZO_Vertex_Set;
