#pragma once

#include <zorel/core/code.h>
#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>

// How the contours of a set combine into an area.
struct ZO_Contour_Fill_Rule : ZO_Code {
    enum Value {
        Parity,  // what lies inside an odd number of contours
        Winding, // what the contours wind around, on balance, in either direction
        Oriented // the same area, for contours that are boundaries or holes by their direction; it is not normalized
    };
    using ZO_Code::ZO_Code;
    constexpr ZO_Contour_Fill_Rule(Value value) : ZO_Code(value) {}
};

// What to make of a set A and a set B. Keep_Inside and Keep_Outside take B's contours as open polylines and keep
// their parts inside or outside A.
struct ZO_Contour_Operation : ZO_Code {
    enum Value { Intersect, Unite, A_Minus_B, B_Minus_A, Keep_Inside, Keep_Outside };
    using ZO_Code::ZO_Code;
    constexpr ZO_Contour_Operation(Value value) : ZO_Code(value) {}
};

// Where a reported point came from: from 0 up, its index in the points of the set that was processed (under the
// Winding rule that is the normalized set); -1, -2 and so on for the points that a run creates where edges cross.
// A number may go unused where a crossing falls on a vertex or on another crossing.
struct ZO_Contour_Point_Source : ZO_Code {
    using ZO_Code::ZO_Code;
};

// The receivers of triangles and polygons: functions, or lambdas that capture nothing. The last argument is the
// caller's `user`. Their points and sources are valid only during the call, which must neither change nor destroy the
// set.
template <class Point> using ZO_Triangle_Callback = void (*)(Point const* p1, Point const* p2, Point const* p3, void*);
template <class Point>
using ZO_Sourced_Triangle_Callback = void (*)(Point const* p1, Point const* p2, Point const* p3,
                                              ZO_Contour_Point_Source const* s1, ZO_Contour_Point_Source const* s2,
                                              ZO_Contour_Point_Source const* s3, void*);
template <class Point> using ZO_Polygon_Callback = void (*)(int count, Point const* points, void*);
template <class Point>
using ZO_Sourced_Polygon_Callback = void (*)(int count, Point const* points, ZO_Contour_Point_Source const* sources,
                                             void*);

// What the algorithms have learnt about a set and keep from one run to the next.
struct ZO_Contour_Workspace {
    // The two coordinates (0 for x, 1 for y, 2 for z) that the algorithms work in; -1 until they are fixed.
    int first_axis = -1;
    int sweep_axis = -1;
};

// The body of a ZO_Contour_Set, whose members of the same names say what the operations do.
class ZOREL_API ZO_Contour_Set_Data : public ZO_Counted {
public:
    // When a copy is asked for and memory has run out, the set has no contours.
    ZO_Contour_Set_Data(int contour_count, int const* point_counts, ZO_Point const* points, bool copy);
    ZO_Contour_Set_Data(int contour_count, int const* point_counts, ZO_Point_D const* points, bool copy);
    ZO_Contour_Set_Data(int point_count, ZO_Point const* points, bool copy);
    ZO_Contour_Set_Data(int point_count, ZO_Point_D const* points, bool copy);
    ZO_Contour_Set_Data(ZO_Contour_Set_Data const&) = delete;

    // The clone has the contours and the fill rule, but none of the caches: its axes are not fixed.
    ZO_Counted* copy() const override;

protected:
    friend class ZO_Contour_Set;
    ~ZO_Contour_Set_Data() override;

    // Replaces borrowed arrays by copies that the set owns. False, with the set emptied, when memory has run out.
    bool force_allocation();
    void force_projection(ZO_Vector const& direction);
    // The workspace, its axes first chosen from the points if they are not fixed yet.
    ZO_Contour_Workspace& projected_workspace() const;

    bool point_inside(ZO_Point const& point) const;
    bool point_inside(ZO_Point_D const& point) const;

    void triangulate(ZO_Triangle_Callback<ZO_Point> callback, void* user) const;
    void triangulate(ZO_Triangle_Callback<ZO_Point_D> callback, void* user) const;
    void triangulate(ZO_Sourced_Triangle_Callback<ZO_Point> callback, void* user) const;
    void triangulate(ZO_Sourced_Triangle_Callback<ZO_Point_D> callback, void* user) const;

    void polygonize(ZO_Polygon_Callback<ZO_Point> callback, void* user, int max) const;
    void polygonize(ZO_Polygon_Callback<ZO_Point_D> callback, void* user, int max) const;
    void polygonize(ZO_Sourced_Polygon_Callback<ZO_Point> callback, void* user, int max) const;
    void polygonize(ZO_Sourced_Polygon_Callback<ZO_Point_D> callback, void* user, int max) const;

    // A new set that nobody holds yet, or null. Without `other`, this set is normalized.
    ZO_Contour_Set_Data const* process(ZO_Contour_Operation const& operation, ZO_Contour_Set_Data const* other) const;

