#pragma once

#include "viewer/ports.h"

class QWidget;

namespace lantu::qt {

// Message boxes and the open dialog, centred on the main window and kept above it.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}

    void message(std::string_view text, std::string_view title, MessageIcon icon) override;
    std::optional<std::string> openCatalogFile(std::string_view initialPath) override;

private:
    QWidget* owner_;
};

}  // namespace lantu::qt
