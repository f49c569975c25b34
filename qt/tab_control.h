#pragma once

#include <vector>

#include <QFrame>
#include <QTabBar>
#include <QWidget>

namespace lantu::qt {

// A tab control whose pages cover the whole control, tab bar included, so
// that the controls on a page are placed relative to the tab control itself.
class TabControl : public QWidget {
    Q_OBJECT

public:
    TabControl(QWidget* parent, const std::vector<QString>& captions);

    QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    QTabBar* tabBar() const { return bar_; }
    int currentIndex() const { return bar_->currentIndex(); }
    void setCurrentIndex(int index);

signals:
    // Only for changes the user made by choosing a tab.
    void pageChosenByUser(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);

    QFrame* pane_;
    std::vector<QWidget*> pages_;
    QTabBar* bar_;
    bool changingByProgram_ = false;
};

}  // namespace lantu::qt
