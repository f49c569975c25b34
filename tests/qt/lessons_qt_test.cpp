#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

#include "base/text_codec.h"
#include "catalog/catalog_record.h"
#include "catalog/catalog_tree.h"
#include "qt/catalog_tree_view.h"
#include "qt/qt_viewer.h"
#include "qt/tab_control.h"
#include "tests/qt/demo_site_server.h"
#include "tests/qt/page_answer.h"
#include "tests/qt/when_shown.h"
#include "viewer/control.h"
#include "viewer/player_page.h"

// The real window with the demo site on the loopback address: a demo catalog
// dropped onto the window, shown in 树型框1, played into the player.
namespace lantu {
namespace {

using qt::CatalogTreeView;

const QString kDemoCatalog = QStringLiteral(LANTU_SITE_DIR "/catalogs/all-courses-100000.lt");

bool waitFor(const std::function<bool()>& condition, int milliseconds = 60000) {
    return QTest::qWaitFor(condition, milliseconds);
}

QString documentOf(QWebEngineView* browser) {
    return testing::pageHtml(browser->page()).value_or(QString());
}

// QAbstractItemModelTester over a model for as long as it lives, each of its
// findings a failure of the running test.
class ModelTester {
public:
    explicit ModelTester(QAbstractItemModel* model)
        : previous_(qInstallMessageHandler(report)),
          tester_(model, QAbstractItemModelTester::FailureReportingMode::Warning) {}
    ~ModelTester() { qInstallMessageHandler(previous_); }

private:
    static void report(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg &&
            QByteArrayView(context.category) == "qt.modeltest") {
            ADD_FAILURE() << message.toStdString();
        }
    }

    QtMessageHandler previous_;
    QAbstractItemModelTester tester_;
};

// The address of the document, as the page itself sees it.
QString locationOf(QWebEngineView* browser) {
    return testing::scriptResult(browser->page(), QStringLiteral("location.href"))
        .value_or(QVariant())
        .toString();
}

bool expandedFlag(const CatalogTree& tree, int item) {
    Bytes content = tree.getContent();
    std::size_t pos = 0, next = 0;
    for (int i = 0; i <= item; ++i, pos = next) {
        std::optional<CatalogRecord> record = readCatalogRecord(content, pos, &next);
        if (i == item) {
            return record && (record->flags & kFlagExpanded) != 0;
        }
    }
    return false;
}

class LessonsOnScreen : public ::testing::Test {
protected:
    LessonsOnScreen() : site(QStringLiteral(LANTU_SITE_DIR)) {
        window.forwardEventsTo(window.dispatch());
        window.viewer().window.acceptDrops();
        window.view().show();
        tree = window.view().findChild<CatalogTreeView*>(QStringLiteral("树型框1"));
        player = window.view().findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
    }

    // Keys go to the active window only.
    bool activate() {
        if (!QTest::qWaitForWindowExposed(&window.view())) {
            return false;
        }
        window.view().activateWindow();
        return QTest::qWaitForWindowActive(&window.view());
    }

    // A drag that enters the window and drops there, as the desktop delivers it.
    void drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QPoint at(500, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window.view(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window.view(), &drop);
    }

