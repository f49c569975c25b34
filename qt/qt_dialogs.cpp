#include "qt/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "qt/qtext.h"
#include "viewer/control.h"

namespace lantu::qt {
namespace {

QMessageBox::Icon toQIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// "澜途视频(*.lt)|*.lt" names the files and then their pattern; Qt takes the
// pattern from the parentheses of the name.
QString qtFilter(std::string_view filter) {
    return qtext(filter.substr(0, filter.find('|')));
}

}  // namespace

void QtDialogs::message(std::string_view text, std::string_view title, MessageIcon icon) {
    QMessageBox box(toQIcon(icon), qtext(title), qtext(text), QMessageBox::Ok, owner_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::optional<std::string> QtDialogs::openCatalogFile(std::string_view initialPath) {
    const QString path = QFileDialog::getOpenFileName(owner_, QString(), qtext(initialPath),
                                                      qtFilter(kOpenDialogFilter));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

}  // namespace lantu::qt
