/*
 * Checks how option values hold typed arrays, how tables look up and combine options, and how two
 * typed views read and write one table. A table hands out pointers to the options it stores, so
 * tests compare identity as well as content. Two properties steer the combining: the set_ mark
 * decides what set takes over and what inherit leaves alone, and the Global scope lets inherit
 * pass an option on. The views fall back to fixed defaults when an option holds nothing that fits.
 */
#include <zorel/geometry/contour_set.h>
#include <zorel/state/renderer_options.h>

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;
using enum ZO_Option_Enum::Scope;

namespace {

// The result is empty when elements<T>() returns null, which is the answer for another type.
// Nothing is converted, so elements_of<float>(1) is empty.
template <class T> std::vector<T> elements_of(ZO_Option_Value const& value)
{
    T const* const first = value.elements<T>();
    return first ? std::vector<T>(first, first + value->count) : std::vector<T>();
}

// One entry for each option: its name, its first int if it has one, and a star if it is marked as set.
std::vector<std::string> listing(ZO_Option_Table const& table)
{
    std::vector<std::string> lines;
    // The table itself keeps the position that next() goes on from, so the loop body must not call
    // first or find on the same table.
    for (ZO_Option const* option = table.first(); option; option = table.next()) {
        std::string& line = lines.emplace_back(option->name().view());
        if (int const* const number = option->value.elements<int>())
            line += "=" + std::to_string(*number);
        if (option->set_)
            line += "*";
    }
    return lines;
}

// Sets an option to the value it already has, which leaves the value alone and turns on the mark.
ZO_Option marked(ZO_Option option)
{
    option.set(option.value);
    return option;
}

TEST(Option_Value, HoldsItsArgumentsUnderTheirType)
{
    int const somewhere = 0;
    EXPECT_THAT(elements_of<bool>(true), ElementsAre(true));
    EXPECT_THAT(elements_of<int>({1, 2, 3, 4, 5, 6}), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(elements_of<long>(LONG_MAX), ElementsAre(LONG_MAX));
    EXPECT_THAT(elements_of<float>({0.5f, 1.5f, 2.5f}), ElementsAre(0.5f, 1.5f, 2.5f));
    EXPECT_THAT(elements_of<double>({0.1, 0.2}), ElementsAre(0.1, 0.2));
    EXPECT_THAT(elements_of<void const*>({&somewhere, nullptr}), ElementsAre(&somewhere, nullptr));
    EXPECT_THAT(elements_of<float>(1), IsEmpty());

    ZO_Option const margins("Margins", Local, 1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(margins.type(), ZO_Option_Enum::Float);
    EXPECT_EQ(margins.definition->count, 4);
    EXPECT_THAT(elements_of<float>(margins.value), ElementsAre(1, 2, 3, 4));
}

TEST(Option_Value, CopiesStringsAndSharesHandles)
{
    ZO_Option_Value const title = ZO_String("before");
    ZO_Option_Value changed = title;
    // modify has to come first, because until then the two handles share their data and the new
    // text would show up in title too. The cast must name the type that the value was built with.
    static_cast<ZO_String*>(changed.modify()->values)->copy("after");
    EXPECT_EQ(title.elements<ZO_String>()->view(), "before");
    EXPECT_EQ(changed.elements<ZO_String>()->view(), "after");

    ZO_Palette const palette;
    {
        ZO_Option_Value const value = palette;
        ZO_Option_Value clone = value;
        clone.modify();
        // The three are palette itself, the handle in value and the handle in the clone's own
        // block. Had modify copied the palette instead of its handle, the count would be 2.
        EXPECT_EQ(palette->reference_count(), 3);
    }
    EXPECT_EQ(palette->reference_count(), 1);
}

TEST(Option_Value, MakesDefaultElements)
{
    // A type and a count make default elements, which differ by type: each aggregate gets its own
    // empty table and palettes are usable, while contour sets are null handles and strings have
    // null text.
    auto const tables = elements_of<ZO_Aggregate_Option>({ZO_Option_Enum::Aggregate, 2});
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1]->first(), nullptr);
    EXPECT_NE(tables[0].get(), tables[1].get());
    EXPECT_TRUE(elements_of<ZO_Palette>({ZO_Option_Enum::Palette, 2}).at(1));
    EXPECT_FALSE(elements_of<ZO_Contour_Set>({ZO_Option_Enum::Contour_Set, 2}).at(1));
    EXPECT_EQ(elements_of<ZO_String>({ZO_Option_Enum::String, 2}).at(1).text(), nullptr);
    EXPECT_EQ(ZO_Option_Value(ZO_Option_Enum::String, -1)->count, 0);
}

TEST(Option_Table, FindsByExactNameAndByPath)
{
    ZO_Aggregate_Option const inner;
    ZO_Option_Table table;
    ZO_Option* const size = inner->add({"Size", Global, 1});
    ZO_Option* const font = table.add({"Font", Global, inner});
    ZO_Option* const rooted = table.add({"/Root", Global, 2});
    ZO_Option* const twin = table.add({"Twin", Global, 3});
    ZO_Option* const second_twin = table.add({"Twin", Global, 4});
    table.add({"", Global, 5});

    // Either slash leads from an aggregate into its table, and a path that stops at the aggregate
    // finds nothing. Twin/Size gives twin, because an option that is no aggregate ends the walk
    // and the rest of the path is ignored. An empty key finds nothing even though an option with
    // an empty name was added.
    std::pair<char const*, ZO_Option*> const cases[] = {
        {"Twin", twin},     {"twin", nullptr},    {"Twi", nullptr},    {"Twins", nullptr},   {"Twin/Size", twin},
        {"", nullptr},      {nullptr, nullptr},   {"Font/Size", size}, {"Font\\Size", size}, {"Font", nullptr},
        {"Font/", nullptr}, {"Font/No", nullptr}, {"Size", nullptr},   {"/Root", rooted},
    };
    for (auto const& [key, expected] : cases)
        EXPECT_EQ(table.find(key), expected) << (key ? key : "null");

    // find also moves the position that next() goes on from: after a hit it is the following
    // entry, and after a miss there is none.
    table.find("Twin");
    EXPECT_EQ(table.next(), second_twin);
    table.find("Absent");
    EXPECT_EQ(table.next(), nullptr);

    font->set(ZO_Option_Value());
    EXPECT_EQ(table.find("Font/Size"), nullptr);
}

TEST(Option_Table, SetTakesWhatIsMarked)
{
    ZO_Option_Table table, other;
    table.add({"a", Global, 1});
    table.add({"b", Global, 1});
    other.add({"a", Global, 2});
    other.add(marked({"b", Global, 2}));
    other.add(marked({"c", Local, 2}));
    other.add({"d", Global, 2});

    // Only the mark in other counts, not the scope: b is replaced and c is added although it is
    // Local, while the unmarked a and d are passed over.
    table.set(other);
    EXPECT_THAT(listing(table), ElementsAre("a=1", "b=2*", "c=2*"));

    ZO_Option_Table const copy = table;
    // An empty value removes both number and mark, whereas unset below clears marks and keeps the
    // numbers, so c=2* becomes c=2.
    table.find("b")->set(ZO_Option_Value());
    EXPECT_THAT(listing(table), ElementsAre("a=1", "b", "c=2*"));
    table.unset();
    EXPECT_THAT(listing(table), ElementsAre("a=1", "b", "c=2"));
    EXPECT_THAT(listing(copy), ElementsAre("a=1", "b=2*", "c=2*"));
}

TEST(Option_Table, InheritFillsUnmarkedOptionsFromGlobalOnes)
{
    ZO_Option_Table table, other;
    table.add({"a", Global, 1});
    table.add(marked({"b", Global, 1}));
    table.add({"c", Local, 1});
    for (char const* name : {"a", "b", "d"})
        other.add(marked({name, Global, 2}));
    for (char const* name : {"c", "e"})
        other.add(marked({name, Local, 2}));

    // The options in other are marked but arrive unmarked. The marked b keeps its 1, and c and e
    // stay behind because they are Local.
    table.inherit(other);
    EXPECT_THAT(listing(table), ElementsAre("a=2", "b=1*", "c=1", "d=2"));
}

TEST(Option_Table, AnAggregateIsReplacedRatherThanAddedAgain)
{
    ZO_Option_Table table, other;
    ZO_Option* const font = other.add({"Font", Global, ZO_Aggregate_Option()});
    table.inherit(other);

    ZO_Aggregate_Option const replacement;
    ZO_Option* const size = replacement->add({"Size", Global, 12});
    // This marks Font, so that table.set(other) takes it. The handle is shared, not its table
    // copied, so the path leads to the very option added to replacement.
    font->set(replacement);
    table.inherit(other);
    table.set(other);
    EXPECT_THAT(listing(table), ElementsAre("Font*"));
    EXPECT_EQ(table.find("Font/Size"), size);
}

// Puts two views over one table. The table must be declared before them, since members are built
// in that order and each view is constructed from it.
class Option_Views : public testing::Test {
protected:
    void expect_defaults() const
    {
        EXPECT_FALSE(view.alpha_blending() || view.backing_store() || view.double_buffer() ||
                     view.local_coordinates() || view.supports_complex_clip());
        EXPECT_EQ(view.bitonal_format(), 0);
        EXPECT_EQ(view.buffer_depth(), 0);
        EXPECT_EQ(view.color_system(), ZO_Color_System::Mapped);
        EXPECT_EQ(view.color_resolution(), 256);
        EXPECT_EQ(view.line_thickness(), 1);
        EXPECT_EQ(view.pattern_scale(), 50);
        EXPECT_EQ(view.pixel_aspect(), 1);
        EXPECT_EQ(view.packing_order(), 0x02010003);
        EXPECT_EQ(view.palette().first_available_block(256), 0);
        // Both ends are inclusive, so an origin of 0 and a size of 0 give a last coordinate of 0 +
        // 0 - 1 = -1.
        EXPECT_EQ(view.window_extent(), (ZO_Int_Rectangle{0, -1, 0, -1}));
        EXPECT_EQ(ids.window_id() | ids.context_id() | ids.colormap_id(), 0);
    }

