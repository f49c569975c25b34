#pragma once

#include "viewer/ports.h"
#include "win32/main_window.h"

namespace lantu::win32 {

// The two browser controls of the main window.
class Win32Browsers : public Browsers {
public:
    explicit Win32Browsers(MainWindowView& view) : view_(view) {}

    void navigate(Control browser, std::string_view address) override;
    void refresh(Control browser) override;
    std::shared_ptr<Document> document(Control browser) override;
    void setZoom(Control browser, int percent) override;

private:
    MainWindowView& view_;
};

}  // namespace lantu::win32
