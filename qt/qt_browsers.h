#pragma once

#include <map>
#include "viewer/ports.h"

#include "qt/main_window.h"
#include "qt/page_writer.h"

namespace lantu::qt {

// The two browsers of the main window.
class QtBrowsers : public Browsers {
public:
    explicit QtBrowsers(MainWindowView& view);

    void navigate(Control browser, std::string_view address) override;
    void refresh(Control browser) override;
    std::shared_ptr<Document> document(Control browser) override;
    void setZoom(Control browser, int percent) override;

private:
    PageWriter& writerOf(Control browser);

    MainWindowView& view_;
    std::map<Control, PageWriter*> writers_;  // owned by their browsers
};

}  // namespace lantu::qt
