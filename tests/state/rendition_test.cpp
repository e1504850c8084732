/*
 * Checks how a rendition shares its data blocks with its copies, and how its setters choose
 * colours, materials and pattern codes. The first tests are driven by a table that pairs a setter
 * call with a check of the stored value. They take block addresses and ids before the call and
 * compare them afterwards, which shows what was cloned and what was merely changed. The later
 * tests build a rendition by hand, change it through handles or codes and read the blocks back.
 * The palette test alone gives its rendition a device; the others pass a null renderer, so their
 * colours have no palette to be resolved in.
 */
#include "support/idle_device.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <functional>

namespace {

// The order must match that of blocks_of, because the tests use these values as indices into its
// array and into the result of ids_of. The loops run from transform to misc, so those two must
// stay first and last.
enum Block { transform, color, line, face, marker, text, misc };

// Returns addresses and not contents, so comparing two of these arrays tells whether two
// renditions share the same block objects. The pointers hold no reference and don't keep a block
// alive.
std::array<ZO_Counted const*, 7> blocks_of(ZO_Rendition const& r)
{
    return {&r.transform(), &r.color(), &r.line(), &r.face(), &r.marker(), &r.text(), &r.misc()};
}

// The ids of the seven blocks, then that of the net data.
std::vector<int> ids_of(ZO_Rendition const& r)
{
    std::vector<int> ids;
    for (ZO_Counted const* block : blocks_of(r))
        ids.push_back(block->id());
    // Being last, this id is reached with back(), while indices 0 to 6 stay equal to the Block
    // values.
    ids.push_back(r->id());
    return ids;
}

// Needs no overrides: the pattern tests use it just to make shape handles.
struct Engine : ZO_Shape_Engine_Data {};

// dark_red is deliberately not a corner of the colour cube used below, so the colour asked for and
// the colour found in the palette differ.
constexpr ZO_RGB32 black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), dark_red(200, 10, 10);
constexpr short dash_lengths[] = {6, 3};
constexpr unsigned char fill_bits[] = {0x55, 0xAA};

// A setter, the block it belongs to, and a test of whether a rendition holds the value that it sets.
struct Setting {
    char const* name;
    Block block;
    // Passes in_place on as the setter's last argument. False asks for a clone when the data is
    // shared; true changes the shared data itself, so the other holders see the change.
    std::function<void(ZO_Rendition&, bool in_place)> apply;
    std::function<bool(ZO_Rendition const&)> holds;
};

// clang-format off
#define SETTING(setter, block, field, ...)                                                        \
    Setting{#setter, block, [](ZO_Rendition& r, bool in_place) { r.setter(__VA_ARGS__, in_place); }, \
            [](ZO_Rendition const& r) { return r.block().field == __VA_ARGS__; }}
// clang-format on

std::vector<Setting> plain_settings()
{
    // A value must differ from what a new rendition starts with, or the check that the original
    // does not hold it would fail. The macro takes the value as its variadic part, because the
    // preprocessor splits ZO_Int_XY{0, 5} at the comma and __VA_ARGS__ joins it again.
    return {
        SETTING(set_line_pattern, line, pattern, 17),
        SETTING(set_line_pattern_scale, line, pattern_scale, 2.5f),
        SETTING(set_line_weight, line, weight, 7),
        SETTING(set_line_start_cap, line, start_cap, Cap_Round),
        SETTING(set_line_end_cap, line, end_cap, Cap_Round),
        SETTING(set_dash_start_cap, line, dash_start_cap, Cap_Square),
        SETTING(set_dash_end_cap, line, dash_end_cap, Cap_Square),
        SETTING(set_line_join, line, join, Join_Round),
        SETTING(set_mitre_angle_limit, line, mitre_angle_limit, 0.5f),
        SETTING(set_mitre_length_limit, line, mitre_length_limit, 3.0f),
        SETTING(set_fit_pattern, line, fit_pattern, true),
        SETTING(set_joins_in_gaps, line, joins_in_gaps, true),
        SETTING(set_caps_in_gaps, line, caps_in_gaps, true),
        SETTING(set_keep_face_pattern, line, keep_face_pattern, true),
        SETTING(set_no_outline, line, no_outline, true),
        SETTING(set_face_pattern, face, pattern, 73),
        SETTING(set_hatch_scale, face, hatch_scale, 4.0f),
        SETTING(set_depth_offset, face, depth_offset, -3),
        SETTING(set_marker_symbol, marker, symbol, Marker_Symbol_Filled_Triangle_Right_Tip),
        SETTING(set_marker_size, marker, size, 3),
        SETTING(set_text_mode, text, mode, 2),
        SETTING(set_text_scale, text, scale, 0.5f),
        SETTING(set_text_direction, text, direction, ZO_Vector(0, 1, 0)),
        SETTING(set_text_flags, text, flags, 6u),
        SETTING(set_text_size, text, size, 12.0f),
        SETTING(set_pattern_origin, misc, pattern_origin, ZO_Int_XY{0, 5}),
        SETTING(set_pattern_flags, misc, pattern_flags, Pattern_Inverted),
        SETTING(set_interpolation_flags, misc, interpolation_flags, Interpolate_Positions),
        SETTING(set_shading_mode, misc, shading_mode, ZO_Shading_Mode::Phong),
        SETTING(set_backface_culling, misc, backface_culling, true),
        SETTING(set_advanced_options, misc, advanced_options, ZO_Advanced_Options(9)),
    };
}

