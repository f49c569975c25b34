#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace lantu {

// Where the pointer is, as our windows' own events tell it (entering,
// moving, dragging over, leaving). Asking the X server instead costs a round
// trip each time and wakes the toolkit's event thread, and the ticker asks
// several times a second while the viewer rests.
class PointerWatch : public QObject {
public:
    PointerWatch();
    ~PointerWatch() override;
    PointerWatch(const PointerWatch&) = delete;
    PointerWatch& operator=(const PointerWatch&) = delete;

    // The top-level widget of ours that the pointer is over, or null. The one
    // last entered, unless it is hidden or the pointer is outside it (a popup
    // that grabbed the pointer takes its events, or has just closed): then
    // another visible one of ours that holds the point.
    QWidget* windowUnderPointer() const;
    // Where the pointer was last seen, on the screen.
    QPointF position() const { return position_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saw(QWindow* window, QPointF position);
    void left(QWindow* window);

    QPointer<QWindow> window_;  // top-level; null while the pointer is outside ours
    QPointF position_;
};

}  // namespace lantu
