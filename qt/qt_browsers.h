#pragma once

#include <map>

#include <QUrl>

#include "qt/main_window.h"
#include "qt/page_writer.h"
#include "qt/web_engine_start.h"
#include "viewer/ports.h"

namespace lantu::qt {

// The two browsers of the main window. An address given before the web
// engine has started is opened when it starts; anything else a browser is
// asked starts the engine first.
class QtBrowsers : public Browsers {
public:
    QtBrowsers(MainWindowView& view, WebEngineStart& engine);

    void navigate(Control browser, std::string_view address) override;
    void refresh(Control browser) override;
    std::shared_ptr<Document> document(Control browser) override;
    void setZoom(Control browser, int percent) override;

private:
    PageWriter& writerOf(Control browser);

    MainWindowView& view_;
    WebEngineStart& engine_;
    std::map<Control, PageWriter*> writers_;  // owned by their browsers
    std::map<Control, QUrl> waiting_;         // until the engine starts
};

}  // namespace lantu::qt
