#pragma once
#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "model/ColorBox.h"
#include "model/Picture.h"
#include "scheme/SchemeCompare.h"

class QGridLayout;
class QPushButton;
class QToolButton;
struct Workspace;
#include "platform/Platform.h"

// Schemes side by side: the current work painted with the current scheme and
// up to three scheme files, in a grid at the largest size the screen allows.
// Clicking a tile chooses that scheme and closes the form; the work itself is
// only read, so nothing changes unless the caller loads the choice.
class SchemeCompareDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxSchemes = 4;
    static inline const QString kCurrentLabel = QStringLiteral("Current scheme");

    // `master` may be empty: the tiles then come from the work's own photo.
    // Both it and `ws` are only read, and must outlive the form.
    // `available` is the screen area the form fills at most, frame included;
    // the form stays centred on it as tiles are added.
    // `files` are added as addSchemeFile adds them, the grid drawn once.
    SchemeCompareDialog(const Workspace& ws, const Picture& master, platform::Platform& platform, QRect available,
                        const QStringList& files = {}, QWidget* parent = nullptr);

    // Where the open and save dialogs start.
    void setFolder(const QString& folder) { folder_ = folder; }

    // Reads the scheme that belongs to `path` and adds its tile. A damaged or
    // unreadable file gets the scheme load error and is skipped (false); a
    // file already shown, or a full grid, adds nothing.
    bool addSchemeFile(const QString& path);
    // The open dialog's request for a scheme to compare, starting in `folder`.
    static platform::FileRequest schemeRequest(const QString& folder);
    // Asks for a scheme file through the platform's open dialog and adds it.
    // False when cancelled or skipped.
    bool pickScheme();
    // Asks where through the platform's save dialog and writes the grid as
    // one JPEG or PNG picture, replacing a file only once it is whole.
    bool exportGrid();

    int tileCount() const { return static_cast<int>(schemes_.size()); }
    QString tileLabel(int i) const { return schemes_[static_cast<size_t>(i)].label; }
    QToolButton* tile(int i) const { return tiles_.value(i); }
    schemes::CompareLayout compareLayout() const { return layout_; }
    // The whole grid as one picture, captions included.
    QImage gridImage() const;

    // The tile clicked: -1 when none; 0 is the current scheme.
    int chosen() const { return chosen_; }
    // The scheme file of the tile clicked: empty for none or the current one.
    QString chosenPath() const;

private:
    struct Scheme {
        QString label;
        QString path;  // empty for the current scheme
        ColorBoxes boxes;
    };
    bool readScheme(const QString& path);
    void relayout();
    void choose(int i);

    const Workspace& ws_;
    Picture cut_;
    const Picture& photo_;
    platform::Platform& platform_;
    QRect available_;
    QString folder_;
    std::vector<Scheme> schemes_;
    Picture scaled_;  // the photo at the tile size, kept while that stays
    std::vector<QImage> images_;
    QList<QToolButton*> tiles_;
    schemes::CompareLayout layout_;
    QGridLayout* grid_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    int chosen_ = -1;
};

// "Compare Schemes…": asks for a scheme to set beside the current one, then
// shows the grid through the platform layer on `parent`'s screen. Returns
// the scheme file the user clicked, to be loaded as Load Colour Scheme loads
// it; empty when the current scheme was clicked or the form was closed.
QString CompareSchemes(QWidget* parent, const Workspace& ws, const Picture& master, platform::Platform& platform,
                       const QString& folder);
