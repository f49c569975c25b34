/*
 * Builds the main window from the design table: each entry becomes a timer or a widget, placed in
 * the window, a tab page or another control, then named, positioned and kept by its control id.
 * The window turns its resize, move and close into signals. Local files dropped on it, or on the
 * browsers whose widget trees it filters, come out as one filesDropped signal, and the filter
 * takes drops only while the window's acceptDrops is on, which starts off.
 */
#include "qt/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QWebEngineView>

#include "qt/accessible_names.h"
#include "qt/catalog_tree_view.h"
#include "qt/clickable_label.h"
#include "qt/edit_box.h"
#include "qt/qtext.h"
#include "qt/tab_control.h"
#include "qt/ticker_label.h"
#include "qt/widget_tree_watch.h"
#include "qt/window_frame.h"
#include "viewer/control.h"
#include "viewer/keyboard_design.h"

namespace lantu::qt {
namespace {

// The pictures the design puts in its picture boxes.
QString pictureOf(Control control) {
    // Only the two contact pictures have images; any other picture box gets an empty string and
    // keeps its text.
    switch (control) {
        case Control::图片框_旺旺:
            return QStringLiteral(":/pictures/wangwang.gif");
        case Control::图片框_QQ:
            return QStringLiteral(":/pictures/qq.gif");
        default:
            return {};
    }
}

// Keeps only URLs that name local files, so a web link dragged in gives an empty list and is not
// taken.
QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    return paths;
}

}  // namespace

MainWindowView::MainWindowView(CatalogTree& catalogTree, CatalogTree& resultsTree) {
    setObjectName("主窗口");
    setWindowTitle(qtext(kMainWindowTitle));
    announceAsApplicationWindow();
    setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
    resize(clientSizeWithin({kMainWindowWidth, kMainWindowHeight}, kSizableFrame));
    move(kMainWindowLeft, kMainWindowTop);
    // The event filter below reads this flag to decide whether a file dragged over a browser is
    // taken.
    setAcceptDrops(false);

    // Entries are made in table order, so a control's container must appear earlier in the table
    // for containerOf to find it.
    for (const ControlDesign& d : mainWindowDesign()) {
        if (d.kind == ControlKind::Timer) {
            auto* timer = new QTimer(this);
            timer->setObjectName(qtext(d.name));
            timers_[d.id] = timer;
            continue;
        }
        QWidget* w = createWidget(d, containerOf(d), catalogTree, resultsTree);
        // The kinds with no widget of their own, the open dialog and the drop target, are skipped
        // and not stored.
        if (w == nullptr) {
            continue;
        }
        w->setObjectName(qtext(d.name));
        describeForAssistiveTechnology(*w, d);
        w->setGeometry(d.left, d.top, d.width, d.height);
        if (d.handCursor) {
            w->setCursor(Qt::PointingHandCursor);
        }
        widgets_[d.id] = w;
    }
    setTabOrderOfDesign();
}

// The side tabs take the focus on their tab bar.
void MainWindowView::setTabOrderOfDesign() {
    QWidget* previous = nullptr;
    for (Control c : kTabOrder) {
        QWidget* next = c == Control::选择夹1 ? tabs()->tabBar() : widget(c);
        // Each control is chained after the one before it, so the order follows kTabOrder; the
        // first only starts the chain.
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

QWidget* MainWindowView::containerOf(const ControlDesign& d) const {
    // No container means the window itself; const_cast gives a writable parent from this const
    // method.
    if (!d.container) {
        return const_cast<MainWindowView*>(this);
    }
    // A tabPage of 0 or more puts the control on that page of the tab control; otherwise it goes
    // into the named container.
    if (d.tabPage >= 0) {
        return tabs()->page(d.tabPage);
    }
    return widget(*d.container);
}

QWidget* MainWindowView::createWidget(const ControlDesign& d, QWidget* parent,
                                      CatalogTree& catalogTree, CatalogTree& resultsTree) {
    switch (d.kind) {
        case ControlKind::PictureBox: {
            auto* box = new ClickableLabel(qtext(d.text), parent);
            if (const QString picture = pictureOf(d.id); !picture.isEmpty()) {
                box->setPixmap(QPixmap(picture));
            }
            // The announcement group covers what lies under it, the tail of
            // a long breadcrumb above all (raised while the pointer is over
            // it). Opaque, the ticker's viewport is all that a rise of the
            // ticker makes to be drawn again: the row it leaves.
            if (d.id == Control::图片框_整体分组 || d.id == Control::图片框_滚动广告) {
                box->setAutoFillBackground(true);
            }
            return box;
        }
        case ControlKind::Label:
            if (d.id == Control::标签_滚动广告) {
                return new TickerLabel(qtext(d.text), parent);
            }
            return new ClickableLabel(qtext(d.text), parent);
        case ControlKind::Button:
            return new QPushButton(qtext(d.text), parent);
        case ControlKind::EditBox: {
            // A file dropped on the path box is meant for the window, not typed in.
            auto* edit = new EditBox(qtext(d.text), parent);
            edit->setAcceptDrops(false);
            return edit;
        }
        case ControlKind::TabControl: {
            std::vector<QString> captions;
            for (std::string_view caption : kTabCaptions) {
                captions.push_back(qtext(caption));
            }
            return new TabControl(parent, captions);
        }
        case ControlKind::TreeView:
            // The catalog tree is drawn with root lines and the results tree without, each showing
            // its own CatalogTree.
            if (d.id == Control::树型框1) {
                return new CatalogTreeView(catalogTree, parent,
                                           CatalogTreeView::Lines::WithRootLines);
            }
            return new CatalogTreeView(resultsTree, parent, CatalogTreeView::Lines::None);
        case ControlKind::HtmlBrowser: {
            auto* browser = new QWebEngineView(parent);
            passDropsOnToWindow(browser);
            return browser;
        }
        case ControlKind::Timer:
        case ControlKind::OpenDialog:
        case ControlKind::DropTarget:
            return nullptr;
    }
    return nullptr;
}

QWidget* MainWindowView::widget(Control control) const {
    const auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

TabControl* MainWindowView::tabs() const {
    return widgetAs<TabControl>(Control::选择夹1);
}

QWebEngineView* MainWindowView::browser(Control control) const {
    return widgetAs<QWebEngineView>(control);
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void MainWindowView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit moved();
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    // closing is emitted before the close is accepted, so its handlers run while the window still
    // exists.
    emit closing();
    event->accept();
}

void MainWindowView::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting the enter is what lets the move and drop events follow; a drag with no local file
    // is not accepted here.
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindowView::dragMoveEvent(QDragMoveEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindowView::dropEvent(QDropEvent* event) {
    const QStringList paths = localFiles(event->mimeData());
    if (!paths.isEmpty()) {
        event->acceptProposedAction();
        emit filesDropped(paths);
    }
}

// The browsers would open a dropped file as a page; files dropped anywhere on
// the window belong to the window.
void MainWindowView::passDropsOnToWindow(QWidget* browser) {
    watchWidgetTree(browser, this);
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    watchAddedWidget(event, this);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // All three event types derive from QDropEvent, so the cast holds.
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = localFiles(drop->mimeData());
            // A drag with no local files is left to the browser as usual.
            if (paths.isEmpty()) {
                break;
            }
            // While the window refuses drops, the event is ignored and still consumed, so the
            // browser never opens the file itself.
            if (!acceptDrops()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // Enter and move are only accepted; the paths go out once, on the drop.
            if (event->type() == QEvent::Drop) {
                emit filesDropped(paths);
            }
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lantu::qt
