/*
 * Loads the two contact pictures and the path box and ticker styling, then connects the window's
 * move, the two panel buttons, the user's tab choice, the two timers, the announcement arrival and
 * the three clickable pictures to their handlers. One ticker object serves both its timer and its
 * label's click, and the two connections share it.
 */
#include "qt/furniture_wiring.h"

#include <QPixmap>
#include <QPushButton>
#include <memory>

#include "qt/clickable_label.h"
#include "qt/tab_control.h"
#include "viewer/badge_placement.h"
#include "viewer/contact_links.h"
#include "viewer/panel_toggles.h"
#include "viewer/path_box_colour.h"
#include "viewer/ticker.h"

namespace lantu::qt {
namespace {

using enum Control;

// The hint's look while its colour cycles; 宋体 falls back to the platform's CJK face.
const Font kPathBoxHintFont{"宋体", 0, 13, true};

// Looks the control up as a ClickableLabel and connects its click with the view as context, so the
// handler goes when the view does.
void onClick(MainWindowView& view, Control picture, std::function<void()> handler) {
    QObject::connect(view.widgetAs<ClickableLabel>(picture), &ClickableLabel::clicked, &view,
                     std::move(handler));
}

}  // namespace

void connectFurniture(QtViewer& qt) {
    MainWindowView& view = qt.view();
    Viewer& v = qt.viewer();

    view.widgetAs<ClickableLabel>(图片框_旺旺)->setPixmap(QPixmap(":/pictures/wangwang.gif"));
    view.widgetAs<ClickableLabel>(图片框_QQ)->setPixmap(QPixmap(":/pictures/qq.gif"));
    v.controls.setFont(编辑框_文件名, kPathBoxHintFont);
    // The ticker label starts in the colour the ticker uses for new text.
    v.controls.setTextColour(标签_滚动广告, AnnouncementTicker::kNewTextColour);

    QObject::connect(&view, &MainWindowView::moved, &view, [&v] { OnMainWindowMoved(v); });
    QObject::connect(view.widgetAs<QPushButton>(按钮_隐藏目录), &QPushButton::clicked, &view,
                     [&v] { toggleCatalogPanel(v); });
    QObject::connect(view.widgetAs<QPushButton>(按钮_展开下载框), &QPushButton::clicked, &view,
                     [&v] { toggleDownloadArea(v); });
    QObject::connect(view.tabs(), &TabControl::pageChosenByUser, &view,
                     [&v] { OnCatalogTabChanged(v); });
    QObject::connect(view.timer(时钟_文本变色), &QTimer::timeout, &view,
                     [&v] { OnPathBoxColourTick(v); });

    qt.network().whenAnnouncementsArrive(
        [&v](std::vector<Text> list) { OnAnnouncementsArrived(v, std::move(list)); });
    // Shared ownership keeps the ticker alive after this function returns, held by both lambdas
    // below.
    auto ticker = std::make_shared<AnnouncementTicker>();
    QObject::connect(view.timer(时钟_滚动公告), &QTimer::timeout, &view,
                     [&v, ticker] { ticker->OnTick(v); });
    onClick(view, 标签_滚动广告, [&v, ticker] { ticker->OnClicked(v); });
    onClick(view, 图片框_旺旺, [&v] { OnWangwangPictureReleased(v); });
    onClick(view, 图片框_QQ, [&v] { OnQQPictureReleased(v); });
}

}  // namespace lantu::qt
