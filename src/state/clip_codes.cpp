#include <zorel/state/clip_codes.h>
#include <zorel/state/rendition.h>

#include <algorithm>

namespace {

// Points are transformed and coded in batches, so that the second pass finds them in the nearest cache.
constexpr int batch_size = 512;

// `condition ? a : b` by masks. A compiler may turn the operator into a branch around a floating-point comparison, and
// will then not vectorise the loop.
constexpr int choose(bool condition, int a, int b)
{
    int const mask = -int{condition};
    return (a & mask) | (b & ~mask);
}

// Codes points of one type against one rectangle, and keeps the tally that tells what may be seen of them.
// Nothing here branches on a point, so that the loops vectorise.
template <class Point> class Coder {
public:
    explicit Coder(ZO_Int_Rectangle const& r)
        : x0_(Number(r.x0)), x1_(Number(r.x1)), y0_(Number(r.y0)), y1_(Number(r.y1))
    {}

    // `is_behind` is asked about the index of each point.
    template <class Predicate> void code(int count, Point const* points, short* codes, Predicate is_behind)
    {
        int inside = 0, shared = shared_bits_;
        for (int i = 0; i < count; ++i) {
            int const code = choose(is_behind(i), Clip_Behind, edge_bits(points[i]));
            codes[i] = short(code);
            inside += code == 0;
            shared &= code;
        }
        inside_ += inside;
        shared_bits_ = shared;
    }

    int outcome() const { return inside_ > 0 ? inside_ : shared_bits_ != 0 ? 0 : -1; }

private:
    using Number = decltype(Point::x);

    // A NaN counts as low.
    static int side(Number value, Number low, Number high, int low_bit, int high_bit)
    {
        return choose(value >= low, choose(value > high, high_bit, 0), low_bit);
    }

    int edge_bits(Point const& point) const
    {
        Number const zero_if_finite = point.z * 0;
        return side(point.x + zero_if_finite, x0_, x1_, Clip_Left, Clip_Right) |
               side(point.y, y0_, y1_, Clip_Bottom, Clip_Top);
    }

    Number x0_, x1_, y0_, y1_;
    int inside_ = 0;
    int shared_bits_ = ~0;
};

template <class Point> int clip(ZO_Int_Rectangle const& rectangle, int count, Point const* points, short* codes)
{
    Coder<Point> coder(rectangle);
    coder.code(count, points, codes, [](int) { return false; });
    return coder.outcome();
}

template <class In, class Out>
int transform_and_clip(ZO_Transform_Data const& block, int count, In const* in, Out* out, float* w, short* codes)
{
    if (count <= 0)
        return 0;
    float const wlimit = block.camera.wlimit();
    if (!codes) {
        block.object_to_device.transform(count, in, out, w, wlimit);
        return -1;
    }

    Coder<Out> coder(block.hard_clip);
    for (int first = 0, length = 0; first < count; first += length) {
        length = std::min(count - first, batch_size);
        block.object_to_device.transform(length, in + first, out + first, w + first, wlimit);
        coder.code(length, out + first, codes + first, [w = w + first, wlimit](int i) { return !(w[i] > wlimit); });
    }
    return coder.outcome();
}

} // namespace

int ZR_Clip(ZO_Int_Rectangle const& rectangle, int count, ZO_Point const* points, short* codes)
{
    return clip(rectangle, count, points, codes);
}

int ZR_Clip(ZO_Int_Rectangle const& rectangle, int count, ZO_Point_D const* points, short* codes)
{
    return clip(rectangle, count, points, codes);
}

int ZR_Clip(ZO_Int_Rectangle const& rectangle, int count, ZO_DCI_Point const* points, short* codes)
{
    return clip(rectangle, count, points, codes);
}

int ZR_Transform_And_Clip(ZO_Rendition const* rendition, int count, ZO_Point const* in, ZO_Point* out, float* w,
                          short* codes)
{
    return transform_and_clip(rendition->transform(), count, in, out, w, codes);
}

int ZR_Transform_And_Clip(ZO_Rendition const* rendition, int count, ZO_Point_D const* in, ZO_Point* out, float* w,
                          short* codes)
{
    return transform_and_clip(rendition->transform(), count, in, out, w, codes);
}

int ZR_Transform_And_Clip(ZO_Rendition const* rendition, int count, ZO_Point_D const* in, ZO_Point_D* out, float* w,
                          short* codes)
{
    return transform_and_clip(rendition->transform(), count, in, out, w, codes);
}
