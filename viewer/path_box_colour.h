#pragma once

#include "viewer/viewer.h"

namespace lantu {

// The colour of three draws from 0 to 1000 (red, green, blue), each kept to
// its low eight bits.
Colour pathBoxColour(int redDraw, int greenDraw, int blueDraw);

// Every 500 ms of 时钟_文本变色 until a catalog file is chosen: a new random
// colour for the hint in 编辑框_文件名.
void OnPathBoxColourTick(Viewer& viewer);

}  // namespace lantu
