#include "win32/scaled_font.h"

#include "base/utf16.h"

namespace lantu::win32 {

HFONT createScaledFont(const Font& design, DpiScale scale) {
    const int characterHeight = design.pixelHeight > 0 ? scale.toPhysical(design.pixelHeight)
                                                       : MulDiv(design.pointSize, scale.dpi(), 72);
    return CreateFontW(-characterHeight, 0, 0, 0, design.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, widen(design.face).c_str());
}

}  // namespace lantu::win32
