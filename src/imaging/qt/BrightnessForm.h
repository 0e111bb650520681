#pragma once
#include <QDialog>
#include <functional>

#include "imaging/Brightness.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class PaintEngine;
class PictureView;
struct Workspace;
namespace platform {
class Platform;
}

// The modal form that lightens, darkens, flattens or stretches the tones of
// the photo, with a small live preview. It measures the work picture as it
// is made; OK rewrites the photo and redraws the painted areas over it.
class BrightnessForm : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral(" Adjust Brightness & Contrast");

    // Over the work `view` shows; `parent` is the window.
    BrightnessForm(Workspace& ws, PaintEngine& engine, PictureView& view, QWidget* parent);

    void Form_Load();
    void BrightnessScroll_Change();
    void ContrastScroll_Change();
    void OKbutton_Click();
    void CancelButton_Click();

    const BrightnessContrast::Preview& preview() const { return preview_; }
    // Told when OK has adjusted the photo at its own resolution too.
    std::function<void()> MasterChanged;

    PictureView* PreviewPic = nullptr;
    QLabel* Label1 = nullptr;
    QScrollBar* BrightnessScroll = nullptr;
    QLabel* Label2 = nullptr;
    QScrollBar* ContrastScroll = nullptr;
    QCheckBox* AdjustPaintedAreasCheckbox = nullptr;
    QPushButton* OKbutton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    // Escape and the close box cancel, except while OK is working.
    void reject() override;

private:
    void redrawPreview();

    Workspace& ws_;
    PaintEngine& engine_;
    PictureView& view_;
    BrightnessContrast::Preview preview_;
    bool loaded_ = false;   // the scroll bars stay quiet until both are set
    bool busy_ = false;     // OK is rewriting the photo
};

// "Adjust Brightness & Contrast": the form over a whole work, not while a
// picture loads or waits for the poll to load it (`loadPending`), as that
// load would replace the photo under the form.
// `masterChanged` runs when OK has adjusted the master.
void AdjustBrightness(Workspace& ws, PaintEngine& engine, PictureView& view, platform::Platform& platform,
                      QWidget* parent, bool loadPending, const std::function<void()>& masterChanged = {});
