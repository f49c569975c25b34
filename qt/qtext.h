#pragma once

#include <QString>
#include <string_view>

namespace lantu::qt {

// A UTF-8 text from the handlers' side, as Qt holds text.
inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace lantu::qt
