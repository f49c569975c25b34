#pragma once

#include <QDialog>
#include <QPointer>

#include "viewer/ports.h"

namespace lantu {
struct Viewer;
}

namespace lantu::qt {

// The start-up window that offers the two recommended catalogs. It exists from
// load() until destroy() or until the user closes it; it is never shown again.
class QtRecommendationPrompt : public RecommendationPrompt {
public:
    explicit QtRecommendationPrompt(QWidget* owner);
    ~QtRecommendationPrompt() override;

    // The viewer whose handlers the three buttons run.
    void bind(Viewer& viewer) { viewer_ = &viewer; }
    QDialog* window() const { return window_; }

    void load() override;
    bool exists() const override { return !window_.isNull(); }
    void hide() override;
    void destroy() override;

private:
    QWidget* owner_;
    Viewer* viewer_ = nullptr;
    QPointer<QDialog> window_;
};

}  // namespace lantu::qt
