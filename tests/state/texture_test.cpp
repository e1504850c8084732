/*
 * Checks how a texture tiles its coordinates, maps a colour to one value, and samples itself into
 * an image that it then caches. Two small textures with known values stand behind the tests: one
 * turns coordinates into channels and counts its evaluations, the other returns listed colours by
 * column. The expected texels, sizes and counts show when an image is drawn anew and when the
 * cached one is returned.
 */
#include <zorel/state/texture.h>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Red is u, green is v.
struct Ramp : ZO_Texture_Data {
    ZO_Counted* copy() const override { return new Ramp(*this); }
    ZO_Shared_Image source_image() const override { return source; }
    ZO_RGBA evaluate(ZO_Parameter const& at, ZO_Rendition const*, ZO_Vector const*, ZO_Point const*) const override
    {
        // Counts before comparing, so the first evaluation is number 1 and a failing_evaluation of
        // 0 means that none fails.
        if (++evaluations == failing_evaluation)
            throw std::runtime_error("no texel");
        // Adding w to blue would reveal a sampling that passed a w other than zero.
        return {at.u, at.v, blue + at.w, 0.25f};
    }

    ZO_Shared_Image source;
    float blue = 0.5f;
    mutable int evaluations = 0;
    int failing_evaluation = 0;
};

// Reads the row as 32-bit texels, so the image must have the RGB32 format; column and row aren't
// checked.
ZO_RGB32 texel(ZO_Shared_Image const& image, int column, int row)
{
    return reinterpret_cast<ZO_RGB32 const*>(image->rows[row])[column];
}

std::pair<int, int> size_of(ZO_Shared_Image const& image)
{
    return {image->width, image->height};
}

TEST(Texture, TilesAValueAsTheModeSays)
{
    using Mode = ZO_Tiling_Mode;
    // Repeat keeps the fraction above the floor: -1.25 + 2 = 0.75. Mirror reverses it when the
    // floor is odd: 1.25 gives 1 - 0.25 = 0.75, and -1 gives 1. A float as large as 1e20 has no
    // fraction left.
    struct {
        float value, clamped, repeated, mirrored;
    } const cases[] = {{0.25f, 0.25f, 0.25f, 0.25f},
                       {1.25f, 1, 0.25f, 0.75f},
                       {2.25f, 1, 0.25f, 0.25f},
                       {-0.25f, 0, 0.75f, 0.25f},
                       {-1.25f, 0, 0.75f, 0.75f},
                       {-1, 0, 0, 1},
                       {3, 1, 0, 1},
                       {1e20f, 1, 0, 0},
                       {std::numeric_limits<float>::infinity(), 1, 0, 0},
                       {std::nanf(""), 0, 0, 0}};
    Ramp const ramp;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.value);
        // Without tiling a NaN comes through unchanged, and an ordinary comparison of NaN with
        // itself would fail.
        EXPECT_THAT(ramp.tile_value(c.value, Mode::None), testing::NanSensitiveFloatEq(c.value));
        EXPECT_EQ(ramp.tile_value(c.value, Mode::Clamp), c.clamped);
        EXPECT_EQ(ramp.tile_value(c.value, Mode::Repeat), c.repeated);
        EXPECT_EQ(ramp.tile_value(c.value, Mode::Mirror), c.mirrored);
        // A mode outside the enumeration acts as Mirror.
        EXPECT_EQ(ramp.tile_value(c.value, Mode(7)), c.mirrored);
    }
    // -1e-10 + 1 rounds to 1 in a float, but Repeat must stay below 1, so the largest float under
    // 1 is expected.
    EXPECT_EQ(ramp.tile_value(-1e-10f, Mode::Repeat), std::nextafter(1.0f, 0.0f));
}

TEST(Texture, TilesEachCoordinateByItsOwnModeAndFlipsV)
{
    Ramp ramp;
    // All three coordinates repeat by default, giving 0.25, and v is then flipped to 1 - 0.25 =
    // 0.75.
    EXPECT_EQ(ramp.tile_parameter({1.25f, 1.25f, 1.25f}), ZO_Parameter(0.25f, 0.75f, 0.25f));
    ramp.tiling = {ZO_Tiling_Mode::Clamp, ZO_Tiling_Mode::Mirror, ZO_Tiling_Mode::None};
    EXPECT_EQ(ramp.tile_parameter({1.25f, 1.25f, 1.25f}), ZO_Parameter(1, 0.25f, 1.25f));
}

TEST(Texture, MapsAColourToOneValue)
{
    // The four channels differ, so codes 2 to 5 can be told apart as red, green, blue and alpha.
    float const expected[] = {0, 1, 0.1f, 0.2f, 0.4f, 0.8f, 0.21f, 0};
    for (int code = 0; code < 8; ++code)
        EXPECT_FLOAT_EQ(Ramp().map_value({0.1f, 0.2f, 0.4f, 0.8f}, ZO_Channel_Mapping(code)), expected[code]) << code;
}

