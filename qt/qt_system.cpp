#include "qt/qt_system.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "qt/qtext.h"
#include "qt/waiting.h"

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

namespace {

// While a handler waits without input, a timer's handler pumping events must
// not let input in either.
QEventLoop::ProcessEventsFlags pumpedEvents() {
    return waitingWithoutInput() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
}

}  // namespace

void QtClock::processPendingEvents() {
    QCoreApplication::processEvents(pumpedEvents());
}

void QtClock::processEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(pumpedEvents());
}

int QtScreen::width() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}
int QtScreen::height() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

}  // namespace lantu::qt
