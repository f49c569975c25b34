#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <optional>

#include "catalog/catalog_tree.h"
#include "qt/catalog_tree_model.h"
#include "qt/catalog_tree_view.h"
#include "qt/learning_view.h"
#include "qt/qt_viewer.h"
#include "tests/qt/demo_site_server.h"
#include "viewer/learning.h"
#include "viewer/learning_ports.h"
#include "viewer/record_on_disk.h"

// The learning record in the real windows: a lesson played is marked in the
// tree, the next start offers it in the prompt and "继续" plays it; a video
// played again starts near where it stopped.
namespace lantu {
namespace {

using qt::CatalogTreeModel;
using qt::CatalogTreeView;

const QString kShopBasics = QStringLiteral(LANTU_SITE_DIR "/catalogs/shop-basics.lt");

bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
    return QTest::qWaitFor(condition, milliseconds);
}

QVariant runScript(QWebEngineView* browser, const QString& script) {
    QVariant result;
    bool done = false;
    browser->page()->runJavaScript(script, [&](const QVariant& answer) {
        result = answer;
        done = true;
    });
    waitFor([&] { return done; }, 5000);
    return result;
}

// One run of the viewer, with its learning record in `recordPath`.
struct ViewerRun {
    explicit ViewerRun(const QString& recordPath, const QString& downloads)
        : record(recordPath.toStdString()), window(state, catalogTree, resultsTree, downloads) {
        learning.start();
        learningView.forwardTo(window.dispatch());
        window.forwardEventsTo(window.dispatch());
    }
    ~ViewerRun() { window.prompt().destroy(); }

    CatalogTreeView* tree(const char* name) {
        return window.view().findChild<CatalogTreeView*>(QString::fromUtf8(name));
    }
    QWebEngineView* player() {
        return window.view().findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
    }
    void openAndPlay(int item) {
        window.dispatch().filesDropped({kShopBasics.toStdString()});
        catalogTree.setCurrentItem(item);
        window.dispatch().controlEvent(Control::树型框1, ControlEvent::KeyPressed, 13);
    }
    QVariant markData(int item, int role) {
        CatalogTreeModel* model = static_cast<CatalogTreeModel*>(tree("树型框1")->model());
        return model->data(model->indexOf(item), role);
    }

