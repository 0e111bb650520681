#pragma once
#include <QFrame>
#include <QImage>
#include <functional>
#include <vector>

#include "model/Picture.h"

struct Workspace;

// Shows the work picture inside a sunken 2-pixel border, at any scale, and
// reports mouse events as floats in work-picture pixels.
//
// Whole scales (in device pixels) repeat each work pixel as a square block;
// other scales are filtered smoothly. With a workspace whose photo is kept at
// its own resolution (its master), every size but one device pixel per work
// pixel draws the paint from that photo instead, scaled to the device pixels
// shown: sharp where work pixels would be blocks. Only what changed since the
// last refresh is converted, scaled or rendered, and repainted.
//
// For comparison the untouched photo can be shown in place of the painted
// picture: while the B key is held over the view or its middle button is
// down, or on the left of a draggable divider in the split view. The mouse
// does not reach the painting tools while any of the photo is shown.
class PictureView : public QFrame {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    explicit PictureView(QWidget* parent = nullptr);
    ~PictureView() override;

    // The painted picture shown; it must outlive the view. Null shows the background.
    void setPicture(const Picture* picture);
    // The photo for comparison, and whether it may be shown now (a photo that
    // belongs to the painted picture is open).
    void setPhoto(const Picture* photo, std::function<bool()> available);
    // Takes the buffers' current pixels and repaints what changed. Returns
    // the part of the view asked to repaint (empty when nothing changed).
    QRect refresh();
    // The workspace the shown picture is the work picture of: its master,
    // mask and colour boxes draw the zoomed view. Null draws the picture alone.
    void setWorkspace(const Workspace* ws);
    // The workspace's master changed (another photo, brightness): the copy
    // at the drawn size is made again and the whole view redrawn.
    void masterChanged();
    // The view is drawn from the master now.
    bool drawsMaster() const { return drawingMaster_; }

    // Screen pixels per work pixel, before the device pixel ratio.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The size the picture is drawn at for a scale, and the view's outer size.
    static QSize displaySize(double scale, QSize picture);
    static QSize frameSizeFor(double scale, QSize picture);
    // A view position in work-picture pixels: a screen pixel's centre goes
    // to the centre of the work pixel it shows, so 1:1 is the identity shifted
    // by the border.
    QPointF toPicture(const QPointF& position) const;

    // The split view: photo left of the divider, painted right of it.
    void setComparing(bool on);
    bool comparing() const { return comparing_; }
    // The first column of the painted side.
    int divider() const { return divider_; }
    void setDivider(int column);
    // Some of the photo is shown (held, or the split view): no painting.
    bool photoShown() const;
    // Show Photo: the whole photo stays shown; holding B or the middle
    // button shows the painted picture meanwhile.
    void setPhotoPinned(bool on);
    bool photoPinned() const { return photoPinned_; }

    // What is shown, one pixel per work pixel (photo columns included).
    const QImage& image() const { return image_; }
    // The same at the scale and pixel ratio it is drawn at.
    const QImage& scaledImage() const { return scaled_; }

signals:
    // `shift`: the Shift key was held as the button went down.
    void mousePressed(int button, float x, float y, bool shift);
    void mouseMoved(int buttons, float x, float y);
    void mouseReleased(int button, float x, float y);
    // The split view came up or went away (its pointer differs from the tools').
    void splitShownChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Hold { kKeyHold = 1, kMiddleHold = 2 };
    void setHeld(Hold reason, bool on);
    bool photoAvailable() const;
    bool wholePhoto() const;
    // Columns taken from the photo, from the left.
    int photoColumns() const;
    // The drawn size in device pixels at the current scale and pixel ratio.
    QSize deviceSize() const;
    // Rebuilds the scaled copy for the current scale and pixel ratio.
    void rebuildScaled();
    // Every work pixel is a square block of device pixels.
    bool wholeScale() const;
    // Brings the scaled copy up to date for a rectangle of work pixels;
    // returns the device pixels it drew.
    QRect scaleRect(const QRect& work);
    // The same from the work picture alone.
    QRect scaleWork(const QRect& work);
    // The master can draw the scaled copy at its present size.
    bool wantsMaster() const;
    // The drawn size of the master's part (the photo within the work picture).
    QSize masterSize() const;
    // Renders the device pixels that a change of `work` reaches from the master.
    QRect renderMaster(const QRect& work);
    // The work pixels whose paint label changed since last drawn; keeps the new labels.
    QRect changedLabels();
    // Device pixels as a rectangle of the view, rounded outward.
    QRect viewRectOfDevice(const QRect& device) const;
    // A rectangle of work pixels as a rectangle of the view, rounded outward.
    QRect viewRect(const QRect& work) const;
    void dragDivider(const QPointF& position);

    const Picture* picture_ = nullptr;
    const Picture* photo_ = nullptr;
    std::function<bool()> photoAvailable_;
    Picture shown_;      // the work pixels as last shown
    QImage image_;       // shown_ as an image
    QImage scaled_;      // image_ at the drawn size, in device pixels
    double scaledRatio_ = 0.0;
    double scale_ = 1.0;

    const Workspace* ws_ = nullptr;
    Picture masterShown_;           // the master at the size of its part of scaled_
    bool masterStale_ = true;
    const void* masterSeen_ = nullptr;  // the master's pixels when its copy was made
    bool drawingMaster_ = false;    // scaled_ was drawn from the master
    bool blendDrawn_ = false;       // with Blend Edges as it was then
    std::vector<uint8_t> labels_;   // the paint label of each work pixel as drawn

    int held_ = 0;
    bool photoPinned_ = false;
    bool comparing_ = false;
    int divider_ = -1;   // half the width until set
    bool draggingDivider_ = false;
    bool hovered_ = false;
    bool splitShown_ = false;
    // Buttons whose press went to the painting tools, and buttons whose
    // press did not (their moves and releases do not either).
    Qt::MouseButtons forwarded_;
    Qt::MouseButtons blocked_;
};

// A picture buffer as a QImage (RGB32).
QImage ToQImage(const Picture& picture);
