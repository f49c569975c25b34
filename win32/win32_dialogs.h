#pragma once

#include "viewer/ports.h"
#include "win32/main_window.h"

namespace lantu::win32 {

// Message boxes, task-modal, and the open dialog, owned by the main window.
class Win32Dialogs : public Dialogs {
public:
    explicit Win32Dialogs(MainWindowView& view) : view_(view) {}

    void message(std::string_view text, std::string_view title, MessageIcon icon) override;
    std::optional<std::string> openCatalogFile(std::string_view initialPath) override;

private:
    MainWindowView& view_;
};

}  // namespace lantu::win32