    testing::DemoSiteServer site;
    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer window{state, catalogTree, resultsTree, downloads.path()};
    CatalogTreeView* tree = nullptr;
    QWebEngineView* player = nullptr;
};

TEST_F(LessonsOnScreen, DroppedDemoCatalogIsShownPlayedAndFollowsTheUser) {
    ASSERT_TRUE(site.running());
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(player, nullptr);
    QAbstractItemModel* model = tree->model();
    ModelTester tester(model);

    drop({QUrl::fromLocalFile(kDemoCatalog)});
    ASSERT_GT(catalogTree.itemCount(), 100'000);
    QModelIndex topic = model->index(0, 0);
    QModelIndex chapter = model->index(0, 0, topic);
    QModelIndex lesson = model->index(0, 0, chapter);
    EXPECT_EQ(model->data(lesson).toString(),
              QString::fromStdString(gbkToUtf8Lossy(catalogTree.itemText(2))));
    EXPECT_FALSE(model->data(topic, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model->data(lesson, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(model->data(lesson, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->data(model->index(1, 0, chapter), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(tree->isExpanded(topic));
    EXPECT_TRUE(tree->isExpanded(chapter));
    EXPECT_TRUE(waitFor([&] { return documentOf(player).contains(QStringLiteral("目录")); }));

    QRect lessonRect = tree->visualRect(lesson);
    ASSERT_TRUE(lessonRect.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, lessonRect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, lessonRect.center());
    EXPECT_EQ(catalogTree.currentItem(), 2);
    QString value = QString::number(catalogTree.itemValue(2));
    EXPECT_TRUE(waitFor([&] { return documentOf(player).contains(value); }));
    // The page written is one of the site's: its own address is the site's, whatever
    // address the view reports for a page written with a base.
    EXPECT_TRUE(locationOf(player).startsWith(QStringLiteral("http://127.0.0.1:8765/")))
        << locationOf(player).toStdString();

    EXPECT_TRUE(expandedFlag(catalogTree, 1));
    tree->setFocus();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(chapter).center());
    QTest::keyClick(tree->viewport(), Qt::Key_Left);
    EXPECT_FALSE(tree->isExpanded(chapter));
    EXPECT_FALSE(expandedFlag(catalogTree, 1));
    EXPECT_TRUE(expandedFlag(catalogTree, 0));
}

// The name of the control a widget belongs to (the widget itself or the
// nearest of its ancestors that is named after a control).
QString controlOf(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        for (const ControlDesign& d : mainWindowDesign()) {
            if (widget->objectName() == QString::fromUtf8(d.name.data(), d.name.size())) {
                return widget->objectName();
            }
        }
    }
    return {};
}

TEST_F(LessonsOnScreen, TheKeyboardAlonePlaysALessonOpensAChapterAndFindsTheSearchBox) {
    ASSERT_TRUE(site.running());
    ASSERT_TRUE(activate());
    window.badge().load();  // as the start-up makes it
    drop({QUrl::fromLocalFile(kDemoCatalog)});
    QAbstractItemModel* model = tree->model();
    const QModelIndex chapter = model->index(0, 0, model->index(0, 0));
    ASSERT_TRUE(tree->isExpanded(chapter));

    // Down from the chapter to its first lesson, then Enter.
    tree->setFocus();
    tree->setCurrentIndex(chapter);
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(catalogTree.currentItem(), 2);
    QTest::keyClick(tree, Qt::Key_Return);
    const QString value = QString::number(catalogTree.itemValue(2));
    EXPECT_TRUE(waitFor([&] { return documentOf(player).contains(value); }));
    EXPECT_TRUE(waitFor([&] { return site.wasAsked("/lessons/" + value + ".webm"); }));
    EXPECT_TRUE(window.badge().window()->isVisible());

    // Enter on the chapter closes it and shows its page, as a double-click does.
    QTest::keyClick(tree, Qt::Key_Up);
    ASSERT_EQ(catalogTree.currentItem(), 1);
    QTest::keyClick(tree, Qt::Key_Enter);
    EXPECT_FALSE(tree->isExpanded(chapter));
    EXPECT_FALSE(expandedFlag(catalogTree, 1));
    EXPECT_TRUE(waitFor([&] { return !documentOf(player).contains(value); }));
    EXPECT_FALSE(window.badge().window()->isVisible());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(tree->isExpanded(chapter));

    // Ctrl+F from the tree, F3 from the player: the cursor in the search box.
    auto* box = window.view().findChild<QLineEdit*>(QStringLiteral("编辑框_查找内容"));
    QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window.view().tabs()->currentIndex(), 1);
    EXPECT_TRUE(box->hasFocus());
    window.view().tabs()->setCurrentIndex(0);
    player->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_EQ(window.view().tabs()->currentIndex(), 1);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(LessonsOnScreen, TabGoesFromTheSwitchesToThePathBoxTheTabsTheirPageAndThePlayer) {
    ASSERT_TRUE(activate());
    window.view().findChild<QWidget*>(QStringLiteral("按钮_隐藏目录"))->setFocus();
    QStringList visited;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlOf(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, (QStringList{"按钮_展开下载框", "编辑框_文件名", "按钮_打开文件", "选择夹1",
                                    "树型框1", "超文本浏览框1"}));
}

TEST_F(LessonsOnScreen, UpperCaseOrSeveralFilesAreRefused) {
    QList<QList<QUrl>> drops = {
        {QUrl::fromLocalFile(QStringLiteral("/tmp/COURSES.LT"))},
        {QUrl::fromLocalFile(kDemoCatalog), QUrl::fromLocalFile(kDemoCatalog)},
    };
    for (const QList<QUrl>& urls : drops) {
        bool refused = false;
        const auto closer = testing::whenShown<QMessageBox>([&](QMessageBox& box) {
            refused = box.icon() == QMessageBox::Critical;
            box.accept();
        });
        drop(urls);
        EXPECT_TRUE(refused);
        EXPECT_EQ(catalogTree.itemCount(), 0);
    }
}

TEST_F(LessonsOnScreen, EnterSearchesAndAResultPlaysItsLesson) {
    ASSERT_TRUE(site.running());
    drop({QUrl::fromLocalFile(kDemoCatalog)});
    auto* box = window.view().findChild<QLineEdit*>(QStringLiteral("编辑框_查找内容"));
    auto* results = window.view().findChild<CatalogTreeView*>(QStringLiteral("树型框2"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(results, nullptr);
    ModelTester tester(results->model());
    window.view().tabs()->setCurrentIndex(1);

    QString reported;
    const auto closer = testing::whenShown<QMessageBox>([&](QMessageBox& message) {
        reported = message.text();
        message.accept();
    });
    box->setText(QStringLiteral("开店入门常见问题（中）"));
    QTest::keyClick(box, Qt::Key_Return);
    const std::vector<std::int32_t>& found = state.searchResultItems;
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(reported,
              QStringLiteral("搜索完成，共找到%1个视频，双击视频标题即可播放！").arg(found.size()));
    EXPECT_EQ(results->model()->rowCount(), static_cast<int>(found.size()));

    QRect second = results->visualRect(results->model()->index(1, 0));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(catalogTree.currentItem(), found[1]);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, second.center());
    QString value = QString::number(catalogTree.itemValue(found[1]));
    EXPECT_TRUE(waitFor([&] { return documentOf(player).contains(value); }));
}

// Beyond what a data address carries: written in pieces, still a page of the site.
TEST_F(LessonsOnScreen, PageOfAnySizeBecomesTheDocument) {
    Text filler(3 * 1024 * 1024, 'x');
    writePlayerPage(window.viewer(),
                    gbk("<html><body><p id=\"end\">末尾</p><!--") + filler + "--></body></html>");
    EXPECT_TRUE(waitFor([&] {
        QString html = documentOf(player);
        return html.contains(QStringLiteral("末尾")) && html.size() > 3 * 1024 * 1024;
    }));
    EXPECT_EQ(player->url().toString(), QStringLiteral("http://127.0.0.1:8765/"));
}

TEST_F(LessonsOnScreen, PromptOffersTheTwoCatalogsAndNotNowClosesIt) {
    window.prompt().load();
    QDialog* prompt = window.prompt().window();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->windowTitle(), QStringLiteral("是否载入推荐课程？"));
    // 737 x 381 is its outer rectangle, placed at 50, 50 (there is no frame under Xvfb).
    EXPECT_EQ(prompt->frameGeometry().topLeft(), QPoint(50, 50));
    EXPECT_EQ(prompt->size(), QSize(737 - 3 - 3, 381 - 25 - 3));
    struct Expected {
        const char* name;
        QRect geometry;
        const char* caption;
    };
    const Expected buttons[] = {
        {"按钮3", {11, 305, 229, 35}, "暂不载入（我需要手动载入高级课程）"},
        {"按钮1", {271, 305, 213, 35}, "载入淘宝大学付费课程（免费观看）"},
        {"按钮2", {514, 305, 204, 35}, "载入淘宝开店基础课程（可试看）"},
    };
    for (const Expected& b : buttons) {
        auto* button = prompt->findChild<QPushButton*>(QString::fromUtf8(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->geometry(), b.geometry) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
    }
    auto* banner = prompt->findChild<QLabel*>(QStringLiteral("图片框1"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->pixmap().size(), QSize(735, 232));

    QString shown;
    const auto closer = testing::whenShown<QMessageBox>([&](QMessageBox& box) {
        shown = box.windowTitle();
        box.accept();
    });
    prompt->findChild<QPushButton*>(QStringLiteral("按钮3"))->click();
    EXPECT_EQ(shown, QStringLiteral("手动载入提示！"));
    EXPECT_FALSE(window.prompt().exists());
}

}  // namespace
}  // namespace lantu