    int contour_count = 0;
    int single_count = 0; // what point_counts points at in a set made from one contour
    int const* point_counts = nullptr;
    ZO_Point const* points = nullptr; // at most one of the two arrays is set
    ZO_Point_D const* points_d = nullptr;
    ZO_Contour_Fill_Rule fill_rule = ZO_Contour_Fill_Rule::Parity;
    int point_count = 0; // the sum of point_counts, none of which is negative
    bool owns_arrays = false;
    mutable ZO_Contour_Workspace workspace;
    mutable ZO_Pointer<ZO_Contour_Set_Data const> normalized; // for the Winding rule; null until it is needed

private:
    struct Booleans;

    void borrow(int contours, int const* counts, bool copy);
    ZO_Contour_Set_Data const* normalized_set() const;
    template <class Real>
    void report_pieces(ZO_Point_Of<Real> const* set_points, ZO_Sourced_Polygon_Callback<ZO_Point_Of<Real>> callback,
                       void* user, int max) const;
};

// A planar polygon with holes: closed contours of float or double points in one plane of space. Contours may touch
// and cross, themselves and each other. One of fewer than 3 points, or with a coordinate that is not finite, encloses
// nothing. The algorithms keep caches in the body, so only one thread at a time may use it.
class ZOREL_API ZO_Contour_Set : public ZO_Pointer<ZO_Contour_Set_Data> {
public:
    ZO_Contour_Set() = default;
    using ZO_Pointer::ZO_Pointer;

    // `points` holds the contours one after another; each is closed from its last point to its first. Without `copy`
    // the set and its clones borrow the arrays, which must outlive them unchanged. A negative count gives a set of no
    // contours. The handle is null when memory has run out.
    ZO_Contour_Set(int contour_count, int const* point_counts, ZO_Point const* points, bool copy);
    ZO_Contour_Set(int contour_count, int const* point_counts, ZO_Point_D const* points, bool copy);
    ZO_Contour_Set(int point_count, ZO_Point const* points, bool copy);
    ZO_Contour_Set(int point_count, ZO_Point_D const* points, bool copy);

    // In all that follows, a null handle behaves as a set of no contours, and operations on it give null.
    int contour_count() const { return *this ? get()->contour_count : 0; }
    int const* point_counts() const { return *this ? get()->point_counts : nullptr; }
    int point_count() const { return *this ? get()->point_count : 0; }
    // Each is null in a set of the other precision.
    ZO_Point const* points() const { return *this ? get()->points : nullptr; }
    ZO_Point_D const* points_d() const { return *this ? get()->points_d : nullptr; }
    // Double for every set without float points, such as the empty result of an operation.
    ZO_Precision precision() const;

    // Parity unless it has been set. This setter and the next make the handle null if a shared set cannot be copied.
    ZO_Contour_Fill_Rule fill_rule() const { return *this ? get()->fill_rule : ZO_Contour_Fill_Rule::Parity; }
    void set_fill_rule(ZO_Contour_Fill_Rule rule);

    // Has the algorithms work in the two coordinates other than that of the direction's greatest (signed) component,
    // and not in those that they would choose from the points. (0, 0, 1) keeps x and y.
    void force_projection(ZO_Vector const& direction);

    // Whether the point lies in the area, judged by x and y alone; Oriented counts as Winding. A point on a left
    // boundary is outside, one on a right boundary inside.
    bool point_inside(ZO_Point const& point) const { return *this && get()->point_inside(point); }
    bool point_inside(ZO_Point_D const& point) const { return *this && get()->point_inside(point); }

    // Reports triangles that cover the area once. Their corners come in no particular order, and some may have no
    // area. The callback is a ZO_Triangle_Callback or a ZO_Sourced_Triangle_Callback; one whose points are of the
    // other precision is never called.
    template <class Callback> void triangulate(Callback callback, void* user) const
    {
        if (*this)
            get()->triangulate(callback, user);
    }

    // Likewise reports simple polygons, not necessarily convex, of 3 to `max` points to a ZO_Polygon_Callback or a
    // ZO_Sourced_Polygon_Callback. A `max` below 3 means 65,535. Where many corners share a level, a polygon may touch
    // itself there.
    template <class Callback> void polygonize(Callback callback, void* user, int max = 0) const
    {
        if (*this)
            get()->polygonize(callback, user, max);
    }

    // A new set made of this one (A) and `other` (B); null when either is null, when they differ in precision, when the
    // operation is none of the six and when memory has run out.
    ZO_Contour_Set process(ZO_Contour_Operation const& operation, ZO_Contour_Set const& other) const
    {
        return *this && other ? adopt(get()->process(operation, other.get())) : ZO_Contour_Set();
    }
    ZO_Contour_Set intersect(ZO_Contour_Set const& other) const
    {
        return process(ZO_Contour_Operation::Intersect, other);
    }
    // The parts of the other set's contours, taken as open polylines, that lie inside this set.
    ZO_Contour_Set keep_inside(ZO_Contour_Set const& other) const
    {
        return process(ZO_Contour_Operation::Keep_Inside, other);
    }
    // A new set with the same area under the Parity rule.
    ZO_Contour_Set normalized() const
    {
        return *this ? adopt(get()->process(ZO_Contour_Operation::Unite, nullptr)) : ZO_Contour_Set();
    }

private:
    static ZO_Contour_Set adopt(ZO_Contour_Set_Data const* result)
    {
        return ZO_Contour_Set(const_cast<ZO_Contour_Set_Data*>(result));
    }
    void release_unless_owner();
};