    SharedState state;
    CatalogTree catalogTree, resultsTree;
    RecordOnDisk record;
    qt::QtViewer window;
    qt::QtLearningView learningView{window};
    Learning learning{state, record, learningView};
};

class LearningOnScreen : public ::testing::Test {
protected:
    QTemporaryDir stateDir;
    QTemporaryDir downloads;
    QString recordPath = stateDir.filePath(QStringLiteral("lantu/history.json"));
};

TEST_F(LearningOnScreen, ALessonPlayedIsMarkedOfferedOnTheNextStartAndContinuePlaysIt) {
    testing::DemoSiteServer site(QStringLiteral(LANTU_SITE_DIR));
    ASSERT_TRUE(site.running());
    {
        ViewerRun first(recordPath, downloads.path());
        first.window.dispatch().start();
        ASSERT_NE(first.window.prompt().window(), nullptr);
        EXPECT_EQ(
            first.window.prompt().window()->findChild<QPushButton*>(QStringLiteral("按钮_继续")),
            nullptr);
        first.openAndPlay(2);
        EXPECT_EQ(first.markData(2, CatalogTreeModel::kMarkRole).toInt(),
                  static_cast<int>(LessonMark::Played));
        EXPECT_EQ(first.markData(2, Qt::AccessibleDescriptionRole).toString(),
                  QStringLiteral("已看过"));
        EXPECT_EQ(first.markData(3, CatalogTreeModel::kMarkRole).toInt(),
                  static_cast<int>(LessonMark::None));
        EXPECT_EQ(first.markData(2, Qt::DisplayRole).toString(),
                  QStringLiteral("第2课 店铺名称与基本设置"));
        EXPECT_TRUE(waitFor([&] {
            return runScript(first.player(), QStringLiteral("document.body.innerHTML"))
                .toString()
                .contains(QStringLiteral("1002"));
        }));
    }
    ViewerRun next(recordPath, downloads.path());
    next.window.dispatch().start();
    QDialog* prompt = next.window.prompt().window();
    ASSERT_NE(prompt, nullptr);
    auto* line = prompt->findChild<QLabel*>(QStringLiteral("标签_继续学习"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(),
              QStringLiteral("继续学习：第2课 店铺名称与基本设置（第一章 开店入门）"));
    EXPECT_TRUE(line->isVisible());
    auto* resume = prompt->findChild<QPushButton*>(QStringLiteral("按钮_继续"));
    ASSERT_NE(resume, nullptr);
    resume->click();
    EXPECT_EQ(next.catalogTree.currentItem(), 2);
    EXPECT_EQ(next.markData(2, CatalogTreeModel::kMarkRole).toInt(),
              static_cast<int>(LessonMark::Played));
    EXPECT_TRUE(waitFor([&] { return next.window.prompt().window() == nullptr; }));
    EXPECT_TRUE(waitFor([&] {
        return runScript(next.player(), QStringLiteral("document.body.innerHTML"))
            .toString()
            .contains(QStringLiteral("1002"));
    }));
}

TEST_F(LearningOnScreen, ClearingTheRecordWithdrawsTheOfferAndTheMarks) {
    testing::DemoSiteServer site(QStringLiteral(LANTU_SITE_DIR));
    ASSERT_TRUE(site.running());
    {
        ViewerRun first(recordPath, downloads.path());
        first.openAndPlay(2);
    }
    ViewerRun next(recordPath, downloads.path());
    next.window.dispatch().start();
    next.window.dispatch().filesDropped({kShopBasics.toStdString()});
    EXPECT_EQ(next.markData(2, CatalogTreeModel::kMarkRole).toInt(),
              static_cast<int>(LessonMark::Played));
    QDialog* prompt = next.window.prompt().window();
    ASSERT_NE(prompt, nullptr);
    const int height = prompt->height();
    auto* clear = prompt->findChild<QPushButton*>(QStringLiteral("按钮_清除记录"));
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_TRUE(waitFor(
        [&] { return prompt->findChild<QPushButton*>(QStringLiteral("按钮_继续")) == nullptr; }));
    EXPECT_LT(prompt->height(), height);
    EXPECT_EQ(next.markData(2, CatalogTreeModel::kMarkRole).toInt(),
              static_cast<int>(LessonMark::None));
    EXPECT_TRUE(next.learning.record().catalogs.empty());
}

// A minute of silence as a WAV file: a <video> plays it, and lighttpd lets it seek.
QByteArray silentWave(int seconds) {
    const quint32 rate = 8000, bytes = rate * static_cast<quint32>(seconds);
    QByteArray wave;
    auto le32 = [&wave](quint32 v) {
        for (int k = 0; k < 4; ++k)
            wave.append(static_cast<char>((v >> (8 * k)) & 0xff));
    };
    auto le16 = [&wave](quint16 v) {
        wave.append(static_cast<char>(v & 0xff));
        wave.append(static_cast<char>(v >> 8));
    };
    wave.append("RIFF");
    le32(36 + bytes);
    wave.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate);
    le16(1);
    le16(8);
    wave.append("data");
    le32(bytes);
    wave.append(QByteArray(static_cast<qsizetype>(bytes), '\x80'));
    return wave;
}

TEST_F(LearningOnScreen, AVideoPlayedAgainStartsFiveSecondsBeforeWhereItStopped) {
    QTemporaryDir site;
    ASSERT_TRUE(QDir(site.path()).mkpath(QStringLiteral("lessons")));
    QFile clip(site.filePath(QStringLiteral("lessons/1001.webm")));
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write(silentWave(60));
    clip.close();
    testing::DemoSiteServer server(site.path());
    ASSERT_TRUE(server.running());

    ViewerRun run(recordPath, downloads.path());
    run.openAndPlay(1);
    const QString video = QStringLiteral("document.querySelector('video')");
    ASSERT_TRUE(waitFor([&] {
        return runScript(run.player(), video + QStringLiteral(".readyState")).toInt() >= 1;
    }));
    runScript(run.player(), video + QStringLiteral(".currentTime = 30;"));
    ASSERT_TRUE(waitFor([&] {
        return !run.learning.record().catalogs.empty() &&
               !run.learning.record().catalogs[0].lessons.empty() &&
               run.learning.record().catalogs[0].lessons[0].position >= 30;
    }));
    runScript(run.player(), video + QStringLiteral(".pause();"));
    QTest::qWait(1500);  // one more report of the paused video
    const double stopped = run.learning.record().catalogs[0].lessons[0].position;

    run.window.dispatch().controlEvent(Control::树型框1, ControlEvent::KeyPressed, 13);
    EXPECT_TRUE(waitFor([&] {
        const double at =
            runScript(run.player(), video + QStringLiteral(".currentTime")).toDouble();
        return at >= stopped - 5 && at < stopped;
    })) << "stopped at "
        << stopped;
}

}  // namespace
}  // namespace lantu
