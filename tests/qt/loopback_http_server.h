#pragma once

#include <map>

#include <QByteArray>
#include <QTcpServer>

namespace lantu::testing {

// A small HTTP server on 127.0.0.1 for the browsers: fixed answers by path.
class LoopbackHttpServer : public QTcpServer {
public:
    struct Answer {
        QByteArray contentType;
        QByteArray body;
        // Claims more than the body holds and closes early: a broken transfer.
        qint64 claimedLength = -1;
        // Above zero: the body goes out a piece at a time, one every `pace` ms.
        int pace = 0;
    };

    LoopbackHttpServer();
    void answer(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }
    QString url(const QString& path) const;

private:
    void serve(QTcpSocket* socket);
    static void sendSlowly(QTcpSocket* socket, QByteArray body, int pace);

    std::map<QByteArray, Answer> answers_;
};

}  // namespace lantu::testing
