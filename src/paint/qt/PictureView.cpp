// The work picture's mouse and keys: positions mapped back to work pixels,
// the photo held up for comparison, and the split view's divider.
#include "paint/qt/PictureView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "paint/PaintEngine.h"

namespace {
// Any other button gives code 0, which the engine receives like the others.
int ButtonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

// Move events carry every held button, so this builds a bit set of the same codes.
int ButtonsCode(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= kLeftButton;
    if (b & Qt::RightButton) code |= kRightButton;
    if (b & Qt::MiddleButton) code |= kMiddleButton;
    return code;
}

// A B typed into a text field is a letter, not a request to compare.
bool TypingText() {
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}
} // namespace

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // Mouse tracking delivers moves with no button down, which keeps hovered_ current for the B
    // key.
    setMouseTracking(true);
    // A click takes the focus (so a box name being typed is committed first);
    // the press itself still goes to the engine as before.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The B key works wherever the focus is, as long as the mouse is over the picture.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

PictureView::~PictureView() = default;

void PictureView::setPicture(const Picture* picture) {
    picture_ = picture;
    refresh();
}

void PictureView::setPhoto(const Picture* photo, std::function<bool()> available) {
    photo_ = photo;
    photoAvailable_ = std::move(available);
    refresh();
}

void PictureView::setScale(double scale) {
    // The negated test also turns away NaN.
    if (!(scale > 0.0)) return;
    scale_ = scale;
    rebuildScaled();
    update();
}

QPointF PictureView::toPicture(const QPointF& position) const {
    // With no image yet, a 1 x 1 size keeps the divisions defined.
    const QSize size = image_.isNull() ? QSize(1, 1) : image_.size();
    const QSize shown = displaySize(scale_, size);
    const double sx = shown.width() > 0 ? static_cast<double>(shown.width()) / size.width() : 1.0;
    const double sy = shown.height() > 0 ? static_cast<double>(shown.height()) / size.height() : 1.0;
    // The border comes off first, then the scale is applied about pixel centres. At twice the
    // size, x = kBorder + 3 gives 3.5 / 2 - 0.5 = 1.25, which lies in pixel 1; the value is not
    // rounded here.
    return QPointF((position.x() - kBorder + 0.5) / sx - 0.5, (position.y() - kBorder + 0.5) / sy - 0.5);
}

// A photo of another size than the picture is never shown, and a missing callback counts as no
// photo.
bool PictureView::photoAvailable() const {
    return photo_ && picture_ && photo_->width() == picture_->width() && photo_->height() == picture_->height() &&
           photoAvailable_ && photoAvailable_();
}

// Held B or the middle button turn round what Show Photo shows.
bool PictureView::wholePhoto() const { return photoPinned_ != (held_ != 0); }

// The number of columns, counted from the left, that show the photo: all of them for the whole
// photo, the divider's column when comparing, otherwise none.
int PictureView::photoColumns() const {
    if (!photoAvailable()) return 0;
    if (wholePhoto()) return picture_->width();
    return comparing_ ? std::clamp(divider_, 0, picture_->width()) : 0;
}

bool PictureView::photoShown() const { return (wholePhoto() || comparing_) && photoAvailable(); }

void PictureView::setPhotoPinned(bool on) {
    if (on == photoPinned_) return;
    photoPinned_ = on;
    refresh();
}

void PictureView::setHeld(Hold reason, bool on) {
    const int before = held_;
    // held_ is a bit set of hold reasons. A hold is added only while the photo can be shown, but
    // it can always be taken away, so no release leaves the photo stuck up.
    if (!on)
        held_ &= ~reason;
    else if (photoAvailable())
        held_ |= reason;
    if (held_ != before) refresh();
}

void PictureView::setComparing(bool on) {
    if (on == comparing_) return;
    comparing_ = on;
    // Changing the compare mode either way ends any divider drag.
    draggingDivider_ = false;
    refresh();
    update();  // the divider comes or goes as well
}

void PictureView::setDivider(int column) {
    const int width = picture_ ? picture_->width() : 0;
    column = std::clamp(column, 0, width);
    if (column == divider_) return;
    divider_ = column;
    refresh();
    update();
}

void PictureView::dragDivider(const QPointF& position) {
    if (image_.isNull()) return;
    const double sx = static_cast<double>(displaySize(scale_, image_.size()).width()) / image_.width();
    // The divider lies between columns: the nearest boundary to the mouse.
    setDivider(static_cast<int>(std::lrint((position.x() - kBorder) / sx)));
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    hovered_ = true;
    const Qt::MouseButton button = event->button();
    // The middle button only holds the photo up. It is blocked, so its release ends the hold and
    // never reaches the engine.
    if (button == Qt::MiddleButton) {
        blocked_ |= button;
        setHeld(kMiddleHold, true);
        return;
    }
    // While the photo shows, or while some button is blocked, a press stops here; with comparing
    // on, the left button drags the divider instead.
    if (photoShown() || blocked_) {
        blocked_ |= button;
        if (button == Qt::LeftButton && comparing_ && photoAvailable()) {
            draggingDivider_ = true;
            dragDivider(event->position());
        }
        return;
    }
    // forwarded_ records each press that reached the engine, so that its release is sent even if
    // the photo appears in between.
    forwarded_ |= button;
    const QPointF p = toPicture(event->position());
    emit mousePressed(ButtonCode(button), static_cast<float>(p.x()), static_cast<float>(p.y()),
                      event->modifiers().testFlag(Qt::ShiftModifier));
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    hovered_ = true;
    if (draggingDivider_) {
        dragDivider(event->position());
        return;
    }
    // A move is dropped while the photo shows, or while any held button was blocked at its press.
    if (photoShown() || (event->buttons() & blocked_)) return;
    const QPointF p = toPicture(event->position());
    emit mouseMoved(ButtonsCode(event->buttons()), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    // A blocked button's release only undoes what its press started.
    if (blocked_ & button) {
        blocked_ &= ~button;
        if (button == Qt::MiddleButton) setHeld(kMiddleHold, false);
        if (button == Qt::LeftButton) draggingDivider_ = false;
        return;
    }
    // A stroke begun before the photo came up is still closed.
    const bool pressedHere = forwarded_ & button;
    forwarded_ &= ~button;
    if (!pressedHere && photoShown()) return;
    const QPointF p = toPicture(event->position());
    emit mouseReleased(ButtonCode(button), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void PictureView::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    QFrame::enterEvent(event);
}

void PictureView::leaveEvent(QEvent* event) {
    hovered_ = false;
    QFrame::leaveEvent(event);
}

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate && watched == window()) {
        // The release would go to another window.
        setHeld(kKeyHold, false);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Only key events for widgets in this window count.
    if (!widget || widget->window() != window()) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only plain or shifted B holds the photo; with Ctrl, Alt or Meta the key passes on untouched.
    if (key->key() != Qt::Key_B || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (type == QEvent::KeyPress) {
        if (held_ & kKeyHold) return true;  // the key repeating
        // Returning false lets the B reach its widget as usual.
        if (!hovered_ || TypingText() || !photoAvailable()) return false;
        setHeld(kKeyHold, true);
        return true;
    }
    if (!(held_ & kKeyHold)) return false;
    // While B holds the photo, its events are swallowed. Auto-repeated releases keep the hold, so
    // only the real release ends it.
    if (!key->isAutoRepeat()) setHeld(kKeyHold, false);
    return true;
}
