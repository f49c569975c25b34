#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace lantu::testing {

// Runs `act` on the first dialog of type D to show, as soon as it shows (from
// inside the dialog's own event loop), however long the code that opens it
// takes to get there. Polls until the returned timer is gone.
template <typename D>
std::unique_ptr<QTimer> whenShown(std::function<void(D&)> act) {
    auto timer = std::make_unique<QTimer>();
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, act = std::move(act)] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<D*>(w); dialog != nullptr && dialog->isVisible()) {
                t->stop();
                act(*dialog);
                return;
            }
        }
    });
    t->start(10);
    return timer;
}

}  // namespace lantu::testing
