/*
 * Checks font handles and the base class of font engines, with a derived engine that notes its
 * calls instead of drawing. The tests call the base's public methods, which walk the lists or pass
 * text and outlines on to the overrides below. What arrives there is kept in anchors and texts,
 * one entry in each per call, and compared afterwards.
 */
#include "support/idle_device.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Notes the text that it is given. Every character is a square as wide as its code.
struct Noting_Engine : ZO_Font_Engine_Data {
    using ZO_Font_Engine_Data::ZO_Font_Engine_Data;
    ZO_Counted* copy() const override { return new Noting_Engine(*this); }

    ZO_Directory_List& dir_list() override { return directories; }
    ZO_Directory_List const& dir_list() const override { return directories; }
    ZO_Font_List& font_list() override { return fonts; }
    ZO_Font_List const& font_list() const override { return fonts; }

    void draw_2d_text(ZO_Rendition const&, ZO_Point const& point, unsigned short const* text, int count) override
    {
        // Widens nothing and narrows each code to a char, which is enough for the plain letters
        // used here. The prefix tells which overload was reached.
        note(point, "wide " + std::string(text, text + count));
    }
    void draw_2d_text(ZO_Rendition const&, ZO_Point const& point, char const* text, int count) override
    {
        note(point, "counted " + std::string(text, count));
    }
    void draw_2d_text(ZO_Rendition const&, ZO_Point const& point, char const* text) override { note(point, text); }

    // The side equals the character code, so a test can tell from the outline and the metrics
    // which character was asked for: 'A' gives a square 65 wide.
    ZO_Contour_Set char_outline(ZO_Rendition const&, unsigned short character, ZO_Glyph_Metrics* metrics) override
    {
        float const side = character;
        ZO_Point const square[] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
        *metrics = {0, side, 0, side, side, 0};
        return {4, square, true};
    }

    void note(ZO_Point const& point, std::string const& text)
    {
        anchors.push_back(point);
        texts.push_back(text);
    }

    ZO_Directory_List directories;
    ZO_Font_List fonts;
    std::vector<ZO_Point> anchors;
    std::vector<std::string> texts;
};

ZO_Font font_named(char const* name)
{
    ZO_Font font;
    font.set_name(name);
    return font;
}

struct Font_Engine : testing::Test {
    Font_Engine()
    {
        // The rendition is made from the renderer after this call, and replaces the one that the
        // member was built with.
        renderer->establish();
        rendition = ZO_Rendition(renderer);
    }

    // Pixels run from 0 to 100 both ways, so field coordinates map to round numbers: x = 0.5 gives
    // (0.5 + 1) / 2 * 100 = 75.
    ZO_Renderer renderer = idle_device({101, 101});
    ZO_Rendition rendition;
    Noting_Engine engine{renderer};
    void* cursor = nullptr;
};

TEST(Font, NamesAreSetInPlaceForEveryHolder)
{
    ZO_Font font;
    font.set_full_name("Serif Bold");
    // The full name does not mark the font as specified, while set_name below sets bit 0x01.
    EXPECT_EQ(font->specified, 0U);

    ZO_Font const other = font;
    int const id = font->id();
    font.set_name("Serif");
    EXPECT_STREQ(other->name.text(), "Serif");
    EXPECT_EQ(other->specified, 0x01U);
    EXPECT_EQ(other->id(), id);

    // Gives this handle new data and leaves the old data to the other holder, unlike the setters,
    // which write to the shared data.
    font.create_empty_data();
    EXPECT_EQ(font->name.text(), nullptr);
    EXPECT_STREQ(other->full_name.text(), "Serif Bold");
}

TEST(Font, ACloneHasNamesOfItsOwn)
{
    ZO_Font const original = font_named("Serif");
    ZO_Font clone = original;
    clone.modify();
    EXPECT_STREQ(clone->name.text(), "Serif");
    EXPECT_EQ(clone->specified, original->specified);

    // The argument points into the very name that is being replaced, so the new text must be taken
    // before the old one is freed.
    clone.set_name(clone->name.text() + 1);
    EXPECT_STREQ(clone->name.text(), "erif");
    EXPECT_STREQ(original->name.text(), "Serif");
}

