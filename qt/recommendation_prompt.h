#pragma once

#include <QDialog>
#include <QPointer>
#include <string_view>
#include <vector>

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

    // Builds the window ahead of load(), hidden: its controls, their look and
    // its native window. Until load() takes it, the prompt does not exist.
    void prepare();

    void load() override;
    bool exists() const override { return !window_.isNull(); }
    void hide() override;
    void destroy() override;

    // The strip below the design for the lesson to continue: its line and
    // its two buttons; the prompt grows to hold it and shrinks back without.
    void offerToContinue(std::string_view line);
    void withdrawContinueOffer();

private:
    QDialog* build() const;

    QWidget* owner_;
    ViewEvents* events_ = nullptr;
    QPointer<QDialog> window_;
    QPointer<QDialog> prepared_;
    std::vector<QPointer<QWidget>> continueOffer_;
};

}  // namespace lantu::qt
