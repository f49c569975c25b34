#include "qt/waiting.h"

#include <thread>

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

namespace lantu::qt {
namespace {

int waits = 0;  // on the GUI thread only

}  // namespace

void waitWithoutInput(const std::function<void()>& work) {
    ++waits;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QEventLoop loop;
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    --waits;
}

bool waitingWithoutInput() {
    return waits > 0;
}

}  // namespace lantu::qt
