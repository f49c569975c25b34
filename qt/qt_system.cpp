#include "qt/qt_system.h"

#include <chrono>
#include <thread>
#include <utility>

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

// While a handler waits, input that a timer's handler pumps is discarded by
// the wait itself.
void QtClock::processPendingEvents() {
    QCoreApplication::processEvents();
}

namespace {

// Shorter pauses (the start-up's 1 ms ones) would be lengthened by the work.
constexpr int kPauseLongEnoughToPrepare = 100;

}  // namespace

void QtClock::prepareInNextPause(std::function<void()> work) {
    preparations_.push_back(std::move(work));
}

void QtClock::processEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (milliseconds >= kPauseLongEnoughToPrepare) {
        for (std::function<void()>& work : std::exchange(preparations_, {})) {
            QMetaObject::invokeMethod(&loop, std::move(work), Qt::QueuedConnection);
        }
    }
    loop.exec();
}

void QtClock::waitFor(const std::function<void()>& work) {
    waitWithoutInput(work);
}

bool QtClock::waiting() const {
    return waitingWithoutInput();
}

int QtScreen::width() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}
int QtScreen::height() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

}  // namespace lantu::qt