// Adds the colour and transform setters to the plain ones. They are listed apart because the test
// that sets a current value again covers plain_settings alone. A new setter that is expected to do
// nothing in that case belongs in the plain list.
std::vector<Setting> all_settings()
{
    // set_color and set_color_index change front and back together; their entries check the back,
    // as the front has entries of its own.
    std::vector<Setting> settings = {
        SETTING(set_color, color, back_color.rgb, red),
        SETTING(set_color_index, color, back_color.index, 3),
        SETTING(set_front_color, color, front_color.rgb, red),
        SETTING(set_back_color, color, back_color.rgb, red),
        SETTING(set_contrast_color, color, contrast_color.rgb, red),
        SETTING(set_background_color, color, background_color.rgb, red),
        SETTING(set_front_color_index, color, front_color.index, 3),
        SETTING(set_back_color_index, color, back_color.index, 3),
        SETTING(set_contrast_color_index, color, contrast_color.index, 3),
        SETTING(set_background_color_index, color, background_color.index, 3),
        SETTING(set_viewport, transform, viewport, ZO_Int_Rectangle{1, 2, 3, 4}),
        SETTING(set_hard_clip, transform, hard_clip, ZO_Int_Rectangle{1, 2, 3, 4}),
        SETTING(set_handedness, transform, handedness, ZO_Handedness::Right),
    };
    for (Setting const& plain : plain_settings())
        settings.push_back(plain);
    return settings;
}

TEST(Rendition, StartsSolidBlackOnWhiteAndUnlit)
{
    ZO_Rendition const r(nullptr);
    // The three parts are the colour asked for, its palette index and the colour that results.
    // Without a renderer there is no index, hence -1, and the first and last parts are equal.
    EXPECT_EQ(r.color().front_color, (ZO_Driver_Color{black, -1, black}));
    EXPECT_EQ(r.color().back_color, r.color().front_color);
    EXPECT_EQ(r.color().contrast_color, (ZO_Driver_Color{white, -1, white}));
    EXPECT_EQ(r.color().background_color, r.color().contrast_color);
    EXPECT_EQ(r.material()->type(), ZO_Shader_Type::Basic);
    // Front and back start with the same material object, not with two equal ones.
    EXPECT_EQ(r.material().get(), r.color().back_material.get());
    EXPECT_FALSE(r.color().light_set);
    // Comparing the bits makes the test fail on a change in even the last digit of the default.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(r.line().mitre_angle_limit), 0x3E32B8C3u);
    EXPECT_EQ(r.line().pattern, 0);
    EXPECT_EQ(r.face().pattern, 64);
    EXPECT_EQ(r.marker().symbol, 4);
}

TEST(Rendition, ChangingACopyClonesOneBlockAndLeavesTheOriginal)
{
    for (Setting const& setting : all_settings()) {
        SCOPED_TRACE(setting.name);
        // Made afresh for each setting, so that a block cloned for one setter can't hide or add to
        // the effect of the next.
        ZO_Rendition const original(nullptr);
        std::vector<int> const ids = ids_of(original);
        ZO_Rendition copy = original;
        setting.apply(copy, false);

        EXPECT_TRUE(setting.holds(copy));
        EXPECT_FALSE(setting.holds(original));
        // Covers the net data as well, whose id comes last: the original must not even look
        // changed to code that watches ids.
        EXPECT_EQ(ids_of(original), ids);
        // Works in both directions: the setter's own block must have a new address, and the other
        // six must still be shared.
        for (int block = transform; block <= misc; ++block)
            EXPECT_EQ(blocks_of(copy)[block] != blocks_of(original)[block], block == setting.block) << block;
    }
}

