#pragma once

#include <QObject>

#include "viewer/zoom_steps.h"

class QWebEngineView;

namespace lantu::qt {

// Ctrl+plus, Ctrl+minus and Ctrl+0 anywhere in the main window, and Ctrl+wheel
// over the player, make the player's page larger or smaller in the steps
// desktop browsers use. The engine keeps the factor for the view, so it
// holds for every page the player shows until the program ends.
class PlayerZoom : public QObject {
public:
    explicit PlayerZoom(QWebEngineView* player);

    int percent() const { return percent_; }
    void zoomIn();
    void zoomOut();
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(int percent);

    QWebEngineView* player_;
    int percent_ = kActualSizePercent;
};

}  // namespace lantu::qt
