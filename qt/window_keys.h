#pragma once

#include <optional>

#include <QObject>

#include "viewer/view_events.h"

class QWebEngineView;

namespace lantu::qt {

class FullScreenPlayer;
class MainWindowView;

// Takes the key table's shortcuts in the main window and in the player's
// full-screen window before the widget with the focus sees them (a page or
// an edit box would keep them), and the wheel turned with Ctrl over the
// player, and reports them. A key with Alt held is the system's.
class WindowKeys : public QObject {
public:
    WindowKeys(MainWindowView& view, QWebEngineView* player, const FullScreenPlayer& fullScreen,
               ViewEvents& events);
    ~WindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which of the two windows `widget` is in, if either.
    std::optional<KeyWindow> keyWindowOf(const QWidget* widget) const;
    bool overPlayer(const QWidget* widget) const;

    MainWindowView& view_;
    QWebEngineView* player_;
    const FullScreenPlayer& fullScreen_;
    ViewEvents& events_;
};

}  // namespace lantu::qt
