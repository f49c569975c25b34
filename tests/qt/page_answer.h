#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <memory>
#include <optional>

// What a page answers, waited for. The engine calls every callback it still
// holds, also from inside the page's destructor long after a wait here gave
// up; so the answer lands in state the callback owns a share of, never in
// the waiting frame. A page that does not answer in time fails the test.
namespace lantu::testing {

template <typename T, typename Ask>
std::optional<T> awaitAnswer(Ask ask, int milliseconds, const QString& what) {
    auto answer = std::make_shared<std::optional<T>>();
    ask([answer](const T& value) { *answer = value; });
    if (!QTest::qWaitFor([&answer] { return answer->has_value(); }, milliseconds)) {
        ADD_FAILURE() << "the page gave no answer to " << what.toStdString() << " within "
                      << milliseconds << " ms";
    }
    return *answer;
}

inline constexpr int kPageAnswerTime = 30000;

inline std::optional<QVariant> scriptResult(QWebEnginePage* page, const QString& script,
                                            int milliseconds = kPageAnswerTime) {
    return awaitAnswer<QVariant>(
        [page, &script](auto callback) { page->runJavaScript(script, callback); }, milliseconds,
        script);
}

inline std::optional<QString> pageHtml(QWebEnginePage* page, int milliseconds = kPageAnswerTime) {
    return awaitAnswer<QString>([page](auto callback) { page->toHtml(callback); }, milliseconds,
                                QStringLiteral("toHtml"));
}

}  // namespace lantu::testing
