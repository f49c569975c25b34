#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "base/text_codec.h"
#include "catalog/catalog_tree.h"
#include "qt/qt_viewer.h"
#include "texts/builtin_texts.h"

// Files named on the viewer's command line reach the window as a drop would,
// by the start-up the program runs.
namespace lantu {
namespace {

const QString kCatalogFolder = QStringLiteral(LANTU_SITE_DIR "/catalogs");

class NamedFiles : public ::testing::Test {
protected:
    NamedFiles() { window.forwardEventsTo(window.dispatch()); }

    // Starts the viewer with the files named as the command line names them
    // and gives the text of the box it shows, closed from inside its own
    // event loop. They are open when start-up returns.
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
        window.dispatch().start(files);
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

class RefusedNamedFiles : public NamedFiles,
                          public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(RefusedNamedFiles, GetTheMessageADropGets) {
    const QString refusal =
        QString::fromStdString(gbkToUtf8Lossy(loadBuiltinText(builtin::notACatalogMessage())));
    EXPECT_EQ(openAndReadBox(GetParam()), refusal);
    EXPECT_EQ(catalogTree.itemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(WhatADropWouldRefuse, RefusedNamedFiles,
                         ::testing::Values(std::vector<std::string>{"notes.txt"},
                                           std::vector<std::string>{"/tmp/COURSES.LT"},
                                           std::vector<std::string>{"a.lt", "b.lt"}));

}  // namespace
}  // namespace lantu
