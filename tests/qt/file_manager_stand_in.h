#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace lantu::testing {

// Takes the desktop's file manager's place for as long as it lives: the
// folders the viewer asks to be opened are kept instead of shown.
class FileManagerStandIn : public QObject {
    Q_OBJECT

public:
    FileManagerStandIn();
    ~FileManagerStandIn() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace lantu::testing
