#pragma once

#include <map>

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "catalog/catalog_tree.h"

class QWebEngineView;

// Declared here rather than included: moc cannot read the control names.
namespace lantu {
enum class Control;
struct ControlDesign;
}  // namespace lantu

namespace lantu::qt {

class TabControl;

// The main window with every control of its design, each widget named after
// its control. It reports its own events as signals; event_wiring.cpp binds
// them, and the controls' own signals, to the handlers.
class MainWindowView : public QWidget {
    Q_OBJECT

public:
    MainWindowView(CatalogTree& catalogTree, CatalogTree& resultsTree);

    // Null for the components without a widget (timers, open dialog, drop target).
    QWidget* widget(Control control) const;
    template <typename W>
    W* widgetAs(Control control) const {
        return qobject_cast<W*>(widget(control));
    }
    QTimer* timer(Control control) const { return timers_.at(control); }
    TabControl* tabs() const;
    QWebEngineView* browser(Control control) const;

signals:
    void resized();
    void moved();
    void closing();
    void filesDropped(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createWidget(const ControlDesign& design, QWidget* parent, CatalogTree& catalogTree,
                          CatalogTree& resultsTree);
    QWidget* containerOf(const ControlDesign& design) const;
    void passDropsOnToWindow(QWidget* browser);
    void setTabOrderOfDesign();

    std::map<Control, QWidget*> widgets_;
    std::map<Control, QTimer*> timers_;
};

}  // namespace lantu::qt
