#pragma once

#include "viewer/ports.h"

namespace lantu::qt {

class QtDialogs : public Dialogs {
public:
    void message(std::string_view text, std::string_view title, MessageIcon icon) override;
    std::optional<std::string> openCatalogFile(std::string_view initialPath) override;
};

}  // namespace lantu::qt
