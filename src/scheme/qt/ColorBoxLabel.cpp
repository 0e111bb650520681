/*
 * A clickable label that shows one colour box, with helpers that turn box values into Qt colours,
 * name colours and paint tooltips. setLook rebuilds the palette and frame only when the back
 * colour, name colour or flatness actually changes. Mouse presses, releases and double clicks
 * become signals that carry the box's index and a button code.
 */
#include "scheme/qt/ColorBoxLabel.h"

#include <QMouseEvent>

#include "model/ColorBox.h"
#include "paint/PaintEngine.h"

ColorBoxLabel::ColorBoxLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setLineWidth(2);
}

// kButtonFace takes the given fallback colour; any other value is decoded with red in its low
// byte.
QColor ColorBoxQColor(int32_t value, const QColor& buttonFace) {
    if (value == kButtonFace) return buttonFace;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor ColorBoxNameColor(int32_t backColor, int32_t foreColor, const QPalette& host) {
    if (backColor == kButtonFace) return host.color(QPalette::ButtonText);
    // On a coloured box the name uses foreColor, and white when foreColor is itself kButtonFace.
    return ColorBoxQColor(foreColor, Qt::white);
}

QString ColorBoxToolTip(const ColorBox& box) {
    // A box without a colour, or a box with no paint, gets no tooltip.
    if (!box.hasColor() || box.paint.empty()) return {};
    QStringList parts;
    for (const std::string* part : {&box.paint.name, &box.paint.code})
        if (!part->empty()) parts << QString::fromStdString(*part);
    if (!box.paint.card.empty()) parts << QStringLiteral("%1 card").arg(QString::fromStdString(box.paint.card));
    const QString paint = parts.join(QStringLiteral(" \u2014 "));
    // The box's own name goes on its own line above the paint when it has one.
    return box.name.empty() ? paint : QString::fromStdString(box.name) + QLatin1Char('\n') + paint;
}

namespace {
int ButtonCode(Qt::MouseButton b) {
    // Any button that is neither left nor right is reported as the middle button.
    return b == Qt::LeftButton ? kLeftButton : b == Qt::RightButton ? kRightButton : kMiddleButton;
}
} // namespace

void ColorBoxLabel::setLook(int32_t backColor, int32_t foreColor, bool flat) {
    // `lookSet_` makes the very first call always apply, even when its values equal the fields'
    // defaults.
    if (lookSet_ && backColor == back_ && foreColor == fore_ && flat == flat_) return;
    lookSet_ = true;
    back_ = backColor;
    fore_ = foreColor;
    flat_ = flat;
    // "No colour" shows the button colour of the window the box sits in.
    const QWidget* host = parentWidget() ? parentWidget() : this;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorBoxQColor(backColor, host->palette().color(QPalette::Button)));
    pal.setColor(QPalette::WindowText, ColorBoxNameColor(backColor, foreColor, host->palette()));
    setPalette(pal);
    setFrameStyle(flat ? (QFrame::Box | QFrame::Plain) : (QFrame::Panel | QFrame::Raised));
    setLineWidth(flat ? 1 : 2);
}

void ColorBoxLabel::mousePressEvent(QMouseEvent* event) { emit pressed(index_, ButtonCode(event->button())); }
void ColorBoxLabel::mouseReleaseEvent(QMouseEvent* event) { emit released(index_, ButtonCode(event->button())); }

// Only the left button asks for a new colour; a second press of another
// button is an ordinary press.
void ColorBoxLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(index_);
    else
        emit pressed(index_, ButtonCode(event->button()));
}
