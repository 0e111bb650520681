// Renaming a colour box in place: a text box laid over the box.
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "scheme/qt/ColorBoxLabel.h"
#include "scheme/qt/ColorBoxPanel.h"

namespace {
constexpr int kMaxNameLength = 15;

// The box number a tag names; text that is not a number reads as 0.
int TagIndex(const QString& tag) {
    bool ok = false;
    const double value = tag.trimmed().toDouble(&ok);
    if (!ok) return 0;
    return static_cast<int>(std::lrint(value));
}
} // namespace

void ColorBoxPanel::PictureColor_MouseUp(int index, int button) {
    if (button != kRightButton || index < 1 || index > kColorBoxCount) return;
    const ColorBoxLabel* box = boxes_[static_cast<size_t>(index)];
    nameBox_->setText(QString::fromStdString(ws_.Boxes[static_cast<size_t>(index)].name));
    QPalette pal = nameBox_->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    nameBox_->setPalette(pal);
    nameBox_->setFont(box->font());
    nameBox_->setAlignment(box->alignment());
    nameBox_->setGeometry(box->geometry());
    renameTag_ = QString::number(index);
    nameBox_->raise();
    nameBox_->show();
    nameBox_->setEnabled(true);
    nameBox_->setFocus(Qt::OtherFocusReason);
}

void ColorBoxPanel::ColorNameBox_Change() {
    const QString text = nameBox_->text();
    if (text.size() <= kMaxNameLength) return;
    const int caret = static_cast<int>(nameBox_->cursorPosition());
    QString kept = text.left(kMaxNameLength);
    // Never keep half of a character that takes two UTF-16 units.
    if (kept.back().isHighSurrogate()) kept.chop(1);
    nameBox_->setText(kept);
    nameBox_->setCursorPosition(std::min(caret, static_cast<int>(kept.size())));
}

void ColorBoxPanel::commitRename() {
    if (renameTag_.isEmpty()) return;
    const int index = TagIndex(renameTag_);
    // Empty the tag first: hiding the text box takes its focus, which commits again.
    renameTag_.clear();
    if (index >= 1 && index <= kColorBoxCount)
        ws_.Boxes[static_cast<size_t>(index)].name = nameBox_->text().toStdString();
    nameBox_->hide();
    sync();
}

void ColorBoxPanel::cancelRename() {
    renameTag_.clear();
    nameBox_->hide();
}
