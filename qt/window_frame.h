#pragma once

#include <QMargins>
#include <QSize>

namespace lantu::qt {

// The design gives the viewer's windows as outer rectangles, frame included,
// while Qt sizes a window's client area (and places its frame where it is
// moved to). The frames the design was drawn with: a title bar of 22 pixels
// above the border, which is 8 pixels wide around the sizable main window
// and 3 around the fixed recommendation prompt.
inline constexpr QMargins kSizableFrame{8, 30, 8, 8};
inline constexpr QMargins kFixedFrame{3, 25, 3, 3};

constexpr QSize clientSizeWithin(QSize outer, QMargins frame) {
    return {outer.width() - frame.left() - frame.right(),
            outer.height() - frame.top() - frame.bottom()};
}

}  // namespace lantu::qt
