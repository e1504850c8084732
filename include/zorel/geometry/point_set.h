#pragma once

#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>

#include <cstdint>

// The records of the 3D primitives that are points alone. In all the records, an array is either owned, and then its
// owned count is its length, or borrowed: the caller keeps it alive and unchanged while the record is in use.

// The base of whatever a driver keeps on a record. The record deletes it when an array is replaced.
class ZOREL_API ZO_Cached_Data : public ZO_Object {};

class ZOREL_API ZO_Point_Set_Data : public ZO_Counted {
public:
    ZO_Point_Set_Data(ZO_Point_Set_Data const&) = delete;
    // A clone owns all its arrays and has no cached data.
    ZO_Counted* copy() const override;

    // At most one of the two is not null.
    ZO_Point* points = nullptr;
    ZO_Point_D* points_d = nullptr;
    int point_count = 0;
    int owned_count = 0;
    ZO_Cached_Data* cached_data = nullptr;

protected:
    template <class> friend class ZO_Point_Set_Of;

    ZO_Point_Set_Data() = default;
    ZO_Point_Set_Data(int count, ZO_Point const* points, bool copy);
    ZO_Point_Set_Data(int count, ZO_Point_D const* points, bool copy);
    ~ZO_Point_Set_Data() override;

    void set_cached_data(ZO_Cached_Data const* data);
    void invalidate_cached_data();

    // Gives a new, empty record copies of the source's arrays. False when memory has run out.
    bool copy_arrays(ZO_Point_Set_Data const& source);
};

// What the handles of all the records share. A null handle ignores every change.
template <class Data> class ZO_Point_Set_Of : public ZO_Pointer<Data> {
public:
    using ZO_Pointer<Data>::ZO_Pointer;
    ZO_Point_Set_Of() = default;

    // Copies the points or borrows them. Given none, the record owns an array that the caller must fill. A negative
    // count is taken as 0. The handle is null when memory has run out.
    ZO_Point_Set_Of(int count, ZO_Point const* points, bool copy) { create(count, points, copy); }
    ZO_Point_Set_Of(int count, ZO_Point_D const* points, bool copy) { create(count, points, copy); }

    // Hands `data` over to the record. Being a cache, it is stored in place for every holder, under the same id.
    // What was there before is not deleted: call invalidate_cached_data first.
    void set_cached_data(ZO_Cached_Data const* data) const
    {
        if (*this)
            this->get()->set_cached_data(data);
        else
            delete data;
    }

    // Deletes the cached data.
    void invalidate_cached_data() const
    {
        if (*this)
            this->get()->invalidate_cached_data();
    }

private:
    template <class Point> void create(int count, Point const* points, bool copy)
    {
        ZO_Pointer<Data>::operator=(new Data(count, points, copy));
        if (*this && this->get()->point_count < count)
            this->release();
    }
};

class ZO_Point_Set : public ZO_Point_Set_Of<ZO_Point_Set_Data> {
public:
    using ZO_Point_Set_Of::ZO_Point_Set_Of;
};

using ZO_Polyline = ZO_Point_Set;
using ZO_Polymarker = ZO_Point_Set;
// One strip: triangle i is points i, i + 1 and i + 2.
using ZO_Polytriangle = ZO_Point_Set;

class ZOREL_API ZO_Polygon_Data : public ZO_Point_Set_Data {
public:
    ZO_Counted* copy() const override;

    // For the client. The library neither sets, reads nor clones them.
    std::uint32_t client_words[4];

protected:
    using ZO_Point_Set_Data::ZO_Point_Set_Data;
};

// One closed contour, without holes.
class ZO_Polygon : public ZO_Point_Set_Of<ZO_Polygon_Data> {
public:
    using ZO_Point_Set_Of::ZO_Point_Set_Of;
};

// The library stores these values for its clients and draws nothing from them.
class ZOREL_API ZO_Ellipse_Data : public ZO_Counted {
public:
    ZO_Ellipse_Data(ZO_Point const& center, ZO_Point const& radii, float start_angle, float end_angle);
    ZO_Counted* copy() const override;

    ZO_Point center;
    ZO_Point radii;
    float start_angle;
    float end_angle;
    int flags = 0;
};

class ZOREL_API ZO_Ellipse : public ZO_Pointer<ZO_Ellipse_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    ZO_Ellipse() = default;
    ZO_Ellipse(ZO_Point const& center, ZO_Point const& radii, float start_angle, float end_angle);
};
