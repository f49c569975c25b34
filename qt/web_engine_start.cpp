#include "qt/web_engine_start.h"

#include <utility>

#include <QWebEngineProfile>

namespace lantu::qt {

void WebEngineStart::whenStarted(std::function<void()> step) {
    if (started_) {
        step();
        return;
    }
    steps_.push_back(std::move(step));
}

void WebEngineStart::start() {
    if (started_) {
        return;
    }
    started_ = true;
    (void)QWebEngineProfile::defaultProfile();
    for (std::function<void()>& step : std::exchange(steps_, {})) {
        step();
    }
}

}  // namespace lantu::qt
