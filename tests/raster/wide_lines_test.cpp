// The pieces into which the DC and DCI stages take a wide or dashed line apart.
#include "support/transcript.h"

#include <zorel/zorel.h>

namespace {

using testing::ElementsAre;
using Points = std::vector<ZO_Point>;
using Colors = std::vector<ZO_RGB32>;

// Shows up in a transcript as r and the level, followed by a and the alpha when that is not 255,
// as in r0a9.
constexpr ZO_RGB32 reddish(int level, int alpha = 255)
{
    return {std::uint8_t(level), 1, 1, std::uint8_t(alpha)};
}

struct Wide_Lines : testing::Test {
    Wide_Lines() { intercept_line_pieces(canvas); }

    // The other arrays are passed on as they are, in the routine's own order. The calls are kept
    // beside the transcript because kinds(), first_colors() and some tests look at them
    // afterwards.
    template <class Routine, class Point, class... Arrays>
    Transcript draw(Routine routine, std::vector<Point> const& points, Arrays... arrays)
    {
        routine(canvas.renderer(), &rendition, int(points.size()), points.data(), arrays...);
        calls = canvas.calls();
        return take_transcript(canvas);
    }
    Transcript plain(Points const& points) { return draw(ZR_Standard_Draw_DC_Polyline, points); }

    // A half width of 2, and nothing but polygons: triangles for the caps and the joins.
    void make_wide()
    {
        rendition.set_line_weight(5);
        rendition.set_no_outline(true);
        rendition.set_line_start_cap(Cap_Triangle);
        rendition.set_line_end_cap(Cap_Triangle);
        rendition.set_line_join(Join_Bevel);
    }

    // The last line's pieces by their numbers of points: 'B' is a body, 'c' a cap and 'j' a join.
    std::string kinds() const
    {
        std::string letters;
        // The letters hold for triangle caps and bevel joins, as make_wide() sets them. A square
        // cap has 5 points and would be read as a join.
        for (Call const& call : calls)
            letters += call.points.size() == 6 ? 'B' : call.points.size() == 4 ? 'c' : 'j';
        return letters;
    }

    Colors first_colors() const
    {
        Colors colors;
        // Black stands for a piece that came without colours of its own; a piece that was given
        // black looks the same.
        for (Call const& call : calls)
            colors.push_back(call.colors.empty() ? black : call.colors.front());
        return colors;
    }