    ZO_Option_Table table;
    ZO_Renderer_Options view{table};
    ZO_Device_Options ids{table};
};

TEST_F(Option_Views, EachAccessorPairUsesTheOptionOfItsName)
{
    using View = ZO_Renderer_Options;
    std::vector<std::string> names;
    // Clearing the marks first leaves only what this setter touches marked afterwards. The walk
    // records those names, so a setter that marked a second option would add a name too many to
    // the list.
    auto const round_trip = [&](auto& on, auto set, auto get, auto value) {
        table.unset();
        // The trial value must differ from the current one, or a setter that does nothing would
        // pass.
        EXPECT_NE((on.*get)(), value) << names.size();
        (on.*set)(value);
        EXPECT_EQ((on.*get)(), value) << names.size();
        for (ZO_Option const* option = table.first(); option; option = table.next())
            if (option->set_)
                names.push_back(option->name().text() + std::string(option->is_local() ? " (local)" : ""));
    };
    round_trip(view, &View::set_alpha_blending, &View::alpha_blending, true);
    round_trip(view, &View::set_backing_store, &View::backing_store, true);
    round_trip(view, &View::set_bitonal_format, &View::bitonal_format, ZO_Bitonal_Format(3));
    round_trip(view, &View::set_buffer_depth, &View::buffer_depth, 16);
    round_trip(view, &View::set_color_system, &View::color_system, ZO_Color_System(ZO_Color_System::CMYK));
    round_trip(view, &View::set_color_resolution, &View::color_resolution, 32);
    round_trip(view, &View::set_double_buffer, &View::double_buffer, true);
    round_trip(view, &View::set_line_thickness, &View::line_thickness, 2.5f);
    round_trip(view, &View::set_local_coordinates, &View::local_coordinates, true);
    round_trip(view, &View::set_pattern_scale, &View::pattern_scale, 7.0f);
    round_trip(view, &View::set_pixel_aspect, &View::pixel_aspect, 0.5f);
    round_trip(view, &View::set_packing_order, &View::packing_order, ZO_Packing(0x00010203));
    round_trip(view, &View::set_supports_complex_clip, &View::supports_complex_clip, true);
    round_trip(view, &View::set_window_origin, &View::window_origin, ZO_Int_XY{1, 2});
    round_trip(view, &View::set_window_size, &View::window_size, ZO_Int_XY{3, 4});
    round_trip(ids, &ZO_Device_Options::set_window_id, &ZO_Device_Options::window_id, LONG_MAX);
    round_trip(ids, &ZO_Device_Options::set_context_id, &ZO_Device_Options::context_id, 5L);
    round_trip(ids, &ZO_Device_Options::set_colormap_id, &ZO_Device_Options::colormap_id, 6L);

    EXPECT_THAT(names,
                ElementsAre("Alpha Blending", "Backing Store", "Bitonal Format", "Buffer Depth", "Color System",
                            "Color Resolution", "Double Buffer", "Line Thickness", "Local Coordinates", "Pattern_Scale",
                            "Pixel Aspect", "Packing Order", "Supports Complex Clip", "Window Origin", "Window Size",
                            "Window ID (local)", "Context ID (local)", "Colormap ID (local)"));
    EXPECT_EQ(table.find("Palette"), view.palette_);
}

TEST_F(Option_Views, GiveTheDefaultsUntilAValueFits)
{
    expect_defaults();

    ZO_Option_Value null_value;
    null_value.release();
    // The last of these has the type that some accessors want but no elements, so they must look
    // at the count as well as the type.
    for (ZO_Option_Value const& unfit : {ZO_Option_Value(), null_value, {7.0, 8.0}, {ZO_Option_Enum::Int, 0}}) {
        for (ZO_Option* option = table.first(); option; option = table.next())
            option->set(unfit);
        expect_defaults();
    }

    ZO_Palette null_palette;
    null_palette.release();
    view.set_palette(null_palette);
    // A size needs two ints, so a single one counts as no fit.
    view.window_size_->set(640);
    expect_defaults();
}

TEST_F(Option_Views, ConvertBetweenExtentAndOriginWithSize)
{
    // The width is 109 - 10 + 1 = 100 and the height 69 - 20 + 1 = 50.
    view.set_window_extent({10, 109, 20, 69});
    EXPECT_EQ(view.window_origin(), (ZO_Int_XY{10, 20}));
    EXPECT_EQ(view.window_size(), (ZO_Int_XY{100, 50}));
    EXPECT_EQ(view.window_extent(), (ZO_Int_Rectangle{10, 109, 20, 69}));
    EXPECT_EQ(view.local_extent(), (ZO_Int_Rectangle{0, 99, 0, 49}));

    // The true width of 2^32 does not fit an int and is held at INT_MAX. With the origin at 10 the
    // right edge would be 10 + INT_MAX - 1, which is held at INT_MAX too.
    view.set_window_extent({INT_MIN, INT_MAX, 10, 10});
    EXPECT_EQ(view.window_size(), (ZO_Int_XY{INT_MAX, 1}));
    view.set_window_origin({10, 10});
    EXPECT_EQ(view.window_extent(), (ZO_Int_Rectangle{10, INT_MAX, 10, 10}));
}

} // namespace
