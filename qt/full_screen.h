#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include "viewer/ports.h"
#include "viewer/view_events.h"

class QWebEngineFullScreenRequest;
class QWebEngineView;
class QWidget;

namespace lantu::qt {

// The player browser over the whole screen: it leaves its place in the main
// window for a window of its own that covers the screen, and goes back to
// exactly that place. The main window and its controls are not touched
// meanwhile, so the layout and the panels are as they were. Whether and when
// is the dispatch's: the page's requests and the covering window's close are
// reported to it.
class FullScreenPlayer : public QObject, public FullScreen {
public:
    explicit FullScreenPlayer(QWebEngineView* player);
    ~FullScreenPlayer() override;

    // Lets the player's page ask for the whole screen. It makes the page, so
    // it waits for the web engine's start.
    void followPage();

    // The page's requests to enter and leave, and the covering window's
    // close, go to `events`. Until then the page's requests are refused.
    void forwardTo(ViewEvents& events);

    // The window covering the screen, or null when the player is in its place.
    QWidget* window() const { return window_; }

    bool active() const override { return window_ != nullptr; }
    void enter() override;
    void leave() override;
    void endPageFullScreen() override;

private:
    void request(QWebEngineFullScreenRequest request);
    void report(FullScreenEvent event);

    QWebEngineView* player_;
    ViewEvents* events_ = nullptr;
    QWidget* window_ = nullptr;
    // Where the player stood: its parent, geometry, and the sibling just above it.
    QPointer<QWidget> home_;
    QRect homeGeometry_;
    QPointer<QWidget> above_;
    bool wasVisible_ = true;
};

}  // namespace lantu::qt
