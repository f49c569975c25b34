#include "win32/event_wiring.h"

#include <memory>

#include "viewer/badge_placement.h"
#include "viewer/catalog_loading.h"
#include "viewer/catalog_search_handlers.h"
#include "viewer/contact_links.h"
#include "viewer/layout_main_window.h"
#include "viewer/main_window_events.h"
#include "viewer/panel_toggles.h"
#include "viewer/path_box_colour.h"
#include "viewer/play_request.h"
#include "viewer/ticker.h"
#include "win32/picture.h"
#include "win32/picture_box.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"

namespace lantu::win32 {
namespace {

using enum Control;

// The hint's look while its colour cycles.
const Font kPathBoxHintFont{"宋体", 0, 13, true};

void showPictures(MainWindowView& view) {
    setPicture(view.window(图片框_旺旺), pictureResource(LANTU_PICTURE_WANGWANG));
    setPicture(view.window(图片框_QQ), pictureResource(LANTU_PICTURE_QQ));
}

}  // namespace

std::string dropText(const std::vector<std::wstring>& paths) {
    if (paths.size() == 1) {
        return narrow(paths.front());
    }
    std::string text;
    for (const std::wstring& path : paths) {
        text += narrow(path) + "\r\n";
    }
    return text;
}

void connectHandlers(Win32Viewer& win32) {
    MainWindowView& view = win32.view();
    Viewer& v = win32.viewer();
    WindowEvents& events = view.events();

    showPictures(view);
    v.controls.setFont(编辑框_文件名, kPathBoxHintFont);
    v.controls.setTextColour(标签_滚动广告, AnnouncementTicker::kNewTextColour);

    auto ticker = std::make_shared<AnnouncementTicker>();
    events.resized = [&v] { layoutMainWindow(v); };
    events.moved = [&v] { OnMainWindowMoved(v); };
    events.closing = [&v] { OnMainWindowDestroyed(v); };
    events.filesDropped = [&v](const std::vector<std::wstring>& paths) {
        OnCatalogFileDropped(v, dropText(paths));
    };
    events.tabChosen = [&v] { OnCatalogTabChanged(v); };
    events.announcementsArrived = [&v](std::vector<Text> list) {
        OnAnnouncementsArrived(v, std::move(list));
    };
    events.keyPressed = [&v](Control c, int key) {
        if (c == 编辑框_查找内容) {
            OnSearchKeyPressed(v, key);
        }
    };
    events.timerFired = [&v, ticker](Control timer) {
        if (timer == 时钟_文本变色) {
            OnPathBoxColourTick(v);
        } else if (timer == 时钟_滚动公告) {
            ticker->OnTick(v);
        }
    };
    events.clicked = [&v, ticker](Control c) {
        switch (c) {
            case 按钮_隐藏目录:
                toggleCatalogPanel(v);
                break;
            case 按钮_展开下载框:
                toggleDownloadArea(v);
                break;
            case 按钮_打开文件:
                OnOpenCatalogClicked(v);
                break;
            case 按钮_查找:
                OnSearchClicked(v);
                break;
            case 标签_滚动广告:
                ticker->OnClicked(v);
                break;
            case 图片框_旺旺:
                OnWangwangPictureReleased(v);
                break;
            case 图片框_QQ:
                OnQQPictureReleased(v);
                break;
            default:
                break;
        }
    };
    view.tree(树型框1).doubleClicked = [&v] { playSelectedItem(v); };
    view.tree(树型框2).selectionChanged = [&v] { OnResultSelected(v); };
    view.tree(树型框2).doubleClicked = [&v] { OnResultDoubleClicked(v); };
}

}  // namespace lantu::win32
