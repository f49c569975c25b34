#pragma once

#include <QObject>

class QWebEngineView;

namespace lantu::qt {

// Ctrl+plus, Ctrl+minus and Ctrl+0 anywhere in the main window, and Ctrl+wheel
// over the player, make the player's page larger or smaller in the steps
// desktop browsers use. The engine keeps the factor for the view, so it
// holds for every page the player shows until the program ends.
class PlayerZoom : public QObject {
public:
    explicit PlayerZoom(QWebEngineView* player);

    double factor() const { return factor_; }
    void zoomIn();
    void zoomOut();
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(double factor);
    void watch(QObject* widget);

    QWebEngineView* player_;
    double factor_ = 1.0;
};

// The step after `factor` (direction +1) or before it (-1), held at the ends.
double nextZoomFactor(double factor, int direction);

}  // namespace lantu::qt
