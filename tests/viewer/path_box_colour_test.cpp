#include "viewer/path_box_colour.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using enum Control;

TEST(PathBoxColour, EachDrawKeepsItsLowEightBits) {
    EXPECT_EQ(pathBoxColour(1000, 0, 0), 232u);
    EXPECT_EQ(pathBoxColour(0, 256, 0), 0u);
    EXPECT_EQ(pathBoxColour(0, 0, 255), 255u * 65536);
    EXPECT_EQ(pathBoxColour(1000, 256, 255), 232u + 0 * 256 + 255u * 65536);
    EXPECT_EQ(pathBoxColour(511, 767, 1000), 255u + 255u * 256 + 232u * 65536);
}

TEST(PathBoxColour, EachTickColoursThePathBoxFromItsTickCount) {
    testing::FakeViewer f;
    std::set<Colour> colours;
    for (std::uint32_t tick = 0; tick < 20; ++tick) {
        f.clock.ticks = 1000 + 500 * tick;
        OnPathBoxColourTick(f.viewer);
        colours.insert(f.controls[编辑框_文件名].textColour);
    }
    EXPECT_GT(colours.size(), 15u);
    EXPECT_EQ(f.log.size(), 20u);

    const Colour earlier = f.controls[编辑框_文件名].textColour;
    OnPathBoxColourTick(f.viewer);  // the same tick count gives the same colour
    EXPECT_EQ(f.controls[编辑框_文件名].textColour, earlier);
}

}  // namespace
}  // namespace lantu
