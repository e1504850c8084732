/*
 * Draws single dots through the 2D and DCI slots and checks which pixels they paint. Each test
 * sets a hard or a complex clip on its canvas before drawing, and two of them also watch a later
 * slot to see which points are handed on to it, already rounded.
 */
#include "support/canvas.h"

#include <cmath>

namespace {

TEST(Dots, AreRoundedAndKeptWithinTheHardClip)
{
    Canvas canvas(5, 3);
    canvas.rendition.set_hard_clip({1, 3, 0, 2});
    canvas.watch<ZO_Slot::draw_dci_dot>();

    for (ZO_Point const& point :
         {ZO_Point(1, 0, 0), {2.5f, 1.49f, 7.5f}, {3.01f, 2, 0}, {0.99f, 2, 0}, {NAN, 1, 0}, {2, 2, INFINITY}})
        canvas.draw(ZO_Slot::draw_2d_dot, &point, &green);
    // Art rows run from the highest y down, so (3, 2) is the # in the first row, painted over the
    // green that 3.01 left there. The other two points lie one pixel outside the clip.
    for (ZO_DCI_Point const& point : {ZO_DCI_Point(3, 2, 0), {4, 2, 0}, {2, -1, 0}})
        canvas.draw(ZO_Slot::draw_2di_dot, &point, nullptr);

    // 3.01 and 0.99 round into the clip.
    EXPECT_EQ(canvas.art(), (Art{".g.#.", "...g.", ".g..."}));
    EXPECT_EQ(canvas.calls().at(1).points.at(0), ZO_Point_D(3, 1, 8));
}

TEST(Dots, ThatRoundIntoTheHardClipFromBeyondItGoOnOntoItsEdge)
{
    Canvas canvas(7, 7);
    canvas.rendition.set_hard_clip({2, 4, 2, 4});
    canvas.watch<ZO_Slot::draw_dc_dot>();
    // Half a pixel beyond the left and the bottom edge rounds onto them, and so does less than that beyond the others.
    for (ZO_Point const& point : {ZO_Point(1.5f, 3, 5),
                                  {3, 1.5f, 5},
                                  {4.49f, 3, 5},
                                  {3, 4.49f, 5},
                                  {1.49f, 3, 5},
                                  {3, 1.49f, 5},
                                  {4.5f, 3, 5},
                                  {3, 4.5f, 5},
                                  {1.5f, 4.49f, 5}})
        canvas.draw(ZO_Slot::draw_2d_dot, &point, &green);

    EXPECT_EQ(canvas.art(), (Art{".......", ".......", "..gg...", "..g.g..", "...g...", ".......", "......."}));
    // Nine dots are drawn but five handed on: 1.49 rounds to 1 and 4.5 to 5, both outside 2 to 4.
    std::vector<ZO_Point_D> handed_on;
    for (Call const& call : canvas.calls())
        handed_on.push_back(call.points.at(0));
    EXPECT_EQ(handed_on, (std::vector<ZO_Point_D>{{2, 3, 5}, {3, 2, 5}, {4, 3, 5}, {3, 4, 5}, {2, 4, 5}}));
}

TEST(Dots, AreHiddenByTheComplexClip)
{
    Canvas canvas(4, 1);
    // The edges at 0.5 and 2.5 run between pixel centres, so columns 1 and 2 are inside and no dot
    // falls on a border.
    ZO_Point const region[] = {{0.5f, -1, 0}, {2.5f, -1, 0}, {2.5f, 1, 0}, {0.5f, 1, 0}};
    canvas.rendition.set_complex_clip(ZO_Contour_Set(4, region, true));
    for (int x = 0; x < 4; ++x) {
        ZO_DCI_Point const point(x, 0, 0);
        canvas.draw(ZO_Slot::draw_dci_dot, &point, &red);
    }
    EXPECT_EQ(canvas.art(), Art{".##."});
}

} // namespace
