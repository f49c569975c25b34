#include "qt/recommendation_prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "qt/look.h"
#include "qt/qtext.h"
#include "qt/window_frame.h"
#include "viewer/prompt_addition.h"
#include "viewer/prompt_design.h"

namespace lantu::qt {
namespace {

// What assistive technology calls the controls that show no text of their own.
QString accessibleName(PromptControl control) {
    switch (control) {
        case PromptControl::图片框1:
            return QStringLiteral("推荐课程");
        case PromptControl::编辑框1:
            return QStringLiteral("说明");
        default:
            return {};
    }
}

QWidget* createControl(const PromptControlDesign& d, QDialog* window) {
    switch (d.kind) {
        case ControlKind::EditBox:
            return new QLineEdit(window);
        case ControlKind::Button:
            return new QPushButton(qtext(d.text), window);
        default: {
            // Like every label of the viewer, it never reads its text as markup.
            auto* label = new QLabel(qtext(d.text), window);
            label->setTextFormat(Qt::PlainText);
            if (d.kind == ControlKind::PictureBox) {
                label->setPixmap(QPixmap(QStringLiteral(":/recommendation_banner.png")));
            }
            return label;
        }
    }
}

}  // namespace

QtRecommendationPrompt::QtRecommendationPrompt(QWidget* owner) : owner_(owner) {}

QtRecommendationPrompt::~QtRecommendationPrompt() {
    delete window_.data();
    delete prepared_.data();
}

QDialog* QtRecommendationPrompt::build() const {
    const PromptWindowDesign& design = promptWindowDesign();
    auto* w = new QDialog(owner_, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    w->setModal(false);
    w->setObjectName(qtext(design.name));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(qtext(design.title));
    w->setFixedSize(clientSizeWithin({design.width, design.height}, kFixedFrame));
    w->move(design.left, design.top);

    for (const PromptControlDesign& d : promptDesign()) {
        QWidget* control = createControl(d, w);
        control->setObjectName(qtext(d.name));
        control->setGeometry(d.left, d.top, d.width, d.height);
        if (const QString name = accessibleName(d.id); !name.isEmpty()) {
            control->setAccessibleName(name);
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QObject::connect(button, &QPushButton::clicked, w, [this, id = d.id] {
                if (events_ != nullptr) {
                    events_->promptButtonPressed(id);
                }
            });
        }
    }
    applyFlatLook();
    return w;
}

// Building, styling and making the native window take longer than showing
// the window they make; done here, load() only shows it.
void QtRecommendationPrompt::prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = build();
    prepared_->ensurePolished();
    (void)prepared_->winId();
}

void QtRecommendationPrompt::load() {
    window_ = prepared_ ? prepared_.data() : build();
    prepared_ = nullptr;
    window_->show();
}

void QtRecommendationPrompt::hide() {
    if (window_) {
        window_->hide();
    }
}

// The window may be running the click that destroys it, so it goes once
// that click has returned; for everyone else it is gone at once.
void QtRecommendationPrompt::destroy() {
    if (window_) {
        window_->hide();
        window_->deleteLater();
        window_ = nullptr;
    }
}

void QtRecommendationPrompt::offerToContinue(std::string_view line) {
    if (!window_ || !continueOffer_.empty()) {
        return;
    }
    const int stripTop = window_->height();
    window_->setFixedSize(window_->width(), stripTop + kPromptAdditionHeight);
    for (const PromptAdditionDesign& d : promptAdditionDesign()) {
        QWidget* control = nullptr;
        if (d.kind == ControlKind::Button) {
            auto* button = new QPushButton(qtext(d.text), window_);
            QObject::connect(button, &QPushButton::clicked, window_, [this, id = d.id] {
                if (events_ != nullptr) {
                    events_->promptAdditionPressed(id);
                }
            });
            control = button;
        } else {
            auto* label = new QLabel(qtext(line), window_);
            label->setTextFormat(Qt::PlainText);
            control = label;
        }
        control->setObjectName(qtext(d.name));
        control->setGeometry(d.left, stripTop + d.top, d.width, d.height);
        control->show();
        continueOffer_.push_back(control);
    }
    applyFlatLook();
}

void QtRecommendationPrompt::withdrawContinueOffer() {
    if (!window_ || continueOffer_.empty()) {
        return;
    }
    // A button of the strip may be running the click that withdraws it.
    for (const QPointer<QWidget>& control : continueOffer_) {
        if (control) {
            control->hide();
            control->deleteLater();
        }
    }
    continueOffer_.clear();
    window_->setFixedSize(window_->width(), window_->height() - kPromptAdditionHeight);
}

}  // namespace lantu::qt
