#include "qt/tab_control.h"

#include <QResizeEvent>

namespace lantu::qt {
namespace {

constexpr int kTabBarHeight = 20;

}  // namespace

TabControl::TabControl(QWidget* parent, const std::vector<QString>& captions)
    : QWidget(parent), pane_(new QFrame(this)) {
    pane_->setObjectName("tabPane");
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("tabPage%1").arg(i));
        pages_.push_back(page);
    }
    bar_ = new QTabBar(this);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    for (const QString& caption : captions) {
        bar_->addTab(caption);
    }
    bar_->raise();
    showPage(0);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        if (!changingByProgram_) {
            emit pageChosenByUser(index);
        }
    });
}

void TabControl::setCurrentIndex(int index) {
    changingByProgram_ = true;
    bar_->setCurrentIndex(index);
    changingByProgram_ = false;
}

void TabControl::showPage(int index) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setVisible(static_cast<int>(i) == index);
    }
}

void TabControl::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    bar_->setGeometry(0, 0, size.width(), kTabBarHeight);
    pane_->setGeometry(0, kTabBarHeight - 1, size.width(), size.height() - kTabBarHeight + 1);
    for (QWidget* page : pages_) {
        page->setGeometry(0, 0, size.width(), size.height());
    }
}

}  // namespace lantu::qt
