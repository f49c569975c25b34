#pragma once

#include "ui/ports.h"
#include "ui/qt/main_window.h"

namespace lantu::qt {

// The two browsers of the main window.
class QtBrowsers : public Browsers {
public:
    explicit QtBrowsers(MainWindowView& view) : view_(view) {}

    void navigate(Control browser, std::string_view address) override;
    void refresh(Control browser) override;
    std::shared_ptr<Document> document(Control browser) override;

private:
    MainWindowView& view_;
};

}  // namespace lantu::qt
