/*
 * Runs the modal brightness and contrast form over the work. The constructor builds and wires the
 * controls, then calls Form_Load. Form_Load opens the preview from the work picture and sets both
 * bars to the measured bases, and each bar change redraws the preview from the two bar values. OK
 * builds one transform from the load-time measurement and the bars, and applies it to the work
 * picture, the full-size master and the paint. The busy_ flag blocks a second OK and any cancel
 * while that runs, and loaded_ holds back previews until both bars are set.
 */
#include "imaging/qt/BrightnessForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "paint/qt/PictureView.h"
#include "platform/Platform.h"

BrightnessForm::BrightnessForm(Workspace& ws, PaintEngine& engine, PictureView& view, QWidget* parent)
    : QDialog(parent), ws_(ws), engine_(engine), view_(view) {
    setObjectName(QStringLiteral("BrightnessForm"));
    setWindowTitle(kCaption);
    setModal(true);

    PreviewPic = new PictureView(this);
    PreviewPic->setObjectName(QStringLiteral("PreviewPic"));
    // The view holds the preview area plus a border on each side, so the picture itself gets
    // exactly kPreviewWidth x kPreviewHeight pixels.
    PreviewPic->setFixedSize(BrightnessContrast::kPreviewWidth + 2 * PictureView::kBorder,
                             BrightnessContrast::kPreviewHeight + 2 * PictureView::kBorder);
    PreviewPic->setMouseTracking(false);
    PreviewPic->setFocusPolicy(Qt::NoFocus);

    // A page step of 1 makes a click in the trough move the bar by one unit, the same as an arrow.
    auto makeScroll = [this](const char* name) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(BrightnessContrast::kScrollMin, BrightnessContrast::kScrollMax);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setMinimumWidth(180);
        return bar;
    };
    Label1 = new QLabel(QStringLiteral("Brightness"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BrightnessScroll = makeScroll("BrightnessScroll");
    Label2 = new QLabel(QStringLiteral("Contrast"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ContrastScroll = makeScroll("ContrastScroll");
    AdjustPaintedAreasCheckbox = new QCheckBox(QStringLiteral("Adjust Painted Areas"), this);
    AdjustPaintedAreasCheckbox->setObjectName(QStringLiteral("AdjustPaintedAreasCheckbox"));
    OKbutton = new QPushButton(QStringLiteral("OK"), this);
    OKbutton->setObjectName(QStringLiteral("OKbutton"));
    OKbutton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // The preview spans rows 0 to 4 of column 0, the controls stack in column 1, and the buttons
    // take row 5 across both columns; SetFixedSize keeps the form at the layout's size.
    auto* grid = new QGridLayout(this);
    grid->addWidget(PreviewPic, 0, 0, 5, 1, Qt::AlignTop);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(BrightnessScroll, 1, 1);
    grid->addWidget(Label2, 2, 1);
    grid->addWidget(ContrastScroll, 3, 1);
    grid->addWidget(AdjustPaintedAreasCheckbox, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKbutton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(BrightnessScroll, &QScrollBar::valueChanged, this, &BrightnessForm::BrightnessScroll_Change);
    connect(ContrastScroll, &QScrollBar::valueChanged, this, &BrightnessForm::ContrastScroll_Change);
    connect(OKbutton, &QPushButton::clicked, this, &BrightnessForm::OKbutton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &BrightnessForm::CancelButton_Click);
    // This runs after the connections so that setting the contrast bar in Form_Load fires
    // ContrastScroll_Change and draws the first preview.
    Form_Load();
}

void BrightnessForm::Form_Load() {
    AdjustPaintedAreasCheckbox->setChecked(true);
    // The measurement comes from this call, so it must run before either bar is given its base
    // value.
    preview_.Open(ws_.Picture1);
    PreviewPic->setPicture(&preview_.picture());
    // Brightness first, while the preview is held back; setting contrast then
    // draws the first preview (a flat picture, with contrast base 0, none).
    const BrightnessContrast::Measurement& m = preview_.measurement();
    loaded_ = false;
    BrightnessScroll->setValue(m.brightnessBase);
    loaded_ = true;
    ContrastScroll->setValue(m.contrastBase);
}

void BrightnessForm::BrightnessScroll_Change() { redrawPreview(); }

void BrightnessForm::ContrastScroll_Change() { redrawPreview(); }

void BrightnessForm::redrawPreview() {
    if (!loaded_) return;
    // Both bar values go in together, and the view repaints only when Redraw reports a change.
    if (preview_.Redraw(BrightnessScroll->value(), ContrastScroll->value())) PreviewPic->refresh();
}

void BrightnessForm::OKbutton_Click() {
    if (busy_) return;  // the refresh below lets events through
    busy_ = true;
    setCursor(Qt::WaitCursor);
    Workspace& ws = ws_;
    // One transform serves both the work picture and the master, so the two take identical
    // brightness and contrast steps.
    const BrightnessContrast::Transform t(preview_.measurement(), BrightnessScroll->value(), ContrastScroll->value());
    // The adjusted photo sweeps down the work picture, over the paint for the moment.
    const bool applied = BrightnessContrast::Apply(ws, t, AdjustPaintedAreasCheckbox->isChecked(), [this] {
        // Only the rows changed since the last step are drawn now.
        if (const QRect changed = view_.refresh(); !changed.isEmpty()) view_.repaint(changed);
    });
    // The photo at its own resolution takes the very same adjustment; its
    // saved bytes show the old photo now.
    if (applied && ws.Master.width() > 0 && BrightnessContrast::ApplyToPicture(ws.Master, t, {})) {
        ws.MasterJpeg.clear();
        if (MasterChanged) MasterChanged();
    }
    // The paint is drawn again over the new photo, replacing the sweep that covered it.
    if (applied && ws.PictureLoaded) engine_.RefreshAll();
    unsetCursor();
    busy_ = false;
    // The form closes with accept even when Apply reported nothing applied.
    accept();
}

void BrightnessForm::CancelButton_Click() { reject(); }

void BrightnessForm::reject() {
    // While OK's work lets events through, a cancel would close the form under it, so it is
    // ignored.
    if (busy_) return;
    QDialog::reject();
}

void AdjustBrightness(Workspace& ws, PaintEngine& engine, PictureView& view, platform::Platform& platform,
                      QWidget* parent, bool loadPending, const std::function<void()>& masterChanged) {
    // The function returns silently when there is no photo, or when a load in progress or pending
    // could swap the photo under the form.
    if (!ws.PictureLoaded || ws.LoadingPicture || loadPending) return;
    BrightnessForm form(ws, engine, view, parent);
    form.MasterChanged = masterChanged;
    platform.execDialog(form);  // its own OK applies the adjustment
}
