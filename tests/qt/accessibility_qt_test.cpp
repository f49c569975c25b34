#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "base/text_codec.h"
#include "qt/application_setup.h"
#include "qt/catalog_tree_view.h"
#include "qt/qt_viewer.h"
#include "tests/catalog/catalog_content.h"
#include "tests/qt/demo_site_server.h"
#include "viewer/ticker.h"

// What a screen reader hears of the running viewer, read over AT-SPI by a
// separate client while the viewer goes on answering. Run on a session bus
// whose accessibility bus is up, e.g. dbus-run-session.
namespace lantu {
namespace {

using enum Control;
using testing::content;

struct Accessible {
    int depth;
    QString role, name, description;
};

// Every accessible object of this process, as the AT-SPI client lists them.
std::vector<Accessible> readOverAtSpi() {
    QProcess reader;
    reader.start(QStringLiteral(LANTU_SYSTEM_PYTHON),
                 {QStringLiteral(LANTU_ACCESSIBLE_TREE_READER),
                  QString::number(QCoreApplication::applicationPid())});
    // The viewer answers the client's questions from its event loop.
    const bool read =
        QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 60000);
    EXPECT_TRUE(read && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    std::vector<Accessible> objects;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty()) {
            objects.push_back({o["depth"].toInt(), o["role"].toString(), o["name"].toString(),
                               o["description"].toString()});
        }
    }
    return objects;
}

int count(const std::vector<Accessible>& objects, const QString& role, const QString& name) {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const Accessible& a) {
        return a.role == role && a.name == name;
    }));
}

const Accessible* find(const std::vector<Accessible>& objects, const QString& description) {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [&](const Accessible& a) { return a.description == description; });
    return it == objects.end() ? nullptr : &*it;
}

TEST(AssistiveTechnology, HearsTheWindowAToggleTheBreadcrumbAndTheTickerAsTheyShow) {
    testing::DemoSiteServer site(QStringLiteral(LANTU_SITE_DIR));  // answers the lesson's probe
    ASSERT_TRUE(site.running());
    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer window(state, catalogTree, resultsTree, downloads.path());
    window.forwardEventsTo(window.dispatch());
    Viewer& v = window.viewer();
    v.controls.setCurrentTab(0);
    window.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.view()));

    // A lesson in a chapter whose title holds markup, played from the keyboard:
    // Enter opens the chapter, Down reaches the lesson, Enter plays it.
    catalogTree.setContent(
        content({{gbk("<b>直通车</b>入门"), 1, 4, 5, 7, 1}, {gbk("第一课"), 2, 2, 0, 1001}}));
    catalogTree.setCurrentItem(0);
    auto* tree = window.view().widgetAs<qt::CatalogTreeView>(树型框1);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(catalogTree.currentItem(), 1);
    QTest::keyClick(tree, Qt::Key_Return);
    const QString breadcrumb = QStringLiteral("当前位置：<b>直通车</b>入门/第一课");
    ASSERT_EQ(v.controls.caption(标签_当前位置), breadcrumb.toStdString());

    QTest::mouseClick(window.view().widgetAs<QPushButton>(按钮_隐藏目录), Qt::LeftButton);

    const QString announcement = QStringLiteral("新课<br><img src=\"x\">上线");
    OnAnnouncementsArrived(v, {gbk(announcement.toStdString()), "*", gbk("第二条"), "*"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return v.controls.caption(标签_滚动广告) == announcement.toStdString(); }, 10000));
    v.controls.setTimerPeriod(时钟_滚动公告, 0);  // holds the text while it is read

    const std::vector<Accessible> objects = readOverAtSpi();
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(count(objects, QStringLiteral("frame"), QStringLiteral("澜途视频")), 1);
    EXPECT_EQ(count(objects, QStringLiteral("push button"), QStringLiteral("显示目录")), 1);
    EXPECT_EQ(count(objects, QStringLiteral("push button"), QStringLiteral("隐藏目录")), 0);
    const Accessible* shownBreadcrumb = find(objects, QStringLiteral("当前位置"));
    ASSERT_NE(shownBreadcrumb, nullptr);
    EXPECT_EQ(shownBreadcrumb->name, breadcrumb);
    const Accessible* ticker = find(objects, QStringLiteral("滚动公告"));
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->name, announcement);
}

}  // namespace
}  // namespace lantu

int main(int argc, char** argv) {
    // A case that ctest kills for taking too long still shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // What a desktop with a screen reader running sets.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    lantu::qt::ToolkitSetup toolkit(argv[0]);
    QApplication app(toolkit.argumentCount(), toolkit.arguments());
    toolkit.applicationCreated();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
