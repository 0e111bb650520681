#pragma once
#include <QDialog>

#include "imaging/Brightness.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class PictureView;
class TintrollaForm;

// The modal form that lightens, darkens, flattens or stretches the tones of
// the photo, with a small live preview. It measures the work picture as it
// is made; OK rewrites the photo and redraws the painted areas over it.
class BrightnessForm : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral(" Adjust Brightness & Contrast");

    explicit BrightnessForm(TintrollaForm& owner);

    void Form_Load();
    void BrightnessScroll_Change();
    void ContrastScroll_Change();
    void OKbutton_Click();
    void CancelButton_Click();

    const BrightnessContrast::Preview& preview() const { return preview_; }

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

    TintrollaForm& owner_;
    BrightnessContrast::Preview preview_;
    bool loaded_ = false;   // the scroll bars stay quiet until both are set
    bool busy_ = false;     // OK is rewriting the photo
};