    Canvas canvas{128, 128};
    ZO_Rendition& rendition = canvas.rendition;
    std::vector<Call> calls;
    Points const corner{{10, 10, 0}, {20, 10, 0}, {20, 20, 0}};
};

TEST_F(Wide_Lines, AThinDashGoesOnRoundAVertex)
{
    // The dash from 17 has 3 pixels before the corner and its fourth after it, then come a gap of
    // 3 and a dash from 14 to 18. The third point differs from the second in depth alone and
    // changes nothing.
    set_dashes(rendition, {4, 3});
    Transcript const expected{"dc line 10,10 14,10", "dc line 17,10 20,10", "dc line 20,10 20,11",
                              "dc line 20,14 20,18"};
    EXPECT_EQ(plain({{10, 10, 0}, {20, 10, 0}, {20, 10, 5}, {20, 20, 0}}), expected);
    EXPECT_EQ(draw(ZR_Standard_Draw_DCI_Polyline, std::vector<ZO_DCI_Point>{{10, 10, 0}, {20, 10, 0}, {20, 20, 0}}),
              expected);
}

TEST_F(Wide_Lines, ShortThinElementsAreDotsAndGapsShowUnderTheOpaqueFlagAlone)
{
    set_dashes(rendition, {3, 4, 4, 3});
    rendition.set_line_pattern_scale(1);
    // At a scale of 1 a unit of length is half a pixel: the elements are 1.5, 2, 2 and 1.5 pixels
    // long and start at 10, 11.5, 13.5 and 15.5. Those of 1.5 become dots and those of 2 become
    // lines.
    Points const line{{10, 10, 0}, {16.9f, 10, 0}};
    rendition.set_pattern_flags(Pattern_Opaque);
    EXPECT_THAT(plain(line), ElementsAre("dc dot 10,10 red", "dc colorized line 11.5,10 13.5,10 blue",
                                         "dc line 13.5,10 15.5,10", "dc dot 15.5,10 blue"));
    rendition.set_pattern_flags(Pattern_Opaque | Pattern_Inverted);
    EXPECT_THAT(plain(line), ElementsAre("dc dot 10,10 red", "dc line 13.5,10 15.5,10"));
}

// A dot has no colour of its own to give: the rendition's, its segment's, or the one at its place on the line.
TEST_F(Wide_Lines, ThinDotsHaveTheColourOfTheirFamily)
{
    set_dashes(rendition, {0, 4});
    Points const line{{10, 10, 0}, {20, 10, 0}, {20, 20, 0}};
    Colors const segment_colors{green, blue}, point_colors{reddish(0), reddish(200), reddish(0)};
    EXPECT_THAT(plain(line), ElementsAre("dc dot 10,10 red", "dc dot 14,10 red", "dc dot 18,10 red", "dc dot 20,12 red",
                                         "dc dot 20,16 red", "dc dot 20,20 red"));
    EXPECT_THAT(draw(ZR_Standard_Draw_DC_Colorized_Polyline, line, segment_colors.data(), false),
                ElementsAre("dc dot 10,10 green", "dc dot 14,10 green", "dc dot 18,10 green", "dc dot 20,12 blue",
                            "dc dot 20,16 blue", "dc dot 20,20 blue"));
    // The dots lie 4 apart along the line: at 14,10 the colour is 0.4 * 200 = 80, and 20,12 is a
    // fifth of the way from 200 back to 0, which is 160.
    EXPECT_THAT(draw(ZR_Standard_Draw_DC_Gouraud_Polyline, line, point_colors.data()),
                ElementsAre("dc dot 10,10 r0", "dc dot 14,10 r80", "dc dot 18,10 r160", "dc dot 20,12 r160",
                            "dc dot 20,16 r80", "dc dot 20,20 r0"));
}

TEST_F(Wide_Lines, AFittedPatternPutsHalfADashAtEachEndOfEachSegment)
{
    set_dashes(rendition, {4, 2});
    rendition.set_fit_pattern(true);
    // The pattern of 6 goes into 12.6 twice, stretched by 1.05: dashes of 4.2, halved to 2.1 at
    // the ends, and gaps of 2.1. The second segment is 8.4 long and takes it once, stretched by
    // 1.4.
    EXPECT_THAT(plain({{10, 10, 0}, {22.6f, 10, 0}, {22.6f, 19 - 0.6f, 0}}),
                ElementsAre("dc line 10,10 12.1,10", "dc line 14.2,10 18.4,10", "dc line 20.5,10 22.6,10",
                            "dc line 22.6,10 22.6,12.8", "dc line 22.6,15.6 22.6,18.4"));

    // Lengths of 20 to 24 take three repeats of 7, so four dots, and rounding must not lose the
    // last.
    set_dashes(rendition, {0, 7});
    for (float length = 20; length < 24; length += 0.1f)
        EXPECT_EQ(plain({{0, 0, 0}, {length, 1, 0}}).size(), 4u) << "the last dot is missing at " << length;
}

TEST_F(Wide_Lines, AWideSegmentIsAPolygonInsideItsOutlineOnOnePlainRendition)
{
    rendition.set_line_weight(5);
    rendition.set_face_pattern(Face_Pattern_Grid);
    rendition.set_depth_offset(3);
    EXPECT_THAT(plain(corner),
                ElementsAre("polygon 10,12 10,10 10,8 20,8 20,10 20,12", "line 10,12 10,10 10,8 20,8 20,10 20,12 10,12",
                            "polygon 20,10 20,8 22,8 22,10", "line 20,8 22,8 22,10",
                            "polygon 18,10 20,10 22,10 22,20 20,20 18,20",
                            "line 18,10 20,10 22,10 22,20 20,20 18,20 18,10"));

    // The pieces share one copy of the rendition. Its weight, pattern and depth offset are plain,
    // so that a piece is not widened, patterned or offset a second time, and the caller's
    // rendition keeps its weight.
    ZO_Rendition const& copy = calls.front().rendition;
    EXPECT_EQ(copy.get(), calls.back().rendition.get());
    EXPECT_EQ(copy.line().weight, 0);
    EXPECT_EQ(copy.face().pattern, Face_Pattern_Solid);
    EXPECT_EQ(copy.face().depth_offset, 0);
    EXPECT_EQ(rendition.line().weight, 5);
}

TEST_F(Wide_Lines, NarrowSlantedLinesAreWidenedToWholeRows)
{
    rendition.set_no_outline(true);
    Points const diagonal{{10, 10, 0}, {20, 20, 0}};
    // Half the width is (weight - 1) / 2. For weight 2 that is 0.5, or 0.35 along each axis, which
    // is widened to 0.5 so that the line is two rows high. Weight 3 keeps its 1, or 0.71 along
    // each axis.
    rendition.set_line_weight(2);
    EXPECT_THAT(plain(diagonal), ElementsAre("polygon 9.5,10.5 10,10 10.5,9.5 20.5,19.5 20,20 19.5,20.5"));
    rendition.set_line_weight(3);
    EXPECT_THAT(plain(diagonal), ElementsAre("polygon 9.29,10.71 10,10 10.71,9.29 20.71,19.29 20,20 19.29,20.71"));
}

TEST_F(Wide_Lines, AShortWideElementIsOnlyOutlinedAndPushesTheNextOneOn)
{
    // At a scale of 0.5 the elements are 1.25, 1.25, 5 and 25 pixels long. The second dash would
    // begin at 12.5 but is pushed on to 13.5, and it still ends at 17.5.
    rendition.set_line_weight(5);
    set_dashes(rendition, {5, 5, 20, 100});
    rendition.set_line_pattern_scale(0.5);
    EXPECT_THAT(plain({{10, 10, 0}, {20, 10, 0}}),
                ElementsAre("line 10,12 10,10 10,8 11.25,8 11.25,10 11.25,12 10,12",
                            "polygon 13.5,12 13.5,10 13.5,8 17.5,8 17.5,10 17.5,12", testing::StartsWith("line 13.5")));
}

TEST_F(Wide_Lines, OpenLinesHaveCapsAndClosedOnesAJoin)
{
    make_wide();
    rendition.set_dash_start_cap(Cap_Triangle);
    // Points that repeat the one before are dropped, and segments in the same direction have no
    // join. A line is closed when its last point equals its first, in depth too. A ring closed in
    // the middle of a straight side ends in one cap. A point that is not finite takes its segments
    // away and leaves no caps at the break.
    struct {
        Points points;
        char const* kinds;
    } const cases[]{{{}, ""},
                    {{{9, 9, 0}}, "cc"},
                    {{{9, 9, 0}, {9, 9, 4}}, "cc"},
                    {corner, "cBjBc"},
                    {{{1, 2, 0}, {4, 9, 0}, {10, 23, 0}}, "cBBc"},
                    {{{9, 9, 0}, {9, 9, 0}, {30, 9, 0}, {30, 9, 0}, {9, 30, 0}, {9, 9, 0}, {9, 9, 0}}, "BjBjBj"},
                    {{{9, 9, 0}, {30, 9, 0}, {9, 30, 0}, {9, 9, 1}}, "cBjBjBc"},
                    {{{20, 9, 0}, {30, 9, 0}, {9, 30, 0}, {9, 9, 0}, {20, 9, 0}}, "BjBjBjBc"},
                    {{{9, 9, 0}, {30, 9, 0}, {NAN, 0, 0}, {9, 30, 0}, {9, 50, 0}, {9, 60, INFINITY}}, "cBB"}};
    for (auto const& [points, expected] : cases) {
        plain(points);
        EXPECT_EQ(kinds(), expected) << testing::PrintToString(points);
    }
}

TEST_F(Wide_Lines, AJoinOrAnEndInAGapIsDrawnOnlyWhenAFlagAsks)
{
    make_wide();
    // The dash covers 5 of the 20 pixels, so the corner and the end of the line both lie in the
    // gap.
    set_dashes(rendition, {5, 50});
    plain(corner);
    EXPECT_EQ(kinds(), "cB");

    rendition.set_pattern_flags(Pattern_Opaque);
    rendition.set_dash_end_cap(Cap_Triangle);
    plain(corner);
    // The gap is painted in blue, with its join and the line's end cap, and the dash gets no end
    // cap where the painted gap goes on from it.
    EXPECT_EQ(kinds(), "cBBjBc");
    EXPECT_EQ(first_colors(), (Colors{black, black, blue, blue, blue, blue}));

    rendition.set_joins_in_gaps(true);
    plain(corner);
    EXPECT_EQ(first_colors(), (Colors{black, black, blue, black, blue, blue}));

    rendition.set_pattern_flags(0);
    rendition.set_caps_in_gaps(true);
    plain(corner);
    EXPECT_EQ(kinds(), "cBcjc");
}

TEST_F(Wide_Lines, DashesHaveCapsOfTheirOwnAndRoundOnesOfNoLengthAreDiscs)
{
    rendition.set_line_weight(5);
    rendition.set_no_outline(true);
    set_dashes(rendition, {4, 6});
    rendition.set_dash_start_cap(Cap_Triangle);
    rendition.set_dash_end_cap(Cap_Square);
    Points const line{{10, 10, 0}, {23, 10, 0}};
    // Dash caps go on the inner ends, at 14 and 20. The ends of the line, at 10 and 23, keep the
    // line's own caps, which add nothing here.
    EXPECT_THAT(plain(line),
                ElementsAre("polygon 10,12 10,10 10,8 14,8 14,10 14,12", "polygon 14,10 14,12 16,12 16,8 14,8",
                            "polygon 20,10 20,8 18,10 20,12", "polygon 20,12 20,10 20,8 23,8 23,10 23,12"));

    set_dashes(rendition, {0, 10});
    rendition.set_no_outline(false);
    rendition.set_line_start_cap(Cap_Round);
    rendition.set_dash_start_cap(Cap_Round);
    rendition.set_dash_end_cap(Cap_Round);
    EXPECT_THAT(plain(line), ElementsAre("ellipse 10,10 2,2", "arc 10,10 2,2", "ellipse 20,10 2,2", "arc 20,10 2,2"));
    EXPECT_THAT(calls[0].angles, ElementsAre(0, 6.2831854820251465, 0));
}

TEST_F(Wide_Lines, ColorizedPiecesHaveTheColoursOfTheirSegments)
{
    make_wide();
    Points const points{{10, 10, 0}, {10, 10, 0}, {20, 10, 0}, {20, 10, 0}, {20, 20, 0}, {20, 20, 0}};
    Colors const colors{reddish(0), reddish(1), reddish(2), reddish(3), reddish(4)};
    draw(ZR_Standard_Draw_DC_Colorized_Polyline, points, colors.data(), false);
    EXPECT_EQ(kinds(), "cBjBc");
    // Segments of no length still use up a colour. The start cap takes that of the first segment
    // with a length, while the join and the end cap take those of the empty segments at their
    // points.
    EXPECT_EQ(first_colors(), (Colors{colors[1], colors[1], colors[2], colors[3], colors[4]}));
    draw(ZR_Standard_Draw_DC_Colorized_Polyline, points, &green, true);
    EXPECT_EQ(first_colors(), Colors(5, green));
    draw(ZR_Standard_Draw_DC_Colorized_Polyline, Points{{9, 9, 0}}, &green, false);
    EXPECT_EQ(first_colors(), Colors(2, green));
}

TEST_F(Wide_Lines, GouraudPiecesAreStripsWithTheColoursOfTheirPlaces)
{
    Points const line{{10, 10, 0}, {20, 10, 0}};
    Colors const colors{reddish(0, 9), reddish(255)};
    set_dashes(rendition, {4, 3});
    // At 14 the red is 0.4 * 255 = 102, and at 17 it is 178. Alpha is not blended: the pieces keep
    // the 9 of the segment's start, except at the end point, which has its own colour.
    EXPECT_THAT(draw(ZR_Standard_Draw_DC_Gouraud_Polyline, line, colors.data()),
                ElementsAre("dc gouraud line 10,10 14,10 r0a9 r102a9", "dc gouraud line 17,10 20,10 r178a9 r255"));

    rendition.set_line_weight(5);
    rendition.set_pattern_flags(Pattern_Opaque);
    set_dashes(rendition, {4, 30});
    EXPECT_THAT(draw(ZR_Standard_Draw_DC_Gouraud_Polyline, line, colors.data()),
                ElementsAre("gouraud strip 10,10 10,12 10,8 14,12 14,8 14,10 r0a9 r0a9 r0a9 r102a9 r102a9 r102a9",
                            "gouraud line 10,12 10,8 14,8 14,12 10,12 r0a9 r0a9 r102a9 r102a9 r0a9",
                            "colorized strip 14,10 14,12 14,8 20,12 20,8 20,10 blue",
                            "colorized line 14,12 14,8 20,8 20,12 14,12 blue"));
}

TEST_F(Wide_Lines, AGouraudLineThatReturnsInAnotherColourIsOpen)
{
    make_wide();
    Points const ring{{9, 9, 0}, {30, 9, 0}, {9, 30, 0}, {9, 9, 0}};
    draw(ZR_Standard_Draw_DC_Gouraud_Polyline, ring, Colors{red, green, blue, red}.data());
    EXPECT_EQ(kinds(), "BjBjBj");
    draw(ZR_Standard_Draw_DC_Gouraud_Polyline, ring, Colors{red, green, blue, white}.data());
    // Equal points are not enough here: red and white at the same place open the ring, with a cap
    // at both ends.
    EXPECT_EQ(kinds(), "cBjBjBc");
    EXPECT_EQ(first_colors(), (Colors{red, red, green, green, blue, blue, white}));
}

// Shows in its three channels what it was given: the normal's x, the position's x, and the colour's red.
struct Telling_Material : ZO_Material_Data {
    ZO_Counted* copy() const override { return new Telling_Material(*this); }
    ZO_Texture texture() const override { return {}; }
    ZO_RGBA shade(ZO_Rendition const*, ZO_Vector const* normal, ZO_Point const* position, ZO_RGB const* color,
                  ZO_Parameter const*, ZO_Vector const*) const override
    {
        return {normal->x, position ? position->x : 0, color->red, 1};
    }
};

TEST_F(Wide_Lines, PhongPiecesCarryNormalsAndTheirCapsAreShadedOnce)
{
    make_wide();
    set_dashes(rendition, {5, 30});
    rendition.set_dash_end_cap(Cap_Triangle);
    rendition.set_caps_in_gaps(true);
    rendition.set_materials(ZO_Material(new Telling_Material));
    Points const line{{10, 10, 0}, {20, 10, 0}}, positions{{0.5, 0, 0}, {1, 0, 0}};
    ZO_Vector const normals[]{{0, 0, 1}, {1, 0, 0}};
    float const w[]{1, 2};

    draw(ZR_Standard_Draw_DC_Phong_Polyline, line, normals, nullptr, positions.data(), w);
    ASSERT_EQ(kinds(), "cBcc");
    // The cap at 15 has the normal halfway, whose x is sqrt(0.5), but no position, so its green is
    // 0. The caps at the ends of the line use the positions given there. The body is black because
    // it carries no colours.
    EXPECT_EQ(first_colors(), (Colors{{0, 127, 255}, black, {181, 0, 255}, {255, 255, 255}}));
    Call const& body = calls[1];
    EXPECT_EQ(body.slot, ZO_Slot::draw_2d_phong_polytriangle);
    EXPECT_EQ(body.normals[2], normals[0]);
    EXPECT_NEAR(body.normals[3].x, std::sqrt(0.5), 1e-4);
    EXPECT_TRUE(body.positions.empty() && body.w.empty());

    rendition.set_line_weight(1);
    set_dashes(rendition, {0, 5, 3, 30});
    draw(ZR_Standard_Draw_DC_Phong_Polyline, line, normals, Colors{reddish(100), reddish(200)}.data(), nullptr, w);
    ASSERT_EQ(calls.size(), 2u);
    // The dot at 10 is shaded before it is sent, from the normal and colour of the line's start.
    // The dash runs from 15 to 18, where the red is 150 and 180.
    EXPECT_THAT(calls[0].colors, ElementsAre(ZO_RGB32(0, 0, 100)));
    EXPECT_EQ(calls[1].slot, ZO_Slot::draw_dc_phong_polyline);
    EXPECT_THAT(calls[1].colors, ElementsAre(reddish(150), reddish(180)));
}

TEST_F(Wide_Lines, APatternThatCannotBeWalkedOrSeenIsSolid)
{
    // One negative length is enough to spoil a pattern, even where the sum is positive, as in 4,
    // -1, 4. At a scale of 1e-9 the lengths are valid but the repeat is far too short to see.
    struct {
        std::vector<short> lengths;
        float scale;
    } const cases[]{{{0, 0}, 2},  {{4, -3}, 2},  {{4, -1, 4}, 2},    {{4, 3}, 0},
                    {{4, 3}, -2}, {{4, 3}, NAN}, {{4, 3}, INFINITY}, {{4, 3}, 1e-9f}};
    for (int const weight : {1, 5}) {
        rendition.set_line_weight(weight);
        // The round before leaves a dashed pattern behind, and the solid transcript must be drawn
        // without one. For weight 1 it is written out instead.
        rendition.set_line_pattern(Line_Pattern_Solid);
        Transcript const solid = weight > 1 ? plain(corner) : Transcript{"dc line 10,10 20,10", "dc line 20,10 20,20"};
        for (auto const& [lengths, scale] : cases) {
            for (bool const fit : {false, true}) {
                set_dashes(rendition, lengths);
                rendition.set_line_pattern_scale(scale);
                rendition.set_fit_pattern(fit);
                EXPECT_EQ(plain(corner), solid) << testing::PrintToString(lengths) << " x " << scale;
            }
        }
    }
}

} // namespace
