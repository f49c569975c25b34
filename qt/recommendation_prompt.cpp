#include "qt/recommendation_prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "qt/look.h"
#include "qt/window_frame.h"
#include "texts/builtin_texts.h"
#include "viewer/catalog_loading.h"
#include "viewer/viewer.h"

namespace lantu::qt {
namespace {

// The outer rectangle, frame included.
constexpr int kLeft = 50, kTop = 50, kWidth = 737, kHeight = 381;

template <typename Widget>
Widget* place(QWidget* window, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(window);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Like every label of the viewer, it never reads its text as markup.
QLabel* label(QWidget* window, const char* name, int left, int top, int width, int height) {
    auto* l = place<QLabel>(window, name, left, top, width, height);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

QtRecommendationPrompt::QtRecommendationPrompt(QWidget* owner) : owner_(owner) {}

QtRecommendationPrompt::~QtRecommendationPrompt() {
    delete window_.data();
}

void QtRecommendationPrompt::load() {
    auto* w = new QDialog(owner_, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    w->setModal(false);
    w->setObjectName(QStringLiteral("推荐课程提示"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("是否载入推荐课程？"));
    w->setFixedSize(clientSizeWithin({kWidth, kHeight}, kFixedFrame));
    w->move(kLeft, kTop);

    auto* banner = label(w, "图片框1", -2, 0, 735, 232);
    banner->setPixmap(QPixmap(QStringLiteral(":/recommendation_banner.png")));
    banner->setAccessibleName(QStringLiteral("推荐课程"));
    place<QLineEdit>(w, "编辑框1", -1, 231, 733, 62)->setAccessibleName(QStringLiteral("说明"));
    label(w, "标签1", 8, 236, 716, 26)->setText(QStringLiteral("是否载入推荐课程？"));
    label(w, "标签2", 8, 262, 716, 26)
        ->setText(QStringLiteral("载入课程需要消耗一些时间，如暂不载入，稍后可手动载入！"));

    struct Button {
        const char* name;
        int left, width;
        const char* caption;
        void (*onClick)(Viewer&);
    };
    const Button buttons[] = {
        {"按钮3", 11, 229, "暂不载入（我需要手动载入高级课程）",
         [](Viewer& v) { OnNotNowClicked(v); }},
        {"按钮1", 271, 213, "载入淘宝大学付费课程（免费观看）",
         [](Viewer& v) { OnLoadRecommendedClicked(v, builtin::recommendedCatalogAddress1()); }},
        {"按钮2", 514, 204, "载入淘宝开店基础课程（可试看）",
         [](Viewer& v) { OnLoadRecommendedClicked(v, builtin::recommendedCatalogAddress2()); }},
    };
    for (const Button& b : buttons) {
        auto* button = place<QPushButton>(w, b.name, b.left, 305, b.width, 35);
        button->setText(QString::fromUtf8(b.caption));
        QObject::connect(button, &QPushButton::clicked, w, [this, onClick = b.onClick] {
            if (viewer_ != nullptr) {
                onClick(*viewer_);
            }
        });
    }
    window_ = w;
    applyFlatLook();
    w->show();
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

}  // namespace lantu::qt
