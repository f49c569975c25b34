#include "ui/badge_image.h"

namespace lantu {

// The picture comes with the floating badge; until then the badge draws nothing.
std::string_view badgeImage() {
    return {};
}

}  // namespace lantu