// Takes two routes to the same outcome. With in_place false, r is the sole owner of its data, so
// no clone is needed; with in_place true, the data is shared but is changed where it stands.
TEST(Rendition, AChangeInPlaceOrToUnsharedDataRenewsTwoIdsAndClonesNothing)
{
    for (Setting const& setting : all_settings())
        for (bool const in_place : {false, true}) {
            SCOPED_TRACE(setting.name);
            ZO_Rendition r(nullptr);
            ZO_Rendition const sharer = in_place ? r : ZO_Rendition();
            // A plain pointer on purpose: a second handle would raise the reference count, and the
            // setter would then have to clone in the unshared case.
            ZO_Net_Data const* const net = r.get();
            auto const blocks = blocks_of(r);
            std::vector<int> const ids = ids_of(r);
            setting.apply(r, in_place);

            // In the shared case the value is read through the other holder, which proves that
            // both still look at the same data.
            EXPECT_TRUE(setting.holds(in_place ? sharer : r));
            EXPECT_EQ(r.get(), net);
            EXPECT_EQ(blocks_of(r), blocks);
            EXPECT_NE(r->id(), ids.back());
            // Together with the net id checked above, this makes two renewed ids: that of the
            // setter's block and that of the net data.
            for (int block = transform; block <= misc; ++block)
                EXPECT_EQ(ids_of(r)[block] != ids[block], block == setting.block) << block;
        }
}

TEST(Rendition, SettingTheCurrentValueOfAPlainAttributeDoesNothing)
{
    for (Setting const& setting : plain_settings()) {
        ZO_Rendition r(nullptr);
        setting.apply(r, false);
        // Makes the data shared before the second call, so that a setter which cloned first and
        // compared afterwards would be caught.
        ZO_Rendition const sharer = r;
        std::vector<int> const ids = ids_of(r);
        setting.apply(r, false);
        EXPECT_EQ(ids_of(r), ids) << setting.name;
    }
}

TEST(Rendition, ColoursAreResolvedInTheRenderersPalette)
{
    // Index 10 + 4 red + 2 green + blue.
    ZO_Palette palette;
    // Two levels per channel, starting at index 10: black is 10 and white is 10 + 4 + 2 + 1 = 17.
    ASSERT_TRUE(palette.install(ZO_Color_Cube({2, 2, 2}, 1, 10)));
    ZO_Renderer const device = idle_device({64, 64});
    device->own_renderer_options.set_palette(palette);
    device->establish();

    ZO_Rendition r(device);
    EXPECT_EQ(r.color().back_color, (ZO_Driver_Color{black, 10, black}));
    EXPECT_EQ(r.color().background_color, (ZO_Driver_Color{white, 17, white}));

    r.set_color(dark_red);
    // (200, 10, 10) lies nearest to the red corner, index 10 + 4 = 14. The colour asked for is
    // kept beside the palette's red.
    EXPECT_EQ(r.color().front_color, (ZO_Driver_Color{dark_red, 14, red}));
    EXPECT_EQ(r.color().back_color, r.color().front_color);
    // An index given with the colour replaces the search: entry 17 is white, although the colour
    // asked for remains dark red.
    r.set_color(dark_red, 17);
    EXPECT_EQ(r.color().front_color, (ZO_Driver_Color{dark_red, 17, white}));
    // With an index alone, the colour asked for is read from the palette too.
    r.set_color_index(14);
    EXPECT_EQ(r.color().front_color, (ZO_Driver_Color{red, 14, red}));

    // The colour is the same four times and the indices differ, so a setter that wrote to the
    // wrong member would show. Index 14 is left out because front and back already hold it.
    r.set_front_color(black, 11);
    r.set_back_color(black, 12);
    r.set_contrast_color(black, 13);
    r.set_background_color(black, 15);
    ZO_Color_Data const& colors = r.color();
    EXPECT_THAT((std::array{colors.front_color.index, colors.back_color.index, colors.contrast_color.index,
                            colors.background_color.index}),
                testing::ElementsAre(11, 12, 13, 15));
}