TEST_F(Font_Engine, KeepsItsRendererAlive)
{
    int const holders = renderer->reference_count();
    engine.set_renderer(idle_device({10, 10}));
    // Sets the renderer that the engine already has. The engine is its sole holder, so letting go
    // of the old one before taking the new one would destroy it.
    engine.set_renderer(engine.renderer);
    EXPECT_EQ(renderer->reference_count(), holders - 1);
    EXPECT_EQ(engine.renderer->reference_count(), 1);
    EXPECT_EQ(engine.establish(), 0);
}

TEST_F(Font_Engine, WalksItsDirectoriesInOrder)
{
    EXPECT_EQ(engine.first_dir(cursor), nullptr);
    engine.add_dir("fonts");
    engine.add_dir("more");

    EXPECT_STREQ(engine.first_dir(cursor)->pathname(), "fonts");
    EXPECT_STREQ(engine.next_dir(cursor)->pathname(), "more");
    EXPECT_EQ(engine.next_dir(cursor), nullptr);
    EXPECT_EQ(engine.next_dir(cursor), nullptr);

    // The cursor has run off the end twice by now, yet it must still find an entry that is
    // appended later.
    engine.add_dir("late");
    EXPECT_STREQ(engine.dir(cursor)->pathname(), "late") << "the cursor has waited at the end";
}

TEST_F(Font_Engine, WalksItsFontsInOrderAndEndsInTheNullFont)
{
    EXPECT_EQ(&engine.first_font(cursor), &engine.fonts.no_font);
    void* const serif = engine.add_font(font_named("Serif"));
    void* const sans = engine.add_font(font_named("Sans"));
    EXPECT_STREQ(engine.font(serif)->name.text(), "Serif");
    EXPECT_STREQ(engine.font(sans)->name.text(), "Sans");

    EXPECT_STREQ(engine.first_font(cursor)->name.text(), "Serif");
    EXPECT_STREQ(engine.next_font(cursor)->name.text(), "Sans");
    // The end is told by the address of no_font, not by a null pointer, and asking again stays
    // there.
    EXPECT_EQ(&engine.next_font(cursor), &engine.fonts.no_font);
    EXPECT_EQ(&engine.next_font(cursor), &engine.fonts.no_font);
}

TEST_F(Font_Engine, HandsTextToTheSameFormAtItsDevicePoint)
{
    unsigned short const wide[] = {'a', 'b', 'c'};
    // The default field spans -1 to 1, so this lies three quarters of the way across and half way up.
    ZO_Point const point{0.5f, 0, 0};
    engine.draw_3d_text(rendition, point, wide, 2);
    engine.draw_3d_text(rendition, point, "def", 1);
    engine.draw_3d_text(rendition, point, "ghi");

    EXPECT_THAT(engine.texts, testing::ElementsAre("wide ab", "counted d", "ghi"));
    for (ZO_Point const& anchor : engine.anchors) {
        EXPECT_NEAR(anchor.x, 75, 0.51);
        EXPECT_NEAR(anchor.y, 50, 0.51);
    }
}

TEST_F(Font_Engine, DrawsNoTextWhoseAnchorCannotBeSeen)
{
    engine.draw_3d_text(rendition, {1.5f, 0, 0}, "outside");
    // The default camera gives w = 1 + z / 5, so this has w = -0.2. The next such point has 0.02,
    // in front of the eye but still refused, and the last has 0.1 and is drawn.
    engine.draw_3d_text(rendition, {0, 0, -6}, "behind the eye");
    engine.draw_3d_text(rendition, {0, 0, -4.9f}, "within the w limit");
    engine.draw_3d_text(rendition, {std::nanf(""), 0, 0}, "nowhere");
    engine.draw_3d_text(rendition, {0, 0, -4.5f}, "close");
    EXPECT_THAT(engine.texts, testing::ElementsAre("close"));
}

TEST_F(Font_Engine, GetsAnOutlineFromTheDerivedClass)
{
    ZO_Glyph_Metrics metrics{};
    EXPECT_EQ(engine.get_char_outline(rendition, 'A', 3, &metrics).points()[1].x, 'A');
    EXPECT_EQ(metrics.advance_x, 'A');
}

} // namespace
