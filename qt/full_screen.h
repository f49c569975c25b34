#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWebEngineFullScreenRequest;
class QWebEngineView;
class QWidget;

namespace lantu::qt {

// The player's page asks for the whole screen (a video's full-screen button,
// a double-click on the video): the player browser leaves its place in the
// main window for a window of its own that covers the screen, and goes back
// to exactly that place when the page, Esc or F11 ends it. The main window
// and its controls are not touched meanwhile, so the layout and the panels
// are as they were.
class FullScreenPlayer : public QObject {
    Q_OBJECT

public:
    explicit FullScreenPlayer(QWebEngineView* player);
    ~FullScreenPlayer() override;

    // The window covering the screen, or null when the player is in its place.
    QWidget* window() const { return window_; }

private:
    void request(QWebEngineFullScreenRequest request);
    void enter();
    void leave();
    void askToLeave();

    QWebEngineView* player_;
    QWidget* window_ = nullptr;
    // Where the player stood: its parent, geometry, and the sibling just above it.
    QPointer<QWidget> home_;
    QRect homeGeometry_;
    QPointer<QWidget> above_;
    bool wasVisible_ = true;
};

}  // namespace lantu::qt