TEST(Rendition, SwapsExchangeColoursAndMaterialsOnTheCopyAlone)
{
    ZO_Material const front = ZO_Basic_Material(), back = ZO_Basic_Material();
    ZO_Rendition original(nullptr);
    // Leaves the front black, so that the swap has two different colours to exchange.
    original.set_back_color(red);
    original.set_front_material(front);
    original.set_back_material(back);

    ZO_Rendition r = original;
    r.swap_backface_color();
    EXPECT_EQ(r.front_color(), red);
    EXPECT_EQ(r.color().back_color.rgb, black);
    EXPECT_EQ(r.material().get(), back.get());
    EXPECT_EQ(r.color().back_material.get(), front.get());

    // Goes back to the state before the first swap, so the second starts from black on white
    // contrast.
    r = original;
    r.swap_contrast_color();
    EXPECT_EQ(r.front_color(), white);
    EXPECT_EQ(r.contrast_color(), black);
    EXPECT_EQ(original.front_color(), black);
    EXPECT_EQ(original.material().get(), front.get());
}

TEST(Rendition, SharesTheHandlesThatItIsGivenAndAlwaysHasAMaterial)
{
    ZO_Material const material = ZO_Basic_Material();
    ZO_Light_Set const lights(new ZO_Light_Set_Data);
    ZO_Cutting_Plane_Set const planes(ZO_Cutting_Plane(ZO_Plane(1, 0, 0, 0)));
    ZO_Pointer<ZO_Counted> const attachment(new ZO_Option_Table);
    ZO_Rendition r(nullptr);
    r.set_materials(material);
    r.set_light_set(lights);
    r.set_cutting_planes(planes);
    r.set_text_attachment(attachment);
    // The three holders are the local handle, the front material and the back material.
    EXPECT_EQ(material->reference_count(), 3);
    EXPECT_EQ(r.color().light_set.get(), lights.get());
    EXPECT_EQ(r.misc().cutting_planes.get(), planes.get());
    EXPECT_EQ(r.text().attachment.get(), attachment.get());

    // An empty handle doesn't leave the rendition without a material: another one takes its place,
    // and the count of the old one falls back to the local handle.
    r.set_materials({});
    r.clear_light_set();
    r.set_cutting_planes({});
    r.set_text_attachment({});
    EXPECT_TRUE(r.material());
    EXPECT_EQ(material->reference_count(), 1);
    EXPECT_EQ(lights->reference_count(), 1);
    EXPECT_EQ(planes->reference_count(), 1);
    EXPECT_EQ(attachment->reference_count(), 1);
}

TEST(RenditionPatterns, AHandleSelectsItsCodeAndTheNextChoiceLetsItGo)
{
    // Declared before the rendition and so destroyed after it, since a shape keeps a plain pointer
    // to its engine.
    Engine const engine;
    ZO_Parallel_Line_Set const lines;
    ZO_Rendition r(nullptr);

    r.set_dash_pattern({2, dash_lengths, 0});
    // Hands the rendition the very pattern that it holds; the pattern must survive being replaced
    // by itself.
    r.set_dash_pattern(r.line().dash_pattern);
    // The code for a user pattern is accepted here because a dash pattern is present, and choosing
    // it doesn't drop that pattern.
    r.set_line_pattern(Line_Pattern_User);
    EXPECT_EQ(r.line().pattern, Line_Pattern_User);
    EXPECT_FALSE(r.line().dash_pattern.empty());
    r.set_line_shape(engine.line_shape(1));
    EXPECT_EQ(r.line().pattern, Line_Pattern_Shape);
    EXPECT_TRUE(r.line().line_shape && !r.line().dash_pattern);
    // A plain code lets go of the shape, so a handle doesn't linger behind a code that makes no
    // use of it.
    r.set_line_pattern(5);
    EXPECT_FALSE(r.line().line_shape);

    r.set_fill_pattern({8, 2, fill_bits, false});
    EXPECT_EQ(r.face().pattern, Face_Pattern_User);
    EXPECT_TRUE(r.face().fill_pattern);
    r.set_hatch_pattern({1, &lines, false});
    EXPECT_EQ(r.face().pattern, Face_Pattern_Hatch);
    EXPECT_TRUE(r.face().hatch_pattern && !r.face().fill_pattern);
    r.set_fill_shape(engine.fill_shape(1));
    EXPECT_EQ(r.face().pattern, Face_Pattern_Shape);
    EXPECT_TRUE(r.face().fill_shape && !r.face().hatch_pattern);
    r.set_face_pattern(Face_Pattern_Grid);
    EXPECT_FALSE(r.face().fill_shape);

    r.set_marker_shape(engine.marker_shape(1));
    EXPECT_EQ(r.marker().symbol, Marker_Symbol_Shape);
    EXPECT_TRUE(r.marker().marker_shape);
    r.set_marker_symbol(Marker_Symbol_Dot);
    EXPECT_FALSE(r.marker().marker_shape);
}

