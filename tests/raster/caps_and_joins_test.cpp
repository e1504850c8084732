/*
 * Calls the functions that draw the caps and joins of wide lines directly and compares the
 * polygons they send to a canvas. The fixture draws at the origin with a line running east, so the
 * expected corners can be worked out by hand. polygon() returns the first recorded call as text
 * and empties the record, whereas corners() looks at the last call and leaves the record alone.
 */
#include "support/transcript.h"

#include <zorel/raster/caps_and_joins.h>

#include <numbers>

namespace {

using testing::ElementsAre;

constexpr float degree = std::numbers::pi_v<float> / 180;
constexpr float east[2]{1, 0};

struct Caps_And_Joins : testing::Test {
    Caps_And_Joins()
    {
        intercept_line_pieces(canvas);
        // Without the outline a cap or join is a single polygon, which is what polygon() relies
        // on.
        canvas.rendition.set_no_outline(true);
    }

    void cap(int code, float half_width, ZO_RGB32 const* color = nullptr) const
    {
        ZR_Draw_2D_Line_Cap(canvas.renderer(), &canvas.rendition, &code, &origin, east, half_width, color);
    }

    void join(int code, float turn, float half_width = 4) const
    {
        // The unit vector of the line after the turn. It has to agree with the angle, as the
        // function is given both.
        float const outgoing[2]{std::cos(turn), std::sin(turn)};
        ZR_Draw_2D_Line_Join(canvas.renderer(), &canvas.rendition, &code, &origin, east, turn, outgoing, half_width,
                             nullptr);
    }

    std::string polygon()
    {
        Transcript const calls = take_transcript(canvas);
        // The size of the literal is 8, for its terminating null counts, and so takes off the word
        // and the space after it. Nothing drawn gives an empty string.
        return calls.empty() ? "" : calls.front().substr(sizeof "polygon");
    }

    // Needs at least one recorded call, since back() of an empty vector is undefined.
    std::size_t corners() const { return canvas.calls().back().points.size(); }

    Canvas canvas{8, 8};
    ZO_Point origin{0, 0, 7};
};

// Each polygon starts at the centre. A negative half width mirrors all the corners through it: -4
// turns 0,-4 into 0,4. A round cap gets more corners as it widens, in steps of 45 degrees at 4 (4
// cos 45° = 2.83) but of 90 degrees at 0.5. An unknown code such as 7 draws a triangle.
TEST_F(Caps_And_Joins, ACapLiesBehindItsPointOrAheadOfItByTheSignOfTheHalfWidth)
{
    struct {
        int code;
        float half_width;
        char const* polygon;
    } const cases[]{{Cap_Butt, 4, ""},
                    {Cap_Square, 4, "0,0 0,-4 -4,-4 -4,4 0,4"},
                    {Cap_Square, -4, "0,0 0,4 4,4 4,-4 0,-4"},
                    {Cap_Round, 4, "0,0 0,-4 -2.83,-2.83 -4,0 -2.83,2.83 0,4"},
                    {Cap_Round, -0.5, "0,0 0,0.5 0.5,0 0,-0.5"},
                    {Cap_Triangle, 4, "0,0 0,-4 -4,0 0,4"},
                    {7, 4, "0,0 0,-4 -4,0 0,4"}};
    for (auto const& [code, half_width, expected] : cases) {
        cap(code, half_width);
        EXPECT_EQ(polygon(), expected) << code;
    }
}

TEST_F(Caps_And_Joins, AJoinFillsTheOuterSideOfTheTurn)
{
    struct {
        int code;
        float turn;
        char const* polygon;
    } const cases[]{{Join_None, 90 * degree, ""},
                    {Join_Bevel, 90 * degree, "0,0 0,-4 4,0"},
                    {Join_Mitre, 90 * degree, "0,0 0,-4 4,-4 4,0"},
                    {Join_Mitre, -90 * degree, "0,0 0,4 4,4 4,0"},
                    {Join_Round, 0.3f, "0,0 0,-4 1.18,-3.82"},
                    {Join_Round, 1, "0,0 0,-4 1.53,-3.7 3.37,-2.16"},
                    {Join_Round, -1, "0,0 0,4 1.53,3.7 3.37,2.16"},
                    {Join_Triangle, 90 * degree, "0,0 0,-4 2.83,-2.83 4,0"},
                    {9, -90 * degree, "0,0 0,4 2.83,2.83 4,0"}};
    for (auto const& [code, turn, expected] : cases) {
        join(code, turn);
        EXPECT_EQ(polygon(), expected) << code << " turning by " << turn;
    }
}

TEST_F(Caps_And_Joins, AMitreBeyondItsLimitsIsCutOrBevelled)
{
    // Turns of 169 and 171 degrees leave 11 and 9 degrees between the lines, and the default angle
    // limit lies between the two.
    join(Join_Mitre, 169 * degree);
    EXPECT_EQ(corners(), 4u);
    join(Join_Mitre, 171 * degree);
    EXPECT_EQ(corners(), 3u);
    // corners() has left both calls in the record, and polygon() would read the first of them.
    canvas.clear();

    // The limit is in line widths: 0.3 * 8 = 2.4 from the point. The bevel's edge is already 4 cos
    // 45° = 2.83 away, so no mitre is left to cut.
    canvas.rendition.set_mitre_length_limit(0.3f);
    join(Join_Mitre, 90 * degree);
    EXPECT_EQ(polygon(), "0,0 0,-4 4,0");

    // A line that turns straight back has its mitre point at infinity.
    canvas.rendition.set_mitre_length_limit(2);
    canvas.rendition.set_mitre_angle_limit(0);
    join(Join_Mitre, std::numbers::pi_v<float>);
    // The sides are cut off at 2 line widths, 2 * 8 = 16.
    EXPECT_EQ(polygon(), "0,0 0,-4 16,-4 16,4 0,4");
}

// The number of corners is bounded however wide the line is, and even for a turn of 100 radians,
// which is many times around.
TEST_F(Caps_And_Joins, RoundOnesHaveAtMost38Corners)
{
    cap(Cap_Round, 400);
    EXPECT_EQ(corners(), 38u);
    join(Join_Round, 100, 1e30f);
    EXPECT_EQ(corners(), 38u);
}

// The outline leaves out the centre and does not return to its first corner, because the open side
// meets the line. The depths are checked first, as taking the transcript empties the record.
TEST_F(Caps_And_Joins, TheRimIsOpenAndAtTheDepthOfTheCentre)
{
    canvas.rendition.set_no_outline(false);
    cap(Cap_Triangle, 2);
    cap(Cap_Triangle, 2, &green);
    EXPECT_THAT(canvas.calls()[1].points, testing::Each(testing::Field(&ZO_Point_D::z, 7)));
    EXPECT_THAT(take_transcript(canvas),
                ElementsAre("polygon 0,0 0,-2 -2,0 0,2", "line 0,-2 -2,0 0,2", "polygon 0,0 0,-2 -2,0 0,2 green",
                            "colorized line 0,-2 -2,0 0,2 green"));
}

} // namespace
