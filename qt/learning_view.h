#pragma once

#include <QObject>
#include <QTimer>

#include "viewer/learning_ports.h"
#include "viewer/view_events.h"

namespace lantu::qt {

class QtViewer;

// What the Qt view shows of the learning record: the marks in both trees, the
// prompt's line for the lesson to continue, and the lesson page's video, read
// and started through the page's scripts.
class QtLearningView : public QObject, public LearningView {
public:
    explicit QtLearningView(QtViewer& qt);

    // Where the video's state is told.
    void forwardTo(ViewEvents& events) { events_ = &events; }

    void followVideo(double startAt) override;
    void markChanged(Control tree, int item) override;
    void offerToContinue(std::string_view line) override;
    void withdrawContinueOffer() override;

private:
    void readVideo();

    QtViewer& qt_;
    ViewEvents* events_ = nullptr;
    QTimer videoTimer_;
    double startAt_ = 0;
    int page_ = 0;  // which lesson page the timer reads: an answer for an older one is dropped
};

}  // namespace lantu::qt
