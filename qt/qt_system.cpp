#include "qt/qt_system.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "qt/qtext.h"

namespace lantu::qt {

void QtDesktopShell::open(std::string_view address) {
    QDesktopServices::openUrl(QUrl(qtext(address)));
}

std::uint32_t QtClock::tickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void QtClock::sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtClock::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Handlers pump events for up to a second at a time (the ticker's rest);
    // a short pause between passes keeps that from spinning a core.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int QtScreen::width() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}
int QtScreen::height() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

}  // namespace lantu::qt
