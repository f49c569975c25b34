#include "qt/qt_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include "qt/qtext.h"
#include "qt/tab_control.h"

namespace lantu::qt {
namespace {

QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                  static_cast<int>((colour >> 16) & 0xff));
}

}  // namespace

QWidget& QtControls::widget(Control c) const {
    return *view_.widget(c);
}

int QtControls::left(Control c) const {
    return widget(c).x();
}
int QtControls::top(Control c) const {
    return widget(c).y();
}
int QtControls::width(Control c) const {
    return widget(c).width();
}
int QtControls::height(Control c) const {
    return widget(c).height();
}

void QtControls::setLeft(Control c, int value) {
    QWidget& w = widget(c);
    w.move(value, w.y());
}
void QtControls::setTop(Control c, int value) {
    QWidget& w = widget(c);
    w.move(w.x(), value);
}
void QtControls::setWidth(Control c, int value) {
    QWidget& w = widget(c);
    w.resize(value, w.height());
}
void QtControls::setHeight(Control c, int value) {
    QWidget& w = widget(c);
    w.resize(w.width(), value);
}

// The control's own flag: a control on a tab page that is not current still
// counts as visible.
bool QtControls::visible(Control c) const {
    return !widget(c).isHidden();
}
void QtControls::setVisible(Control c, bool visible) {
    widget(c).setVisible(visible);
}
bool QtControls::disabled(Control c) const {
    return !widget(c).isEnabled();
}
void QtControls::setDisabled(Control c, bool disabled) {
    widget(c).setDisabled(disabled);
}

std::string QtControls::caption(Control c) const {
    if (view_.widget(c) == nullptr) {
        auto it = componentTexts_.find(c);
        return it == componentTexts_.end() ? std::string() : it->second;
    }
    QWidget* w = &widget(c);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text().toStdString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text().toStdString();
    }
    return {};
}

void QtControls::setCaption(Control c, std::string_view utf8) {
    if (view_.widget(c) == nullptr) {
        componentTexts_[c] = std::string(utf8);
        return;
    }
    const QString text = qtext(utf8);
    QWidget* w = &widget(c);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    }
}

void QtControls::setTextColour(Control c, Colour colour) {
    QWidget& w = widget(c);
    QPalette palette = w.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, toQColor(colour));
    }
    w.setPalette(palette);
}

// Where the designed face is missing, the control falls back to the viewer's
// own faces, as the rest of the window does, not to whatever face the system
// puts first (a Latin one, with every Chinese character then looked up in
// font after font each time the text is laid out).
void QtControls::setFont(Control c, const Font& font) {
    QFont f = widget(c).font();
    QStringList families{QString::fromStdString(font.face)};
    for (const QString& fallback : QApplication::font().families()) {
        if (!families.contains(fallback)) {
            families.append(fallback);
        }
    }
    f.setFamilies(families);
    if (font.pixelHeight > 0) {
        f.setPixelSize(font.pixelHeight);
    } else if (font.pointSize > 0) {
        f.setPointSize(font.pointSize);
    }
    f.setBold(font.bold);
    widget(c).setFont(f);
}

void QtControls::raise(Control c) {
    widget(c).raise();
}

int QtControls::timerPeriod(Control timer) const {
    const QTimer* t = view_.timer(timer);
    return t->isActive() ? t->interval() : 0;
}

void QtControls::setTimerPeriod(Control timer, int milliseconds) {
    QTimer* t = view_.timer(timer);
    if (milliseconds > 0) {
        t->start(milliseconds);
    } else {
        t->stop();
    }
}

int QtControls::currentTab() const {
    return view_.tabs()->currentIndex();
}
void QtControls::setCurrentTab(int index) {
    view_.tabs()->setCurrentIndex(index);
}

// As a shortcut focuses it: a text box selects its text, to be typed over.
void QtControls::setFocus(Control c) {
    widget(c).setFocus(Qt::ShortcutFocusReason);
}

void QtControls::toggleCurrentItem(Control tree) {
    auto& view = static_cast<QTreeView&>(widget(tree));
    const QModelIndex item = view.currentIndex();
    if (item.isValid()) {
        view.setExpanded(item, !view.isExpanded(item));
    }
}

}  // namespace lantu::qt
