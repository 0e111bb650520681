// The paint-choice printout through the printer dialog.
#include "print/qt/Printout.h"

#include <QLocale>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <exception>

#include "model/Workspace.h"
#include "paint/MasterRender.h"
#include "paint/PaintEngine.h"
#include "paint/qt/PictureView.h"
#include "print/qt/SheetPrinter.h"
#include "store/Fit.h"

namespace {
// No selection, no page numbers, no print to file. The last meant a raw
// printer file; Qt's dialog offers none, and its PDF file stays available,
// as many desktops here have no printer at all.
constexpr int kPrinterDialogFlags = 0x10000C;

const QString kPrintTitle = QStringLiteral("Warning - Print");
const QString kCrLf = QStringLiteral("\r\n");

// The hourglass over the window and the work picture while it lives; the
// window's pointer and the tool's cursor come back however printing ends.
class Hourglass {
public:
    explicit Hourglass(Printout::Host& host) : host_(host) { host_.showBusy(true); }
    ~Hourglass() {
        host_.showBusy(false);
        host_.UpdatePictureCursor();
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Printout::Host& host_;
};

// The painted photo at its own resolution for a rectangle of `pixels` on the
// printer: reduced to it when larger, blended whatever the option says.
QImage MasterSheetPicture(Workspace& ws, QSize pixels) {
    const Picture& master = ws.Master;
    Picture reduced;
    if (pixels.width() > 0 && pixels.height() > 0 && (pixels.width() < master.width() || pixels.height() < master.height())) {
        const double k = std::min(double(pixels.width()) / master.width(), double(pixels.height()) / master.height());
        reduced = store::ScalePicture(master, std::max(1, int(std::lrint(master.width() * k))),
                                      std::max(1, int(std::lrint(master.height() * k))));
    }
    const Picture& photo = reduced.width() > 0 ? reduced : master;
    QImage image(photo.width(), photo.height(), QImage::Format_RGB32);
    if (image.isNull()) return ToQImage(ws.Picture1);  // no memory for it: the work picture prints
    const bool blend = ws.BlendEdges;
    ws.BlendEdges = true;
    master::Render(photo, ws, {0, 0, photo.width(), photo.height()},
                   {reinterpret_cast<uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
                    master::PixelFormat::Argb32});
    ws.BlendEdges = blend;
    return image;
}
} // namespace

Printout::Printout(Workspace& ws, PaintEngine& engine, platform::Platform& platform, Host& host)
    : ws_(ws), engine_(engine), platform_(platform), host_(host) {}

print::SheetContent Printout::paintChoiceContent() const {
    print::SheetContent content;
    content.pictureName = print::SheetPictureName(host_.currentPicturePath().toStdString());
    content.date = QLocale().toString(Today(), QLocale::LongFormat).toStdString();
    content.boxes = ws_.Boxes;
    content.maxX = ws_.MaxX;
    content.maxY = ws_.MaxY;
    return content;
}

void Printout::PrintMenuItem_Click() {
    Workspace& ws = ws_;
    // A picture still being built (the toolbar button stays enabled through
    // a load) is not printed half done.
    if (!ws.PictureLoaded || ws.LoadingPicture) {
        host_.UpdatePictureCursor();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!platform_.choosePrinter(host_.dialogParent(), printer, kPrinterDialogFlags)) {
        host_.UpdatePictureCursor();
        return;
    }

    bool printed = false;
    {
        const Hourglass hourglass(host_);
        // The sheet always shows the blended view; the screen goes back to plain after.
        const bool plain = !ws.BlendEdges;
        try {
            if (plain) engine_.RenderEdges(2);
            // The photo at its own resolution when there is one; else the
            // work picture as the screen shows it.
            if (ws.Master.width() > 0)
                printed = print::PrintPaintChoiceSheet(printer, paintChoiceContent(),
                                                       [&ws](QSize pixels) { return MasterSheetPicture(ws, pixels); });
            else
                printed = print::PrintPaintChoiceSheet(printer, paintChoiceContent(), ToQImage(ws.Picture1));
        } catch (const std::exception&) {
            printed = false;
        }
        if (plain) engine_.RenderEdges(1);
    }
    // A sheet that never reached the printer or its file is not passed over in silence.
    if (!printed) {
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        platform_.ask(host_.dialogParent(), kPrintTitle, QStringLiteral("Unable to print the Paint Choice sheet.") + (where.isEmpty() ? QString() : kCrLf + where),
            platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}
