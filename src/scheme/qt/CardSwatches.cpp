/*
 * Supplies the colour cards window's list. CardSwatchModel maps each row to a catalogue entry
 * index and answers roles for name, code, card, colour and difference; CardSwatchDelegate sizes
 * and paints each row as a chip over three lines of text. The model stores only entry indexes and
 * differences and looks everything else up through the catalogue pointer on each data() call, so
 * that catalogue must stay alive while it is set. Every show call replaces all rows through a
 * model reset. The delegate reads only roles, and shows the difference in place of the card name
 * whenever DifferenceRole holds a value.
 */
#include "scheme/qt/CardSwatches.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Red is the low byte, green the next, blue the third.
QColor ToQColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

QString CardColorHex(int32_t color) {
    // rgb() carries alpha in its top byte, which the mask drops before padding to six hex digits
    // and upper-casing: a value of 0xFF (red 255) gives "#FF0000".
    return QStringLiteral("#%1").arg(ToQColor(color).rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

void CardSwatchModel::setCatalogue(const cards::Catalogue* catalogue) {
    // Rows are cleared as well, because their entry indexes belonged to the previous catalogue.
    // The reset brackets tell attached views to drop everything.
    beginResetModel();
    catalogue_ = catalogue;
    rows_.clear();
    endResetModel();
}

void CardSwatchModel::showEntries(const std::vector<size_t>& entries) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(entries.size());
    // -1 marks a row with no difference, so DifferenceRole stays invalid for these rows.
    for (size_t e : entries) rows_.push_back({e, -1.0});
    endResetModel();
}

void CardSwatchModel::showNearest(const std::vector<cards::Catalogue::Near>& nearest) {
    beginResetModel();
    rows_.clear();
    for (const auto& n : nearest) rows_.push_back({n.entry, n.difference});
    endResetModel();
}

int CardSwatchModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children. Without a catalogue there are no rows, even if
    // `rows_` is not empty.
    return parent.isValid() || !catalogue_ ? 0 : static_cast<int>(rows_.size());
}

QVariant CardSwatchModel::data(const QModelIndex& index, int role) const {
    // rowCount() also answers 0 without a catalogue, so any row is refused then.
    if (!catalogue_ || !index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    const cards::CardColor& c = catalogue_->colorOf(row.entry);
    switch (role) {
    case Qt::DisplayRole: return Text(c.name);
    case CodeRole: return Text(c.code);
    case CardRole: return Text(catalogue_->cardOf(row.entry).name);
    case ColorRole: return c.color;
    // Returned invalid when negative; the delegate relies on this to choose between the difference
    // and the card name.
    case DifferenceRole: return row.difference < 0 ? QVariant() : QVariant(row.difference);
    case Qt::ToolTipRole: {
        QStringList lines{Text(c.name)};
        if (!c.code.empty()) lines << Text(c.code);
        // The tooltip stacks the name, the code when there is one, the card, the hex value and, in
        // nearest mode, the difference to two decimals.
        lines << QStringLiteral("%1 card").arg(Text(catalogue_->cardOf(row.entry).name)) << CardColorHex(c.color);
        if (row.difference >= 0)
            lines << QStringLiteral("CIEDE2000 difference %1").arg(QString::number(row.difference, 'f', 2));
        return lines.join(QLatin1Char('\n'));
    }
    default: return {};
    }
}

// --- Painting -------------------------------------------------------------------

namespace {
constexpr int kMargin = 6;
// Room for the three text lines under the chip: name, code and the third line.
int TextLines(const QFontMetrics& fm) { return fm.lineSpacing() * 3; }
} // namespace

QSize CardSwatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics fm(option.font);
    // At least 112 pixels or 18 average characters wide. The height is three margins, a chip half
    // the width, and three lines: with width 112 and a line spacing of 16, 18 + 56 + 48 = 122.
    const int width = std::max(112, fm.averageCharWidth() * 18);
    return QSize(width, kMargin * 3 + width / 2 + TextLines(fm));
}

void CardSwatchDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF cell = QRectF(option.rect).adjusted(2, 2, -2, -2);
    const QPalette& pal = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    // Selection gets a stronger tint (alpha 70) and an outline; hover gets only a faint tint
    // (alpha 28).
    if (selected || (option.state & QStyle::State_MouseOver)) {
        QColor back = pal.color(QPalette::Highlight);
        back.setAlpha(selected ? 70 : 28);
        p->setPen(selected ? QPen(pal.color(QPalette::Highlight), 1.5) : Qt::NoPen);
        p->setBrush(back);
        p->drawRoundedRect(cell, 6, 6);
    }

    const QFontMetrics fm(option.font);
    // Half the row's width, matching the chip height sizeHint allowed for.
    const int chipHeight = option.rect.width() / 2;
    // The cell is already 2 pixels in from the row, so kMargin - 2 puts the chip 6 pixels in from
    // the row's edge.
    const QRectF chip(cell.left() + kMargin - 2, cell.top() + kMargin - 2, cell.width() - 2 * (kMargin - 2), chipHeight);
    const QColor colour = ToQColor(index.data(CardSwatchModel::ColorRole).toInt());
    p->setPen(QPen(pal.color(QPalette::Mid), 1));
    p->setBrush(colour);
    p->drawRoundedRect(chip, 4, 4);

    // Name in bold, then the code, then the card (or the difference when
    // looking for the nearest colours), each cut to the cell.
    QRect line(static_cast<int>(chip.left()), static_cast<int>(chip.bottom()) + kMargin, static_cast<int>(chip.width()),
               fm.lineSpacing());
    const QVariant difference = index.data(CardSwatchModel::DifferenceRole);
    const QString third = difference.isValid()
                              ? QStringLiteral("\u0394E %1").arg(QString::number(difference.toDouble(), 'f', 1))
                              : index.data(CardSwatchModel::CardRole).toString();
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(pal.color(selected ? QPalette::Text : QPalette::WindowText));
    p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, line.width()));
    p->setFont(option.font);
    line.translate(0, fm.lineSpacing());
    p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                fm.elidedText(index.data(CardSwatchModel::CodeRole).toString(), Qt::ElideRight, line.width()));
    line.translate(0, fm.lineSpacing());
    // The third line is drawn in the placeholder colour so it reads as secondary to the name and
    // code.
    p->setPen(pal.color(QPalette::PlaceholderText));
    p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(third, Qt::ElideRight, line.width()));
    // Undoes the font, pen, brush and antialiasing changes so the view's painter is left as it was
    // given.
    p->restore();
}
