#include "qt/waiting.h"

#include <thread>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputEvent>

namespace lantu::qt {
namespace {

int waits = 0;  // on the GUI thread only

// Input made during a wait is thrown away, not kept for later: a click made
// while the cursor was busy must not act once it is not. Everything else
// (painting, timers, a drop, a close request) goes on as usual.
class InputDiscarder : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return dynamic_cast<QInputEvent*>(event) != nullptr;
    }
};

}  // namespace

void waitWithoutInput(const std::function<void()>& work) {
    InputDiscarder discarder;
    if (waits++ == 0) {
        QCoreApplication::instance()->installEventFilter(&discarder);
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QEventLoop loop;
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    --waits;
}

bool waitingWithoutInput() {
    return waits > 0;
}

}  // namespace lantu::qt
