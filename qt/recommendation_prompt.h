#pragma once

#include <QDialog>
#include <QPointer>

#include "viewer/ports.h"
#include "viewer/view_events.h"

namespace lantu::qt {

// The start-up window that offers the two recommended catalogs, built from
// its design table. It exists from load() until destroy() or until the user
// closes it; it is never shown again.
class QtRecommendationPrompt : public RecommendationPrompt {
public:
    explicit QtRecommendationPrompt(QWidget* owner);
    ~QtRecommendationPrompt() override;

    // Where the buttons' presses are told.
    void forwardTo(ViewEvents& events) { events_ = &events; }
    QDialog* window() const { return window_; }

    void load() override;
    bool exists() const override { return !window_.isNull(); }
    void hide() override;
    void destroy() override;

private:
    QWidget* owner_;
    ViewEvents* events_ = nullptr;
    QPointer<QDialog> window_;
};

}  // namespace lantu::qt