TEST(Texture, IsSampledFromCornerToCornerWithVGrowingUpward)
{
    Ramp ramp;
    ZO_Shared_Image const image = ramp.image(4, 2);
    EXPECT_EQ(image->format, ZO_Image_Format::RGB32);
    EXPECT_EQ(ramp.evaluations, 8);
    for (int column = 0; column < 4; ++column) {
        // u is column / 3, so the last column reaches 1 exactly; row 0 is the top, where v is 1.
        EXPECT_EQ(texel(image, column, 0), ZO_RGB32(85 * column, 255, 127, 63));
        EXPECT_EQ(texel(image, column, 1), ZO_RGB32(85 * column, 0, 127, 63));
    }
    // With one texel there is no span to divide by; it takes u = 0 and v = 1.
    EXPECT_EQ(texel(ramp.image(1, 1), 0, 0), ZO_RGB32(0, 255, 127, 63));
}

// Column k gives the kth colour.
struct Listed : ZO_Texture_Data {
    explicit Listed(std::vector<ZO_RGBA> colors) : colors(std::move(colors)) {}
    ZO_Counted* copy() const override { return new Listed(*this); }
    ZO_Shared_Image source_image() const override { return {}; }
    ZO_RGBA evaluate(ZO_Parameter const& at, ZO_Rendition const*, ZO_Vector const*, ZO_Point const*) const override
    {
        // Undoes the sampling, where u is column / (width - 1), so the image must be as wide as
        // the list is long.
        return colors.at(std::size_t(std::lround(at.u * float(colors.size() - 1))));
    }

    std::vector<ZO_RGBA> colors;
};

TEST(Texture, ClampsEachEvaluatedChannelIntoAByte)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    float const nan = std::nanf("");
    Listed texture({{1.5f, 2.0f, -0.5f, 1.25f},
                    {nan, infinity, -infinity, -0.0f},
                    {1e30f, -1e30f, 1.0f, 0.999f},
                    {0.5f, 0.0039f, 1.0001f, -1e-30f}});
    ZO_Shared_Image const image = texture.image(4, 1);
    EXPECT_EQ(texel(image, 0, 0), ZO_RGB32(255, 255, 0, 255));
    EXPECT_EQ(texel(image, 1, 0), ZO_RGB32(0, 255, 0, 0));
    EXPECT_EQ(texel(image, 2, 0), ZO_RGB32(255, 0, 255, 255));
    // Channels are truncated, not rounded: 0.5 gives 127. Yet 0.999 gives 255 above, where a
    // factor of 255 would leave 254, so the factor must lie just under 256.
    EXPECT_EQ(texel(image, 3, 0), ZO_RGB32(127, 0, 255, 0));
}

TEST(Texture, AZeroSizeComesFromTheCacheThenTheSourceThenTheDefault)
{
    EXPECT_EQ(size_of(Ramp().image(0, 0)), std::pair(64, 64));
    // With no cache and no source, a missing height follows the width, whereas a missing width
    // becomes 64.
    EXPECT_EQ(size_of(Ramp().image(5, 0)), std::pair(5, 5));
    EXPECT_EQ(size_of(Ramp().image(0, 5)), std::pair(64, 5));

    // Keeps a plain pointer beside the handle so that the source can be set afterwards.
    auto* const ramp = new Ramp;
    ZO_Texture const texture(ramp);
    ramp->source = ZO_Shared_Image(8, 4, ZO_Image_Format::Gray8, 0, nullptr, false);
    EXPECT_EQ(size_of(texture.image(0, 0)), std::pair(8, 4));
    EXPECT_EQ(size_of(texture.image(3, 0)), std::pair(3, 4));
    // The width is 3 and not the source's 8, because the image from the previous call is now in
    // the cache.
    EXPECT_EQ(size_of(texture.image(0, 2)), std::pair(3, 2));
    EXPECT_EQ(texture.source_image().get(), ramp->source.get());
}

TEST(Texture, TheCacheIsKeyedOnSizeAloneAndIsNotCopied)
{
    ZO_Pointer<Ramp> ramp(new Ramp);
    ZO_Shared_Image const first = ramp->image(2, 2);
    ramp.modify()->blue = 1;
    // The new blue isn't noticed: a request of the same size returns the old image without
    // evaluating again.
    EXPECT_EQ(ramp->image(2, 2).get(), first.get());
    EXPECT_EQ(ramp->image(0, 0).get(), first.get());
    EXPECT_EQ(ramp->evaluations, 4);

    ramp->modulate = true;
    ZO_Pointer<Ramp> clone = ramp;
    // The data is shared at this point, so modify makes a copy. Its cache starts empty, and the
    // image is drawn with the new blue.
    EXPECT_EQ(texel(clone.modify()->image(2, 2), 0, 0).blue, 255);
    EXPECT_TRUE(clone->modulate);

    EXPECT_EQ(texel(ramp->image(2, 3), 0, 0).blue, 255);
    // The cache holds one image: the 2 by 3 one pushed this one out, leaving the local handle as
    // its sole owner.
    EXPECT_EQ(first->reference_count(), 1);
}

TEST(Texture, ARequestThatFailsLeavesTheCacheAsItWas)
{
    Ramp ramp;
    ZO_Shared_Image const first = ramp.image(2, 2);
    EXPECT_FALSE(ramp.image(-1, 2));
    EXPECT_FALSE(ramp.image(2, -1));
    // Makes the second texel of the next image throw, when drawing has already begun.
    ramp.failing_evaluation = ramp.evaluations + 2;
    EXPECT_THROW(ramp.image(3, 3), std::runtime_error);
    EXPECT_EQ(ramp.cached_image.get(), first.get());
}

} // namespace
