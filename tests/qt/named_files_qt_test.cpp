#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "base/text_codec.h"
#include "catalog/catalog_tree.h"
#include "qt/named_files.h"
#include "qt/qt_viewer.h"
#include "texts/builtin_texts.h"

// Files named on the viewer's command line reach the window as a drop would.
namespace lantu {
namespace {

const QString kCatalogFolder = QStringLiteral(LANTU_SITE_DIR "/catalogs");

class NamedFiles : public ::testing::Test {
protected:
    NamedFiles() {
        window.forwardEventsTo(window.dispatch());
        window.viewer().window.acceptDrops();
        window.view().show();
    }

    // Opens the files as the command line would and gives the text of the box
    // the viewer shows meanwhile, closed from inside its own event loop.
    QString openAndReadBox(const std::vector<std::string>& files) {
        QString shown;
        QTimer watch;
        watch.callOnTimeout([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    EXPECT_EQ(box->icon(), QMessageBox::Critical);
                    shown = box->text();
                    box->accept();
                }
            }
        });
        watch.start(100);
        qt::openNamedFilesAsDropped(window, files);
        QDeadlineTimer deadline(3000);
        while (shown.isEmpty() && catalogTree.itemCount() == 0 && !deadline.hasExpired()) {
            QTest::qWait(50);
        }
        return shown;
    }

    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer window{state, catalogTree, resultsTree, downloads.path()};
};

TEST_F(NamedFiles, ACatalogNamedRelativeToTheWorkingFolderLoadsUnderItsFullPath) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(kCatalogFolder);
    EXPECT_EQ(openAndReadBox({"shop-basics.lt"}), QString());
    QDir::setCurrent(before);
    EXPECT_GT(catalogTree.itemCount(), 0);
    auto* pathBox = window.view().findChild<QLineEdit*>(QStringLiteral("编辑框_文件名"));
    ASSERT_NE(pathBox, nullptr);
    EXPECT_EQ(pathBox->text(), kCatalogFolder + QStringLiteral("/shop-basics.lt"));
}

TEST_F(NamedFiles, WhatADropWouldRefuseGetsTheSameMessage) {
    const QString refusal =
        QString::fromStdString(gbkToUtf8Lossy(loadBuiltinText(builtin::notACatalogMessage())));
    const std::vector<std::string> refused[] = {
        {"notes.txt"},
        {"/tmp/COURSES.LT"},
        {"a.lt", "b.lt"},
    };
    for (const std::vector<std::string>& files : refused) {
        EXPECT_EQ(openAndReadBox(files), refusal) << files.front();
        EXPECT_EQ(catalogTree.itemCount(), 0) << files.front();
    }
}

}  // namespace
}  // namespace lantu