// Starts from a line and a face that are not solid, so that a setter which ignored a bad value
// would be noticed.
ZO_Rendition patterned()
{
    ZO_Rendition r(nullptr);
    r.set_line_pattern(3);
    r.set_face_pattern(Face_Pattern_Grid);
    return r;
}

TEST(RenditionPatterns, ACodeWithNothingBehindItIsSolidOrNoSymbol)
{
    struct Codes {
        int line, face, marker;
    };
    // The settings table shows that 17 and 73 are kept as given, so 18 and 74 lie just past an
    // accepted code. The rows add negative and very large values.
    for (Codes const codes : {Codes{-1, -1, -1}, {18, 74, 38}, {19, 75, 39}, {20, 76, 40}, {1 << 30, 77, 41}}) {
        ZO_Rendition r = patterned();
        r.set_line_pattern(codes.line);
        r.set_face_pattern(codes.face);
        r.set_marker_symbol(codes.marker);
        EXPECT_EQ(r.line().pattern, Line_Pattern_Solid) << codes.line;
        EXPECT_EQ(r.face().pattern, Face_Pattern_Solid) << codes.face;
        EXPECT_EQ(r.marker().symbol, Marker_Symbol_None) << codes.marker;
    }
}

TEST(RenditionPatterns, SoIsANullOrEmptyHandle)
{
    ZO_Rendition r = patterned();
    // The array is valid but its count is zero; the count alone makes the pattern empty.
    r.set_dash_pattern({0, dash_lengths, 10});
    r.set_fill_pattern({0, 2, fill_bits, false});
    r.set_marker_shape({nullptr, 1});
    EXPECT_EQ(r.line().pattern, Line_Pattern_Solid);
    EXPECT_EQ(r.face().pattern, Face_Pattern_Solid);
    EXPECT_EQ(r.marker().symbol, Marker_Symbol_None);

    r = patterned();
    r.set_line_shape({});
    r.set_hatch_pattern({});
    EXPECT_EQ(r.line().pattern, Line_Pattern_Solid);
    EXPECT_EQ(r.face().pattern, Face_Pattern_Solid);

    r = patterned();
    // A shape number without an engine counts as a null handle, as it did for the marker.
    r.set_fill_shape({nullptr, 1});
    EXPECT_EQ(r.face().pattern, Face_Pattern_Solid);
}

TEST(RenditionPatterns, ThePlainFormIsSolidButMayKeepTheFacePattern)
{
    for (bool const keep : {false, true}) {
        ZO_Rendition original = patterned();
        original.set_dash_pattern({2, dash_lengths, 0});
        original.set_depth_offset(5);
        original.set_pattern_flags(Pattern_Opaque);
        original.set_keep_face_pattern(keep);

        ZO_Rendition plain = original;
        plain.use_plain_form(2);
        EXPECT_EQ(plain.line().pattern, Line_Pattern_Solid);
        // The dash pattern stays although the code is now solid, unlike the shape that
        // set_line_pattern(5) released in the earlier test.
        EXPECT_TRUE(plain.line().dash_pattern);
        EXPECT_EQ(plain.line().weight, 2);
        EXPECT_EQ(plain.face().depth_offset, 0);
        EXPECT_EQ(plain.face().pattern, keep ? Face_Pattern_Grid : Face_Pattern_Solid);
        // The pattern flags follow the face pattern: they are kept along with it and cleared when
        // it becomes solid. The depth offset is cleared either way.
        EXPECT_EQ(plain.misc().pattern_flags, keep ? 1 : 0);
        EXPECT_EQ(original.line().pattern, Line_Pattern_User);
        EXPECT_EQ(original.face().pattern, Face_Pattern_Grid);
    }
}

} // namespace
