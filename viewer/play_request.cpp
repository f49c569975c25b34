/*
 * Answers a play request from the catalog tree. The selected item is copied first, then
 * connectivity is probed. Without a connection the offline page shows. A chapter shows the chapter
 * page with a hint in the breadcrumb. A lesson gets a page built from builtin texts around its
 * value; it is then noted in the learning record and the badge is shown again.
 */
#include "viewer/play_request.h"

#include <cstdint>
#include <string>

#include "base/text_codec.h"
#include "texts/builtin_texts.h"
#include "viewer/learning_handlers.h"
#include "viewer/player_page.h"

namespace lantu {
namespace {

// What a play request reads of the selected item, copied before anything can
// change the tree.
struct PlayedItem {
    std::int32_t value;
    bool hasChildren;
    Text text;
    Text parentText;
};

PlayedItem readSelectedItem(const CatalogTree& tree) {
    int i = tree.currentItem();
    return {tree.itemValue(i), tree.itemHasChildren(i), Text(tree.itemText(i)),
            Text(tree.itemText(tree.parentItem(i)))};
}

void setBreadcrumb(Viewer& v, const Text& breadcrumb) {
    v.controls.setCaption(Control::标签_当前位置, gbkToUtf8Lossy(breadcrumb));
}

void setBadgeVisible(Viewer& v, bool visible) {
    if (v.badge.exists()) {
        v.badge.setVisible(visible);
    }
}

// The value goes in as decimal digits between the inner head and tail texts.
Text lessonPage(std::int32_t value) {
    return loadBuiltinText(builtin::lessonPageOuterHead()) +
           loadBuiltinText(builtin::lessonPageInnerHead()) + std::to_string(value) +
           loadBuiltinText(builtin::lessonPageInnerTail()) +
           loadBuiltinText(builtin::lessonPageOuterTail());
}

}  // namespace

void playSelectedItem(Viewer& v) {
    // Taken before the probe, like the item's copy, so the lesson noted is the one selected at the
    // double-click.
    const int selected = v.catalogTree.currentItem();
    PlayedItem item = readSelectedItem(v.catalogTree);
    if (!v.network.probeConnectivity()) {
        setBadgeVisible(v, false);
        writePlayerPage(v, loadBuiltinText(builtin::offlinePage()));
        return;
    }
    if (item.hasChildren) {
        setBreadcrumb(v, gbk("当前位置：") + item.text +
                             gbk("——课程目录，展开目录，双击课程名称即可播放对应课程"));
        setBadgeVisible(v, false);
        writePlayerPage(v, loadBuiltinText(builtin::chapterPage()));
        return;
    }
    setBreadcrumb(v, gbk("当前位置：") + item.parentText + "/" + item.text);
    setBadgeVisible(v, false);
    writePlayerPage(v, lessonPage(item.value));
    // Noted after writePlayerPage, which first lets the leaving lesson note its position, so the
    // record sees the old lesson leave before the new one plays.
    noteLessonPlayed(v, selected);
    // The badge comes back only for a lesson; the offline and chapter pages leave it hidden.
    setBadgeVisible(v, true);
}

}  // namespace lantu
