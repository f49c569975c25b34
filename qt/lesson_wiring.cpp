/*
 * Connects the window's file drop, the open and search buttons, Return in the search box, and the
 * catalog and results trees to the lesson handlers, then binds the prompt to the viewer. Dropped
 * paths are joined into the single text the drop handler takes.
 */
#include "qt/lesson_wiring.h"

#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "qt/catalog_tree_view.h"
#include "viewer/catalog_loading.h"
#include "viewer/catalog_search_handlers.h"
#include "viewer/play_request.h"

namespace lantu::qt {
namespace {

// What the drop object hands over: one path alone, or several each followed
// by a carriage return and line feed.
std::string dropText(const QStringList& paths) {
    // One path goes as it is, with no line ending; paths a and b give "a\r\nb\r\n", and an empty
    // list gives an empty string.
    if (paths.size() == 1) {
        return paths.front().toStdString();
    }
    std::string text;
    for (const QString& path : paths) {
        text += path.toStdString() + "\r\n";
    }
    return text;
}

}  // namespace

void connectLessonHandlers(QtViewer& qt) {
    MainWindowView& view = qt.view();
    Viewer& v = qt.viewer();
    auto* catalog = view.widgetAs<CatalogTreeView>(Control::树型框1);
    auto* results = view.widgetAs<CatalogTreeView>(Control::树型框2);

    QObject::connect(&view, &MainWindowView::filesDropped, &view,
                     [&v](const QStringList& paths) { OnCatalogFileDropped(v, dropText(paths)); });
    QObject::connect(view.widgetAs<QPushButton>(Control::按钮_打开文件), &QPushButton::clicked,
                     &view, [&v] { OnOpenCatalogClicked(v); });
    QObject::connect(view.widgetAs<QPushButton>(Control::按钮_查找), &QPushButton::clicked, &view,
                     [&v] { OnSearchClicked(v); });
    // Return in the search box goes to the same handler the search keys reach, with the Enter key
    // code.
    QObject::connect(view.widgetAs<QLineEdit>(Control::编辑框_查找内容), &QLineEdit::returnPressed,
                     &view, [&v] { OnSearchKeyPressed(v, kEnterKeyCode); });
    // Double-clicking the catalog plays its selected item, while selecting or double-clicking in
    // the results has handlers of its own.
    QObject::connect(catalog, &CatalogTreeView::itemDoubleClicked, &view,
                     [&v] { playSelectedItem(v); });
    QObject::connect(results, &CatalogTreeView::itemSelectionChanged, &view,
                     [&v] { OnResultSelected(v); });
    QObject::connect(results, &CatalogTreeView::itemDoubleClicked, &view,
                     [&v] { OnResultDoubleClicked(v); });
    qt.prompt().bind(v);
}

}  // namespace lantu::qt
