#pragma once
#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <cstdint>
#include <vector>

#include "scheme/CardCatalogue.h"

// The swatches the colour cards window shows: a list model over the
// catalogue (one row per shown entry, so 10,000 entries cost no widgets) and
// a delegate that paints each as a colour chip with its name and code.
class CardSwatchModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ColorRole = Qt::UserRole + 1,  // int32_t, red + 256 green + 65536 blue
        CodeRole,                      // QString
        CardRole,                      // QString
        DifferenceRole,                // double, CIEDE2000; invalid outside nearest mode
    };

    explicit CardSwatchModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The catalogue outlives the model's use of it; rows are reset to none.
    void setCatalogue(const cards::Catalogue* catalogue);
    // Shows these entries, in this order, without differences.
    void showEntries(const std::vector<size_t>& entries);
    // Shows the entries nearest to a colour with their differences.
    void showNearest(const std::vector<cards::Catalogue::Near>& nearest);

    size_t entryAt(int row) const { return rows_[static_cast<size_t>(row)].entry; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        size_t entry;
        double difference;  // < 0: none
    };
    const cards::Catalogue* catalogue_ = nullptr;
    std::vector<Row> rows_;
};

class CardSwatchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A card colour as the program shows it beside the swatch: "#RRGGBB".
QString CardColorHex(int32_t color);
