#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace lantu::testing {

// The demo site served by lighttpd on 127.0.0.1:8765, the address the
// built-in texts point at, for as long as the object lives.
class DemoSiteServer {
public:
    explicit DemoSiteServer(const QString& siteDir);
    ~DemoSiteServer();
    bool running() const { return running_; }
    // Whether a request for `path` has come (the server writes its log a
    // little after it answers).
    bool wasAsked(const QString& path) const;

private:
    QTemporaryDir configDir_;
    QProcess server_;
    bool running_ = false;
};

}  // namespace lantu::testing
