/*
 * Flashes the file-name box's text: each tick seeds a generator from the tick count, draws three
 * numbers and packs their low bytes into a colour.
 */
#include "viewer/path_box_colour.h"

#include <random>

namespace lantu {

Colour pathBoxColour(int redDraw, int greenDraw, int blueDraw) {
    const auto low8 = [](int draw) { return static_cast<Colour>(draw) & 0xFF; };
    // Example: draws 300, 5 and 1000 keep 44, 5 and 232, giving 44 + 1280 + 15204352.
    return low8(redDraw) + low8(greenDraw) * 256 + low8(blueDraw) * 65536;
}

void OnPathBoxColourTick(Viewer& viewer) {
    std::minstd_rand generator(viewer.clock.tickCount());
    std::uniform_int_distribution<int> draw(0, 1000);
    const int red = draw(generator);
    const int green = draw(generator);
    const int blue = draw(generator);
    viewer.controls.setTextColour(Control::编辑框_文件名, pathBoxColour(red, green, blue));
}

}  // namespace lantu
