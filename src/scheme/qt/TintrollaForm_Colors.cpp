// The twelve colour boxes: building, showing the workspace, selecting a box,
// a new colour from the dialog and clearing all colours.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "paint/Tools.h"
#include "scheme/ColorScheme.h"
#include "scheme/qt/ColorBoxLabel.h"
#include "scheme/qt/ColorNameEdit.h"
#include "shell/TintrollaForm.h"

namespace {

// Box i's place inside the frame, in pixels (positions are given in twips).
QRect BoxGeometry(int i) {
    // Twips at 15 to a pixel: box 1 sits at (8, 19) and is 89 by 17 pixels, and each following box
    // is 360 twips, or 24 pixels, lower.
    auto px = [](int twips) { return static_cast<int>(std::lrint(twips / 15.0)); };
    return QRect(px(120), px(280 + 360 * (i - 1)), px(1335), px(255));
}

QString Caption(const ColorBox& box) { return QString::fromStdString(box.name); }

} // namespace

void TintrollaForm::buildColorBoxes() {
    // Boxes are numbered from 1, so slot 0 of PictureColor stays unused. The same 1-based index
    // reaches the handlers.
    for (int i = 1; i <= kColorBoxCount; ++i) {
        auto* box = new ColorBoxLabel(i, ColorSchemeFrame);
        box->setObjectName(QStringLiteral("PictureColor%1").arg(i));
        box->setGeometry(BoxGeometry(i));
        // A box chosen, renamed or given a new colour changes the work's scheme.
        const QString name = QStringLiteral("Color Box %1").arg(i);
        const auto changes = CommandGate::Effect::Changes;
        // Each mouse event runs through the gate under the box's name and is marked as changing
        // the work. index and button are copied into the deferred call.
        connect(box, &ColorBoxLabel::pressed, this, [this, name, changes](int index, int button) {
            gate().run(name, changes, [=, this] { PictureColor_MouseDown(index, button); });
        });
        connect(box, &ColorBoxLabel::released, this, [this, name, changes](int index, int button) {
            gate().run(name, changes, [=, this] { PictureColor_MouseUp(index, button); });
        });
        connect(box, &ColorBoxLabel::doubleClicked, this, [this, name, changes](int index) {
            gate().run(name, changes, [=, this] { PictureColor_DblClick(index); });
        });
        PictureColor[static_cast<size_t>(i)] = box;
    }

    // The name editor stays hidden until a rename places it. Its commit and cancel requests end
    // the rename.
    auto* nameBox = new ColorNameEdit(ColorSchemeFrame);
    nameBox->setObjectName(QStringLiteral("ColorNameBox"));
    nameBox->hide();
    connect(nameBox, &ColorNameEdit::commitRequested, this, &TintrollaForm::commitRename);
    connect(nameBox, &ColorNameEdit::cancelRequested, this, &TintrollaForm::cancelRename);
    // Every edit of the text, not only the final commit, reaches ColorNameBox_Change.
    connect(nameBox, &QLineEdit::textChanged, this, &TintrollaForm::ColorNameBox_Change);
    ColorNameBox = nameBox;

    // The pickup label lies over a box; a click on it reaches the box below.
    PickupColorLabel = new QLabel(ColorSchemeFrame);
    PickupColorLabel->setObjectName(QStringLiteral("PickupColorLabel"));
    PickupColorLabel->setAutoFillBackground(true);
    PickupColorLabel->setAlignment(Qt::AlignCenter);
    PickupColorLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    PickupColorLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    PickupColorLabel->hide();

    // A double click on the frame itself loads a scheme.
    ColorSchemeFrame->installEventFilter(
        new DoubleClickWatcher(ColorSchemeFrame, [this] {
            gate().run(QStringLiteral("Load Scheme"), CommandGate::Effect::Changes, [this] { LoadSchemeMenuItem_Click(); });
        }));

    // Syncing here makes the new boxes show the workspace at once.
    syncColorBoxes();
}

void TintrollaForm::syncColorBoxes() {
    const Workspace& ws = workspace();
    for (int i = 1; i <= kColorBoxCount; ++i) {
        ColorBoxLabel* box = PictureColor[static_cast<size_t>(i)];
        // Until buildColorBoxes has filled the slots, there is nothing to draw.
        if (!box) return;
        const ColorBox& state = ws.Boxes[static_cast<size_t>(i)];
        box->setText(Caption(state));
        // Only the workspace's current box is drawn as selected.
        box->setLook(state.color, ForeColorFor(state.color), i == ws.CurrentColor);
    }

    const int p = ws.PickupIndex;
    // The label shows only while the workspace asks for it and its index names a real box.
    // Otherwise it is hidden, so a stale index never places it.
    if (ws.PickupLabelVisible && p >= 1 && p <= kColorBoxCount) {
        const ColorBox& under = ws.Boxes[static_cast<size_t>(p)];
        const QColor buttonFace = ColorSchemeFrame->palette().color(QPalette::Button);
        // The label takes the exact geometry of the box it covers.
        PickupColorLabel->setGeometry(PictureColor[static_cast<size_t>(p)]->geometry());
        PickupColorLabel->setText(Caption(under));
        QPalette pal = PickupColorLabel->palette();
        pal.setColor(QPalette::Window, ColorBoxQColor(ws.PickupLabelColor, buttonFace));
        pal.setColor(QPalette::WindowText,
                     ColorBoxNameColor(ws.PickupLabelColor, ForeColorFor(under.color), ColorSchemeFrame->palette()));
        PickupColorLabel->setPalette(pal);
        // Raising the label keeps it above the box, which was created earlier.
        PickupColorLabel->raise();
        PickupColorLabel->show();
    } else {
        PickupColorLabel->hide();
    }
}

void TintrollaForm::PictureColor_MouseDown(int index, int /*button*/) {
    // Out-of-range indices are ignored.
    if (index < 1 || index > kColorBoxCount) return;
    // A rename in progress is committed before anything else happens.
    if (!ColorNameBoxTag.isEmpty()) commitRename();
    // The tool state is refreshed after the selection, so tools see the new current box.
    SelectBox(workspace(), index);
    ToolStateChanged();
}

// The dialog works on the current box, which the press before a double click has already selected.
void TintrollaForm::PictureColor_DblClick(int /*index*/) { NewColourMenuItem_Click(); }

void TintrollaForm::NewColourMenuItem_Click() {
    Workspace& ws = workspace();
    const int i = ws.CurrentColor;
    const std::optional<int32_t> chosen = platformLayer().chooseColor(this, ws.Boxes[static_cast<size_t>(i)].color);
    if (chosen) {
        // Only the low three bytes of the chosen value are kept as the colour.
        SetNewColor(ws, *chosen & 0xFFFFFF, i);
        // Only the picture areas of that one colour are repainted.
        engine().RepaintColor(i);
    }
    // Taken or cancelled, the pickup and set-reference tools end.
    endPickupAndSetReference();
}

void TintrollaForm::ClearAllColorsMenuItem_Click() {
    // Any answer but Yes leaves all colours as they were.
    if (Ask(QStringLiteral("Clear All Colors"), QStringLiteral("Are you Sure?"), platform::Buttons::YesNo) !=
        platform::Answer::Yes)
        return;
    ClearAllColors(workspace());
    ToolStateChanged();
}
